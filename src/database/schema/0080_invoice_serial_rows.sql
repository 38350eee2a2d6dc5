-- The serial numbers typed under a goods row of an invoice, one line a
-- serial. Id_Row is the invoice row they belong to; the invoice's own id is
-- kept as well so that loading, copying and deleting an invoice reach its
-- serials in one step.
CREATE TABLE RowSubWorkOnStuff (
  id {{IDENTITY}},
  Id_Main INTEGER NOT NULL DEFAULT 0,
  Id_Row INTEGER NOT NULL DEFAULT 0,
  Id_Stuff INTEGER NOT NULL DEFAULT 0,
  Serial VARCHAR(50) NOT NULL DEFAULT '',
  RowDesc VARCHAR(100) NOT NULL DEFAULT ''
);

CREATE INDEX IX_RowSubWorkOnStuff_Main ON RowSubWorkOnStuff (Id_Main);
CREATE INDEX IX_RowSubWorkOnStuff_Row ON RowSubWorkOnStuff (Id_Row);
