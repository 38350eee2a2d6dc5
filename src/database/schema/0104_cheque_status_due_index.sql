-- The installment list and the due-cheque lists pick lines of one state due
-- within a range of days: one index answers both, and the index on the state
-- alone is its leading part.
CREATE INDEX IX_RowChekLv01_StatusWorkDate ON RowChekLv01 (Id_Status, WorkDate);
DROP INDEX IX_RowChekLv01_Status;
