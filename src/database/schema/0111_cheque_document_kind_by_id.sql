-- The cheque picker finds each listed cheque's document by its id, tens of
-- thousands of them for a quarter's cheques, for the document's kind and
-- account: on PostgreSQL this index answers each of those look-ups alone,
-- with no visit to the wide document row. SQLite finds a document by its id
-- in the table itself, which holds its rows in id order.
{{POSTGRES}}
CREATE INDEX IX_MainChek_IdKindAcc ON MainChek (id, ID_Input, Id_Acc);
{{END}}
