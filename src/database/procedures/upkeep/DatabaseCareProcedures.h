#pragma once

class ProcedureRegistry;

// The whole-database repairs of the administrator: ZZ_UpRebuildIndexTB
// (indexes rebuilt, statistics refreshed), GG_ReBuildWorkStuffAndDoc_AVGFee
// (the period's stock walked again at moving average and the vouchers that
// post a stock value rewritten) and AD_DelOrTruncateDocComp (every document
// of the period, or of all periods, deleted).
void registerDatabaseCareProcedures(ProcedureRegistry &registry);
