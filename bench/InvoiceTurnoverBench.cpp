// The invoice turnover list ("گردش کلی فاکتورها") over a company of
// 250,000 invoices, 200,000 of them sales (InvoiceCompany.h), the kardex
// posted: a year's sale invoices as the list shows them, AV_ReportMainWorkStuff
// with the list's parameters, the rows put in the report table and the
// grid's count and sums footed (aim: under 300 ms); and the same year in the
// tax-sending mode, with the cancelling kinds and the tax period value
// (printed beside it). On SQLite and, with VARDA_TEST_PG set, on PostgreSQL.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON -DVARDA_BUILD_TESTS=OFF
//   cmake --build build-rel --target bench_invoice_turnover
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-rel/bin/bench_invoice_turnover
#include "InvoiceCompany.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DataGridModel.h"
#include "reports/goods/InvoiceListRules.h"

#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

using namespace bench;
using namespace Qt::Literals::StringLiterals;

constexpr int kRuns = 5;

ProcParams yearOf(const QString &kinds, int period)
{
    return {{u"@IdMain"_s, 0},           {u"@IdAcc_In"_s, QString()},  {u"@DocDate01"_s, solarDate(0)},
            {u"@DocDate02"_s, solarDate(359)}, {u"@WorkDate01"_s, QString()}, {u"@WorkDate02"_s, QString()},
            {u"@IDSaller"_s, QString()}, {u"@Ts4Print_In"_s, 0},       {u"@IdStatus_In"_s, 0},
            {u"@IDInput_Str"_s, kinds},  {u"@YearsID_In"_s, period}};
}

// The count and the sums the list's grid foots.
QList<GridColumn> footedColumns()
{
    GridColumn count;
    count.FieldName = u"Id_WokInput"_s;
    count.FooterKind = GridColumn::Footer::Count;
    QList<GridColumn> out{count};
    for (const QString &field : InvoiceListRules::amountFields()) {
        GridColumn c;
        c.FieldName = field;
        c.FooterKind = GridColumn::Footer::Sum;
        out << c;
    }
    return out;
}

void measure(InvoiceCompany &company, const char *what, const ProcParams &params)
{
    std::vector<double> times, procedure;
    int rows = 0;
    for (int n = 0; n < kRuns; ++n) {
        QElapsedTimer timer;
        timer.start();
        const DataSet read = company.connection().call(u"AV_ReportMainWorkStuff"_s, params);
        procedure.push_back(double(timer.nsecsElapsed()) / 1e6);
        MemoryTable table;
        table.load(read);
        DataGridModel model;
        model.setColumns(footedColumns());
        model.setTable(&table);
        for (int c = 0; c < model.columnCount(); ++c)
            (void)model.footerValue(c);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        rows = model.rowCount();
    }
    std::printf("  %-10s %s: %d invoices, median %7.1f ms, of it the procedure %7.1f ms (aim < 300 ms)\n",
                company.postgres() ? "PostgreSQL" : "SQLite", what, rows, medianOf(times), medianOf(procedure));
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, [](bool postgres) {
        InvoiceCompany company(postgres);
        QElapsedTimer timer;
        timer.start();
        company.recomputeStock();
        std::printf("  kardex posted in %lld ms\n", timer.elapsed());
        settle(company.db());
        measure(company, "a year's sale invoices", yearOf(u"6,"_s, 1));
        measure(company, "the tax list of the year",
                yearOf(u"6,666, 6661, "_s, 1 + InvoiceListRules::kTaxPeriodOffset));
    });
}
