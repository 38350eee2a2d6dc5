// The trade aggregates over a company of 250,000 invoices and 1,000,000
// rows (InvoiceCompany.h), entered by twenty users in turn: a year of sales
// per goods item, the aggregate the least and most turnover goods read as
// well (AV_ReportAggregation_WorkStuff, aim: under 2 s), per counterparty
// (AV_WorkStuff_AccMinMax, aim: under 2 s), per goods item and counterparty
// (AV_Stuff4Acc, aim: under 2 s), the users' totals by kind
// (AV_UserWork_4WorkStuff, aim: under 1 s), and the goods of 500 ticked
// sale invoices summed for loading (AV_ExportStuff_FromStore_IDMn, aim:
// under 200 ms).
// Medians of several runs, on SQLite and, with VARDA_TEST_PG set, on
// PostgreSQL.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON -DVARDA_BUILD_TESTS=OFF
//   cmake --build build-rel --target bench_trade_aggregates
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-rel/bin/bench_trade_aggregates
#include "InvoiceCompany.h"
#include "ProcedureTimes.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcParams.h"


namespace {

using namespace bench;
using namespace Qt::Literals::StringLiterals;

constexpr int kRuns = 3;
constexpr int kUsers = 20;
constexpr int kTicked = 500;

// Twenty users, and every invoice entered by one of them in turn.
void enterByUsers(Database &db)
{
    writeInBulk(db, [&db] {
        db.exec(u"INSERT INTO TableK (UserName, WorkName) SELECT 'کاربر ' || i, 'bench' || i FROM ("_s
                    + numbersQuery(db) + u") AS n"_s,
                {{u"n"_s, kUsers}});
        db.exec(u"UPDATE MainWorkOnStuff SET Id_CreateUser = (SELECT MIN(ID) FROM TableK WHERE WorkName LIKE "
                "'bench%') + id - id / %1 * %1"_s.arg(kUsers));
    });
}

// 500 sale invoices spread over the year and over the goods, as the
// loading list sends the ticked ones (", 12, 15").
QString tickedSales()
{
    QString list;
    for (qint64 i = 0; i < kTicked; ++i) {
        qint64 id = 1 + i * (kInvoices / kTicked - 1);
        if (id % 5 == 0)
            ++id;
        list += u", "_s + QString::number(id);
    }
    return list;
}

ProcParams perGoods()
{
    return {{u"@IdAcc_In"_s, 0},           {u"@IDStuff_In"_s, 0},       {u"@DocDate01"_s, solarDate(0)},
            {u"@DocDate02"_s, solarDate(359)}, {u"@IDSaller_In"_s, 0}, {u"@IDInput_Int"_s, kSaleKind},
            {u"@YearsID_In"_s, 1}};
}

ProcParams perAccount()
{
    return {{u"@IDStuff_In"_s, 0},           {u"@IDAcc_In"_s, 0},             {u"@IDInput_In"_s, kSaleKind},
            {u"@IDSaller_In"_s, 0},          {u"@Date01_In"_s, solarDate(0)}, {u"@Date02_In"_s, solarDate(359)},
            {u"@YearsID_In"_s, 1}};
}

ProcParams perPair()
{
    return {{u"@IDStuff_In"_s, 0},  {u"@IDAcc_In"_s, 0},             {u"@IDInput_In"_s, kSaleKind},
            {u"@IDSaller_In"_s, 0}, {u"@Date01_In"_s, solarDate(0)}, {u"@Date02_In"_s, solarDate(359)}};
}

ProcParams perUser()
{
    return {{u"@StartDate"_s, solarDate(0)}, {u"@EndDate"_s, solarDate(359)}, {u"@YearsID_In"_s, 1}};
}

void measure(bool postgres)
{
    InvoiceCompany company(postgres);
    enterByUsers(company.db());
    timeProcedure(company, postgres, "a year's sales per goods item", u"AV_ReportAggregation_WorkStuff"_s,
                  perGoods(), 2000, kRuns);
    timeProcedure(company, postgres, "a year's sales per counterparty", u"AV_WorkStuff_AccMinMax"_s,
                  perAccount(), 2000, kRuns);
    timeProcedure(company, postgres, "a year's sales per goods and customer", u"AV_Stuff4Acc"_s,
                  perPair(), 2000, kRuns);
    timeProcedure(company, postgres, "a year's invoices per user", u"AV_UserWork_4WorkStuff"_s,
                  perUser(), 1000, kRuns);
    timeProcedure(company, postgres, "the goods of 500 ticked invoices", u"AV_ExportStuff_FromStore_IDMn"_s,
                  {{u"@IdMain_In"_s, tickedSales()}}, 200, kRuns);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, measure);
}
