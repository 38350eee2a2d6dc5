-- An invoice's settlement finds its documents' lines by the invoice they
-- came from.
CREATE INDEX IX_RowChekLv01_Source ON RowChekLv01 (InpUnit_Code, Id_InpUnit);
