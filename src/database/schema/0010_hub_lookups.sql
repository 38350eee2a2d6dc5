-- Small lists the hub looks up: provinces and cities (with the telephone
-- prefix), card-terminal providers, and ready-made descriptions, whose
-- family is 1 vouchers and other kinds, 2 paid cheques, 3 received cheques
-- and 6 invoices.

CREATE TABLE State (
  Id {{IDENTITY}},
  StateCode INTEGER NOT NULL DEFAULT 0,
  StateName VARCHAR(50) NOT NULL DEFAULT ''
);

CREATE TABLE City (
  ID {{IDENTITY}},
  CityCode VARCHAR(16) NOT NULL DEFAULT '',
  CityName VARCHAR(16) NOT NULL DEFAULT '',
  StateID INTEGER NOT NULL DEFAULT 0,
  PrefixTel VARCHAR(16) NOT NULL DEFAULT ''
);

CREATE INDEX IX_City_State ON City (StateID);

CREATE TABLE PcPosType (
  ID INTEGER NOT NULL PRIMARY KEY,
  PosName VARCHAR(50) NOT NULL DEFAULT ''
);

INSERT INTO PcPosType (ID, PosName) VALUES (1, 'به پرداخت ملت');
INSERT INTO PcPosType (ID, PosName) VALUES (2, 'تلمو');
INSERT INTO PcPosType (ID, PosName) VALUES (3, 'ندارد');
INSERT INTO PcPosType (ID, PosName) VALUES (4, 'پرداخت نوین');
INSERT INTO PcPosType (ID, PosName) VALUES (5, 'سامان کیش');
INSERT INTO PcPosType (ID, PosName) VALUES (6, 'پارسیان');

CREATE TABLE TmpDesc (
  id {{IDENTITY}},
  name VARCHAR(500) NOT NULL DEFAULT '',
  InpUnit_Code INTEGER NOT NULL DEFAULT 1,
  Decisive INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX IX_TmpDesc_Family ON TmpDesc (InpUnit_Code);
