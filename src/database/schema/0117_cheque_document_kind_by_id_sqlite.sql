-- The cheque picker finds each listed cheque's document by its id, tens of
-- thousands of them for a quarter's cheques, for the document's kind and
-- account. On SQLite too this index answers each of those look-ups alone:
-- its narrow entries lie on a fraction of the pages the wide document rows
-- fill, so a look-up descends through fewer and reads less than one in the
-- table itself.
{{SQLITE}}
CREATE INDEX IX_MainChek_IdKindAcc ON MainChek (id, ID_Input, Id_Acc);
{{END}}
