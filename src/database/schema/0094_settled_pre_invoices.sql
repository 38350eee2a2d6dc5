-- A settled pre-invoice keeps the number of the sale invoice made from it;
-- the settlement list leaves out pre-invoices already settled, and the sale
-- invoices find their pre-invoice through IdReference. A pre-invoice is
-- settled once: two counters saving the same one at the same time cannot
-- both make an invoice of it.

ALTER TABLE Payment4Sale ADD COLUMN IDWork_4Sale INTEGER NOT NULL DEFAULT 0;

CREATE UNIQUE INDEX IX_Payment4Sale_WorkStuff ON Payment4Sale (IDMainWorkStuff);
CREATE INDEX IX_MainWorkOnStuff_Reference ON MainWorkOnStuff (IdReference);
