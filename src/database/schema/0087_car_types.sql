-- Car types with their capacity and dimensions, kept per use (10 light,
-- 20 heavy), and the car makers' brand names. Cars for sale and the cars
-- that carry an order point to them by id.

CREATE TABLE CarType (
  ID {{IDENTITY}},
  CarName VARCHAR(50) NOT NULL DEFAULT '',
  CarTonnage {{REAL}} NOT NULL DEFAULT 0,
  CarLength {{REAL}} NOT NULL DEFAULT 0,
  CarWidth {{REAL}} NOT NULL DEFAULT 0,
  CarHeight {{REAL}} NOT NULL DEFAULT 0,
  Type4Work SMALLINT NOT NULL DEFAULT 10
);

CREATE INDEX IX_CarType_Use ON CarType (Type4Work, CarName);

CREATE TABLE CarBrand (
  ID {{IDENTITY}},
  Brand VARCHAR(50) NOT NULL DEFAULT ''
);

