-- A cheque's latest operation, of all years or of one, is read from the
-- index alone: the lists ask for it on every line they show.
CREATE INDEX IX_RowChekLv02_SourceYear ON RowChekLv02 (Id_Source, YearsID, Id_Main);
DROP INDEX IX_RowChekLv02_Source;
