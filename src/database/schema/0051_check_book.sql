-- The leaves of the cheque books of the company's bank accounts: one row a
-- cheque serial. CheckBookStatus 11 usable, 13 void. IdMain4MainCheck names
-- the paid-cheque document that used the leaf (0 while unused).
CREATE TABLE CheckBook (
  Id {{IDENTITY}},
  Id_Acc INTEGER NOT NULL DEFAULT 0,
  IDTafsili INTEGER NOT NULL DEFAULT 0,
  SerialCheck VARCHAR(20) NOT NULL DEFAULT '',
  SayyadNum VARCHAR(20) NOT NULL DEFAULT '',
  Id_Source INTEGER NOT NULL DEFAULT 0,
  CheckBookStatus SMALLINT NOT NULL DEFAULT 11,
  WorkDate VARCHAR(16) NOT NULL DEFAULT '',
  IdMain4MainCheck INTEGER NOT NULL DEFAULT 0,
  Id_CreateUser INTEGER NOT NULL DEFAULT 0,
  Id_EditUser INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX IX_CheckBook_Acc ON CheckBook (Id_Acc, SerialCheck);
