/*
 * Runs the detail-account cheque operations against a database and checks what they leave behind.
 * Tests enter cheques through the fixture, set a starting status and holder by direct SQL, run the
 * save, then read back the cheque lines, movements and voucher rows. The largest test puts one
 * cheque through the plain writer and its twin through the detail save, and compares the results.
 * Detail accounts mostly follow one rule, account id plus 5000, so expected values are computed
 * instead of looked up. Other tests cover rebuilt vouchers, role bindings, long id lists, refusals
 * and two workstations competing for one cheque.
 */
#include "treasury/ChequeFixture.h"

#include "treasury/Workstation.h"
#include "treasury/cheques/ChequeDetailOperationSave.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>

namespace {

using namespace Qt::Literals::StringLiterals;

// The detail-account operations: the database procedure moves the cheques
// and posts their pairs, and must do for each cheque what the plain writer
// does, with the detail account of every account beside it. Every account
// of the fixture gets the detail account its id + 5000.
class ChequeDetailOperationTest : public ChequeFixture
{
protected:
    // The SQL in SetUp and giveDetails spells out the same 5000, so a change here must be made
    // there too or the expected detail accounts no longer match.
    static constexpr qint64 kDetail = 5000;

    void SetUp() override
    {
        ChequeFixture::SetUp();
        // A skip or fatal failure in the base only ends the base's own function, so it is checked
        // again here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // This reaches only bindings that exist by now, those the fixture has just made. A test
        // that binds another account later has to set its detail account itself.
        db().exec(u"UPDATE AccAuto SET IDTafsili = Id_Acc + 5000"_s);
    }

    // The cheque documents and payees carry detail accounts too.
    void giveDetails()
    {
        // ID_Input 2 and 3 are the documents written by pay() and receive(). Only rows already
        // stored are changed, so call this after entering the cheques.
        db().exec(u"UPDATE MainChek SET IDTafsili = Id_Acc + 5000 WHERE ID_Input IN (2, 3)"_s);
        // receive() stores no Id_Acc on its line, and the condition leaves out such lines, which
        // have no payee to carry a detail account.
        db().exec(u"UPDATE RowChekLv01 SET IDTafsili = Id_Acc + 5000 WHERE Id_Acc > 0"_s);
    }

    // Puts a cheque into a status without running an operation, so no voucher row or movement is
    // written. Holder 0 gets detail account 0 and not 5000, since an empty holder has no detail
    // account.
    void place(qint64 id, int status, qint64 holder)
    {
        db().exec(u"UPDATE RowChekLv01 SET Id_Status = :s, Id_AccLast = :h, ID_AccLastTafsili = :t WHERE ID = :id"_s,
                  {{u"s"_s, status}, {u"h"_s, holder}, {u"t"_s, holder > 0 ? holder + kDetail : 0}, {u"id"_s, id}});
    }

    // Every id is followed by a comma, the last one too: 7 and 9 give "7,9,". An empty list gives
    // an empty string.
    static QString idList(const QList<qint64> &ids)
    {
        QString list;
        for (qint64 id : ids)
            list += QString::number(id) + u","_s;
        return list;
    }

    // Date, paper number and explanation equal those of the fixture's plain header(), so that the
    // two writers can be compared on the same input. Account 0 means the operation is given no
    // account, and its detail account then stays 0 as well.
    ChequeDetailOperationHeader detailHeader(int kind, qint64 acc)
    {
        ChequeDetailOperationHeader h;
        h.kind = kind;
        h.date = u"1403/05/20"_s;
        h.paperNum = u"9"_s;
        h.account = acc;
        h.tafsili = acc > 0 ? acc + kDetail : 0;
        h.explanation = u"عملیات"_s;
        return h;
    }

    // Returns the operation header's id, or 0 when the save refuses. The reason goes to
    // lastFailure, which is cleared first so that the reason of an earlier run cannot satisfy a
    // later check.
    qint64 operateDetail(int kind, const QList<qint64> &ids, qint64 acc, DocumentEngineContext *on = nullptr)
    {
        ChequeDetailOperationSave save(on ? *on : *ctx);
        lastFailure.clear();
        if (!save.save(detailHeader(kind, acc), idList(ids))) {
            lastFailure = save.failure();
            return 0;
        }
        return save.headerId();
    }

    // The voucher rows with their cost centre and project, and apart from
    // them the detail account of each.
    QStringList postedRows(qint64 operationHeader, QStringList *details = nullptr)
    {
        // The voucher is found through the operation header's ID_Doc, and Id_InpUnit then keeps
        // only the rows this operation posted in it. This method hides the fixture's postedRows,
        // which takes a voucher id and formats its rows differently.
        const DataSet r = db().query(
            u"SELECT d.Id_Acc, d.RialBed, d.RialBes, d.RowDesc, d.IdCostCentral, d.IdProjectCentral, d.IDTafsili, "
            "d.InpUnit_Code FROM RowDoc d JOIN MainChek m ON m.ID_Doc = d.Id_Main WHERE m.id = :id "
            "AND d.Id_InpUnit = :id ORDER BY d.id"_s,
            {{u"id"_s, operationHeader}});
        QStringList out;
        for (const QVariantList &row : r.allRows()) {
            QStringList parts;
            // Column 6, the detail account, is kept out of the joined text because the rows are
            // compared with those of the plain writer. It goes to the second list as
            // "account+detail", for example "12+5012".
            for (int i = 0; i < 6; ++i)
                parts << row.at(i).toString();
            parts << row.at(7).toString();
            out << parts.join(u'|');
            if (details)
                *details << row.at(0).toString() + u"+"_s + row.at(6).toString();
        }
        return out;
    }

    qint64 holderDetail(qint64 id)
    {
        return db().scalar(u"SELECT ID_AccLastTafsili FROM RowChekLv01 WHERE ID = :id"_s, {{u"id"_s, id}})
            .toLongLong();
    }
};

// Selects the account and name that a case hands to both writers. Notes depends on the commercial
// type as well, and NoAccount passes 0.
enum Form { NoAccount, Bank, Third, Bounced, Notes };

struct Case
{
    const char *name;
    // The plain form tells 134 and 234 apart, by where the cheque is collected from, while the
    // detail header carries 34 for both.
    int plainOperation;   // what the plain form chooses
    int kind;             // what the header is saved as
    int status;           // before the operation
    // Runs from 1 to 3 and is used directly as an index into notes and the list of type names.
    int type;
    bool holderSet;
    Form form;
    // Chooses pay() over receive() for the twins. The default lets the rows for received cheques
    // leave it out.
    bool paid = false;
};

// Operation × status before × commercial type × holder set or empty: the
// procedure leaves each cheque where the plain writer leaves its twin and
// posts the same pair, each account with its detail account.
TEST_P(ChequeDetailOperationTest, TheProcedurePostsWhatThePlainWriterPosts)
{
    // As an example, "collected from collection" starts both twins in status 2 with the bank as
    // holder, then runs 234 through the plain writer and 34 through the detail save.
    const Case cases[] = {
        {"to collection, no holder", 32, 32, 1, 1, false, Bank},
        {"to collection, non-commercial", 32, 32, 1, 2, false, Bank},
        {"to collection, guarantee", 32, 32, 1, 3, false, Bank},
        {"to collection, holder set", 32, 32, 1, 1, true, Bank},
        {"endorsed", 33, 33, 1, 1, false, Third},
        {"endorsed guarantee with a holder", 33, 33, 1, 3, true, Third},
        {"collected at the cash box", 134, 34, 1, 1, false, Bank},
        {"collected non-commercial", 134, 34, 1, 2, true, Bank},
        {"collected from collection", 234, 34, 2, 1, true, Bank},
        {"bounced at the cash box", 35, 35, 1, 2, false, Bounced},
        {"bounced after endorsing", 35, 35, 3, 1, true, Bounced},
        {"returned to the payer", 36, 36, 1, 1, false, NoAccount},
        {"back from collection", 30, 30, 2, 1, true, Notes},
        {"back from endorsed", 30, 30, 3, 3, true, Notes},
        {"back from collected", 30, 30, 4, 2, true, Notes},
        {"back from bounced", 30, 30, 5, 1, true, Notes},
        {"back from returned", 30, 30, 6, 1, true, Notes},
        {"passed, no holder", 24, 24, 1, 1, false, Bank, true},
        {"passed guarantee", 24, 24, 1, 3, false, Bank, true},
        {"passed with a holder", 24, 24, 1, 2, true, Bank, true},
        {"returned by the payee", 25, 25, 1, 1, false, Third, true},
        {"returned by the payee, guarantee with a holder", 25, 25, 1, 3, true, Third, true},
        {"back from passed", 20, 20, 4, 1, true, Bank, true},
        {"back from passed, non-commercial", 20, 20, 4, 2, true, Bank, true},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is raised here, before the fee uses it, so the first case gets number 8001
        // and fee 1001. Both twins share number and fee, which leaves the writer as the difference
        // between them.
        const QString number = QString::number(8000 + ++n);
        qint64 twins[2];
        for (qint64 &t : twins)
            t = c.paid ? pay(bank, third, number, 1000 + n, c.type, 81, 82) : receive(payerA, number, 1000 + n, c.type);
        // Repeated for every case because each one inserts new documents and lines.
        giveDetails();
        // receive() has no cost centre or project parameter, so the received twins get theirs
        // here. For paid cheques this writes the values pay() has already stored.
        db().exec(u"UPDATE RowChekLv01 SET IdCostCentral = 81, IdProjectCentral = 82 WHERE ID IN (:a, :b)"_s,
                  {{u"a"_s, twins[0]}, {u"b"_s, twins[1]}});
        qint64 holder = 0;
        if (c.holderSet) {
            // The holder follows from the status: the bank for 2 and 4, the bounced account for 5,
            // the payer for 6. Anything else, including status 1 with a holder set, uses the third
            // party.
            switch (c.status) {
            case 2: case 4: holder = bank; break;
            case 5: holder = bounced; break;
            case 6: holder = payerA; break;
            default: holder = third; break;
            }
        }
        for (qint64 t : twins)
            place(t, c.status, holder);
        qint64 acc = 0;
        QString name;
        // The names repeat what the fixture's SetUp gave the accounts. Only the plain save is
        // handed a name; the detail header carries just the ids. The empty entry at index 0 lets
        // type 2 pick the second name, as notes[2] picks the second account.
        switch (c.form) {
        case Bank: acc = bank; name = u"بانک ملت"_s; break;
        case Third: acc = third; name = u"فروشنده"_s; break;
        case Bounced: acc = bounced; name = u"اسناد برگشتی"_s; break;
        case Notes: acc = notes[c.type]; name = u"اسناد دریافتنی %1"_s.arg(QStringList{u""_s, u"تجاری"_s, u"غیرتجاری"_s, u"ضمانتی"_s}.at(c.type)); break;
        case NoAccount: break;
        }

        const qint64 plain = operate(c.plainOperation, {twins[0]}, acc, name);
        // A fatal assertion leaves the whole test function, so the cases after a refused one are
        // not run.
        ASSERT_GT(plain, 0) << lastFailure.toStdString();
        const qint64 detail = operateDetail(c.kind, {twins[1]}, acc);
        ASSERT_GT(detail, 0) << lastFailure.toStdString();

        QStringList details;
        const QStringList rows = postedRows(detail, &details);
        EXPECT_EQ(rows, postedRows(plain));
        ASSERT_EQ(rows.size(), 2);
        // An operation posts a pair, and both the debit and the credit row must carry the detail
        // account of their own account, not that of the header.
        for (const QString &d : details) {
            const QStringList accAndDetail = d.split(u'+');
            EXPECT_EQ(accAndDetail.at(1).toLongLong(), accAndDetail.at(0).toLongLong() + kDetail) << d.toStdString();
        }
        const Cheque a = cheque(twins[0]);
        const Cheque b = cheque(twins[1]);
        EXPECT_EQ(b.status, a.status);
        EXPECT_EQ(b.holder, a.holder);
        EXPECT_EQ(b.date, a.date);
        EXPECT_EQ(holderDetail(twins[1]), b.holder + kDetail);
        // Exactly one movement is expected, for the detail twin only and dated as in the header.
        EXPECT_EQ(movements(detail), QStringList{QString::number(twins[1]) + u"|1403/05/20"_s});
        // Reads cost centre and project from the cheque line itself, to show that both writers
        // leave the line's own values alike and not only those of the voucher rows.
        const auto dims = [this](qint64 id) {
            return db().query(u"SELECT IdCostCentral, IdProjectCentral FROM RowChekLv01 WHERE ID = :id"_s,
                              {{u"id"_s, id}}).allRows();
        };
        EXPECT_EQ(dims(twins[1]), dims(twins[0]));
    }
}

// A bounced cheque goes back to its payer: the payer is debited and the
// bounced-cheques account credited, both with their detail accounts.
TEST_P(ChequeDetailOperationTest, ABouncedChequeGoesBackToItsPayer)
{
    const qint64 c = receive(payerA, u"8101"_s, 500);
    giveDetails();
    place(c, 5, bounced);
    // No account is passed, so the save has to find the payer by itself. With a fee of 500 the
    // payer is debited 500 and the bounced account credited 500, in that order.
    const qint64 op = operateDetail(36, {c}, 0);
    ASSERT_GT(op, 0) << lastFailure.toStdString();
    QStringList details;
    const QStringList rows = postedRows(op, &details);
    ASSERT_EQ(rows.size(), 2);
    // Only the start of the text is compared; what follows the first word is left open.
    EXPECT_TRUE(rows.at(0).startsWith(QString::number(payerA) + u"|500|0|برگشت "_s)) << rows.at(0).toStdString();
    EXPECT_TRUE(rows.at(1).startsWith(QString::number(bounced) + u"|0|500|برگشت "_s)) << rows.at(1).toStdString();
    EXPECT_EQ(details, (QStringList{u"%1+%2"_s.arg(payerA).arg(payerA + kDetail),
                                    u"%1+%2"_s.arg(bounced).arg(bounced + kDetail)}));
    EXPECT_EQ(cheque(c).status, 6);
    EXPECT_EQ(cheque(c).holder, payerA);
}

// A cheque document built again after its cheque moved on (to collection,
// endorsed, passed) still posts the cheque on the notes account of its side
// and type, never on the account that holds it by now.
TEST_P(ChequeDetailOperationTest, AChequeDocumentBuiltAgainPostsOnTheNotesAccountOfItsType)
{
    struct Case
    {
        const char *name;
        bool paid;
        int type;
        int status;
        qint64 holder;
    };
    const Case cases[] = {
        {"received, in collection", false, 1, 2, collection},
        {"received non-commercial, endorsed", false, 2, 3, third},
        {"paid, passed", true, 1, 4, bank},
        {"paid guarantee, passed", true, 3, 4, bank},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 line = c.paid ? pay(bank, third, u"8201"_s, 700, c.type) : receive(payerA, u"8201"_s, 700, c.type);
        const qint64 header =
            db().scalar(u"SELECT Id_Main FROM RowChekLv01 WHERE ID = :id"_s, {{u"id"_s, line}}).toLongLong();
        // receive() and pay() create no voucher, so one is inserted and tied to the cheque
        // document before the builder runs.
        const qint64 voucher =
            db().insert(u"INSERT INTO MainDoc (DocDate, YearsID) VALUES ('1403/05/01', :y)"_s, {{u"y"_s, kYears}},
                        u"id"_s);
        db().exec(u"UPDATE MainChek SET ID_Doc = :v, CommericalType = :t, Id_WorkUser = :u WHERE id = :h"_s,
                  {{u"v"_s, voucher}, {u"t"_s, c.type}, {u"u"_s, kUser}, {u"h"_s, header}});
        const qint64 notesAccount = c.paid ? paidNotes[c.type] : notes[c.type];
        // The first build runs with the cheque in status 1 on its notes account, which gives the
        // rows the second build must repeat.
        place(line, 1, notesAccount);
        buildVoucherInDatabase(header, 11, 10);
        // The fixture's version is named explicitly because the one in this class hides it and
        // expects an operation header, not a voucher.
        const QStringList first = ChequeFixture::postedRows(voucher);
        ASSERT_EQ(first.size(), 2);
        place(line, c.status, c.holder);
        buildVoucherInDatabase(header, 11, 10);
        const QStringList again = ChequeFixture::postedRows(voucher);
        EXPECT_EQ(again, first);
        // The notes account is on the debit row, first, for a received cheque and on the credit
        // row, second, for a paid one. value() gives an empty string if the row is absent, so the
        // check fails without an index error.
        const QString notesSide = again.value(c.paid ? 1 : 0);
        EXPECT_TRUE(notesSide.startsWith(u"%1/%2|"_s.arg(notesAccount).arg(notesAccount + kDetail)))
            << notesSide.toStdString();
    }
}

// The detail-account mode's own binding of a role goes before the plain one.
TEST_P(ChequeDetailOperationTest, TheDetailModeBindingOfARoleComesFirst)
{
    const qint64 detailBounced = account(1602, u"اسناد برگشتی شناور"_s);
    // The fixture has already bound role 5 to its own bounced account, so two accounts now compete
    // for the role.
    bindAccount(5, detailBounced, 12);
    // The header built by operateDetail still carries id + 5000, so finding 7777 in the posted row
    // shows that the detail account came from this binding.
    db().exec(u"UPDATE AccAuto SET IDTafsili = 7777 WHERE Id_Acc = :a"_s, {{u"a"_s, detailBounced}});
    const qint64 c = receive(payerA, u"8151"_s, 500);
    const qint64 op = operateDetail(35, {c}, detailBounced);
    ASSERT_GT(op, 0) << lastFailure.toStdString();
    QStringList details;
    postedRows(op, &details);
    EXPECT_EQ(details.value(0), u"%1+7777"_s.arg(detailBounced));
    EXPECT_EQ(cheque(c).holder, detailBounced);
}

// However long the list of cheques, it reaches the procedure whole.
TEST_P(ChequeDetailOperationTest, ThreeHundredChequesArriveWhole)
{
    QList<qint64> ids;
    for (int i = 0; i < 300; ++i)
        ids << pay(bank, third, QString::number(90000 + i), 10);
    // Guards the purpose of the test: an id and its comma take at least two characters, so 300
    // cheques give 600 or more.
    ASSERT_GT(idList(ids).size(), 500);
    const qint64 op = operateDetail(24, ids, bank);
    ASSERT_GT(op, 0) << lastFailure.toStdString();
    EXPECT_EQ(count(u"RowChekLv02"_s, u"Id_Main = %1"_s.arg(op)), 300);
    EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Status = 4"_s), 300);
    // Two rows for each of the 300 cheques. At a fee of 10 the debits and the credits both come to
    // 3000, so the difference checked next is 0.
    EXPECT_EQ(count(u"RowDoc"_s, u"Id_InpUnit = %1 AND InpUnit_Code = 24"_s.arg(op)), 600);
    EXPECT_EQ(db().scalar(u"SELECT SUM(RialBed) - SUM(RialBes) FROM RowDoc WHERE Id_InpUnit = :op"_s,
                          {{u"op"_s, op}}).toLongLong(), 0);
}

// A cheque that has left the status the operation takes it from (another
// workstation moved it) fails the whole operation, named by its number.
TEST_P(ChequeDetailOperationTest, AMovedChequeFailsTheOperationNamingIt)
{
    const qint64 a = pay(bank, third, u"8201"_s, 100);
    const qint64 b = pay(bank, third, u"8202"_s, 200);
    place(b, 4, bank);
    // Taken after the second cheque is placed, so that the comparison shows only what the refused
    // operation might have changed.
    const QStringList before = snapshot();
    EXPECT_EQ(operateDetail(24, {a, b}, bank), 0);
    EXPECT_TRUE(lastFailure.contains(u"8202"_s)) << lastFailure.toStdString();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(count(u"RowChekLv02"_s), 0);
    // The first cheque could have been passed on its own, yet it must stay in status 1, because
    // the operation is stored whole or not at all.
    EXPECT_EQ(cheque(a).status, 1);

    // Operation 30 takes no cheque that is already at the cash box.
    const qint64 c = receive(payerA, u"8203"_s, 300);
    EXPECT_EQ(operateDetail(30, {c}, notes[1]), 0);
    EXPECT_TRUE(lastFailure.contains(u"8203"_s)) << lastFailure.toStdString();
}

// Two workstations clear the same cheque at once: the second waits for the
// first's lock, finds the cheque cleared, and stores nothing.
TEST_P(ChequeDetailOperationTest, TwoWorkstationsClearingOneChequeOneWins)
{
    if (GetParam() != QLatin1String("postgres"))
        GTEST_SKIP() << "SQLite serialises writers by itself";
    const qint64 c = pay(bank, third, u"8301"_s, 100);
    const ConnectionSettings settings = db().settings();
    // One semaphore tells the test that the first save has reached the hook, the other holds that
    // save there until the test lets it go on.
    QSemaphore reached;
    QSemaphore release;
    qint64 first = 0;
    std::unique_ptr<QThread> firstThread(QThread::create([&]() {
        Workstation w(settings, app);
        w.ctx->stepHook = [&](int step) {
            if (step == 404) {   // the cheque moved, not committed yet
                reached.release();
                release.acquire();
            }
        };
        ChequeDetailOperationSave save(*w.ctx);
        if (save.save(detailHeader(24, bank), idList({c})))
            first = save.headerId();
    }));
    firstThread->start();
    // Starts as true so that a second thread that never got as far as saving cannot look like a
    // refusal.
    bool secondSaved = true;
    QString secondFailure;
    {
        // If the assertion below fails, the function returns while the first thread is still
        // blocked in its hook, and destroying a running QThread aborts the program. The guard
        // frees it and waits. On the normal path the extra release and wait do no harm.
        const auto finishFirst = qScopeGuard([&]() {
            release.release();
            firstThread->wait();
        });
        ASSERT_TRUE(reached.tryAcquire(1, 120000));
        std::unique_ptr<QThread> second(QThread::create([&]() {
            Workstation w(settings, app);
            ChequeDetailOperationSave save(*w.ctx);
            secondSaved = save.save(detailHeader(24, bank), idList({c}));
            secondFailure = save.failure();
        }));
        second->start();
        // If the second has not reached the lock by then, it finds the cheque already cleared
        // instead of waiting, and the expected outcome is the same.
        QThread::msleep(300);   // the second now waits on the cheque's lock
        release.release();
        second->wait();
        // Both threads must have ended before the plain variables they write are read below.
        firstThread->wait();
    }
    EXPECT_GT(first, 0);
    EXPECT_FALSE(secondSaved);
    EXPECT_TRUE(secondFailure.contains(u"8301"_s)) << secondFailure.toStdString();
    EXPECT_EQ(cheque(c).status, 4);
    // One operation header and one movement, so the refused save has left neither behind.
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 24"_s), 1);
    EXPECT_EQ(count(u"RowChekLv02"_s), 1);
}

// Value-parameterised tests run only once instantiated. The parameter names the database engine,
// which the two-workstation test reads to skip itself.
VARDA_ON_BOTH_ENGINES(ChequeDetailOperationTest);

} // namespace
