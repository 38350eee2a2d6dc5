-- A cheque's latest operation, of all years or of one, is read from the
-- index alone: the lists ask for it on every line they show.
CREATE INDEX IX_RowChekLv02_SourceYear ON RowChekLv02 (Id_Source, YearsID, Id_Main);
DROP INDEX IX_RowChekLv02_Source;
-- The cheques summed per account and type are read from the index alone,
-- document by document.
CREATE INDEX IX_RowChekLv01_MainSums ON RowChekLv01 (Id_Main, Id_Acc, CommericalType, Fee, WorkDate);
DROP INDEX IX_RowChekLv01_Main;
