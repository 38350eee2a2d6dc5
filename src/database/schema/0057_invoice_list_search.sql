-- The invoice list finds the invoices of one kind by number, paper number,
-- date, voucher, a row's amount or a word of a row's goods description.

CREATE INDEX IX_MainWorkOnStuff_KindNumber ON MainWorkOnStuff (ID_Input, Id_WokInput);
CREATE INDEX IX_MainWorkOnStuff_KindPaper ON MainWorkOnStuff (ID_Input, PaperNum);
CREATE INDEX IX_MainWorkOnStuff_KindDate ON MainWorkOnStuff (ID_Input, DocDate);
CREATE INDEX IX_RowWorkOnStuff_Fee ON RowWorkOnStuff (Fee);

-- A trigram index serves the description search on both engines; the search
-- still tests every candidate with LIKE, so the index never changes what is
-- found, only how fast.
{{SQLITE}}
CREATE VIRTUAL TABLE RowWorkOnStuffDescSearch USING fts5(StuffDesc, content='RowWorkOnStuff', content_rowid='id', tokenize='trigram');
CREATE TRIGGER RowWorkOnStuffDescSearch_Insert AFTER INSERT ON RowWorkOnStuff BEGIN INSERT INTO RowWorkOnStuffDescSearch (rowid, StuffDesc) VALUES (new.id, new.StuffDesc); END;
CREATE TRIGGER RowWorkOnStuffDescSearch_Delete AFTER DELETE ON RowWorkOnStuff BEGIN INSERT INTO RowWorkOnStuffDescSearch (RowWorkOnStuffDescSearch, rowid, StuffDesc) VALUES ('delete', old.id, old.StuffDesc); END;
CREATE TRIGGER RowWorkOnStuffDescSearch_Update AFTER UPDATE OF id, StuffDesc ON RowWorkOnStuff BEGIN INSERT INTO RowWorkOnStuffDescSearch (RowWorkOnStuffDescSearch, rowid, StuffDesc) VALUES ('delete', old.id, old.StuffDesc); INSERT INTO RowWorkOnStuffDescSearch (rowid, StuffDesc) VALUES (new.id, new.StuffDesc); END;
INSERT INTO RowWorkOnStuffDescSearch (RowWorkOnStuffDescSearch) VALUES ('rebuild');
{{END}}

{{POSTGRES}}
DO $$ BEGIN CREATE EXTENSION IF NOT EXISTS pg_trgm; EXECUTE 'CREATE INDEX IX_RowWorkOnStuff_DescTrigram ON RowWorkOnStuff USING gin (StuffDesc gin_trgm_ops)'; EXCEPTION WHEN OTHERS THEN RAISE NOTICE 'goods row descriptions are searched without a trigram index: %', SQLERRM; END $$;
{{END}}
