-- A bill of material is refused deletion once a production used it, the
-- bill lists filter by kind, period and product, and a goods item's bills
-- are found by the components they hold.
CREATE INDEX IX_RowMadeStuff_Bill ON RowMadeStuff (Id_MainMaterial4Stuff);
CREATE INDEX IX_MainMaterial4Stuff_Kind ON MainMaterial4Stuff (YearsID, ID_Input, Id_Stuff);
CREATE INDEX IX_RowMaterial4Stuff_Stuff ON RowMaterial4Stuff (Id_Stuff);
