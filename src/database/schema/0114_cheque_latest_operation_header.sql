-- Each cheque line keeps, beside its latest operation (LastOpMain), what the
-- cheque lists show of that operation's header: its id while the header
-- exists (0 once it is gone), its kind and its voucher (0 without a header).
-- Looking the header up for every line of a long list took a third of the
-- list's time on PostgreSQL. The triggers keep the three in step with
-- LastOpMain and with the header, whoever writes them: a line's latest
-- operation is always one of its own movement rows (RowChekLv02), through
-- which a header finds the lines it is the latest operation of.
ALTER TABLE RowChekLv01 ADD COLUMN LastOpHeader BIGINT NOT NULL DEFAULT 0;
ALTER TABLE RowChekLv01 ADD COLUMN LastOpKind INTEGER NOT NULL DEFAULT 0;
ALTER TABLE RowChekLv01 ADD COLUMN LastOpDoc INTEGER NOT NULL DEFAULT 0;

-- The lines moved so far.
UPDATE RowChekLv01 SET LastOpHeader = h.id, LastOpKind = h.ID_Input, LastOpDoc = h.ID_Doc FROM MainChek h WHERE h.id = RowChekLv01.LastOpMain;

{{SQLITE}}
CREATE TRIGGER RowChekLv01_LatestHeader_Insert AFTER INSERT ON RowChekLv01 WHEN new.LastOpMain <> 0 BEGIN UPDATE RowChekLv01 SET LastOpHeader = COALESCE((SELECT h.id FROM MainChek h WHERE h.id = new.LastOpMain), 0), LastOpKind = COALESCE((SELECT h.ID_Input FROM MainChek h WHERE h.id = new.LastOpMain), 0), LastOpDoc = COALESCE((SELECT h.ID_Doc FROM MainChek h WHERE h.id = new.LastOpMain), 0) WHERE ID = new.ID; END;
CREATE TRIGGER RowChekLv01_LatestHeader_Update AFTER UPDATE OF LastOpMain ON RowChekLv01 WHEN new.LastOpMain IS NOT old.LastOpMain BEGIN UPDATE RowChekLv01 SET LastOpHeader = COALESCE((SELECT h.id FROM MainChek h WHERE h.id = new.LastOpMain), 0), LastOpKind = COALESCE((SELECT h.ID_Input FROM MainChek h WHERE h.id = new.LastOpMain), 0), LastOpDoc = COALESCE((SELECT h.ID_Doc FROM MainChek h WHERE h.id = new.LastOpMain), 0) WHERE ID = new.ID; END;
CREATE TRIGGER MainChek_LatestHeader_Insert AFTER INSERT ON MainChek BEGIN UPDATE RowChekLv01 SET LastOpHeader = new.id, LastOpKind = new.ID_Input, LastOpDoc = new.ID_Doc WHERE ID IN (SELECT Id_Source FROM RowChekLv02 WHERE Id_Main = new.id) AND LastOpMain = new.id; END;
CREATE TRIGGER MainChek_LatestHeader_Update AFTER UPDATE OF ID_Input, ID_Doc ON MainChek WHEN new.ID_Input IS NOT old.ID_Input OR new.ID_Doc IS NOT old.ID_Doc BEGIN UPDATE RowChekLv01 SET LastOpKind = new.ID_Input, LastOpDoc = new.ID_Doc WHERE ID IN (SELECT Id_Source FROM RowChekLv02 WHERE Id_Main = new.id) AND LastOpMain = new.id; END;
CREATE TRIGGER MainChek_LatestHeader_Delete AFTER DELETE ON MainChek BEGIN UPDATE RowChekLv01 SET LastOpHeader = 0, LastOpKind = 0, LastOpDoc = 0 WHERE ID IN (SELECT Id_Source FROM RowChekLv02 WHERE Id_Main = old.id) AND LastOpMain = old.id; END;
{{END}}

{{POSTGRES}}
-- Each a row at a time, every header's lines found through the index of the
-- movement rows and each line by its id: a join of the lines to the movement
-- rows planned before the tables' statistics are gathered scans every line
-- once a header.
CREATE FUNCTION ChequeLine_KeepLatestHeader() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN SELECT h.id, h.ID_Input, h.ID_Doc INTO NEW.LastOpHeader, NEW.LastOpKind, NEW.LastOpDoc FROM MainChek h WHERE h.id = NEW.LastOpMain; IF NOT FOUND THEN NEW.LastOpHeader := 0; NEW.LastOpKind := 0; NEW.LastOpDoc := 0; END IF; RETURN NEW; END $$;
CREATE FUNCTION ChequeHeader_ShowOnLatestLines() RETURNS trigger LANGUAGE plpgsql AS $$ DECLARE moved BIGINT; BEGIN FOR moved IN SELECT Id_Source FROM RowChekLv02 WHERE Id_Main = NEW.id LOOP UPDATE RowChekLv01 SET LastOpHeader = NEW.id, LastOpKind = NEW.ID_Input, LastOpDoc = NEW.ID_Doc WHERE ID = moved AND LastOpMain = NEW.id; END LOOP; RETURN NULL; END $$;
CREATE FUNCTION ChequeHeader_ForgetOnLatestLines() RETURNS trigger LANGUAGE plpgsql AS $$ DECLARE moved BIGINT; BEGIN FOR moved IN SELECT Id_Source FROM RowChekLv02 WHERE Id_Main = OLD.id LOOP UPDATE RowChekLv01 SET LastOpHeader = 0, LastOpKind = 0, LastOpDoc = 0 WHERE ID = moved AND LastOpMain = OLD.id; END LOOP; RETURN NULL; END $$;
CREATE TRIGGER RowChekLv01_LatestHeader_Insert BEFORE INSERT ON RowChekLv01 FOR EACH ROW WHEN (NEW.LastOpMain <> 0) EXECUTE FUNCTION ChequeLine_KeepLatestHeader();
CREATE TRIGGER RowChekLv01_LatestHeader_Update BEFORE UPDATE OF LastOpMain ON RowChekLv01 FOR EACH ROW WHEN (NEW.LastOpMain IS DISTINCT FROM OLD.LastOpMain) EXECUTE FUNCTION ChequeLine_KeepLatestHeader();
CREATE TRIGGER MainChek_LatestHeader_Insert AFTER INSERT ON MainChek FOR EACH ROW EXECUTE FUNCTION ChequeHeader_ShowOnLatestLines();
CREATE TRIGGER MainChek_LatestHeader_Update AFTER UPDATE OF ID_Input, ID_Doc ON MainChek FOR EACH ROW WHEN (NEW.ID_Input IS DISTINCT FROM OLD.ID_Input OR NEW.ID_Doc IS DISTINCT FROM OLD.ID_Doc) EXECUTE FUNCTION ChequeHeader_ShowOnLatestLines();
CREATE TRIGGER MainChek_LatestHeader_Delete AFTER DELETE ON MainChek FOR EACH ROW EXECUTE FUNCTION ChequeHeader_ForgetOnLatestLines();
{{END}}
