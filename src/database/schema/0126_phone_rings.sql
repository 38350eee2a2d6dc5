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

-- The contact groups a new company starts with: the document kinds that
-- open the contact card (sale and purchase invoices and their returns)
-- keep their kind's number as their group.
INSERT INTO PhoneGroup (ID, GroupName) VALUES (6, 'فاکتور فروش');
INSERT INTO PhoneGroup (ID, GroupName) VALUES (7, 'فاکتور خرید');
INSERT INTO PhoneGroup (ID, GroupName) VALUES (15, 'برگشت از فروش');
INSERT INTO PhoneGroup (ID, GroupName) VALUES (16, 'برگشت از خرید');
{{POSTGRES}}
SELECT setval(pg_get_serial_sequence('phonegroup', 'id'), 16);
{{END}}
