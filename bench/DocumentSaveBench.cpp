// Saving a 50-row cash receipt (a kind that posts a voucher: 100 voucher
// rows) through the document engine into companies of 10,000 and 1,000,000
// voucher rows, on SQLite and, with VARDA_TEST_PG set, on PostgreSQL. Prints
// the median and the 95th percentile of each. Aim: a median under 20 ms, and
// the two companies' medians within 1.5x of each other (the cost follows the
// document, not the company).
//
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_document_save
#include "BenchCompany.h"

#include "shared/TAppDetail.h"
#include "hub/documents/DatabaseVoucherBuilders.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/FinalSaveRequest.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/Database.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureRegistry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace bench;

constexpr int kRowsPerDocument = 50;
constexpr int kSaves = 200;
constexpr int kWarmUp = 10;

// The rows of a cash receipt as its form keeps them, and their writer.
MemoryTable::Writer lineWriter(Database &db)
{
    return [&db](const MemoryTable::Change &c) {
        db.exec(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, Id_Acc, Fee, Explanation, InpUnit_Code) "
                               "VALUES (:main, :acc, :fee, '', 1101)"),
                {{QStringLiteral("main"), c.newValue(QStringLiteral("Id_Main"))},
                 {QStringLiteral("acc"), c.newValue(QStringLiteral("Id_Acc")).toLongLong()},
                 {QStringLiteral("fee"), c.newValue(QStringLiteral("Fee")).toLongLong()}});
    };
}

double saveOnce(BenchCompany &company, DocumentEngineContext &ctx, int n)
{
    MemoryTable rows;
    rows.load(DataSet({QStringLiteral("ID"), QStringLiteral("Id_Main"), QStringLiteral("Id_Acc"), QStringLiteral("Fee")}));
    for (int i = 0; i < kRowsPerDocument; ++i) {
        rows.Append();
        rows.setValue(QStringLiteral("Id_Acc"), 2000 + (n + i) % 997);
        rows.setValue(QStringLiteral("Fee"), qint64(10000 + i));
        rows.Post();
    }
    FinalSaveRequest r;
    r.ID_Input = 1101;
    r.MaskDate = QStringLiteral("1403/05/10");
    r.Edt_PaperNum = QString::number(n);
    r.MemTableEh_Work = &rows;
    r.RowWriter = lineWriter(company.db());
    r.PRO_SaveRowDoc = [&ctx, &r]() {
        DatabaseVoucherBuilders(ctx).Pro_CreateDocFromMainCheck(int(r.IdMain_4Work), 11, 10, 10);
        return true;
    };
    QElapsedTimer timer;
    timer.start();
    const bool saved = FinalSave(ctx).PRO_SaveFinalLV_OtherSaveDoc(r);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (!saved)
        std::printf("  save %d failed\n", n);
    return ms;
}

double measure(bool postgres, qint64 voucherRows)
{
    BenchCompany company(postgres, voucherRows);
    TAppDetail app;
    app.UserID = kUser;
    app.YearsID = 1;
    app.Tarikh_Main = QStringLiteral("1403/05/10");
    DocumentEngineContext ctx(company.db(), company.connection(), app);
    ctx.registry = &company.registry();
    std::vector<double> times;
    for (int n = 0; n < kWarmUp + kSaves; ++n) {
        const double ms = saveOnce(company, ctx, n);
        if (n >= kWarmUp)
            times.push_back(ms);
    }
    const double median = medianOf(times);
    std::printf("  %-10s %9lld voucher rows: median %6.2f ms, 95th percentile %6.2f ms (%d saves of %d rows)\n",
                postgres ? "PostgreSQL" : "SQLite", voucherRows, median, percentile95Of(times), kSaves,
                kRowsPerDocument);
    return median;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (bool postgres : bench::engines()) {
        const double small = measure(postgres, 10000);
        const double large = measure(postgres, 1000000);
        std::printf("  %s: large / small company = %.2fx\n", postgres ? "PostgreSQL" : "SQLite", large / small);
    }
    return 0;
}
