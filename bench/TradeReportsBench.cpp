// The trade reports over a company of 250,000 invoices and 1,000,000 rows
// (InvoiceCompany.h), each sale paid in part in cash against the invoice
// (one cash document with one line per sale): the payments of the year's
// sale invoices (AV_ReportPayment4WorkStuff, aim: under 500 ms) and a month
// of invoice rows of every kind for all goods (AV_ReportWorkStuff4Grouping,
// aim: under 500 ms); the profit of every goods item over the year at the
// price basis with discount, tax, additions and deductions
// (AV_ReportStuff_ProfitLoss, aim: under 2 s). Medians of several runs, on SQLite and, with
// VARDA_TEST_PG set, on PostgreSQL.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON -DVARDA_BUILD_TESTS=OFF
//   cmake --build build-rel --target bench_trade_reports
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-rel/bin/bench_trade_reports
#include "InvoiceCompany.h"
#include "ProcedureTimes.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcParams.h"


namespace {

using namespace bench;
using namespace Qt::Literals::StringLiterals;

constexpr int kRuns = 5;

// One cash document paying a part of every sale invoice.
void payTheSales(Database &db)
{
    writeInBulk(db, [&db] {
        const qint64 cash = db.insert(
            u"INSERT INTO MainChek (ID_Input, DocDate, YearsID) VALUES (1101, '1403/10/01', 1)"_s, {}, u"id"_s);
        db.exec(u"INSERT INTO RowChekLv01 (Id_Main, Fee, InpUnit_Code, Id_InpUnit) SELECT :cash, "
                "1000 + id - id / 997 * 997, ID_Input, id FROM MainWorkOnStuff WHERE ID_Input = 6"_s,
                {{u"cash"_s, cash}});
    });
}

ProcParams paymentsOfTheYear()
{
    return {{u"@IdMain"_s, 0},           {u"@IdAcc_In"_s, 0},        {u"@DocDate01"_s, solarDate(0)},
            {u"@DocDate02"_s, solarDate(359)}, {u"@WorkDate01"_s, QString()}, {u"@WorkDate02"_s, QString()},
            {u"@IDSaller"_s, 0},         {u"@Ts4Print_In"_s, 0},     {u"@IdStatus_In"_s, 0},
            {u"@IDInput_In"_s, kSaleKind}, {u"@IdCreateUser_In"_s, 0}, {u"@YearsID_In"_s, 1}};
}

ProcParams rowsOfAMonth()
{
    return {{u"@IdMain"_s, 0},          {u"@Id_Acc"_s, QString()},     {u"@Id_Stuff"_s, QString()},
            {u"@DocDate01"_s, solarDate(120)}, {u"@DocDate02"_s, solarDate(149)}, {u"@WorkDate01"_s, QString()},
            {u"@WorkDate02"_s, QString()}, {u"@WorkNum"_s, 0},        {u"@DocNum"_s, 0},
            {u"@PaperNum"_s, QString()}, {u"@RowDesc"_s, QString()},   {u"@RowFee"_s, 0},
            {u"@IDSaller"_s, QString()}, {u"@IDInput_Str"_s, u"7,6,16,15,72,62,"_s}, {u"@YearsID_In"_s, 1}};
}

ProcParams goodsProfitOfTheYear()
{
    return {{u"@IDStuff_In"_s, 0},          {u"@IdMain_In"_s, 0},   {u"@DocDate01"_s, solarDate(0)},
            {u"@DocDate02"_s, solarDate(359)}, {u"@IDInput_Int"_s, kSaleKind}, {u"@ID4_TypeFee"_s, 5},
            {u"@YearsID_In"_s, 1}};
}

void measure(bool postgres)
{
    InvoiceCompany company(postgres);
    payTheSales(company.db());
    timeProcedure(company, postgres, "payments of the year's sales", u"AV_ReportPayment4WorkStuff"_s,
                  paymentsOfTheYear(), 500, kRuns);
    timeProcedure(company, postgres, "a month of invoice rows", u"AV_ReportWorkStuff4Grouping"_s,
                  rowsOfAMonth(), 500, kRuns);
    timeProcedure(company, postgres, "goods profit of the year", u"AV_ReportStuff_ProfitLoss"_s,
                  goodsProfitOfTheYear(), 2000, kRuns);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, measure);
}
