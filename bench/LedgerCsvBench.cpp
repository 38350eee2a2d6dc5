// The electronic ledger written as delimited text: a month of the company
// of StatementCompany (1,000,000 voucher rows), 100,000 of them, read with
// AV_ViewMainRowDoc_All and loaded as the ledger form's grid shows them,
// then written through the grid export the form calls above 998 rows
// (GridExporter::exportCsv, '"' and ";"), aim: under 2 s. Medians of
// several runs, on SQLite and, with VARDA_TEST_PG set, on PostgreSQL.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON -DVARDA_BUILD_TESTS=OFF
//   cmake --build build-rel --target bench_ledger_csv
//   QT_QPA_PLATFORM=offscreen VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-rel/bin/bench_ledger_csv
#include "BenchDatabase.h"
#include "StatementCompany.h"

#include "platform/data/MemoryTable.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/DataGridModel.h"
#include "printing/LedgerExportRules.h"
#include "printing/TForm_ReportDafaterTaxExcel.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using namespace bench;
using namespace Qt::Literals::StringLiterals;

constexpr int kRuns = 5;
constexpr qint64 kRows = 1000000;
const QString kFrom = u"1403/01/01"_s;
const QString kTo = u"1403/01/30"_s;

void measure(bool postgres)
{
    BenchDatabase company(postgres, u"ledgercsv"_s);
    StatementCompany filled(company.db(), kRows);
    const char *engine = postgres ? "PostgreSQL" : "SQLite";
    MemoryTable table;
    DataGridModel model;
    model.setColumns(TForm_ReportDafaterTaxExcel::gridColumns());
    const double read = medianMs(kRuns, [&] {
        table.load(company.connection().call(u"AV_ViewMainRowDoc_All"_s, {{u"@DocDate01"_s, kFrom},
                                                                          {u"@DocDate02"_s, kTo},
                                                                          {u"@YearsID_In"_s, 1}}));
        model.setTable(&table);
    });
    std::printf("  %-10s a month's voucher rows read and shown     : median %7.1f ms, %d rows\n", engine, read,
                table.RecordCount());
    QList<GridColumn> columns;
    for (const GridColumn &c : model.columns())
        if (!c.Checkbox)
            columns << c;
    QTemporaryDir folder;
    GridExporter exporter({u"0001"_s, u"شرکت"_s, u"1403/05/10"_s, folder.path() + u"/"_s});
    QString written;
    exporter.setFileChooser([&](const QString &suggested, const QString &, const QString &) { return suggested; });
    exporter.setWrittenNotice([](const QString &) {});
    const double ms = medianMs(kRuns, [&] {
        written = exporter.exportCsv(model, columns, LedgerExportRules::stemOf(kFrom, kTo), u'"',
                                     LedgerExportRules::delimiterOf(0));
    });
    std::printf("  %-10s %d voucher rows to CSV                 : median %7.1f ms, %.1f MiB (aim < 2000 ms)\n",
                engine, table.RecordCount(), ms, double(QFileInfo(written).size()) / (1024.0 * 1024.0));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    for (bool postgres : engines())
        measure(postgres);
    return 0;
}
