-- The cheque lists pick the documents of one kind and year within a range of
-- document dates, a quarter's tens of thousands of them: each document's
-- columns the lists show are read from this index beside its kind, year and
-- date, with no seek into the table a document, and a walk over a kind's
-- documents in id order tests each one's date here too. The index on the
-- year, kind and date alone is its leading part.
CREATE INDEX IX_MainChek_YearKindDateShown ON MainChek (YearsID, ID_Input, DocDate, id, ID4_UnYr, PaperNum, Id_Acc, IDTafsili, AccDesc, Explanation, ID_Doc);
DROP INDEX IX_MainChek_YearKindDate;
