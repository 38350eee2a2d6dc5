// The group payment in a company of 1,000,000 cheque-table lines: showing
// it for an edited invoice, its list of cash boxes and banks with the lines
// the invoice's payment left on them and the invoice's other means (aim:
// under 100 ms). SQLite, or PostgreSQL with VARDA_TEST_PG set.
//
//   cmake --build build-bench --target bench_group_payment
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_group_payment
#include "BenchCompany.h"

#include "hub/documents/DocumentEngineContext.h"
#include "shared/SolarDateProcedures.h"
#include "shared/TAppDetail.h"
#include "treasury/settlement/group/GroupAutoAccounts.h"
#include "treasury/settlement/group/GroupPaymentLoader.h"
#include "treasury/settlement/group/GroupPaymentModel.h"
#include "treasury/settlement/group/GroupPaymentSave.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

// Fills the cheque tables, stores one invoice with its group payment, then times building and
// loading that payment's model when the invoice is opened again. run() keeps a fixed order: the
// filler rows, the invoice, a payment loaded as new, filled in and saved, and only then the timed
// rounds, which load it as edited. The invoice, voucher and number variables in run() are shared
// by address with each model, so they must outlive the models.
constexpr qint64 kLines = 1'000'000;
constexpr qint64 kLinesPerDocument = 10;
// Ids fixed here, not given by the database, so that the inserts, the hand-over and the payment
// can name the same accounts.
constexpr qint64 kCustomer = 900'001;
constexpr qint64 kCashA = 900'002;
constexpr qint64 kCashB = 900'003;
constexpr qint64 kBank = 900'004;
constexpr qint64 kOther = 900'005;
constexpr qint64 kNotes = 900'006;
constexpr int kRounds = 7;

// Fixed dates keep the run independent of the day it is made. Messages are answered with 1 and
// errors dropped without a word, so run() has to learn of a failed save from the returned outcome.
class BenchDates : public SolarDateProcedures
{
protected:
    QString todaySolar() const override { return QStringLiteral("1403/05/10"); }
    QString periodStartDate() const override { return QStringLiteral("1403/01/01"); }
    QString periodEndDate() const override { return QStringLiteral("1403/12/30"); }
    int showMessage(const QString &, const QString &, const QString &, int) override { return 1; }
    void reportError(const QString &, const QString &) override {}
};

// The accounts bound for the user, and cash payments of earlier sales: ten
// lines a document, each document the payment of a sale of its own.
void fillPayments(Database &db)
{
    const QString numbers = bench::numbersQuery(db);
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) VALUES (:a, 3101, 3101, 'علی'), "
                           "(:c, 1001, 1001, 'صندوق یک'), (:d, 1002, 1002, 'صندوق دو'), (:b, 1201, 1201, 'بانک'), "
                           "(:o, 1701, 1701, 'واسط'), (:n, 1401, 1401, 'اسناد دریافتنی')"),
            {{QStringLiteral("a"), kCustomer}, {QStringLiteral("c"), kCashA}, {QStringLiteral("d"), kCashB},
             {QStringLiteral("b"), kBank}, {QStringLiteral("o"), kOther}, {QStringLiteral("n"), kNotes}});
    // Ties the notes account, both boxes and the bank to the user. The other account is left out,
    // and run() enters it by hand.
    db.exec(QStringLiteral("INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, 3, :n, 11), "
                           "(:u, 1, :c, 11), (:u, 1, :d, 11), (:u, 1151, :b, 11)"),
            {{QStringLiteral("u"), bench::kUser}, {QStringLiteral("n"), kNotes}, {QStringLiteral("c"), kCashA},
             {QStringLiteral("d"), kCashB}, {QStringLiteral("b"), kBank}});
    db.exec(QStringLiteral("INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) SELECT 1101, :c, "
                           "'1403/05/01', 1 FROM (%1) AS n")
                .arg(numbers),
            {{QStringLiteral("n"), kLines / kLinesPerDocument}, {QStringLiteral("c"), kCashA}});
    // Integer division puts ten lines on a header: i = 1 to 10 give Id_Main 1, i = 11 gives 2 and
    // the last line gives 100,000. This counts on the headers above being numbered from 1 without
    // gaps. Id_InpUnit steps along with it from 10,000,001, one sale for each header.
    db.exec(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, WorkDate, Id_Acc, AccDesc, Fee, CommericalType, "
                           "Id_Status, Id_AccLast, InpUnit_Code, Id_InpUnit, YearsID) SELECT (i - 1) / %1 + 1, "
                           "'1403/05/01', :a, 'علی', 1000, 1, 1, :c, 6, (i - 1) / %1 + 10000001, 1 FROM (%2) AS n")
                .arg(kLinesPerDocument)
                .arg(numbers),
            {{QStringLiteral("n"), kLines}, {QStringLiteral("a"), kCustomer}, {QStringLiteral("c"), kCashA}});
    db.commit();
    // Gathers the planner's statistics after the fill, so that queries are planned for the tables
    // as they now stand.
    db.execDdl(QStringLiteral("ANALYZE"));
}

// The invoice as its own save leaves it: a header and a voucher of one row.
void saveInvoice(Database &db, quint32 &invoice, quint32 &voucher)
{
    // The voucher comes first because the invoice header stores its id in ID_Doc.
    voucher = quint32(db.insert(QStringLiteral("INSERT INTO MainDoc (DocDate, YearsID, Ts4StatusDoc) VALUES "
                                               "('1403/05/10', 1, 11)"),
                                {}, QStringLiteral("id")));
    // The 4,000,000 must match InpOut_Fee_Final in shown().
    db.exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RowDesc, RialBed, RialBes, InpUnit_Code) VALUES "
                           "(:v, :a, 'فاکتور', 4000000, 0, 6)"),
            {{QStringLiteral("v"), voucher}, {QStringLiteral("a"), kCustomer}});
    invoice = quint32(db.insert(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, Id_Acc, "
                                               "ID_Doc, YearsID) VALUES (6, 12, '1403/05/10', :a, :v, 1)"),
                                {{QStringLiteral("a"), kCustomer}, {QStringLiteral("v"), voucher}},
                                QStringLiteral("id")));
}

// The three ids are taken by reference because the hand-over keeps their addresses; they belong to
// the caller, so the model can be returned by value without leaving those pointers dangling.
GroupPaymentModel shown(quint32 &invoice, quint32 &voucher, quint32 &number, bool isNew, BenchDates &dates)
{
    GroupPaymentModel m;
    m.today = QStringLiteral("1403/05/10");
    TPaymentGroupHandOver &h = m.handOver;
    h.ID_InputDocMain = 6;
    h.InpOut_Fee_Final = 4000000;
    h.InpOut_IDAcc4_GroupTafsili = kCustomer;
    h.InpOut_NameAcc4_GroupTafsili = QStringLiteral("علی");
    h.DocDate4_WorkStuff = QStringLiteral("1403/05/10");
    h.Ts_4NewDoc = isNew;
    // A new payment carries id 0 here even though run() has already stored the invoice; the real
    // id is still within reach through the pointer below.
    h.IDMainWorkStuff_WorkStuff2Payment = isNew ? 0 : invoice;
    h.Point2_IDMain_4Work_OnIt = &invoice;
    h.Point2_IDMnDoc_4Work_OnIt = &voucher;
    h.Point2_Id_WokInput_4Work_OnIt = &number;
    h.Bit_4FinalSave = [] { return true; };
    m.startShowing(dates);
    return m;
}

void run(bool postgres)
{
    bench::BenchCompany company(postgres, 100'000);
    QElapsedTimer t;
    t.start();
    fillPayments(company.db());
    std::printf("  %lld cheque-table lines added in %lld ms\n", kLines, t.elapsed());
    const char *engine = postgres ? "PostgreSQL" : "SQLite";

    TAppDetail app;
    app.UserID = bench::kUser;
    app.YearsID = 1;
    app.Tarikh_Main = QStringLiteral("1403/05/10");
    DocumentEngineContext ctx(company.db(), company.connection(), app);
    ctx.registry = &company.registry();
    BenchDates dates;
    GroupPaymentLoader::Source source{bench::kUser, 1, [&ctx](int unit) {
                                          return GroupAutoAccounts::read(ctx, unit, bench::kUser, false);
                                      }};

    // The invoice paid from both boxes, the bank, ten received cheques and
    // an other account.
    quint32 invoice = 0, voucher = 0, number = 12;
    saveInvoice(company.db(), invoice, voucher);
    GroupPaymentModel m = shown(invoice, voucher, number, true, dates);
    GroupPaymentLoader(company.connection(), ctx.prompts, source).load(m);
    // Three listed accounts at 1,000,000, ten cheques at 50,000 and the other account at 500,000
    // add up to the invoice's 4,000,000; change one and the rest must follow.
    for (GroupPaymentRow &row : m.paymentGroup)
        row.Fee = 1000000;
    m.cheques.clear();
    for (int i = 0; i < 10; ++i) {
        m.addEmptyCheque();
        m.cheques.last().WorkDate = QStringLiteral("1403/09/01");
        m.cheques.last().AccDesc = QStringLiteral("ملت");
        m.cheques.last().ChekNumber = QString::number(7000 + i);
        m.cheques.last().Fee = 50000;
    }
    // Relies on the load leaving at least one line in others.
    m.others[0].Id_Acc = kOther;
    m.others[0].Fee = 500000;
    // Without a stored payment the rounds would not measure what they claim to, so this engine is
    // given up with no figure printed.
    if (GroupPaymentSave(ctx, dates, {}).save(m) != GroupPaymentSave::Outcome::Saved) {
        std::printf("  %-10s the payment was NOT stored\n", engine);
        return;
    }

    std::vector<double> shows;
    qsizetype means = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer q;
        q.start();
        // A fresh model each round, marked as edited and carrying the invoice's id; building it
        // counts in the time as well as the load.
        GroupPaymentModel again = shown(invoice, voucher, number, false, dates);
        GroupPaymentLoader(company.connection(), ctx.prompts, source).load(again);
        shows.push_back(double(q.nsecsElapsed()) / 1e6);
        means = again.paymentGroup.size() + again.cheques.size() + again.others.size();
    }
    // The row count is the last round's. max_element needs at least one round, so kRounds must
    // stay above 0.
    std::printf("  %-10s showing an edited invoice's group payment (%lld rows and lines): median %.1f ms, worst "
                "%.1f ms (aim 100)\n",
                engine, qint64(means), bench::medianOf(shows), *std::max_element(shows.begin(), shows.end()));
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, run);
}
