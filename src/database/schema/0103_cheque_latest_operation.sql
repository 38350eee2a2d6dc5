-- Each cheque line keeps the operation that moved it last (the highest
-- operation header among its movement rows, 0 when none) and the year of
-- that movement: the cheque lists show them on every line, and finding them
-- among the movement rows a line at a time made long lists slow. The rows
-- are written and removed through ChequeMovements only, which keeps both in
-- the same transaction.
ALTER TABLE RowChekLv01 ADD COLUMN LastOpMain INTEGER NOT NULL DEFAULT 0;
ALTER TABLE RowChekLv01 ADD COLUMN LastOpYears INTEGER NOT NULL DEFAULT 0;

-- The lines moved so far.
UPDATE RowChekLv01 SET LastOpMain = t.lastMain, LastOpYears = t.lastYears FROM (SELECT l.Id_Source, l.Id_Main AS lastMain, MAX(l.YearsID) AS lastYears FROM RowChekLv02 l JOIN (SELECT Id_Source, MAX(Id_Main) AS lastMain FROM RowChekLv02 GROUP BY Id_Source) x ON x.Id_Source = l.Id_Source AND x.lastMain = l.Id_Main GROUP BY l.Id_Source, l.Id_Main) t WHERE RowChekLv01.ID = t.Id_Source;
