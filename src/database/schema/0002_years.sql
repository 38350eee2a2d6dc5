-- Fiscal periods, and which user may open which period.

CREATE TABLE YearsTb (
  id {{IDENTITY}},
  YearsID INTEGER NOT NULL DEFAULT 0,
  StartD VARCHAR(16) NOT NULL,
  FinishD VARCHAR(16) NOT NULL,
  StatusYears INTEGER NOT NULL DEFAULT 1,
  UserID INTEGER NOT NULL DEFAULT 0
);

-- YearsID is the period's row id (YearsTb.id); WorkAble 1 may open it, 2 may not.
CREATE TABLE YearsUser (
  ID {{IDENTITY}},
  UserID INTEGER NOT NULL,
  YearsID INTEGER NOT NULL,
  WorkAble INTEGER NOT NULL DEFAULT 1,
  Id_CreateUser INTEGER NOT NULL DEFAULT 0,
  Id_EditUser INTEGER NOT NULL DEFAULT 0
);

CREATE UNIQUE INDEX UX_YearsUser_UserYears ON YearsUser (UserID, YearsID);
