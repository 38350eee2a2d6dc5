-- The touch groups of the sale counter: each is a page of buttons on the
-- invoice form offering the goods of one goods group (IDStuffGroup, 0 none),
-- as main items (Ts4SubGroup 11) or as additions to the last main item (12).
-- The booths beside them live in MainBooth.
CREATE TABLE MainGroupStuffTouch (
  id {{IDENTITY}},
  GroupCode INTEGER NOT NULL DEFAULT 0,
  GroupName VARCHAR(100) NOT NULL DEFAULT '',
  WorkName VARCHAR(100) NOT NULL DEFAULT '',
  Ts4SubGroup SMALLINT NOT NULL DEFAULT 11,
  IDStuffGroup INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX IX_MainBooth_Code ON MainBooth (BoothCode);
