// Saving a 50-row cash receipt (a kind that posts a voucher: 100 voucher
// rows) through the document engine into companies of 10,000 and 1,000,000
// voucher rows, on SQLite and, with VARDA_TEST_PG set, on PostgreSQL. Prints
// the median and the 95th percentile of each. Aim: a median under 20 ms, and
// the two companies' medians within 1.5x of each other (the cost follows the
// document, not the company).
//
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_document_save
#include "database/CompanySchema.h"
#include "database/DatabaseProcedures.h"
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

constexpr int kUser = 7;
constexpr qint64 kCashBox = 1001;
constexpr int kRowsPerDocument = 50;
constexpr int kRowsPerVoucher = 10;
constexpr int kSaves = 200;
constexpr int kWarmUp = 10;

// A company database on one engine, filled in bulk with vouchers of ten rows.
class BenchCompany
{
public:
    BenchCompany(bool postgres, qint64 voucherRows)
    {
        if (postgres) {
            const ConnectionSettings admin =
                ConnectionSettings::fromPostgresKeywords(QString::fromLocal8Bit(qgetenv("VARDA_TEST_PG")));
            m_pgName = QStringLiteral("varda_bench_%1_%2").arg(QCoreApplication::applicationPid()).arg(voucherRows);
            Database server(admin);
            server.open();
            server.execDdl(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(m_pgName));
            m_db = std::make_unique<Database>(admin.withDatabase(m_pgName));
        } else {
            m_db = std::make_unique<Database>(ConnectionSettings::sqlite(m_dir.filePath(QStringLiteral("bench.sqlite"))));
        }
        m_db->open();
        CompanySchema::upgrade(*m_db);
        registerDatabaseProcedures(m_registry);
        m_connection = std::make_unique<CompanyConnection>(m_registry, *m_db);
        QElapsedTimer timer;
        timer.start();
        fill(voucherRows / kRowsPerVoucher);
        std::printf("  company of %lld voucher rows built in %lld ms\n", voucherRows, timer.elapsed());
    }

    ~BenchCompany()
    {
        const ConnectionSettings settings = m_db->settings();
        m_connection.reset();
        m_db.reset();
        if (m_pgName.isEmpty())
            return;
        Database server(settings.withDatabase(QStringLiteral("postgres")));
        server.open();
        server.execDdl(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_pgName));
    }

    Database &db() { return *m_db; }
    CompanyConnection &connection() { return *m_connection; }
    const ProcedureRegistry &registry() const { return m_registry; }

private:
    // One statement per table, the numbers made by the engine itself.
    void fill(qint64 vouchers)
    {
        const bool pg = m_db->dialect().isPostgres();
        const QString numbers = pg ? QStringLiteral("SELECT i FROM generate_series(1, :n) AS g(i)")
                                   : QStringLiteral("WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g "
                                                    "WHERE i < :n) SELECT i FROM g");
        m_db->beginTransaction();
        m_db->exec(QStringLiteral("INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, 1, :a, 11)"),
                   {{QStringLiteral("u"), kUser}, {QStringLiteral("a"), kCashBox}});
        m_db->exec(QStringLiteral("INSERT INTO MainDoc (DocDate, YearsID, Ts4StatusDoc, InpUnit_Code) "
                                  "SELECT '1403/05/01', 1, 11, 1101 FROM (%1) AS n").arg(numbers),
                   {{QStringLiteral("n"), vouchers}});
        const QString rows = pg ? QStringLiteral("SELECT i FROM generate_series(1, :n) AS g(i)") : numbers;
        m_db->exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, RialBes, InpUnit_Code, Id_InpUnit) "
                                  "SELECT (i - 1) / %1 + 1, 2000 + i % 997, CASE WHEN i % 2 = 0 THEN 1000 ELSE 0 END, "
                                  "CASE WHEN i % 2 = 1 THEN 1000 ELSE 0 END, 1101, (i - 1) / %1 + 1 FROM (%2) AS n")
                       .arg(kRowsPerVoucher)
                       .arg(rows),
                   {{QStringLiteral("n"), vouchers * kRowsPerVoucher}});
        m_db->commit();
        m_db->execDdl(QStringLiteral("ANALYZE"));
    }

    QTemporaryDir m_dir;
    QString m_pgName;
    std::unique_ptr<Database> m_db;
    ProcedureRegistry m_registry;
    std::unique_ptr<CompanyConnection> m_connection;
};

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

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

double percentile95Of(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(std::min(v.size() - 1, size_t(double(v.size()) * 0.95)));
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
    std::vector<bool> engines{false};
    if (!qEnvironmentVariableIsEmpty("VARDA_TEST_PG"))
        engines.push_back(true);
    else
        std::printf("VARDA_TEST_PG is not set: PostgreSQL is left out\n");
    for (bool postgres : engines) {
        const double small = measure(postgres, 10000);
        const double large = measure(postgres, 1000000);
        std::printf("  %s: large / small company = %.2fx\n", postgres ? "PostgreSQL" : "SQLite", large / small);
    }
    return 0;
}
