-- A consumed component of a production gets an id of its own, so that a
-- production typed without a bill of material can change or remove one
-- component without rewriting the others.
CREATE TABLE RowSubMadeStuff_Keyed (
  id {{IDENTITY}},
  Id_RowMadeStuff INTEGER NOT NULL DEFAULT 0,
  ID_MainMadeStuff INTEGER NOT NULL DEFAULT 0,
  Id_MainMaterial4Stuff INTEGER NOT NULL DEFAULT 0,
  Id_Stuff INTEGER NOT NULL DEFAULT 0,
  Shakhes INTEGER NOT NULL DEFAULT 0,
  NameStuff VARCHAR(500) NOT NULL DEFAULT '',
  NameUnit01 VARCHAR(50) NOT NULL DEFAULT '',
  ValueUnit01 {{REAL}} NOT NULL DEFAULT 0,
  FeeAVG {{REAL}} NOT NULL DEFAULT 0,
  Fee {{REAL}} NOT NULL DEFAULT 0,
  Fee4Row {{REAL}} NOT NULL DEFAULT 0
);

INSERT INTO RowSubMadeStuff_Keyed (Id_RowMadeStuff, ID_MainMadeStuff, Id_MainMaterial4Stuff, Id_Stuff, Shakhes,
  NameStuff, NameUnit01, ValueUnit01, FeeAVG, Fee, Fee4Row)
SELECT Id_RowMadeStuff, ID_MainMadeStuff, Id_MainMaterial4Stuff, Id_Stuff, Shakhes, NameStuff, NameUnit01,
  ValueUnit01, FeeAVG, Fee, Fee4Row FROM RowSubMadeStuff;

DROP TABLE RowSubMadeStuff;
ALTER TABLE RowSubMadeStuff_Keyed RENAME TO RowSubMadeStuff;

CREATE INDEX IX_RowSubMadeStuff_Main ON RowSubMadeStuff (ID_MainMadeStuff);
CREATE INDEX IX_RowSubMadeStuff_Stuff ON RowSubMadeStuff (Id_Stuff);
