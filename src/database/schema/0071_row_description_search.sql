-- The voucher search finds rows whose description holds the typed text
-- anywhere. A trigram index serves that search on both engines; the search
-- still tests every candidate with LIKE, so the index never changes what is
-- found, only how fast.

-- SQLite: an FTS5 table over the descriptions, tokenized into trigrams and
-- kept in step with the rows by triggers. It stores no text of its own: its
-- rowid is the row's id and its content is RowDoc's.
{{SQLITE}}
CREATE VIRTUAL TABLE RowDocDescSearch USING fts5(RowDesc, content='RowDoc', content_rowid='id', tokenize='trigram');
CREATE TRIGGER RowDocDescSearch_Insert AFTER INSERT ON RowDoc BEGIN INSERT INTO RowDocDescSearch (rowid, RowDesc) VALUES (new.id, new.RowDesc); END;
CREATE TRIGGER RowDocDescSearch_Delete AFTER DELETE ON RowDoc BEGIN INSERT INTO RowDocDescSearch (RowDocDescSearch, rowid, RowDesc) VALUES ('delete', old.id, old.RowDesc); END;
CREATE TRIGGER RowDocDescSearch_Update AFTER UPDATE OF id, RowDesc ON RowDoc BEGIN INSERT INTO RowDocDescSearch (RowDocDescSearch, rowid, RowDesc) VALUES ('delete', old.id, old.RowDesc); INSERT INTO RowDocDescSearch (rowid, RowDesc) VALUES (new.id, new.RowDesc); END;
INSERT INTO RowDocDescSearch (RowDocDescSearch) VALUES ('rebuild');
{{END}}

-- PostgreSQL: a GIN index of pg_trgm, which LIKE uses by itself. A server
-- where the extension cannot be created keeps searching without the index.
{{POSTGRES}}
DO $$ BEGIN CREATE EXTENSION IF NOT EXISTS pg_trgm; EXECUTE 'CREATE INDEX IX_RowDoc_DescTrigram ON RowDoc USING gin (RowDesc gin_trgm_ops)'; EXCEPTION WHEN OTHERS THEN RAISE NOTICE 'voucher descriptions are searched without a trigram index: %', SQLERRM; END $$;
{{END}}
