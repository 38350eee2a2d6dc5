-- Seen stamps: a user marks voucher rows of an account turnover as seen.
-- One stamp per user and voucher row; IDAcc is the account whose turnover
-- the stamp was set in, so a user's stamps of one account are read and
-- replaced together.
CREATE TABLE UserViewRowDoc (
  ID {{IDENTITY}},
  IDUser INTEGER NOT NULL,
  IDAcc INTEGER NOT NULL DEFAULT 0,
  IDRowDoc INTEGER NOT NULL,
  Date4Sel VARCHAR(10) NOT NULL DEFAULT '',
  Time4Sel VARCHAR(10) NOT NULL DEFAULT '',
  ID_Input SMALLINT NOT NULL DEFAULT 1
);

CREATE UNIQUE INDEX UX_UserViewRowDoc_UserRow ON UserViewRowDoc (IDUser, IDRowDoc);
CREATE INDEX IX_UserViewRowDoc_UserAcc ON UserViewRowDoc (IDUser, IDAcc);
