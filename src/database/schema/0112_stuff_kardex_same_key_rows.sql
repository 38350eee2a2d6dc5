-- Two components of one goods item under one made row share the walk key
-- (date, header id, source, row id). SameKeyNo numbers the rows of one key
-- in walking order, 0 for the first, so that the row an item stands at
-- after them is the last by the walk index on every engine. The rows a
-- company has are numbered in the order SQLite wrote them (each walk writes
-- a key's rows in walking order), on a server in the order it keeps them;
-- only components (source 3) can share a key.
ALTER TABLE StuffKardex ADD COLUMN SameKeyNo SMALLINT NOT NULL DEFAULT 0;

{{SQLITE}}
UPDATE StuffKardex SET SameKeyNo = n.no FROM (SELECT rowid AS at, ROW_NUMBER() OVER (PARTITION BY YearsID,
  Id_Stuff, DocDate, IdMain, SourceKind, WorkRowid ORDER BY rowid) - 1 AS no FROM StuffKardex
  WHERE SourceKind = 3) n
WHERE StuffKardex.rowid = n.at AND n.no > 0;
{{END}}
{{POSTGRES}}
UPDATE StuffKardex k SET SameKeyNo = n.no FROM (SELECT ctid AS at, ROW_NUMBER() OVER (PARTITION BY YearsID,
  Id_Stuff, DocDate, IdMain, SourceKind, WorkRowid ORDER BY ctid) - 1 AS no FROM StuffKardex
  WHERE SourceKind = 3) n
WHERE k.ctid = n.at AND n.no > 0;
{{END}}

DROP INDEX IX_StuffKardex_Walk;
CREATE INDEX IX_StuffKardex_Walk ON StuffKardex (YearsID, Id_Stuff, DocDate, IdMain, SourceKind, WorkRowid, SameKeyNo);
