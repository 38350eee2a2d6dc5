-- The store index holds only the kardex rows that name their store (shared
-- goods): a store's kardex reaches the rows that name none through its own
-- goods, so in a company that keeps each goods item in one store the index
-- stays empty and no posting has to keep it up.
DROP INDEX IX_StuffKardex_Store;
CREATE INDEX IX_StuffKardex_Store ON StuffKardex (YearsID, IDStore, DocDate) WHERE IDStore > 0;
