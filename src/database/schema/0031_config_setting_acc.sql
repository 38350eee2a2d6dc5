-- The account settings of the cost-object groups: 6 projects, 7 cost
-- centres. Switches are 11 yes / 12 no: only last-level items in documents,
-- the end date checked when a document is saved, a cost centre or project
-- required on the accounts flagged for the group. The company's settings
-- are kept under user 1.

CREATE TABLE ConfigSetting4_Acc (
  ID {{IDENTITY}},
  IDUser INTEGER NOT NULL,
  IdGroup INTEGER NOT NULL,
  Ts4OnlyDoc2SubZeroAcc SMALLINT NOT NULL DEFAULT 11,
  Ts4ExpiryDate SMALLINT NOT NULL DEFAULT 12,
  Ts4ForceUseInAccDoc SMALLINT NOT NULL DEFAULT 11
);

CREATE UNIQUE INDEX UX_ConfigSetting4_Acc ON ConfigSetting4_Acc (IDUser, IdGroup);

INSERT INTO ConfigSetting4_Acc (IDUser, IdGroup, Ts4OnlyDoc2SubZeroAcc, Ts4ExpiryDate, Ts4ForceUseInAccDoc)
VALUES (1, 6, 11, 12, 11);
INSERT INTO ConfigSetting4_Acc (IDUser, IdGroup, Ts4OnlyDoc2SubZeroAcc, Ts4ExpiryDate, Ts4ForceUseInAccDoc)
VALUES (1, 7, 11, 12, 11);
