-- The chart of accounts: fixed groups at the top, ledger accounts in five
-- levels under them, and at most one row of particulars per account.

CREATE TABLE GrohAcc (
  id {{IDENTITY}},
  codenov VARCHAR(20) NOT NULL DEFAULT '',
  name VARCHAR(100) NOT NULL DEFAULT '',
  KeyNum INTEGER NOT NULL,
  StatusAcc SMALLINT NOT NULL DEFAULT 0
);

CREATE UNIQUE INDEX UX_GrohAcc_KeyNum ON GrohAcc (KeyNum);

-- The nine groups a new company starts with; their numbers match the
-- status and nature each proposes to a new general ledger account.
INSERT INTO GrohAcc (codenov, name, KeyNum, StatusAcc) VALUES ('1', 'دارایی های جاری', 1, 11);
INSERT INTO GrohAcc (codenov, name, KeyNum, StatusAcc) VALUES ('2', 'دارایی های غیرجاری', 2, 11);
INSERT INTO GrohAcc (codenov, name, KeyNum, StatusAcc) VALUES ('3', 'بدهی های جاری', 3, 11);
INSERT INTO GrohAcc (codenov, name, KeyNum, StatusAcc) VALUES ('4', 'بدهی های غیرجاری', 4, 11);
INSERT INTO GrohAcc (codenov, name, KeyNum, StatusAcc) VALUES ('5', 'حقوق صاحبان سهام', 5, 11);
INSERT INTO GrohAcc (codenov, name, KeyNum, StatusAcc) VALUES ('6', 'درآمدها', 6, 12);
INSERT INTO GrohAcc (codenov, name, KeyNum, StatusAcc) VALUES ('7', 'بهای تمام شده', 7, 12);
INSERT INTO GrohAcc (codenov, name, KeyNum, StatusAcc) VALUES ('8', 'هزینه ها', 8, 12);
INSERT INTO GrohAcc (codenov, name, KeyNum, StatusAcc) VALUES ('9', 'حساب های انتظامی', 9, 21);

-- ID_Up is 0 for a general ledger account; KeyNumGroup names the group of
-- every account of a branch, so the tree can hang a general ledger account
-- under its group row even after moves. IDYears lists the fiscal periods
-- between commas (",8888," all periods; ",8888,-3," all but period 3).
CREATE TABLE MainAcc (
  id {{IDENTITY}},
  ID_Up INTEGER NOT NULL DEFAULT 0,
  KeyNumGroup INTEGER NOT NULL DEFAULT 0,
  Lv_Acc SMALLINT NOT NULL DEFAULT 1,
  SubAcc SMALLINT NOT NULL DEFAULT 1,
  shakhes INTEGER NOT NULL DEFAULT 0,
  CodeAcc BIGINT NOT NULL DEFAULT 0,
  nameacc VARCHAR(100) NOT NULL DEFAULT '',
  Ts4StatusType SMALLINT NOT NULL DEFAULT 11,
  Ts4Nature SMALLINT NOT NULL DEFAULT 21,
  Ts4Tafsili SMALLINT NOT NULL DEFAULT 12,
  CostCentral SMALLINT NOT NULL DEFAULT 12,
  ProjectCentral SMALLINT NOT NULL DEFAULT 12,
  IDYears VARCHAR(500) NOT NULL DEFAULT ',8888,',
  VisableRow SMALLINT NOT NULL DEFAULT 1,
  CreateDate VARCHAR(16) NOT NULL DEFAULT '',
  EditDate VARCHAR(16) NOT NULL DEFAULT ''
);

-- Codes name one account each; the writer refuses a repeat before the
-- index would.
CREATE UNIQUE INDEX UX_MainAcc_Code ON MainAcc (CodeAcc);
CREATE INDEX IX_MainAcc_Up ON MainAcc (ID_Up, CodeAcc);
CREATE INDEX IX_MainAcc_Level ON MainAcc (Lv_Acc, CodeAcc);
CREATE INDEX IX_MainAcc_Shakhes ON MainAcc (shakhes);

CREATE TABLE DetailAcc (
  Id_Acc INTEGER NOT NULL PRIMARY KEY,
  NatureAcc SMALLINT NOT NULL DEFAULT 0,
  MaxBed BIGINT,
  MaxBes BIGINT,
  MaxBedWithDoc BIGINT,
  MaxBesWithdoc BIGINT,
  MaxChekD BIGINT,
  MaxChekP BIGINT,
  AccStatusType SMALLINT NOT NULL DEFAULT 0,
  MelliCode VARCHAR(20),
  EconomyID VARCHAR(20),
  PostCode VARCHAR(20),
  CountryID INTEGER NOT NULL DEFAULT 98,
  CityID INTEGER NOT NULL DEFAULT 0,
  CardBank01 VARCHAR(50),
  CardBank02 VARCHAR(50),
  CardBank03 VARCHAR(50),
  CardBank04 VARCHAR(50),
  DescAcc VARCHAR(500),
  ID4Seller INTEGER NOT NULL DEFAULT 0,
  ID4Distribution INTEGER NOT NULL DEFAULT 0,
  ID4DriverCar INTEGER NOT NULL DEFAULT 0,
  CreateDate VARCHAR(16) NOT NULL DEFAULT '',
  EditDate VARCHAR(16) NOT NULL DEFAULT ''
);

-- Deletion and the automatic-account test look an account up in AccAuto.
CREATE INDEX IX_AccAuto_Acc ON AccAuto (Id_Acc);
