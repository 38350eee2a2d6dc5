-- A user's account for one automatic-voucher role (Id_Unit). Some roles hold
-- several rows (banks of cheques and card readers, other settlement accounts).
-- ID_Input: 11 plain, 12 detail-account mode. Id_Acc / IDTafsili 0: none.

CREATE TABLE AccAuto (
  ID {{IDENTITY}},
  Id_User INTEGER NOT NULL,
  Id_Unit INTEGER NOT NULL,
  Id_Acc INTEGER NOT NULL DEFAULT 0,
  IDTafsili INTEGER NOT NULL DEFAULT 0,
  ID_Input INTEGER NOT NULL DEFAULT 11,
  Id_CreateUser INTEGER NOT NULL DEFAULT 0,
  Id_EditUser INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX IX_AccAuto_UserUnit ON AccAuto (Id_User, Id_Unit);
