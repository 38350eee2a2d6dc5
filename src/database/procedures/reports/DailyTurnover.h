#pragma once

#include "platform/data/DataSet.h"

#include <QStringList>

class ProcedureContext;

// An account's turnover summed per day: AV_PeriodAcc_InDate.
//
// @ID4Work_In 508090 (the only value the form sends) selects the live
// vouchers (status 11) of @YearsID_In, day by day; any other value answers
// no row. The rows of @IdAcc_In's whole branch count; with
// @IdCreateUser_In above 0 only those of the vouchers that user created.
// One row a day that has rows from @StartDate to @EndDate (no bound where
// one is empty), in date order: SumBed and SumBes the day's debit and
// credit; RemainBed and RemainBes the balance at the end of the day over
// every counted row of the period up to it (the opening voucher and the
// days before @StartDate included), on its side, the other side 0.
// AccShakhes, AccName, AccCode and Id_Acc name the account asked for.
namespace DailyTurnover {

QStringList parameters();
DataSet run(ProcedureContext &c);

} // namespace DailyTurnover
