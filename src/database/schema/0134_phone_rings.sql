-- The ring log: one row per incoming call the caller-identification
-- device reported, with the contact and account the number belonged to
-- when it rang (0 when none). Workstations without the device read it.
CREATE TABLE PhoneRings (
  ID {{IDENTITY}},
  PhoneNumber VARCHAR(16) NOT NULL DEFAULT '',
  IDPhoneBook INTEGER NOT NULL DEFAULT 0,
  IDAcc INTEGER NOT NULL DEFAULT 0,
  DateRing VARCHAR(16) NOT NULL DEFAULT '',
  TimeRing VARCHAR(16) NOT NULL DEFAULT ''
);

CREATE INDEX IX_PhoneRings_Date ON PhoneRings (DateRing, ID);
