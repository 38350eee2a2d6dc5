-- One main-form item of one user: captions of the six caption sets, whether it
-- shows (11 shown, 10 hidden), its font, colours (colour text such as clBtnFace
-- or "$" and eight hexadecimal digits), size, place and short keys.

CREATE TABLE SettingItem (
  ID {{IDENTITY}},
  UserID INTEGER NOT NULL DEFAULT 0,
  ItemName VARCHAR(50) NOT NULL DEFAULT '',
  ItemID INTEGER NOT NULL DEFAULT 0,
  InpUnit_Code INTEGER NOT NULL DEFAULT 0,
  ItemCaption01 VARCHAR(200) NOT NULL DEFAULT '',
  ItemCaption02 VARCHAR(200) NOT NULL DEFAULT '',
  ItemCaption03 VARCHAR(200) NOT NULL DEFAULT '',
  ItemCaption04 VARCHAR(200) NOT NULL DEFAULT '',
  ItemCaption05 VARCHAR(200) NOT NULL DEFAULT '',
  ItemCaption06 VARCHAR(200) NOT NULL DEFAULT '',
  ShowHide SMALLINT NOT NULL DEFAULT 11,
  FontName VARCHAR(50) NOT NULL DEFAULT '',
  FontSize INTEGER NOT NULL DEFAULT 0,
  FontStyle VARCHAR(50) NOT NULL DEFAULT '',
  FontColor VARCHAR(20) NOT NULL DEFAULT '',
  Color VARCHAR(20) NOT NULL DEFAULT '',
  StartColor VARCHAR(20) NOT NULL DEFAULT '',
  EndColor VARCHAR(20) NOT NULL DEFAULT '',
  WidthLen INTEGER NOT NULL DEFAULT 0,
  HeightLen INTEGER NOT NULL DEFAULT 0,
  LeftLocate INTEGER NOT NULL DEFAULT 0,
  TopLocate INTEGER NOT NULL DEFAULT 0,
  ShortKey01 VARCHAR(50) NOT NULL DEFAULT '',
  ShortKey02 VARCHAR(50) NOT NULL DEFAULT ''
);

CREATE INDEX IX_SettingItem_User ON SettingItem (UserID, ItemName);
