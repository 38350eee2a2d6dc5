#pragma once

class ProcedureRegistry;

// Sale prices of goods and the per-account pricing rules:
// AC_ConfigFee4Stuff (the price grid of a store or goods group, with the
// purchase price basis of PurchaseBasis for operations 200 and 300), the
// account price-level lists (Ac_Config_FeeStuff_4Acc and its row writer,
// AV_FeeStuff_4SubAcc) and the account discount percents
// (AV_FeeCentStuff_4Acc and its row writer, AV_FeeCentStuff_4SubAcc). The
// price writer AA_CreateEdit_FeeStuff is the goods editor's.
//
// Where an account falls under several listed accounts, the nearest one
// above it (or the account itself) decides, for levels and percents alike;
// an account listed under two levels sells at the lower level number.
void registerPricingProcedures(ProcedureRegistry &registry);
