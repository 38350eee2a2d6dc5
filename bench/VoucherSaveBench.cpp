// Saving a 50-row accounting voucher the way the voucher entry form does
// (header, rows and the rows test in one transaction) into companies of
// 10,000 and 1,000,000 voucher rows, on SQLite and, with VARDA_TEST_PG set,
// on PostgreSQL. Prints the median and the 95th percentile of each. Aim: a
// median under 20 ms with 1,000,000 rows.
//
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_voucher_save
#include "BenchCompany.h"

#include "accounts/VoucherRowStore.h"
#include "accounts/VoucherSave.h"
#include "hub/documents/DocumentEngineContext.h"
#include "shared/TAppDetail.h"

namespace {

using namespace bench;

constexpr int kRowsPerVoucher50 = 50;
constexpr int kSaves = 200;
constexpr int kWarmUp = 10;

double saveOnce(DocumentEngineContext &ctx, int n)
{
    MemoryTable rows;
    rows.load(VoucherRowStore::rowsOf(ctx.caller, 0, 1));
    for (int i = 0; i < kRowsPerVoucher50; ++i) {
        rows.Append();
        rows.setValue(QStringLiteral("Id_Acc"), 2000 + (n + i) % 997);
        rows.setValue(QStringLiteral("RowDesc"), QStringLiteral("ردیف %1").arg(i));
        rows.setValue(QStringLiteral("RialBed"), qint64(i % 2 == 0 ? 10000 + i : 0));
        rows.setValue(QStringLiteral("RialBes"), qint64(i % 2 == 1 ? 10000 + i - 1 : 0));
        rows.setValue(QStringLiteral("Id_CreateUser"), kUser);
        rows.Post();
    }
    VoucherSave::Request request;
    request.date = QStringLiteral("1403/05/10");
    request.explanation = QStringLiteral("سند آزمون");
    request.rows = &rows;
    qint64 id = 0;
    QElapsedTimer timer;
    timer.start();
    const VoucherSave::Outcome outcome = VoucherSave(ctx).save(request, id);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (outcome != VoucherSave::Outcome::Saved)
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
        const double ms = saveOnce(ctx, n);
        if (n >= kWarmUp)
            times.push_back(ms);
    }
    const double median = medianOf(times);
    std::printf("  %-10s %9lld voucher rows: median %6.2f ms, 95th percentile %6.2f ms (%d saves of %d rows)\n",
                postgres ? "PostgreSQL" : "SQLite", voucherRows, median, percentile95Of(times), kSaves,
                kRowsPerVoucher50);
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
