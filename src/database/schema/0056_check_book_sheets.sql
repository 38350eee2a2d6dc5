-- A paid cheque written on a cheque-book leaf remembers its leaf, so the
-- leaf and its cheque are paired exactly (IdCheckBook 0: not from a leaf).
ALTER TABLE RowChekLv01 ADD COLUMN IdCheckBook INTEGER NOT NULL DEFAULT 0;
CREATE INDEX IX_RowChekLv01_CheckBook ON RowChekLv01 (IdCheckBook);

-- A cheque serial lives on one leaf of all the company's books: two
-- workstations creating the same serial at once cannot both succeed.
CREATE UNIQUE INDEX UX_CheckBook_Serial ON CheckBook (SerialCheck);
CREATE INDEX IX_CheckBook_Document ON CheckBook (IdMain4MainCheck);
