-- The company profile (exactly one row) and the release record of the
-- company database's own schema.

CREATE TABLE Employer (
  id {{IDENTITY}},
  Name VARCHAR(100) NOT NULL DEFAULT '',
  CreateDate VARCHAR(16) NOT NULL DEFAULT '',
  EconomicCode VARCHAR(20) NOT NULL DEFAULT '',
  TejaratWorkedCode VARCHAR(20) NOT NULL DEFAULT '',
  MainMan VARCHAR(50) NOT NULL DEFAULT '',
  SecondMan VARCHAR(50) NOT NULL DEFAULT '',
  Adress01 VARCHAR(100) NOT NULL DEFAULT '',
  Adress02 VARCHAR(100) NOT NULL DEFAULT '',
  Tel01 VARCHAR(50) NOT NULL DEFAULT '',
  Tel02 VARCHAR(50) NOT NULL DEFAULT '',
  Email01 VARCHAR(100) NOT NULL DEFAULT '',
  Email02 VARCHAR(100) NOT NULL DEFAULT '',
  WebSite01 VARCHAR(100) NOT NULL DEFAULT '',
  WebSite02 VARCHAR(100) NOT NULL DEFAULT '',
  AccStatusType SMALLINT NOT NULL DEFAULT 0,
  MelliCode VARCHAR(20) NOT NULL DEFAULT '',
  EconomyID VARCHAR(20) NOT NULL DEFAULT '',
  PostCode VARCHAR(20) NOT NULL DEFAULT '',
  CountryID INTEGER NOT NULL DEFAULT 0,
  CityID INTEGER NOT NULL DEFAULT 0,
  CardBank01 VARCHAR(50) NOT NULL DEFAULT '',
  CardBank02 VARCHAR(50) NOT NULL DEFAULT '',
  CardBank03 VARCHAR(50) NOT NULL DEFAULT '',
  CardBank04 VARCHAR(50) NOT NULL DEFAULT '',
  DescCo VARCHAR(200) NOT NULL DEFAULT '',
  TaxMemID VARCHAR(16) NOT NULL DEFAULT '',
  TaxOrgKeyID VARCHAR(100) NOT NULL DEFAULT '',
  TaxURLBase VARCHAR(100) NOT NULL DEFAULT '',
  TaxURLMainOrSanBox INTEGER NOT NULL DEFAULT 1,
  -- Keys and the SMS password are stored protected, which makes them longer
  -- than their plain width.
  TaxPrivateKey TEXT NOT NULL DEFAULT '',
  TaxPublicKey TEXT NOT NULL DEFAULT '',
  Ts4NewCodeAcc INTEGER NOT NULL DEFAULT 0,
  Ts4UseTafsili INTEGER NOT NULL DEFAULT 10,
  SmsUser VARCHAR(20) NOT NULL DEFAULT '',
  SmsPass TEXT NOT NULL DEFAULT ''
);

-- LastUpDate: the release stamp of the scripts the database was brought to,
-- "yyyymmdd".
CREATE TABLE DBDetails (
  ID {{IDENTITY}},
  LastUpDate VARCHAR(16) NOT NULL DEFAULT ''
);
