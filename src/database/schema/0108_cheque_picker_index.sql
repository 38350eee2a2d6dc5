-- The cheque picker lists the cheques of one state due within a range of
-- days, often tens of thousands: SQLite reads the lines from this index
-- alone, every column the picker shows of them beside the state and the due
-- date, with no seek into the table a line. The narrower index on the state
-- and the due date stays for the lists that read the rest of a line, for
-- which PostgreSQL plans with it.
CREATE INDEX IX_RowChekLv01_StatusWorkDateShown ON RowChekLv01 (Id_Status, WorkDate, Id_Main, Id_Acc, Id_AccLast, CommericalType, Fee, DateLastWork, ChekNumber, AccDesc, ID);
