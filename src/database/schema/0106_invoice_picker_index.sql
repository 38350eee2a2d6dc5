-- The invoice picker lists a period's headers of a few kinds, newest first:
-- an index of kind, date and id that carries every column the list reads
-- answers it alone, in its order, with no visit to the wide header rows.
{{SQLITE}}
CREATE INDEX IX_MainWorkOnStuff_KindDateList ON MainWorkOnStuff (ID_Input, DocDate, id, YearsID, Id_WokInput, PaperNum, Id_Acc, WorkDate, IDSaller, FeePayable);
{{END}}
{{POSTGRES}}
CREATE INDEX IX_MainWorkOnStuff_KindDateList ON MainWorkOnStuff (ID_Input, DocDate, id) INCLUDE (YearsID, Id_WokInput, PaperNum, Id_Acc, WorkDate, IDSaller, FeePayable);
{{END}}
