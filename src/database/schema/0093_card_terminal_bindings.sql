-- The card terminal (PC-POS) bound to a bank account: its provider, the
-- provider's name as chosen, and the terminal's network address and port.
-- One row per bank account at most.
CREATE TABLE PcPos2Acc (
  Id_Acc INTEGER NOT NULL PRIMARY KEY,
  IDPosType INTEGER NOT NULL DEFAULT 0,
  PosTypeName VARCHAR(50) NOT NULL DEFAULT '',
  PosIP VARCHAR(50) NOT NULL DEFAULT '',
  PosPort INTEGER NOT NULL DEFAULT 0
);
