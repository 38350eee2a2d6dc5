#pragma once

class ProcedureRegistry;

// The chart of accounts: AA_CreateEdit_Acc (every change of a ledger
// account), AA_CreateEdit_DetailAcc and AU_ConfigDetailAcc (particulars),
// the lists AV_MainAcc, AV_MainAcc_4Custom, AV_MainAcc_4Acc4User,
// AC_ConfigDetailAcc, AV_MainAcc_SameName and the group list AV_GrohAcc, the usage tests
// TS_WorkDoc4_OneAcc and TS_AccAuto4_OneAcc, and the balance AG_GetRemain1Acc.
void registerAccountsProcedures(ProcedureRegistry &registry);
