-- Deleting a period's documents removes most of the document rows at once.
-- Row by row, SQLite's description indexes and the payable of each row's
-- header are kept by a trigger a row, which costs far more than the rows
-- themselves. While the deletion holds a row in BulkRowDeletion (inside its
-- own transaction, so no other connection ever sees it) those triggers stand
-- aside: the headers go in the same deletion, and the deletion rebuilds the
-- description indexes from the rows that are left.
CREATE TABLE BulkRowDeletion (Active INTEGER NOT NULL DEFAULT 1);

{{SQLITE}}
DROP TRIGGER RowDocDescSearch_Delete;
CREATE TRIGGER RowDocDescSearch_Delete AFTER DELETE ON RowDoc WHEN NOT EXISTS (SELECT 1 FROM BulkRowDeletion) BEGIN INSERT INTO RowDocDescSearch (RowDocDescSearch, rowid, RowDesc) VALUES ('delete', old.id, old.RowDesc); END;
DROP TRIGGER RowWorkOnStuffDescSearch_Delete;
CREATE TRIGGER RowWorkOnStuffDescSearch_Delete AFTER DELETE ON RowWorkOnStuff WHEN NOT EXISTS (SELECT 1 FROM BulkRowDeletion) BEGIN INSERT INTO RowWorkOnStuffDescSearch (RowWorkOnStuffDescSearch, rowid, StuffDesc) VALUES ('delete', old.id, old.StuffDesc); END;
DROP TRIGGER RowWorkOnStuff_Payable_Delete;
CREATE TRIGGER RowWorkOnStuff_Payable_Delete AFTER DELETE ON RowWorkOnStuff WHEN NOT EXISTS (SELECT 1 FROM BulkRowDeletion) BEGIN UPDATE MainWorkOnStuff SET FeePayable = NULL WHERE id = old.Id_Main AND FeePayable IS NOT NULL; END;
DROP TRIGGER Detail01WorkStuff_Payable_Delete;
CREATE TRIGGER Detail01WorkStuff_Payable_Delete AFTER DELETE ON Detail01WorkStuff WHEN NOT EXISTS (SELECT 1 FROM BulkRowDeletion) BEGIN UPDATE MainWorkOnStuff SET FeePayable = NULL WHERE id = old.Id_Main AND FeePayable IS NOT NULL; END;
{{END}}
