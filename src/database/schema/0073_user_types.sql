-- The user types of the user manager. Their order is their meaning: the first
-- type is the administrator, and the first five carry the rights presets of
-- the user manager. The names are only captions and may be renamed.

CREATE TABLE TableK_Group (
  ID INTEGER NOT NULL PRIMARY KEY,
  GroupName VARCHAR(50) NOT NULL DEFAULT ''
);

INSERT INTO TableK_Group (ID, GroupName) VALUES (1, 'مدیر سیستم');
INSERT INTO TableK_Group (ID, GroupName) VALUES (2, 'کاربر ارشد');
INSERT INTO TableK_Group (ID, GroupName) VALUES (3, 'امور مالی و صندوق');
INSERT INTO TableK_Group (ID, GroupName) VALUES (4, 'فروشنده');
INSERT INTO TableK_Group (ID, GroupName) VALUES (5, 'کاربر خرید');
