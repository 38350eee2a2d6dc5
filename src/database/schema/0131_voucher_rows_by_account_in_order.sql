-- An account's turnover lists its voucher rows by date, voucher and row.
-- The vouchers are walked in date order through their own index; within a
-- voucher the rows of one account now come in row order as well, so the
-- list needs no sort of its rows, however many. The index still holds the
-- amounts, so balances read it alone as before.
DROP INDEX IX_RowDoc_Acc;
CREATE INDEX IX_RowDoc_Acc ON RowDoc (Id_Acc, Id_Main, id, RialBed, RialBes);
