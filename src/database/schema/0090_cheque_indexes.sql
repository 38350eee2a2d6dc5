-- The cheque lists pick cheques by state, due date and holding account, and
-- an operation's movement rows lead back to the cheques they moved.
CREATE INDEX IX_RowChekLv01_Status ON RowChekLv01 (Id_Status);
CREATE INDEX IX_RowChekLv01_WorkDate ON RowChekLv01 (WorkDate);
CREATE INDEX IX_RowChekLv01_AccLast ON RowChekLv01 (Id_AccLast);
CREATE INDEX IX_RowChekLv02_Source ON RowChekLv02 (Id_Source);
