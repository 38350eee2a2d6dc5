-- What the shop scale's own loader takes in: the goods of the last load,
-- each with its memory number in the scale and the sale price of the level
-- chosen for the load (rials). A load replaces the whole table.
CREATE TABLE TozinSadrLoad (
  ID {{IDENTITY}},
  Num4Tozin INTEGER NOT NULL,
  Id_Stuff INTEGER NOT NULL,
  Code INTEGER NOT NULL DEFAULT 0,
  StuffName VARCHAR(100) NOT NULL DEFAULT '',
  Barcode VARCHAR(4000) NOT NULL DEFAULT '',
  Fee BIGINT NOT NULL DEFAULT 0,
  LvFee SMALLINT NOT NULL DEFAULT 1
);

CREATE INDEX IX_DetailStuff_Num4Tozin ON DetailStuff (Num4Tozin);
