-- Master records the hub fetches for every form: floating detail accounts,
-- the cost-object tree (projects and cost centres), stores, the goods tree
-- with its particulars and per-period stock, units of measure, the goods
-- settings per user, shop booths and the scale labels they print, and the
-- caller-identification list of blocked numbers.

-- IdGroup lists the ledger accounts a detail account may stand beside,
-- each between commas (",12,57,"); IDYears as in MainAcc.
CREATE TABLE MainTafsili (
  ID {{IDENTITY}},
  Id_Up INTEGER NOT NULL DEFAULT 0,
  IdGroup VARCHAR(100) NOT NULL DEFAULT '',
  shakhes INTEGER NOT NULL DEFAULT 0,
  CodeAcc BIGINT NOT NULL DEFAULT 0,
  nameacc VARCHAR(100) NOT NULL DEFAULT '',
  Lv_Acc SMALLINT NOT NULL DEFAULT 1,
  SubAcc SMALLINT NOT NULL DEFAULT 1,
  CostCentral INTEGER NOT NULL DEFAULT 12,
  ProjectCentral INTEGER NOT NULL DEFAULT 12,
  IDYears VARCHAR(500) NOT NULL DEFAULT ',8888,',
  VisableRow SMALLINT NOT NULL DEFAULT 1,
  MaxBed BIGINT NOT NULL DEFAULT 0,
  MaxBes BIGINT NOT NULL DEFAULT 0,
  MaxBedWithDoc BIGINT NOT NULL DEFAULT 0,
  MaxBesWithdoc BIGINT NOT NULL DEFAULT 0,
  MaxChekD BIGINT NOT NULL DEFAULT 0,
  MaxChekP BIGINT NOT NULL DEFAULT 0,
  AccStatusType SMALLINT NOT NULL DEFAULT 0,
  MelliCode VARCHAR(20) NOT NULL DEFAULT '',
  EconomyID VARCHAR(20) NOT NULL DEFAULT '',
  PostCode VARCHAR(20) NOT NULL DEFAULT '',
  CountryID INTEGER NOT NULL DEFAULT 98,
  CityID INTEGER NOT NULL DEFAULT 0,
  CardBank01 VARCHAR(50) NOT NULL DEFAULT '',
  CardBank02 VARCHAR(50) NOT NULL DEFAULT '',
  CardBank03 VARCHAR(50) NOT NULL DEFAULT '',
  CardBank04 VARCHAR(50) NOT NULL DEFAULT '',
  DescAcc VARCHAR(100) NOT NULL DEFAULT '',
  ID4Seller INTEGER NOT NULL DEFAULT 0,
  ID4Distribution INTEGER NOT NULL DEFAULT 0,
  ID4DriverCar INTEGER NOT NULL DEFAULT 0,
  CreateDate VARCHAR(16) NOT NULL DEFAULT '',
  EditDate VARCHAR(16) NOT NULL DEFAULT ''
);

CREATE INDEX IX_MainTafsili_Up ON MainTafsili (Id_Up);
CREATE INDEX IX_MainTafsili_Shakhes ON MainTafsili (shakhes);

-- IdGroup 6 projects, 7 cost centres; both trees share the table.
CREATE TABLE MainWorkCentral (
  ID {{IDENTITY}},
  IdGroup INTEGER NOT NULL DEFAULT 7,
  shakhes INTEGER NOT NULL DEFAULT 0,
  CodeAcc INTEGER NOT NULL DEFAULT 0,
  nameacc VARCHAR(100) NOT NULL DEFAULT '',
  Lv_Acc SMALLINT NOT NULL DEFAULT 1,
  SubAcc SMALLINT NOT NULL DEFAULT 1,
  ID_Up INTEGER NOT NULL DEFAULT 0,
  ExpiryDate VARCHAR(16) NOT NULL DEFAULT '',
  CreateDate VARCHAR(16) NOT NULL DEFAULT '',
  EditDate VARCHAR(16) NOT NULL DEFAULT '',
  VisableRow SMALLINT NOT NULL DEFAULT 1
);

CREATE INDEX IX_MainWorkCentral_Group ON MainWorkCentral (IdGroup, ID_Up);

-- Goods and documents name a store by KeyNum. Creator 1 ordinary, 2 made
-- goods. The thirteen posting accounts (and their detail accounts) are the
-- ones goods without their own accounts use.
CREATE TABLE Store (
  id {{IDENTITY}},
  KeyNum SMALLINT NOT NULL,
  name VARCHAR(100) NOT NULL DEFAULT '',
  Creator SMALLINT NOT NULL DEFAULT 1,
  IDTafsili INTEGER NOT NULL DEFAULT 0,
  VisableRow SMALLINT NOT NULL DEFAULT 1,
  Ts4Doc2StoreWork INTEGER NOT NULL DEFAULT 1,
  IdAcc4InpLv01_Buy INTEGER NOT NULL DEFAULT 0,
  IdAcc4InpLv02_2Create INTEGER NOT NULL DEFAULT 0,
  IdAcc4InpLv03_TrueCreated INTEGER NOT NULL DEFAULT 0,
  IdAcc4Final_Sale INTEGER NOT NULL DEFAULT 0,
  IDAcc4BesInSale INTEGER NOT NULL DEFAULT 0,
  IDAcc4DisCountSale INTEGER NOT NULL DEFAULT 0,
  IDAcc4TaxSale INTEGER NOT NULL DEFAULT 0,
  IDAcc4ReSale INTEGER NOT NULL DEFAULT 0,
  IDAcc4DisCountBuy INTEGER NOT NULL DEFAULT 0,
  IDAcc4TaxBuy INTEGER NOT NULL DEFAULT 0,
  IDACC4ReBuy INTEGER NOT NULL DEFAULT 0,
  IDACC4CostSalary INTEGER NOT NULL DEFAULT 0,
  IDACC4CostOverHead INTEGER NOT NULL DEFAULT 0,
  IdTafsili4InpLv01_Buy INTEGER NOT NULL DEFAULT 0,
  IdTafsili4InpLv02_2Create INTEGER NOT NULL DEFAULT 0,
  IdTafsili4InpLv03_TrueCreated INTEGER NOT NULL DEFAULT 0,
  IdTafsili4Final_Sale INTEGER NOT NULL DEFAULT 0,
  IDTafsili4BesInSale INTEGER NOT NULL DEFAULT 0,
  IDTafsili4DisCountSale INTEGER NOT NULL DEFAULT 0,
  IDTafsili4TaxSale INTEGER NOT NULL DEFAULT 0,
  IDTafsili4ReSale INTEGER NOT NULL DEFAULT 0,
  IDTafsili4DisCountBuy INTEGER NOT NULL DEFAULT 0,
  IDTafsili4TaxBuy INTEGER NOT NULL DEFAULT 0,
  IDTafsili4ReBuy INTEGER NOT NULL DEFAULT 0,
  IDTafsili4CostSalary INTEGER NOT NULL DEFAULT 0,
  IDTafsili4CostOverHead INTEGER NOT NULL DEFAULT 0
);

CREATE UNIQUE INDEX UX_Store_KeyNum ON Store (KeyNum);

-- The goods tree. A parent id of 2,000,000,000 + KeyNum is a store root.
-- IDStore lists the stores of a node of the multi-store tree (",3,7,");
-- CodeAnbar4Stuff01 is the one store of the ordinary tree. The posting
-- accounts are 0 where the store's apply.
CREATE TABLE MainStuff (
  id {{IDENTITY}},
  code INTEGER NOT NULL DEFAULT 0,
  shakhes INTEGER NOT NULL DEFAULT 0,
  Lv_Stuff SMALLINT NOT NULL DEFAULT 1,
  SubStuff SMALLINT NOT NULL DEFAULT 1,
  name VARCHAR(100) NOT NULL DEFAULT '',
  ID_Up INTEGER NOT NULL DEFAULT 0,
  ID_StuffService SMALLINT NOT NULL DEFAULT 1,
  IDStore VARCHAR(500) NOT NULL DEFAULT '',
  CodeAnbar4Stuff01 SMALLINT NOT NULL DEFAULT 0,
  VisableRow SMALLINT NOT NULL DEFAULT 1,
  Desc01 VARCHAR(100) NOT NULL DEFAULT '',
  Desc02 VARCHAR(100) NOT NULL DEFAULT '',
  Desc03 VARCHAR(100) NOT NULL DEFAULT '',
  ID4FinalWorkedFee SMALLINT NOT NULL DEFAULT 1,
  Ts4Doc2StoreWork INTEGER NOT NULL DEFAULT 1,
  Ts4UseInRowWorkStuff INTEGER NOT NULL DEFAULT 0,
  IdAcc4InpLv01_Buy INTEGER NOT NULL DEFAULT 0,
  IdAcc4InpLv02_2Create INTEGER NOT NULL DEFAULT 0,
  IdAcc4InpLv03_TrueCreated INTEGER NOT NULL DEFAULT 0,
  IdAcc4Final_Sale INTEGER NOT NULL DEFAULT 0,
  IDAcc4BesInSale INTEGER NOT NULL DEFAULT 0,
  IDAcc4DisCountSale INTEGER NOT NULL DEFAULT 0,
  IDAcc4TaxSale INTEGER NOT NULL DEFAULT 0,
  IDAcc4ReSale INTEGER NOT NULL DEFAULT 0,
  IDAcc4DisCountBuy INTEGER NOT NULL DEFAULT 0,
  IDAcc4TaxBuy INTEGER NOT NULL DEFAULT 0,
  IDACC4ReBuy INTEGER NOT NULL DEFAULT 0,
  IDACC4CostSalary INTEGER NOT NULL DEFAULT 0,
  IDACC4CostOverHead INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX IX_MainStuff_Up ON MainStuff (ID_Up);
CREATE INDEX IX_MainStuff_Code ON MainStuff (code);
CREATE INDEX IX_MainStuff_Shakhes ON MainStuff (shakhes);

-- Particulars of a goods item; Barcode holds several codes separated by
-- "/".
CREATE TABLE DetailStuff (
  Id_Stuff INTEGER NOT NULL PRIMARY KEY,
  id_stuffunit_01 INTEGER NOT NULL DEFAULT 0,
  id_stuffunit_02 INTEGER NOT NULL DEFAULT 0,
  RespectUnit {{REAL}} NOT NULL DEFAULT 1,
  MaxStoreUnit01 {{REAL}} NOT NULL DEFAULT 0,
  MinStoreUnit01 {{REAL}} NOT NULL DEFAULT 0,
  Num4Tozin INTEGER NOT NULL DEFAULT 0,
  Barcode VARCHAR(4000) NOT NULL DEFAULT '',
  DescStuff VARCHAR(500) NOT NULL DEFAULT '',
  ProfitCent {{REAL}} NOT NULL DEFAULT 0,
  DiscountCent {{REAL}} NOT NULL DEFAULT 0,
  TaxCent {{REAL}} NOT NULL DEFAULT 0,
  TollCent {{REAL}} NOT NULL DEFAULT 0,
  SellerCent {{REAL}} NOT NULL DEFAULT 0,
  ExpDate VARCHAR(16) NOT NULL DEFAULT '',
  CreateDate VARCHAR(16) NOT NULL DEFAULT '',
  NtswStuffID VARCHAR(20) NOT NULL DEFAULT '',
  TaxStuffID VARCHAR(20) NOT NULL DEFAULT '',
  IranCodeStuffID VARCHAR(20) NOT NULL DEFAULT ''
);

-- Opening and current stock and fees of an item in one fiscal period.
CREATE TABLE DetailStuff4Variable (
  Id_Stuff INTEGER NOT NULL,
  YearsID INTEGER NOT NULL,
  FirstStoreUnit01 {{REAL}} NOT NULL DEFAULT 0,
  FirstStoreUnit02 {{REAL}} NOT NULL DEFAULT 0,
  FirstFeeUnit01 BIGINT NOT NULL DEFAULT 0,
  NowStoreUnit01 {{REAL}} NOT NULL DEFAULT 0,
  NowStoreUnit02 {{REAL}} NOT NULL DEFAULT 0,
  AvgFee {{REAL}} NOT NULL DEFAULT 0,
  LastFeeSale {{REAL}} NOT NULL DEFAULT 0,
  LastFeeBuy {{REAL}} NOT NULL DEFAULT 0,
  PRIMARY KEY (Id_Stuff, YearsID)
);

-- The four sale price levels of an item.
CREATE TABLE Fee4Stuff (
  Id_Stuff INTEGER NOT NULL,
  LvFee SMALLINT NOT NULL,
  Fee BIGINT NOT NULL DEFAULT 0,
  PRIMARY KEY (Id_Stuff, LvFee)
);

-- Units of measure. WorkType 1 quantity, 2 count.
CREATE TABLE StuffUnit (
  id {{IDENTITY}},
  name VARCHAR(50) NOT NULL DEFAULT '',
  WorkType SMALLINT NOT NULL DEFAULT 1,
  TaxCode INTEGER NOT NULL DEFAULT 0,
  NtswCode INTEGER NOT NULL DEFAULT 0,
  IranCode BIGINT NOT NULL DEFAULT 0
);

-- The goods settings, one row a user. ID_TypeFee 1 to 5; ID_AvgFee 1 last
-- buy, 2 floating average, 3 last sale.
CREATE TABLE Setting4_Stuff (
  ID {{IDENTITY}},
  ID_TypeFee INTEGER NOT NULL DEFAULT 1,
  ID_AvgFee INTEGER NOT NULL DEFAULT 2,
  ID_User INTEGER NOT NULL DEFAULT 0,
  PrintFileNameBarCode VARCHAR(500) NOT NULL DEFAULT ''
);

CREATE UNIQUE INDEX UX_Setting4_Stuff_User ON Setting4_Stuff (ID_User);

-- Shop booths: BoothCode is the digit a booth label carries.
CREATE TABLE MainBooth (
  id {{IDENTITY}},
  BoothCode INTEGER NOT NULL DEFAULT 0,
  BoothName VARCHAR(100) NOT NULL DEFAULT '',
  WorkName VARCHAR(100) NOT NULL DEFAULT '',
  ManagerName VARCHAR(100) NOT NULL DEFAULT '',
  IDStuffGroup INTEGER NOT NULL DEFAULT 0
);

-- The lines of each label the shop scales print: one label may carry
-- several goods. Uprice is the scale's unit price in tomans.
CREATE TABLE TozinSadrDetail (
  ID {{IDENTITY}},
  TotalBarcode VARCHAR(50) NOT NULL,
  StuffID INTEGER NOT NULL DEFAULT 0,
  Weight {{REAL}} NOT NULL DEFAULT 0,
  QTY {{REAL}} NOT NULL DEFAULT 0,
  Uprice BIGINT NOT NULL DEFAULT 0,
  IDBooth INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX IX_TozinSadrDetail_Barcode ON TozinSadrDetail (TotalBarcode);

-- Numbers the caller identification refuses, normalised (no leading zero).
CREATE TABLE PhoneNumBlock (
  ID {{IDENTITY}},
  PhoneNumber VARCHAR(16) NOT NULL
);

CREATE UNIQUE INDEX UX_PhoneNumBlock_Number ON PhoneNumBlock (PhoneNumber);

-- The cheque line record shows when a cheque document was made and last
-- changed.
ALTER TABLE MainChek ADD COLUMN CreateDate VARCHAR(16) NOT NULL DEFAULT '';
ALTER TABLE MainChek ADD COLUMN EditDate VARCHAR(16) NOT NULL DEFAULT '';

-- The header record of a goods document shows when it was made and last
-- changed.
ALTER TABLE MainWorkOnStuff ADD COLUMN CreateDate VARCHAR(16) NOT NULL DEFAULT '';
ALTER TABLE MainWorkOnStuff ADD COLUMN EditDate VARCHAR(16) NOT NULL DEFAULT '';
