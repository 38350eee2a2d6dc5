-- A transfer's destination row comes into its store at the value its source
-- row left at: the kardex keeps, on the destination row, the id of that
-- source row (a RowWorkOnStuff id of the same transfer; 0 on every other
-- row). CostRule 5 marks such a receipt at a given value.
ALTER TABLE StuffKardex ADD COLUMN PairRowid INTEGER NOT NULL DEFAULT 0;
