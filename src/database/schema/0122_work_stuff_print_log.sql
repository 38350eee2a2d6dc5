-- One row for every preview or printed copy of an invoice or store document;
-- the header keeps the last print (date, time, user) and a print counter,
-- which the invoice lists show.

CREATE TABLE PrintLog4WorkStuff (
  id {{IDENTITY}},
  IDMain INTEGER NOT NULL DEFAULT 0,
  Date4Print VARCHAR(16) NOT NULL DEFAULT '',
  Time4Print VARCHAR(16) NOT NULL DEFAULT '',
  IDUser4Print INTEGER NOT NULL DEFAULT 0,
  IDWork INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX IX_PrintLog4WorkStuff_Main ON PrintLog4WorkStuff (IDMain);
