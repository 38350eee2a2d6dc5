-- Each cheque line keeps, beside its latest operation (LastOpMain), what the
-- cheque lists show of that operation's header: its id while the header
-- exists (0 once it is gone), its kind and its voucher (0 without a
-- header). Looking the header up for every line of a long list took a third
-- of the list's time. ChequeMovements sets the three in the statements that
-- set LastOpMain, and the writers of the cheque headers put them back when
-- they change a header's kind or voucher.
ALTER TABLE RowChekLv01 ADD COLUMN LastOpHeader BIGINT NOT NULL DEFAULT 0;
ALTER TABLE RowChekLv01 ADD COLUMN LastOpKind INTEGER NOT NULL DEFAULT 0;
ALTER TABLE RowChekLv01 ADD COLUMN LastOpDoc INTEGER NOT NULL DEFAULT 0;

-- The lines moved so far.
UPDATE RowChekLv01 SET LastOpHeader = h.id, LastOpKind = h.ID_Input, LastOpDoc = h.ID_Doc FROM MainChek h WHERE h.id = RowChekLv01.LastOpMain;
