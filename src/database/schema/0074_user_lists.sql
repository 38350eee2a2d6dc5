-- What one user works with in the program's sections: the default account
-- of each section (customers, suppliers, banks, incomes, expenses, the
-- marketers), and the stores the user manages.

-- The sections a user binds a default account to.
CREATE TABLE Acc4UserUnit (
  InpUnit_Code INTEGER NOT NULL PRIMARY KEY,
  UnitName VARCHAR(100) NOT NULL DEFAULT ''
);
INSERT INTO Acc4UserUnit (InpUnit_Code, UnitName) VALUES (53, 'هزینه ها');
INSERT INTO Acc4UserUnit (InpUnit_Code, UnitName) VALUES (54, 'درامد ها');
INSERT INTO Acc4UserUnit (InpUnit_Code, UnitName) VALUES (66, 'بازاریابان فروش');
INSERT INTO Acc4UserUnit (InpUnit_Code, UnitName) VALUES (76, 'بازاریابان خرید');
INSERT INTO Acc4UserUnit (InpUnit_Code, UnitName) VALUES (156, 'تامین کنندگان (فروشندگان)');
INSERT INTO Acc4UserUnit (InpUnit_Code, UnitName) VALUES (157, 'مشتریان (خریداران)');
INSERT INTO Acc4UserUnit (InpUnit_Code, UnitName) VALUES (1150, 'بانک ها');

-- One row per user and section. ID_Input 12: Id_Acc is a floating detail
-- account (detail-account mode); any other value: a ledger account.
CREATE TABLE Acc4User (
  ID {{IDENTITY}},
  Id_User INTEGER NOT NULL,
  InpUnit_Code INTEGER NOT NULL,
  Id_Acc INTEGER NOT NULL DEFAULT 0,
  ID_Input INTEGER NOT NULL DEFAULT 11
);
CREATE UNIQUE INDEX UX_Acc4User_UserUnit ON Acc4User (Id_User, InpUnit_Code);

-- The stores a user manages; Id_Store is the store's key number.
CREATE TABLE Stuff4User (
  ID {{IDENTITY}},
  Id_User INTEGER NOT NULL,
  Id_Store INTEGER NOT NULL
);
CREATE UNIQUE INDEX UX_Stuff4User_UserStore ON Stuff4User (Id_User, Id_Store);
