// Copies between two companies of one server (CopyCompanies of the tests):
// 1,000 sales with 20,000 goods rows, each on its own voucher of three rows,
// copied with their vouchers into the other company (aim: under 5 s); and a
// chart of 20,000 accounts with 200,000 goods items, their details and
// prices, replacing the other company's (aim: under 20 s). The source is
// filled in bulk by the engine. Prints the time of each.
//
//   build-rel/bin/bench_company_copy                     (SQLite)
//   scripts/with-test-postgres build-rel/bin/bench_company_copy postgres
#include "upkeep/CopyCompanies.h"

#include "ManyVoucherRows.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcParams.h"

#include <QCoreApplication>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kInvoices = 1000;
constexpr int kRowsPerInvoice = 20;
constexpr int kAccounts = 20000;
constexpr int kGoods = 200000;
constexpr int kSale = 6;
const QString kDate = u"1403/02/10"_s;

// The numbers 1 .. :n made by the engine.
QString numbers()
{
    return u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :n) SELECT i FROM n"_s;
}

// Sale i on voucher i: a row on the customer, one on sales and one on tax,
// each pointing at the sale as its save posts them.
void fillSales(Database &db, int period)
{
    const QVariantMap p{{u"n"_s, kInvoices}, {u"years"_s, period}};
    db.beginTransaction();
    db.exec(u"INSERT INTO MainDoc (id, ID4_UnYr, DocDate, YearsID, Explanation, InpUnit_Code) "
            "SELECT i, i, '1403/02/01', :years, 'سند فروش ' || i, 6 FROM ("_s + numbers() + u") AS n"_s, p);
    db.exec(u"INSERT INTO MainWorkOnStuff (id, ID_Input, Id_WokInput, ID4_UnYr, PaperNum, DocDate, Id_Acc, ID_Doc, "
            "YearsID, Explanation) SELECT i, 6, i, i, 'P' || i, '1403/02/01', 5001 + i - i / 100 * 100, i, :years, "
            "'فاکتور ' || i FROM ("_s + numbers() + u") AS n"_s, p);
    db.exec(u"INSERT INTO RowWorkOnStuff (Id_Main, IDStore, Id_Stuff, StuffDesc, ValueUnit01, Id_Unit01, Fee, Tax01, "
            "Tax02) SELECT (i - 1) / :per + 1, 1, 1 + i - i / 500 * 500, 'کالا ' || i, 2, 1, 1000 + i, 90, 9 "
            "FROM ("_s + numbers() + u") AS n"_s,
            {{u"n"_s, kInvoices * kRowsPerInvoice}, {u"per"_s, kRowsPerInvoice}});
    db.exec(u"INSERT INTO RowDoc (Id_Main, Id_Acc, RowDesc, RialBed, RialBes, InpUnit_Code, Id_InpUnit, "
            "Id_InpUnitMain) SELECT (i - 1) / 3 + 1, CASE i - i / 3 * 3 WHEN 1 THEN 21 WHEN 2 THEN 51 ELSE 61 END, "
            "'فروش شماره ' || ((i - 1) / 3 + 1), CASE i - i / 3 * 3 WHEN 1 THEN 1000 ELSE 0 END, "
            "CASE i - i / 3 * 3 WHEN 1 THEN 0 ELSE 500 END, 6, (i - 1) / 3 + 1, (i - 1) / 3 + 1 "
            "FROM ("_s + numbers() + u") AS n"_s,
            {{u"n"_s, kInvoices * 3}});
    db.commit();
    db.execDdl(u"ANALYZE"_s);
}

// A chart of groups of 100 accounts under 200 parents, each with its
// details; goods items under 1,000 groups, each with its details, the
// period's figures and two price levels.
void fillChartAndGoods(Database &db, int period)
{
    const QVariantMap accounts{{u"n"_s, kAccounts}};
    const QVariantMap goods{{u"n"_s, kGoods}, {u"years"_s, period}};
    db.beginTransaction();
    db.exec(u"INSERT INTO MainAcc (id, ID_Up, Lv_Acc, SubAcc, shakhes, CodeAcc, nameacc) "
            "SELECT 100000 + i, CASE WHEN i <= 200 THEN 0 ELSE 100000 + 1 + i - i / 200 * 200 END, "
            "CASE WHEN i <= 200 THEN 1 ELSE 2 END, CASE WHEN i <= 200 THEN 0 ELSE 1 END, i, 500000 + i, "
            "'حساب ' || i FROM ("_s + numbers() + u") AS n"_s, accounts);
    db.exec(u"INSERT INTO DetailAcc (Id_Acc, MelliCode, MaxBed) SELECT 100000 + i, '00' || (12345678 + i), 900 "
            "FROM ("_s + numbers() + u") AS n"_s, accounts);
    db.exec(u"INSERT INTO MainStuff (id, ID_Up, shakhes, name, SubStuff, Lv_Stuff, CodeAnbar4Stuff01) "
            "SELECT 300000 + i, CASE WHEN i <= 1000 THEN 0 ELSE 300000 + 1 + i - i / 1000 * 1000 END, i, "
            "'کالا ' || i, CASE WHEN i <= 1000 THEN 0 ELSE 1 END, 3, 1 FROM ("_s + numbers() + u") AS n"_s, goods);
    db.exec(u"INSERT INTO DetailStuff (Id_Stuff, Barcode, TaxCent) SELECT 300000 + i, '626' || i, 9 "
            "FROM ("_s + numbers() + u") AS n"_s, goods);
    db.exec(u"INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, NowStoreUnit01, AvgFee) "
            "SELECT 300000 + i, :years, 12, 1000 FROM ("_s + numbers() + u") AS n"_s, goods);
    db.exec(u"INSERT INTO Fee4Stuff (Id_Stuff, LvFee, Fee) SELECT 300000 + (i + 1) / 2, 2 - i + i / 2 * 2, "
            "150000 + i FROM ("_s + numbers() + u") AS n"_s,
            {{u"n"_s, 2 * kGoods}});
    db.commit();
    db.execDdl(u"ANALYZE"_s);
}

// "1, 2, …, n, 0 " as the copy form lists the marked documents.
QString listOf(int n)
{
    QString list;
    for (int i = 1; i <= n; ++i)
        list += QString::number(i) + u", "_s;
    return list + u"0 "_s;
}

ProcParams targetParams(CopyCompanies &co)
{
    ProcParams p;
    p.set(u"@DB4First"_s, CompanyTestServer::catalog(co.sourceId()));
    p.set(u"@DayNum4Last"_s, 3);
    p.set(u"@DocDate4Last"_s, kDate);
    p.set(u"@IDCreateUser4Last"_s, CopyCompanies::kTargetUser);
    p.set(u"@YearsID4Last"_s, co.targetPeriod());
    return p;
}

qint64 count(Database &db, const QString &table)
{
    return db.scalar(u"SELECT COUNT(*) FROM "_s + table).toLongLong();
}

void copyInvoices(const QString &engine)
{
    CopyCompanies co(engine);
    fillSales(co.source(), co.sourcePeriod());
    ProcParams p = targetParams(co);
    p.set(u"@IDMain4Insert"_s, listOf(kInvoices));
    p.set(u"@IDDoc4Insert"_s, listOf(kInvoices));
    p.set(u"@IDInput4Last"_s, kSale);
    qint64 copied = 0;
    const double time = bench::seconds(
        [&] { copied = co.call(co.target(), u"AU_WorkStuffBetweenComp"_s, p).FieldByName(u"Expt1"_s).AsLargeInt(); });
    std::printf("%s: %lld invoices copied with %lld goods rows, %lld vouchers of %lld rows in %.2f s (aim: under 5 s)\n",
                qPrintable(engine), copied, count(co.target(), u"RowWorkOnStuff"_s), count(co.target(), u"MainDoc"_s),
                count(co.target(), u"RowDoc"_s), time);
}

void copyChartAndGoods(const QString &engine)
{
    CopyCompanies co(engine);
    fillChartAndGoods(co.source(), co.sourcePeriod());
    ProcParams p = targetParams(co);
    p.set(u"@Accounts_In"_s, 11);
    p.set(u"@Goods_In"_s, 11);
    const double time = bench::seconds([&] { co.call(co.target(), u"AU_AccStuffBetweenComp"_s, p); });
    std::printf("%s: chart of %lld accounts and %lld goods items (%lld prices) copied in %.2f s (aim: under 20 s)\n",
                qPrintable(engine), count(co.target(), u"MainAcc"_s), count(co.target(), u"MainStuff"_s),
                count(co.target(), u"Fee4Stuff"_s), time);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString engine = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"sqlite"_s;
    const QString only = qEnvironmentVariable("BENCH_COPY");
    if (only.isEmpty() || only == u"invoices"_s)
        copyInvoices(engine);
    if (only.isEmpty() || only == u"chart"_s)
        copyChartAndGoods(engine);
    return 0;
}
