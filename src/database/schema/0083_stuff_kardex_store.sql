-- A store's kardex reaches its rows by two indexed paths: the rows that name
-- the store (shared goods) and the rows of the store's own goods that name
-- none.
CREATE INDEX IX_StuffKardex_Store ON StuffKardex (YearsID, IDStore, DocDate);
CREATE INDEX IX_MainStuff_Store ON MainStuff (CodeAnbar4Stuff01);
