-- The last number given in each numbering series (a table and a kind within
-- a fiscal period). A save takes its number by updating this row inside its
-- own transaction, so two workstations saving at once queue on the row lock
-- instead of both reading the same maximum.

CREATE TABLE DocNumber (
  SeriesName VARCHAR(40) NOT NULL,
  YearsID INTEGER NOT NULL,
  LastNum INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (SeriesName, YearsID)
);
