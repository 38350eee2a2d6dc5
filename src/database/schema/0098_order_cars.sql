-- The cars and drivers that carry a purchase order, with the quantity each
-- takes in the order's part and whole units. The type points to CarType.

CREATE TABLE Detail02WorkStuff (
  ID {{IDENTITY}},
  Id_Main INTEGER NOT NULL DEFAULT 0,
  IDCarType INTEGER NOT NULL DEFAULT 0,
  CarPlaque VARCHAR(20) NOT NULL DEFAULT '',
  CarDriverName VARCHAR(50) NOT NULL DEFAULT '',
  CarDriversTel VARCHAR(20) NOT NULL DEFAULT '',
  ValueUnit01 {{REAL}} NOT NULL DEFAULT 0,
  ValueUnit02 {{REAL}} NOT NULL DEFAULT 0
);

CREATE INDEX IX_Detail02WorkStuff_Main ON Detail02WorkStuff (Id_Main);
