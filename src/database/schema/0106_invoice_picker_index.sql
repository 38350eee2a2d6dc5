-- The invoice picker lists a period's headers of a few kinds, newest first:
-- on SQLite an index of kind, date and id that carries every column the list
-- reads answers it alone, in its order, with no visit to the wide header rows.
-- PostgreSQL reads the headers unsorted and orders them in the program; an
-- index there would slow every header write of the workstations for a gain
-- it shows only once the table is vacuumed.
{{SQLITE}}
CREATE INDEX IX_MainWorkOnStuff_KindDateList ON MainWorkOnStuff (ID_Input, DocDate, id, YearsID, Id_WokInput, PaperNum, Id_Acc, WorkDate, IDSaller, FeePayable);
{{END}}
