-- The item names of the milk laboratory, edited as one list.
CREATE TABLE LabItemName (
  id {{IDENTITY}},
  ItemName VARCHAR(100) NOT NULL DEFAULT ''
);
