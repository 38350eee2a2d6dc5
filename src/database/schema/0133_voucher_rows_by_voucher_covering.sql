-- The statements and books read the voucher rows of the vouchers a date
-- range picks: found by voucher, each row's account and amounts come from
-- the index alone instead of a look-up of every row in the table. The
-- index by voucher takes the three columns after its own, so it still
-- answers every search by voucher.
DROP INDEX IX_RowDoc_Main;
CREATE INDEX IX_RowDoc_Main ON RowDoc (Id_Main, Id_Acc, RialBed, RialBes);
