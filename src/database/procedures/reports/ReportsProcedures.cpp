/*
 * Connects the names of the report procedures to the code that answers them.
 * registerReportsProcedures hands the registry a name, a parameter list and a handler for each.
 * The handlers defined here read their parameters from the ProcedureContext, work through a report
 * object made around c.db() for that one call, and return a DataSet, so nothing is carried from
 * one call to the next. The ones that write answer with DataSet::expr1 in place of report rows.
 * Some names share a handler or a parameter list, so a change to either reaches each name
 * registered with it.
 */
#include "database/procedures/reports/ReportsProcedures.h"

#include "database/procedures/reports/AccountTurnover.h"
#include "database/procedures/reports/CustomerClub.h"
#include "database/procedures/reports/GoodsProfit.h"
#include "database/procedures/reports/InvoicePayments.h"
#include "database/procedures/reports/InvoiceRowTurnover.h"
#include "database/procedures/reports/InvoiceList.h"
#include "database/procedures/reports/BalanceSheet.h"
#include "database/procedures/reports/BalanceStatus.h"
#include "database/procedures/reports/DailyTurnover.h"
#include "database/procedures/reports/DetailAccountTurnover.h"
#include "database/procedures/reports/FinalProfitLoss.h"
#include "database/procedures/reports/GoodsOutsideLimits.h"
#include "database/procedures/reports/IndexLedger.h"
#include "database/procedures/reports/OperationProfitLoss.h"
#include "database/procedures/reports/LedgerBook.h"
#include "database/procedures/reports/InvoiceDetails.h"
#include "database/procedures/reports/LoadingGoods.h"
#include "database/procedures/reports/MadeGoodsGroup.h"
#include "database/procedures/reports/SeenStamps.h"
#include "database/procedures/reports/TaxSeason.h"
#include "database/procedures/reports/StockOnHand.h"
#include "database/procedures/reports/StoreSummary.h"
#include "database/procedures/reports/TradeAggregates.h"
#include "database/procedures/reports/TradeTotals.h"
#include "database/procedures/reports/TrialBalance.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The operation of ACAv_UserViewRowDoc that reads a user's stamps.
constexpr int kReadStamps = 53214;
constexpr int kStamp = 1;
constexpr int kRemoveStamp = 0;
// The rows of SettingWorkDoc whose template name the report forms choose.
constexpr int kVoucherReports = 0;
constexpr int kAccountReports = 1;
// Longer template names are cut to this many characters before the update, without an error.
constexpr int kTemplateNameLength = 500;

// Answers two procedure names, AV_ReportDoc4Acc2AllYears and AV_ReportDoc4Acc, so a change here
// shows in both.
DataSet turnover(ProcedureContext &c)
{
    return AccountTurnover(c.db()).run(AccountTurnover::Request::fromContext(c));
}

DataSet centreTurnover(ProcedureContext &c)
{
    // The report class is the one turnover() uses; only the way the request is read from the
    // context differs.
    return AccountTurnover(c.db()).run(AccountTurnover::Request::ofCentres(c));
}

DataSet stamps(ProcedureContext &c)
{
    // Any other operation gets the stamp columns without rows, so a caller finds the same shape of
    // result and the database is not asked.
    if (c.integer(u"@IDWork"_s) != kReadStamps)
        return SeenStamps::none();
    return SeenStamps(c.db()).of(c.int64(u"@IDUser_In"_s), c.int64(u"@IDAcc_In"_s));
}

// @Ts4Stamp_In 1 stores the stamp of the user on the row (one a user and
// row: a stamp stored again takes the new date and time), 0 removes it.
DataSet storeStamp(ProcedureContext &c)
{
    SeenStamps stampsOf(c.db());
    // The values follow the field order of Stamp: user, account, row, date, time. The three ids
    // are all qint64, so two swapped ones would still compile.
    const SeenStamps::Stamp stamp{c.int64(u"@IDUser_In"_s), c.int64(u"@IDAcc_In"_s), c.int64(u"@IDRowDoc_In"_s),
                                  c.text(u"@Date4Sel_In"_s), c.text(u"@Time4Sel_In"_s)};
    switch (c.integer(u"@Ts4Stamp_In"_s)) {
    case kStamp:
        stampsOf.store(stamp);
        break;
    case kRemoveStamp:
        // The account is not passed on: user and row alone identify a stamp, whichever account's
        // turnover it was set in.
        stampsOf.remove(stamp.user, stamp.row);
        break;
    default:
        // An unknown code ends in an error before anything is written, so it cannot pass for a
        // removal.
        throw DbError(u"کد عملیات نشان ردیف نادرست است"_s);
    }
    // Reached after a store and after a removal alike; removing a stamp that does not exist also
    // answers 1, since the delete then simply matches no row.
    return DataSet::expr1(1);
}

// The template column of SettingWorkDoc a report form chooses for: slot 1
// the plain turnover, 2 and 3 the turnover with goods lines without and
// with its main-unit quantities.
QString templateColumnOf(int slot)
{
    // Whatever the slot, the result is one of three fixed names. Keep it so, because the name is
    // put into SQL text as it stands.
    switch (slot) {
    case 2: return u"PrintReport02"_s;
    case 3: return u"PrintReport03"_s;
    default: return u"PrintReport01"_s;
    }
}

DataSet printReportForAllUsers(ProcedureContext &c, int slot)
{
    const QString column = templateColumnOf(slot);
    // A column name cannot be a bound value, so it is joined into the statement, while the
    // template name from the parameter is bound. The parameter's name comes from the same column:
    // slot 2 writes PrintReport02 from @PrintReport02_In. There is no condition on a user, so the
    // setting changes for everyone.
    const qint64 rows = c.db().exec(u"UPDATE SettingWorkDoc SET "_s + column + u" = :name WHERE ID_Input IN (:a, :b)"_s,
                                    {{u"name"_s, c.text(u"@"_s + column + u"_In"_s).trimmed().left(kTemplateNameLength)},
                                     {u"a"_s, kVoucherReports},
                                     {u"b"_s, kAccountReports}});
    // Hands back the result of the update statement, unlike the other writing handlers here, which
    // answer a fixed 1.
    return DataSet::expr1(rows);
}

// Used for both plain turnovers and, with two names put in front, for the one by work centre.
QStringList turnoverParameters()
{
    return {u"@Id_Acc"_s,        u"@DocDate01"_s,     u"@DocDate02"_s,
            u"@StartIDDoc"_s,    u"@EndIDDoc"_s,      u"@StartNumDoc"_s,
            u"@EndNumDoc"_s,     u"@Id_TypeReport"_s, u"@TsCalulate_RemainDate"_s,
            u"@TS4_AccIsUper"_s, u"@AllYears"_s,      u"@YearsID_In"_s,
            u"@IDUser4View_In"_s};
}

DataSet trialBalance(ProcedureContext &c)
{
    return TrialBalance(c.db()).run(TrialBalance::Request::fromContext(c));
}

DataSet invoicePayments(ProcedureContext &c)
{
    // InvoicePayments gets the context itself and not a ready request, so the names it reads have
    // to agree with the list at its registration. InvoiceRowTurnover is called the same way.
    return InvoicePayments(c.db()).run(c);
}

DataSet invoiceRowTurnover(ProcedureContext &c)
{
    return InvoiceRowTurnover(c.db()).run(c);
}

DataSet centreBalance(ProcedureContext &c)
{
    // The same TrialBalance as trialBalance(), asked through ofCentres.
    return TrialBalance(c.db()).run(TrialBalance::Request::ofCentres(c));
}

DataSet ledgerBook(ProcedureContext &c)
{
    return LedgerBook(c.db()).run(LedgerBook::Request::fromContext(c));
}

DataSet aggregatedJournal(ProcedureContext &c)
{
    LedgerBook::Request r = LedgerBook::Request::fromContext(c);
    // This flag is the only difference from ledgerBook(); the parameters are read by the same
    // fromContext, so it has to be set after that call.
    r.journal = true;
    return LedgerBook(c.db()).run(r);
}

DataSet stockOnHand(ProcedureContext &c)
{
    return StockOnHand(c.db()).run(StockOnHand::Request::fromContext(c));
}

DataSet storeSummary(ProcedureContext &c)
{
    return StoreSummary(c.db()).run(StoreSummary::Request::fromContext(c));
}

DataSet goodsOutsideLimits(ProcedureContext &c)
{
    return GoodsOutsideLimits(c.db()).run(GoodsOutsideLimits::Request::fromContext(c));
}

DataSet nettedStoreSummary(ProcedureContext &c)
{
    // The second argument is what sets this apart from storeSummary(), which leaves it at its
    // default.
    return StoreSummary(c.db()).run(StoreSummary::Request::fromContext(c), StoreSummary::Returns::Netted);
}

// Shared by four stock procedures. StockReportRequest::fromContext reads seven of these eight
// names and leaves out @SubStuff, as its reports do not take the item level from the caller.
QStringList stockParameters()
{
    return {u"@SubStuff"_s,     u"@LvStuff"_s,       u"@IdUpStuff"_s,     u"@StartDate"_s,
            u"@EndDate"_s,      u"@ID4_TypeFee"_s,   u"@VisableRow_In"_s, u"@YearsID_In"_s};
}

DataSet accountLevels(ProcedureContext &c)
{
    return TrialBalance(c.db()).levels();
}

DataSet invoiceDetails(ProcedureContext &c)
{
    // The dates are trimmed first, so a text of blanks arrives as an empty one.
    return InvoiceDetails(c.db()).list({c.text(u"@DocDate01"_s).trimmed(), c.text(u"@DocDate02"_s).trimmed(),
                                        c.integer(u"@IDInput_Int"_s), c.int64(u"@YearsID_In"_s)});
}

DataSet writeInvoiceDetails(ProcedureContext &c)
{
    InvoiceDetails::Details d;
    d.id = c.int64(u"@Id_In"_s);
    // A missing version becomes -1, which keeps it apart from a version given as 0.
    d.editVersion = c.given(u"@EditVersion_In"_s) ? c.int64(u"@EditVersion_In"_s) : -1;
    d.workDate = c.text(u"@WorkDate_In"_s);
    d.carNumber = c.text(u"@CarNumber_In"_s);
    d.transferee = c.text(u"@transferee_In"_s);
    d.driver = c.int64(u"@ID4DriverCar_In"_s);
    d.driverName = c.text(u"@NameDriverCar_In"_s);
    d.distribution = c.int64(u"@ID4Distribution_In"_s);
    d.explanation = c.text(u"@Explanation_In"_s);
    // write() returns nothing to this handler: a failure has to come as an exception, and reaching
    // the next line is what yields the 1.
    InvoiceDetails(c.db()).write(d);
    return DataSet::expr1(1);
}

DataSet loadingGoods(ProcedureContext &c)
{
    return LoadingGoods(c.db()).of(c.text(u"@IdMain_In"_s));
}

} // namespace

void registerReportsProcedures(ProcedureRegistry &registry)
{
    // Both names get the same parameters and the same handler.
    registry.add(u"AV_ReportDoc4Acc2AllYears"_s, turnoverParameters(), turnover);
    registry.add(u"AV_ReportDoc4Acc"_s, turnoverParameters(), turnover);
    registry.add(u"AV_ReportDoc4Tafsili"_s, DetailAccountTurnover::parameters(), DetailAccountTurnover::run);
    registry.add(u"AV_ReportDoc4Acc_Shakhes"_s, IndexLedger::jointParameters(), IndexLedger::joint);
    registry.add(u"AV_ReportDoc4Acc_ShakhesGroup"_s, IndexLedger::separateParameters(), IndexLedger::separate);
    // The sum makes 15 parameters: these two, then the 13 of the plain turnover. A name added to
    // turnoverParameters() is therefore accepted here too.
    registry.add(u"AV_ReportDoc4WorkCentral"_s,
                 QStringList{u"@ID_WorkCentral"_s, u"@IdGroup_In"_s} + turnoverParameters(), centreTurnover);
    registry.add(u"ACAv_UserViewRowDoc"_s, {u"@IDUser_In"_s, u"@IDAcc_In"_s, u"@IDInput_In"_s, u"@IDWork"_s}, stamps);
    registry.add(u"AU_UserViewRowDoc"_s,
                 {u"@IDUser_In"_s, u"@IDAcc_In"_s, u"@IDRowDoc_In"_s, u"@Date4Sel_In"_s, u"@Time4Sel_In"_s,
                  u"@Ts4Stamp_In"_s},
                 storeStamp);
    // Registers three procedures from one pattern. Slot 3, for example, gives
    // AU_PrintReport03_4AllUsers with the single parameter @PrintReport03_In, the very name
    // printReportForAllUsers builds again when it runs.
    for (int slot = 1; slot <= 3; ++slot) {
        const QString column = templateColumnOf(slot);
        // The slot is captured by value because the handler runs after the loop variable is gone;
        // a reference would dangle.
        registry.add(u"AU_"_s + column + u"_4AllUsers"_s, {u"@"_s + column + u"_In"_s},
                     [slot](ProcedureContext &c) { return printReportForAllUsers(c, slot); });
    }
    registry.add(u"AV_BalanceAccLvNew"_s,
                 {u"@LvAcc_In"_s, u"@IDAcc_In"_s, u"@IDUp_In"_s, u"@StartDate"_s, u"@EndDate"_s, u"@StartIDDoc"_s,
                  u"@EndIDDoc"_s, u"@StartNumDoc"_s, u"@EndNumDoc"_s, u"@TS4_ColView"_s, u"@YearsID_In"_s,
                  u"@Ts4_Work"_s},
                 trialBalance);
    // The list of AV_BalanceAccLvNew with @IdGroup_In in front. Both are written out in full, so a
    // parameter added to one does not reach the other.
    registry.add(u"AV_BalanceCostProjectLvNew"_s,
                 {u"@IdGroup_In"_s, u"@LvAcc_In"_s, u"@IDAcc_In"_s, u"@IDUp_In"_s, u"@StartDate"_s, u"@EndDate"_s,
                  u"@StartIDDoc"_s, u"@EndIDDoc"_s, u"@StartNumDoc"_s, u"@EndNumDoc"_s, u"@TS4_ColView"_s,
                  u"@YearsID_In"_s, u"@Ts4_Work"_s},
                 centreBalance);
    registry.add(u"AV_LvAcc"_s, {}, accountLevels);
    // Some report modules add their own names to the registry: this one, the invoice list, the tax
    // season, TradeAggregates and TradeTotals. Look there for procedures that are not named in
    // this function.
    CustomerClub::registerProcedures(registry);
    registry.add(u"AV_ReportPayment4WorkStuff"_s,
                 {u"@IdMain"_s, u"@IdAcc_In"_s, u"@DocDate01"_s, u"@DocDate02"_s, u"@WorkDate01"_s, u"@WorkDate02"_s,
                  u"@IDSaller"_s, u"@Ts4Print_In"_s, u"@IdStatus_In"_s, u"@IDInput_In"_s, u"@IdCreateUser_In"_s,
                  u"@YearsID_In"_s},
                 invoicePayments);
    registry.add(u"AV_ReportWorkStuff4Grouping"_s,
                 {u"@IdMain"_s, u"@Id_Acc"_s, u"@Id_Stuff"_s, u"@DocDate01"_s, u"@DocDate02"_s, u"@WorkDate01"_s,
                  u"@WorkDate02"_s, u"@WorkNum"_s, u"@DocNum"_s, u"@PaperNum"_s, u"@RowDesc"_s, u"@RowFee"_s,
                  u"@IDSaller"_s, u"@IDInput_Str"_s, u"@YearsID_In"_s},
                 invoiceRowTurnover);
    registerInvoiceListProcedures(registry);
    registry.add(u"AV_ReportStuff_ProfitLoss"_s, GoodsProfit::parameters(),
                 [](ProcedureContext &c) { return GoodsProfit::run(c); });
    registerTaxSeasonProcedures(registry);
    registry.add(u"AV_ProfitLossFinalDecisive"_s, FinalProfitLoss::parameters(),
                 [](ProcedureContext &c) { return FinalProfitLoss::run(c); });
    registry.add(u"AV_ProfitLossFinal"_s, OperationProfitLoss::parameters(),
                 [](ProcedureContext &c) { return OperationProfitLoss::run(c); });
    registry.add(u"AV_ProfitLossAccounts"_s, {u"@UnitID_In"_s},
                 [](ProcedureContext &c) { return OperationProfitLoss::accounts(c); });
    registry.add(u"AV_BalanceAccLvFinal"_s, BalanceSheet::sideParameters(),
                 [](ProcedureContext &c) { return BalanceSheet::side(c); });
    registry.add(u"AV_BalanceAccLvFinalAllGroup"_s, BalanceSheet::pairedParameters(),
                 [](ProcedureContext &c) { return BalanceSheet::paired(c); });
    registry.add(u"AV_StatusBedBes_Acc"_s, BalanceStatus::parameters(), BalanceStatus::ofAccounts);
    registry.add(u"AV_StatusBedBes_AccNew"_s, BalanceStatus::parameters(), BalanceStatus::ofDetailAccounts);
    registry.add(u"AV_PeriodAcc_InDate"_s, DailyTurnover::parameters(), DailyTurnover::run);
    // The ledger book and the aggregated journal take the same parameter names; which of the two
    // is produced depends on the handler alone.
    registry.add(u"AV_ReportTotalAccKol"_s, LedgerBook::parameterNames(), ledgerBook);
    registry.add(u"AV_PrintDoc4Day_RowDocTotal"_s, LedgerBook::parameterNames(), aggregatedJournal);
    registry.add(u"AV_RemainStuffInStore"_s, stockParameters(), stockOnHand);
    registry.add(u"AV_RepSumAnyValuedFeeInWorkStore"_s, stockParameters(), storeSummary);
    registry.add(u"AV_RepSumAnyValuedFeeInWorkStorePure"_s, stockParameters(), nettedStoreSummary);
    registry.add(u"AV_RemainOnlyStorStuff"_s, stockParameters(), goodsOutsideLimits);
    registry.add(u"AvAc_MainWorkStuff_4Details"_s,
                 {u"@DocDate01"_s, u"@DocDate02"_s, u"@IDInput_Int"_s, u"@YearsID_In"_s}, invoiceDetails);
    registry.add(u"AU_MainWorkStuff_4Details"_s,
                 {u"@Id_In"_s, u"@EditVersion_In"_s, u"@WorkDate_In"_s, u"@CarNumber_In"_s, u"@transferee_In"_s,
                  u"@ID4DriverCar_In"_s, u"@NameDriverCar_In"_s, u"@ID4Distribution_In"_s, u"@Explanation_In"_s},
                 writeInvoiceDetails);
    registry.add(u"AV_ExportStuff_FromStore_IDMn"_s, {u"@IdMain_In"_s}, loadingGoods);
    TradeAggregates::registerProcedures(registry);
    TradeTotals::registerProcedures(registry);
    registry.add(u"AV_MainRow_MadeStuffGroup"_s, MadeGoodsGroup::parameters(), MadeGoodsGroup::run);
}
