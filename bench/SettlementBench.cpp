// An invoice's settlement in a company of 1,000,000 cheque-table lines:
// loading the settlement of an edited invoice (aim: under 30 ms) and storing
// ten lines of each means with a plan of 36 installments (aim: under 150 ms).
// SQLite, or PostgreSQL with VARDA_TEST_PG set.
//
//   cmake --build build-bench --target bench_settlement
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_settlement
#include "BenchCompany.h"

#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "shared/SolarDateProcedures.h"
#include "shared/TAppDetail.h"
#include "treasury/settlement/InstallmentPlan.h"
#include "treasury/settlement/SettlementLoader.h"
#include "treasury/settlement/SettlementSave.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr qint64 kLines = 1'000'000;
// kLines has to be a multiple of this. The headers number kLines / 10 = 100,000 while the lines
// point at header (i - 1) / 10 + 1, so 1,000,005 lines would leave the last five on header
// 100,001, which is not inserted.
constexpr qint64 kLinesPerDocument = 10;
// These ids are inserted explicitly, so the invoices and settlement lines can name their accounts
// without a lookup. They must not be taken in MainAcc already.
constexpr qint64 kCustomer = 900'001;
constexpr qint64 kCash = 900'002;
constexpr qint64 kCard = 900'003;
constexpr qint64 kOther = 900'004;
constexpr qint64 kNotes = 900'005;
// An odd count gives the median a middle round of its own.
constexpr int kRounds = 7;

// Fixed dates keep the plan and the stored rows the same on whatever day the benchmark runs, and
// messages are answered at once, so no dialog can stall a timed save.
class BenchDates : public SolarDateProcedures
{
protected:
    QString todaySolar() const override { return QStringLiteral("1403/05/10"); }
    QString periodStartDate() const override { return QStringLiteral("1403/01/01"); }
    QString periodEndDate() const override { return QStringLiteral("1403/12/30"); }
    int showMessage(const QString &, const QString &, const QString &, int) override { return 1; }
    void reportError(const QString &, const QString &) override {}
};

// The accounts, and cash settlements of earlier sales: ten lines a document,
// each document the settlement of a sale of its own.
void fillSettlements(Database &db)
{
    // Each statement that embeds this query binds n, the count of numbers wanted, and can read
    // them as column i.
    const QString numbers = bench::numbersQuery(db);
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) VALUES (:a, 3101, 3101, 'علی'), "
                           "(:c, 1001, 1001, 'صندوق'), (:k, 1002, 1002, 'کارت'), (:o, 1701, 1701, 'واسط'), "
                           "(:n, 1401, 1401, 'اسناد دریافتنی')"),
            {{QStringLiteral("a"), kCustomer}, {QStringLiteral("c"), kCash}, {QStringLiteral("k"), kCard},
             {QStringLiteral("o"), kOther}, {QStringLiteral("n"), kNotes}});
    // Ties unit 3 of the bench user to the notes account; the accAuto hook in run() looks accounts
    // up by unit for this same user.
    db.exec(QStringLiteral("INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, 3, :n, 11)"),
            {{QStringLiteral("u"), bench::kUser}, {QStringLiteral("n"), kNotes}});
    // No ids are given here, yet the lines below count on 1 to 100,000, so MainChek must be empty
    // before this insert.
    db.exec(QStringLiteral("INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) SELECT 1101, :a, "
                           "'1403/05/01', 1 FROM (%1) AS n")
                .arg(numbers),
            {{QStringLiteral("n"), kLines / kLinesPerDocument}, {QStringLiteral("a"), kCustomer}});
    // Integer division groups the lines by ten: i = 1 to 10 give header 1 and Id_InpUnit 10000001,
    // i = 11 gives header 2 and 10000002. These lines share InpUnit_Code 6 with the measured
    // invoices, so Id_InpUnit is what sets them apart; its high start keeps it away from low
    // invoice ids.
    db.exec(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, WorkDate, Id_Acc, AccDesc, Fee, CommericalType, "
                           "Id_Status, InpUnit_Code, Id_InpUnit, YearsID) SELECT (i - 1) / %1 + 1, '1403/05/01', :c, "
                           "'صندوق', 1000, 1, 1, 6, (i - 1) / %1 + 10000001, 1 FROM (%2) AS n")
                .arg(kLinesPerDocument)
                .arg(numbers),
            {{QStringLiteral("n"), kLines}, {QStringLiteral("c"), kCash}});
    db.commit();
    // Gathers statistics once the million lines are in, so that queries are not planned for tables
    // believed to be small.
    db.execDdl(QStringLiteral("ANALYZE"));
}

// The invoice as its own save leaves it: a header and a voucher of one row.
void saveInvoice(Database &db, quint32 &invoice, quint32 &voucher)
{
    // The voucher goes in first because both its row and the invoice header store its id.
    voucher = quint32(db.insert(QStringLiteral("INSERT INTO MainDoc (DocDate, YearsID, Ts4StatusDoc) VALUES "
                                               "('1403/05/10', 1, 11)"),
                                {}, QStringLiteral("id")));
    db.exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RowDesc, RialBed, RialBes, InpUnit_Code) VALUES "
                           "(:v, :a, 'فاکتور', 100000000, 0, 6)"),
            {{QStringLiteral("v"), voucher}, {QStringLiteral("a"), kCustomer}});
    invoice = quint32(db.insert(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, Id_Acc, "
                                               "ID_Doc, YearsID) VALUES (6, 12, '1403/05/10', :a, :v, 1)"),
                                {{QStringLiteral("a"), kCustomer}, {QStringLiteral("v"), voucher}},
                                QStringLiteral("id")));
}

SettlementLine lineOn(qint64 account, qint64 fee)
{
    SettlementLine line;
    line.Id_Acc = account;
    line.AccDesc = QStringLiteral("حساب");
    line.Fee = fee;
    return line;
}

// The model keeps the addresses of invoice and voucher, not copies, so the caller's variables must
// outlive it. isNew is true for the storing rounds and false for the loading ones.
SettlementModel settlement(quint32 &invoice, quint32 &voucher, bool isNew, BenchDates &dates)
{
    SettlementModel m;
    TPaymentWorkStuffDetails &h = m.PaymentWorkStuffDetails;
    h.InpUnit_Code_WorkStuff2Payment = 6;
    // Equals the voucher's debit and the sum run() settles: 4 means x 10 lines x 1,000,000 =
    // 40,000,000, plus 60,000,000 in installments.
    h.Fee_Final = 100000000;
    h.AccName = QStringLiteral("علی");
    h.Edt_4IDACC = QString::number(kCustomer);
    h.Ts_4NewDoc = isNew;
    h.Point2_IDMain_4Work_OnIt = &invoice;
    h.Point2_IDMnDoc_4Work_OnIt = &voucher;
    h.Bit_4FinalSave = [] { return true; };
    m.Caption4Item_In.WorkCaption = QStringLiteral("فروش");
    m.DocDate4_WorkStuff = QStringLiteral("1403/05/10");
    m.today = m.DocDate4_WorkStuff;
    m.startShowing(dates);
    return m;
}

void run(bool postgres)
{
    bench::BenchCompany company(postgres, 100'000);
    QElapsedTimer t;
    t.start();
    fillSettlements(company.db());
    std::printf("  %lld cheque-table lines added in %lld ms\n", kLines, t.elapsed());
    const char *engine = postgres ? "PostgreSQL" : "SQLite";

    TAppDetail app;
    app.UserID = bench::kUser;
    app.YearsID = 1;
    app.Tarikh_Main = QStringLiteral("1403/05/10");
    DocumentEngineContext ctx(company.db(), company.connection(), app);
    ctx.registry = &company.registry();
    BenchDates dates;
    SettlementSave::Hooks hooks;
    // Captures ctx by reference, so ctx must outlive the hooks. A lookup the save asks for runs
    // inside the timed span.
    hooks.accAuto = [&ctx](int unit) {
        return qint64(AccAutoLookup(ctx).PRO_GetAccAuto(0, 0, quint32(unit), bench::kUser, true));
    };

    std::vector<double> stores;
    quint32 invoice = 0, voucher = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Each round gets an invoice of its own, made before the timer starts, so no round stores
        // over an earlier round's settlement.
        saveInvoice(company.db(), invoice, voucher);
        SettlementModel m = settlement(invoice, voucher, true, dates);
        for (int i = 0; i < 10; ++i) {
            m.MemTable_4Work1_InCash << lineOn(kCash, 1000000);
            m.MemTable_4Work_InBank << lineOn(kCard, 1000000);
            m.MemTable_4Work_InOther << lineOn(kOther, 1000000);
            SettlementLine cheque;
            cheque.WorkDate = QStringLiteral("1403/09/01");
            cheque.AccDesc = QStringLiteral("ملت");
            cheque.ChekNumber = QString::number(7000 + i);
            cheque.Fee = 1000000;
            m.MemTable_4Work_InChec << cheque;
        }
        // The 60,000,000 is what the forty lines above leave of the invoice's 100,000,000.
        InstallmentPlan::Edits edits{QStringLiteral("60000000"), QStringLiteral("36"), QStringLiteral("2"),
                                     QStringLiteral("1403/06/10")};
        m.MemTable4_Installment = InstallmentPlan(dates).build(edits, {0, kCustomer});
        // Started only after the lines and the plan are built, so the figure covers the save
        // alone.
        QElapsedTimer q;
        q.start();
        const SettlementSave::Outcome outcome = SettlementSave(ctx, dates, hooks).save(m);
        stores.push_back(double(q.nsecsElapsed()) / 1e6);
        // A failed store ends this engine's run, since the loading rounds below need a stored
        // settlement.
        if (outcome != SettlementSave::Outcome::Saved) {
            std::printf("  %-10s the settlement was NOT stored\n", engine);
            return;
        }
    }
    std::printf("  %-10s storing 10 lines a means and 36 installments: median %.1f ms, worst %.1f ms (aim 150)\n",
                engine, bench::medianOf(stores), *std::max_element(stores.begin(), stores.end()));

    // All loading rounds read the invoice of the last storing round, whose ids are still in
    // invoice and voucher.
    std::vector<double> loads;
    int lines = 0;
    for (int round = 0; round < kRounds; ++round) {
        // A fresh model each round keeps lines loaded earlier out of the count and the timing.
        SettlementModel m = settlement(invoice, voucher, false, dates);
        QElapsedTimer q;
        q.start();
        SettlementLoader(company.connection()).load(m);
        loads.push_back(double(q.nsecsElapsed()) / 1e6);
        // Printed with the median so that an empty or partial load shows: the forty lines of the
        // four means should be there, plus those of the plan.
        lines = int(m.MemTable_4Work1_InCash.size() + m.MemTable_4Work_InBank.size() + m.MemTable_4Work_InChec.size()
                    + m.MemTable_4Work_InOther.size() + m.MemTable4_Installment.size());
    }
    std::printf("  %-10s loading an edited invoice's settlement of %d lines: median %.1f ms (aim 30)\n", engine,
                lines, bench::medianOf(loads));
}

} // namespace

int main(int argc, char **argv)
{
    // run() is called back with the engine as its flag: true for PostgreSQL, false for SQLite.
    return bench::runOnEngines(argc, argv, run);
}
