#pragma once

class Database;
class ProcedureRegistry;

// What a copy between companies asks of the target company, run there
// through the auxiliary connection: the test of the target (its company
// rows, the fiscal periods that hold a date, its first user), the next daily
// voucher number of a day (AS_GetMaxPlus_DayNumDoc) and the clean-up of rows
// that an interrupted copy left marked -666.
void registerTargetCompanyProcedures(ProcedureRegistry &registry);

// AS_GetMaxPlus_DayNumDoc: the next daily number of the vouchers of a day
// of the period.
int nextDailyVoucherNumber(Database &db, int years, int day);
