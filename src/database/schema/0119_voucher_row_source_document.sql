-- A voucher row names its source by kind and id (InpUnit_Code, Id_InpUnit):
-- a document's header, or one of its lines, which the edit and list forms
-- open. Header ids and line ids come from two tables and overlap, so the id
-- alone cannot tell whose row it is. Id_InpUnitMain names the document whose
-- posting the row is (its header), always: the rows of one document are
-- found, and removed, by kind and Id_InpUnitMain, never touching another
-- document's rows in a voucher they share.
ALTER TABLE RowDoc ADD COLUMN Id_InpUnitMain INTEGER NOT NULL DEFAULT 0;

-- Most sources are headers.
UPDATE RowDoc SET Id_InpUnitMain = Id_InpUnit;

-- Cheques, cash and bank sheets, settlement means and the period's opening
-- cheques post under the line: the line's header is the document. A line
-- counts when its header posts into the row's voucher (or, for the opening
-- cheques, when the line carries the row's own kind). The kinds that the
-- voucher builder also posts under the header keep a header of their own
-- kind in the same voucher.
UPDATE RowDoc SET Id_InpUnitMain = (
    SELECT l.Id_Main FROM RowChekLv01 l JOIN MainChek h ON h.id = l.Id_Main
    WHERE l.ID = RowDoc.Id_InpUnit
      AND ((h.ID_Doc = RowDoc.Id_Main AND h.ID_Input = RowDoc.InpUnit_Code) OR l.InpUnit_Code = RowDoc.InpUnit_Code))
WHERE InpUnit_Code IN (2, 3, 1101, 1102, 1151, 1152, 1153, 1111, 1112, 320001, 230001, 200201, 300301)
  AND EXISTS (
    SELECT 1 FROM RowChekLv01 l JOIN MainChek h ON h.id = l.Id_Main
    WHERE l.ID = RowDoc.Id_InpUnit
      AND ((h.ID_Doc = RowDoc.Id_Main AND h.ID_Input = RowDoc.InpUnit_Code) OR l.InpUnit_Code = RowDoc.InpUnit_Code))
  AND NOT (InpUnit_Code IN (1111, 1112, 320001, 230001) AND EXISTS (
    SELECT 1 FROM MainChek h WHERE h.id = RowDoc.Id_InpUnit AND h.ID_Doc = RowDoc.Id_Main
      AND h.ID_Input = RowDoc.InpUnit_Code));

-- A settlement of pre-invoices posts each sale it made as a pair that names
-- the sale invoice; the pair is the settlement's.
UPDATE RowDoc SET Id_InpUnitMain = (
    SELECT MIN(p.ID_Main) FROM Payment4Sale p JOIN MainWorkOnStuff s ON s.IdReference = p.IDMainWorkStuff
    WHERE s.id = RowDoc.Id_InpUnit AND s.Id_WokInput = p.IDWork_4Sale AND s.ID_Input = 6)
WHERE InpUnit_Code = 6 AND RowDesc LIKE 'فروش: %از پیش فروش: %'
  AND EXISTS (
    SELECT 1 FROM Payment4Sale p JOIN MainWorkOnStuff s ON s.IdReference = p.IDMainWorkStuff
    WHERE s.id = RowDoc.Id_InpUnit AND s.Id_WokInput = p.IDWork_4Sale AND s.ID_Input = 6);

CREATE INDEX IX_RowDoc_SourceDocument ON RowDoc (InpUnit_Code, Id_InpUnitMain);
