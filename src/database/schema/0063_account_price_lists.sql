-- The sale price level of the accounts under a listed account (usually a
-- group head). An account stands once in a level's list and may stand in
-- the lists of several levels.
CREATE TABLE FeeStuff_4Acc (
  Id_Acc INTEGER NOT NULL,
  LvFee SMALLINT NOT NULL,
  PRIMARY KEY (Id_Acc, LvFee)
);

-- The discount percent that the sale rows of the accounts under a listed
-- account receive; an account stands once.
CREATE TABLE FeeCentStuff_4Acc (
  Id_Acc INTEGER NOT NULL PRIMARY KEY,
  CentFee {{REAL}} NOT NULL DEFAULT 0
);
