-- The cheque picker lists the cheques of one state due within a range of
-- days, often tens of thousands: the lines are read from this index alone,
-- every column the picker shows of them beside the state and the due date,
-- with no seek into the table a line. The index on the state and the due
-- date alone is its leading part.
CREATE INDEX IX_RowChekLv01_StatusWorkDateShown ON RowChekLv01 (Id_Status, WorkDate, Id_Main, Id_Acc, Id_AccLast, CommericalType, Fee, DateLastWork, ChekNumber, AccDesc, ID);
DROP INDEX IX_RowChekLv01_StatusWorkDate;
