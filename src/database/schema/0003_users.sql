-- The users of the company with their rights. Rights columns hold five
-- characters '0'/'1' (show, report, delete, edit, create from left to right;
-- a shorter text reads as if left-padded with '0'); switch columns are on only
-- when they read "11111". WorkPass holds a salted one-way hash, never the
-- password itself.

CREATE TABLE TableK (
  ID {{IDENTITY}},
  UserName VARCHAR(50) NOT NULL DEFAULT '',
  WorkName VARCHAR(50) NOT NULL,
  WorkPass VARCHAR(200) NOT NULL DEFAULT '',
  IDWorkType INTEGER NOT NULL DEFAULT 0,
  StrIDWorkType VARCHAR(50) NOT NULL DEFAULT '',
  StrWorkStatus VARCHAR(16) NOT NULL DEFAULT '0',
  StrNowStatus VARCHAR(16) NOT NULL DEFAULT '0',
  StrAdminStatus VARCHAR(16) NOT NULL DEFAULT '0',
  StrWorkAcc VARCHAR(16) NOT NULL DEFAULT '0',
  StrWorkDoc VARCHAR(16) NOT NULL DEFAULT '0',
  StrWorkStuff VARCHAR(16) NOT NULL DEFAULT '0',
  StrChechInp VARCHAR(16) NOT NULL DEFAULT '0',
  StrCheckOut VARCHAR(16) NOT NULL DEFAULT '0',
  StrCashInp VARCHAR(16) NOT NULL DEFAULT '0',
  StrCashOut VARCHAR(16) NOT NULL DEFAULT '0',
  StrBankInp VARCHAR(16) NOT NULL DEFAULT '0',
  StrBankOut VARCHAR(16) NOT NULL DEFAULT '0',
  StrMadeStuff VARCHAR(16) NOT NULL DEFAULT '0',
  StrDefinitionMaterial VARCHAR(16) NOT NULL DEFAULT '0',
  StrSwitchStore VARCHAR(16) NOT NULL DEFAULT '0',
  StrReceiptStore VARCHAR(16) NOT NULL DEFAULT '0',
  StrOrderStore VARCHAR(16) NOT NULL DEFAULT '0',
  StrMinussPlussStuff VARCHAR(16) NOT NULL DEFAULT '0',
  StrDefinitionParts VARCHAR(16) NOT NULL DEFAULT '0',
  StrSeparationStuff VARCHAR(16) NOT NULL DEFAULT '0',
  StrSaleStuff VARCHAR(16) NOT NULL DEFAULT '0',
  StrBuyStuff VARCHAR(16) NOT NULL DEFAULT '0',
  StrReSaleStuff VARCHAR(16) NOT NULL DEFAULT '0',
  StrPreSaleStuff VARCHAR(16) NOT NULL DEFAULT '0',
  StrOrderSaleStuff VARCHAR(16) NOT NULL DEFAULT '0',
  StrReBuyStuff VARCHAR(16) NOT NULL DEFAULT '0',
  StrPreBuyStuff VARCHAR(16) NOT NULL DEFAULT '0',
  StrOrderBuyStuff VARCHAR(16) NOT NULL DEFAULT '0',
  StrCreateStuff VARCHAR(16) NOT NULL DEFAULT '0',
  -- tool switches
  StrUserManeger VARCHAR(16) NOT NULL DEFAULT '0',
  StrCreateBackUp VARCHAR(16) NOT NULL DEFAULT '0',
  StrRestorBackUp VARCHAR(16) NOT NULL DEFAULT '0',
  StrSkinProg VARCHAR(16) NOT NULL DEFAULT '0',
  StrMenuProg VARCHAR(16) NOT NULL DEFAULT '0',
  StrSettingWorkStuff VARCHAR(16) NOT NULL DEFAULT '0',
  StrSettingMainForm VARCHAR(16) NOT NULL DEFAULT '0',
  StrPrintSetting VARCHAR(16) NOT NULL DEFAULT '0',
  StrAutoCreateBackUp VARCHAR(16) NOT NULL DEFAULT '0',
  StrCompressAutoCreateBackUp VARCHAR(16) NOT NULL DEFAULT '0',
  AdressAutoCreateBackUp VARCHAR(490) NOT NULL DEFAULT '',
  TimeOutWork INTEGER NOT NULL DEFAULT 0,
  UserLv INTEGER NOT NULL DEFAULT 0,
  Id_CreateUser INTEGER NOT NULL DEFAULT 0,
  Id_EditUser INTEGER NOT NULL DEFAULT 0
);

CREATE UNIQUE INDEX UX_TableK_WorkName ON TableK (WorkName);
