-- One row for every preview, printed copy or PDF copy of a voucher; the
-- header keeps the last print (date, time, user) and a print counter.

CREATE TABLE PrintLog4MainDoc (
  id {{IDENTITY}},
  IDMain INTEGER NOT NULL DEFAULT 0,
  DecisiveNum INTEGER NOT NULL DEFAULT 0,
  Date4Print VARCHAR(16) NOT NULL DEFAULT '',
  Time4Print VARCHAR(16) NOT NULL DEFAULT '',
  IDUser4Print INTEGER NOT NULL DEFAULT 0,
  IDWork INTEGER NOT NULL DEFAULT 0,
  YearsID INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX IX_PrintLog4MainDoc_Main ON PrintLog4MainDoc (IDMain);
