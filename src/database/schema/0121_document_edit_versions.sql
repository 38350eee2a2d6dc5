-- Every header a form edits keeps the number of edits saved over it. A form
-- notes it as its edit begins, and the edit's save takes the next number
-- only while the header still has the noted one: an edit saved meanwhile by
-- another workstation refuses this one, and nothing of it is written.
ALTER TABLE MainWorkOnStuff ADD COLUMN EditVersion INTEGER NOT NULL DEFAULT 0;
ALTER TABLE MainChek ADD COLUMN EditVersion INTEGER NOT NULL DEFAULT 0;
ALTER TABLE MainMadeStuff ADD COLUMN EditVersion INTEGER NOT NULL DEFAULT 0;
ALTER TABLE MainMaterial4Stuff ADD COLUMN EditVersion INTEGER NOT NULL DEFAULT 0;
ALTER TABLE MainDoc ADD COLUMN EditVersion INTEGER NOT NULL DEFAULT 0;
