-- The paid cheques summed per receiver and type are read from this index
-- alone in the order they are grouped in, each line's document sought by
-- its key: no sort of a year's cheques for the grouping.
CREATE INDEX IX_RowChekLv01_AccSums ON RowChekLv01 (Id_Acc, CommericalType, Id_Main, Fee, WorkDate);
