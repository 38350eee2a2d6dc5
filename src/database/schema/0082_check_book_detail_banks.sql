-- In a company that keeps detail accounts every bank's book hangs under the
-- one ledger account of the banks: a bank's leaves are found by the account
-- and its detail account together.
CREATE INDEX IX_CheckBook_Bank ON CheckBook (Id_Acc, IDTafsili);
