// A sale invoice in a company of 1,000,000 invoice rows and 1,000,000
// voucher rows (InvoiceCompany.h), on SQLite and, with VARDA_TEST_PG set, on
// PostgreSQL:
//  - a 100-row sale invoice saved with its voucher through the final save
//    the invoice form runs (header, goods rows in one bulk write, the
//    voucher header and the voucher rows by AC_ConfigRowDoc), the median of
//    the save without the stock recomputation that follows it (aim: under
//    20 ms) and with it (aim: under 70 ms);
//  - the invoice picker opening the 200,000 sales of the period (procedure,
//    table and the date sort it opens with; aim: under 300 ms) and its
//    search of each key over them (aim: under 30 ms a key). On PostgreSQL
//    the opening is measured on the tables as loaded and again after the
//    benchmark has vacuumed them, as autovacuum would.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON -DVARDA_BUILD_TESTS=OFF
//   cmake --build build-rel --target bench_invoice_save
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-rel/bin/bench_invoice_save
//
// With BENCH_STEPS=1 the save's numbered steps that take over 5 ms are
// printed as they end. With BENCH_PICKER_ONLY=1 the stock recomputation and
// the saves are left out: the picker lists the 200,000 sales of the bulk
// load alone. BENCH_PICKER_OPENINGS=n opens the picker n times (5 unless
// given).
#include "InvoiceSale.h"

#include "invoices/picker/InvoicePickerSearch.h"
#include "shared/TAppDetail.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

using namespace bench;

constexpr int kRowsPerSave = 100;
constexpr int kSaves = 30;
constexpr int kWarmUp = 3;
constexpr int kPickerOpenings = 5;

// BENCH_PICKER_OPENINGS opens the picker that many times instead, for a
// profile of the opening.
int pickerOpenings()
{
    const int asked = qEnvironmentVariableIntValue("BENCH_PICKER_OPENINGS");
    return asked > 0 ? asked : kPickerOpenings;
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

const char *engineOf(const BenchDatabase &company)
{
    return company.postgres() ? "PostgreSQL" : "SQLite";
}

qint64 payableOf(int)
{
    return InvoiceSale::payableOf(kRowsPerSave);
}

// One save of a new 100-row sale dated on the last day of the invoices.
double saveOnce(DocumentEngineContext &ctx, int n, bool withStock)
{
    InvoiceSale sale(ctx, n, kRowsPerSave, QStringLiteral("S%1").arg(n));
    QElapsedTimer timer;
    timer.start();
    const bool saved = sale.save(withStock);
    const double ms = msSince(timer);
    if (!saved)
        std::printf("  save %d failed\n", n);
    return ms;
}

void measureSaves(InvoiceCompany &company, DocumentEngineContext &ctx, bool withStock, int &n)
{
    std::vector<double> times;
    for (int i = 0; i < kWarmUp + kSaves; ++i, ++n) {
        const double ms = saveOnce(ctx, n, withStock);
        if (i >= kWarmUp)
            times.push_back(ms);
    }
    std::printf("  %-10s save of a %d-row sale with its voucher %s: median %6.2f ms, 95th percentile %6.2f ms "
                "(aim < %d ms)\n",
                engineOf(company), kRowsPerSave, withStock ? "and the stock recomputation" : "without the stock",
                medianOf(times), percentile95Of(times), withStock ? 70 : 20);
}

void checkSaved(InvoiceCompany &company)
{
    Database &db = company.db();
    const qint64 rows = db.scalar(QStringLiteral("SELECT COUNT(*) FROM RowWorkOnStuff r JOIN MainWorkOnStuff m "
                                                 "ON m.id = r.Id_Main WHERE m.PaperNum LIKE 'S%'"))
                            .toLongLong();
    const qint64 unbalanced =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT d.Id_Main FROM RowDoc d JOIN MainWorkOnStuff m ON "
                                 "m.ID_Doc = d.Id_Main WHERE m.PaperNum LIKE 'S%' GROUP BY d.Id_Main "
                                 "HAVING SUM(d.RialBed) <> SUM(d.RialBes)) AS u"))
            .toLongLong();
    std::printf("  %-10s %lld invoice rows saved, %lld unbalanced vouchers\n", engineOf(company), rows, unbalanced);
}

// The picker's opening: the procedure, its table and the date sort; the
// procedure's own part in procedureMs.
double openPicker(InvoiceCompany &company, MemoryTable &rows, double &procedureMs)
{
    QElapsedTimer timer;
    timer.start();
    rows.clearFilter();
    rows.Close();
    const DataSet read = company.connection().call(QStringLiteral("AV_ReportOnlyMainWorkStuff"),
                                        {{QStringLiteral("@IdMain"), 0},
                                         {QStringLiteral("@IdAcc_In"), 0},
                                         {QStringLiteral("@DocDate01"), solarDate(0)},
                                         {QStringLiteral("@DocDate02"), solarDate(kInvoiceDays - 1)},
                                         {QStringLiteral("@WorkDate01"), QString()},
                                         {QStringLiteral("@WorkDate02"), QString()},
                                         {QStringLiteral("@IDSaller"), 0},
                                         {QStringLiteral("@Ts4Print_In"), 0},
                                         {QStringLiteral("@IdStatus_In"), 0},
                                         {QStringLiteral("@IDInput_Str"), QString::number(kSaleKind)},
                                         {QStringLiteral("@YearsID_In"), 1}});
    procedureMs = msSince(timer);
    InvoicePickerSearch::loadLatestFirst(rows, read);
    return msSince(timer);
}

// The picker opened a few times: the median of the whole opening and of
// the procedure's part, printed with what the tables' state is.
void measureOpenings(InvoiceCompany &company, MemoryTable &rows, const char *state)
{
    const int openings = pickerOpenings();
    std::vector<double> opens;
    std::vector<double> procedure(size_t(openings), 0.0);
    for (int i = 0; i < openings; ++i)
        opens.push_back(openPicker(company, rows, procedure[size_t(i)]));
    std::printf("  %-10s picker opening %d sales of the period%s: median %7.1f ms (procedure %7.1f ms) "
                "(aim < 300 ms)\n",
                engineOf(company), rows.RecordCount(), state, medianOf(opens), medianOf(procedure));
}

// PostgreSQL's autovacuum vacuums a table soon after a bulk load, which
// marks its pages visible to every transaction; a company's tables are read
// that way. The benchmark reads the headers moments after its load, before
// autovacuum has come by: it measures the opening so, then vacuums every
// table as autovacuum would have and measures it again. BENCH_NO_VACUUM
// leaves the vacuum out.
bool vacuumAsAutovacuumWould(InvoiceCompany &company)
{
    if (!company.postgres() || qEnvironmentVariableIsSet("BENCH_NO_VACUUM"))
        return false;
    QElapsedTimer timer;
    timer.start();
    company.db().execDdl(QStringLiteral("VACUUM (ANALYZE)"));
    std::printf("  %-10s every table vacuumed and analysed by the benchmark, as autovacuum leaves them, in %lld ms\n",
                engineOf(company), timer.elapsed());
    return true;
}

void measurePicker(InvoiceCompany &company)
{
    MemoryTable rows;
    if (company.postgres()) {
        measureOpenings(company, rows, " (not yet vacuumed)");
        if (vacuumAsAutovacuumWould(company))
            measureOpenings(company, rows, " (vacuumed)");
    } else {
        measureOpenings(company, rows, "");
    }
    const struct
    {
        const char *name;
        int key;
        QString text;
    } keys[] = {{"id", InvoicePickerSearch::kId, QStringLiteral("123457")},
                {"paper number", InvoicePickerSearch::kPaper, QStringLiteral("P12345")},
                {"date", InvoicePickerSearch::kDate, solarDate(150)},
                {"customer", InvoicePickerSearch::kName, QStringLiteral("مشتری 777")},
                {"amount", InvoicePickerSearch::kAmount, QString::number(payableOf(0))}};
    for (const auto &k : keys) {
        std::vector<double> chosen;
        std::vector<double> typed;
        int found = 0;
        for (int i = 0; i < kPickerOpenings; ++i) {
            rows.clearFilter();
            QElapsedTimer timer;
            timer.start();
            rows.sortBy(InvoicePickerSearch::sortOf(rows, k.key));
            chosen.push_back(msSince(timer));
            timer.restart();
            rows.setFilter(InvoicePickerSearch::predicate(rows, k.text, k.key));
            rows.First();
            typed.push_back(msSince(timer));
            found = rows.RecordCount();
        }
        std::printf("  %-10s picker key %-12s: sort on choosing %6.1f ms, search %6.1f ms, %d found (aim < 30 ms)\n",
                    engineOf(company), k.name, medianOf(chosen), medianOf(typed), found);
    }
}

void measure(bool postgres)
{
    InvoiceCompany company(postgres);
    if (qEnvironmentVariableIsSet("BENCH_PICKER_ONLY")) {
        measurePicker(company);
        return;
    }
    QElapsedTimer timer;
    timer.start();
    company.recomputeStock();
    std::printf("  stock of the invoices posted in %lld ms\n", timer.elapsed());
    TAppDetail app;
    app.UserID = kUser;
    app.YearsID = 1;
    app.Tarikh_Main = solarDate(kInvoiceDays - 1);
    DocumentEngineContext ctx(company.db(), company.connection(), app);
    ctx.registry = &company.registry();
    bench::printPrompts(ctx.prompts);
    if (qEnvironmentVariableIsSet("BENCH_STEPS")) {
        static QElapsedTimer stepTimer;
        static int lastStep = 0;
        ctx.stepHook = [](int step) {
            if (stepTimer.isValid() && stepTimer.elapsed() > 5)
                std::printf("    step %d took %lld ms\n", lastStep, stepTimer.elapsed());
            lastStep = step;
            stepTimer.start();
        };
    }
    int n = 1;
    measureSaves(company, ctx, false, n);
    measureSaves(company, ctx, true, n);
    checkSaved(company);
    measurePicker(company);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, measure);
}
