#include "hub/documents/DocumentEngineTest.h"
#include "hub/documents/InvoiceRows.h"

#include "hub/documents/DocumentDispatchers.h"
#include "hub/documents/DocumentVersions.h"
#include "hub/documents/FinalSave.h"
#include "platform/data/ProcedureContext.h"
#include "platform/data/CompanyConnection.h"
#include "treasury/Workstation.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>

namespace {

constexpr qint64 kCustomer = 3001;
constexpr qint64 kSales = 4001;
constexpr qint64 kPurchases = 4002;

class DocumentKindSaveTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int role : {6, 62, 63, 7, 72, 73})
            bindAccount(role, role == 6 || role == 62 || role == 63 ? kSales : kPurchases);
        recordStockCalls();
    }

    bool saveInvoice(int kind, FinalSaveRequest **out = nullptr)
    {
        invoice = std::make_unique<InvoiceRows>(db(), *ctx);
        invoice->addLine(11, 2, 150000);
        FinalSaveRequest &r = invoice->request(kind, kCustomer);
        if (out)
            *out = &r;
        return FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r);
    }

    std::unique_ptr<InvoiceRows> invoice;
};

TEST_P(DocumentKindSaveTest, SaleShowsTheNumbersTheDatabaseGave)
{
    FinalSaveRequest *r = nullptr;
    ASSERT_TRUE(saveInvoice(6, &r));
    EXPECT_EQ(r->shown.Edt_IDWokInput.value_or(QString()), QStringLiteral("1"));
    EXPECT_EQ(r->shown.Edt_PaperNum.value_or(QString()), QStringLiteral("1"));
    EXPECT_EQ(r->shown.Edt_IdMain.value_or(QString()), QString::number(r->IdMain_4Work));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Explanation FROM MainDoc")).toString(), QStringLiteral("فروش"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT RialBed FROM RowDoc WHERE Id_Acc = :a"), {{QStringLiteral("a"), kCustomer}})
                  .toLongLong(),
              300000);
    ASSERT_TRUE(saveInvoice(6, &r));
    EXPECT_EQ(r->shown.Edt_IDWokInput.value_or(QString()), QStringLiteral("2"));
}

// Kinds that post no voucher ignore the posting switches; pre-invoices and
// orders post into vouchers of status 21.
TEST_P(DocumentKindSaveTest, VoucherOfEachKind)
{
    struct Case
    {
        int kind;
        bool voucher;
        int status;
    };
    const Case cases[] = {{60, false, 0}, {61, false, 0}, {64, false, 0}, {65, false, 0}, {70, false, 0},
                          {71, false, 0}, {74, false, 0}, {75, false, 0}, {607706, false, 0}, {6, true, 11},
                          {7, true, 11}, {62, true, 21}, {63, true, 21}, {72, true, 21}, {73, true, 21}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        db().exec(QStringLiteral("DELETE FROM MainDoc"));
        FinalSaveRequest *r = nullptr;
        ASSERT_TRUE(saveInvoice(c.kind, &r));
        EXPECT_EQ(count(QStringLiteral("MainDoc")), c.voucher ? 1 : 0);
        EXPECT_EQ(r->IDMnDoc_UseInSave > 0, c.voucher);
        if (c.voucher) {
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT Ts4StatusDoc FROM MainDoc")).toInt(), c.status);
        }
    }
    // Sales recompute the stock without the average cost, purchases and the
    // store's consumption with it; the other kinds of the table leave it.
    ASSERT_EQ(standInCalls.size(), 3);
    EXPECT_TRUE(standInCalls.at(0).endsWith(QStringLiteral("|1")));   // 607706
    EXPECT_TRUE(standInCalls.at(1).endsWith(QStringLiteral("|0")));   // 6
    EXPECT_TRUE(standInCalls.at(2).endsWith(QStringLiteral("|1")));   // 7
}

TEST_P(DocumentKindSaveTest, FailedReadBackOfStep301StillSaves)
{
    failingStep = 301;
    FinalSaveRequest *r = nullptr;
    ASSERT_TRUE(saveInvoice(6, &r));
    EXPECT_FALSE(r->shown.Edt_IDWokInput.has_value());
    EXPECT_EQ(count(QStringLiteral("MainWorkOnStuff")), 1);
}

// A sale posts the value its goods left stock at, so its stock step 501
// comes before its voucher steps; a purchase keeps the steps in their
// order.
TEST_P(DocumentKindSaveTest, SaveWithoutManagingObjectsEndsAtStep501)
{
    const std::pair<int, const char *> cases[] = {{7, "SvFn: 501"}, {6, "SvFn: 404"}};
    for (const auto &[kind, last] : cases) {
        invoice = std::make_unique<InvoiceRows>(db(), *ctx);
        invoice->addLine(11, 1, 1000);
        FinalSaveRequest &r = invoice->request(kind, kCustomer);
        r.TS4_GoTo_ManageObject = false;
        bool afterSave = false;
        r.PRO_StatusObject_AfterSaveDoc = [&afterSave]() { afterSave = true; };
        trace.lines.clear();
        ASSERT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r)) << kind;
        EXPECT_FALSE(afterSave) << kind;
        // The voucher rows of a new invoice are written as the save commits,
        // so their builder's lines may follow; no step follows the last.
        const QStringList steps = trace.lines.filter(QRegularExpression(QStringLiteral("^SvFn: \\d+( |$)")));
        EXPECT_EQ(steps.last(), QString::fromLatin1(last)) << kind;
    }
}

// Two workstations saving sales at once each get their own number within the
// kind and within the year, and both documents land.
TEST_P(DocumentKindSaveTest, ConcurrentSavesGetDistinctNumbers)
{
    if (GetParam() != QLatin1String("postgres"))
        GTEST_SKIP() << "SQLite serialises writers by itself";
    constexpr int kPerWorkstation = 8;
    const ConnectionSettings settings = db().settings();
    auto workstation = [&settings, this](QStringList *failures) {
        Database own(settings);
        own.open();
        ProcedureRegistry registry;
        registerDatabaseProcedures(registry);
        CompanyConnection connection(registry, own);
        DocumentEngineContext c(own, connection, app);
        c.registry = &registry;
        for (int i = 0; i < kPerWorkstation; ++i) {
            InvoiceRows lines(own, c);
            lines.addLine(11, 1, 1000 + i);
            if (!FinalSave(c).PRO_SaveFinalLV_OtherSaveDoc(lines.request(6, kCustomer)))
                *failures << QStringLiteral("save %1 failed").arg(i);
        }
        own.close();
    };
    QStringList failuresA, failuresB;
    std::unique_ptr<QThread> a(QThread::create(workstation, &failuresA));
    std::unique_ptr<QThread> b(QThread::create(workstation, &failuresB));
    a->start();
    b->start();
    a->wait();
    b->wait();
    EXPECT_TRUE(failuresA.isEmpty()) << failuresA.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(failuresB.isEmpty()) << failuresB.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(count(QStringLiteral("MainWorkOnStuff")), 2 * kPerWorkstation);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(DISTINCT Id_WokInput) FROM MainWorkOnStuff")).toInt(),
              2 * kPerWorkstation);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT MAX(Id_WokInput) FROM MainWorkOnStuff")).toInt(), 2 * kPerWorkstation);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(DISTINCT ID4_UnYr) FROM MainDoc")).toInt(), 2 * kPerWorkstation);
    // Both workstations sold the one goods item: its stock counts every sale.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NowStoreUnit01 FROM DetailStuff4Variable WHERE Id_Stuff = 11 "
                                         "AND YearsID = 1"))
                  .toDouble(),
              -2 * kPerWorkstation);
}

// A save holds the numbers of its kind and of its voucher only while it
// commits: a second workstation saves the same kind while the first is still
// writing, and the numbers follow the order of the commits, without gaps.
TEST_P(DocumentKindSaveTest, ASaveInProgressDoesNotHoldTheNumbersBack)
{
    if (GetParam() != QLatin1String("postgres"))
        GTEST_SKIP() << "SQLite serialises writers by itself";
    const ConnectionSettings settings = db().settings();
    QSemaphore reached;
    QSemaphore release;
    bool firstSaved = false;
    std::unique_ptr<QThread> first(QThread::create([&]() {
        Database own(settings);
        own.open();
        ProcedureRegistry registry;
        registerDatabaseProcedures(registry);
        CompanyConnection connection(registry, own);
        DocumentEngineContext c(own, connection, app);
        c.registry = &registry;
        c.stepHook = [&](int step) {
            if (step == 501) {   // header, rows and voucher written, not committed
                reached.release();
                release.acquire();
            }
        };
        InvoiceRows lines(own, c);
        lines.addLine(12, 1, 1000);
        firstSaved = FinalSave(c).PRO_SaveFinalLV_OtherSaveDoc(lines.request(6, kCustomer));
        own.close();
    }));
    first->start();
    bool firstWriting = false;
    bool secondSaved = false;
    {
        const auto finishFirst = qScopeGuard([&]() {
            release.release();
            first->wait();
        });
        firstWriting = reached.tryAcquire(1, 120000);
        if (firstWriting) {
            // Waiting for the first save's locks would fail here rather than hang.
            db().execDdl(QStringLiteral("SET lock_timeout = '10s'"));
            secondSaved = saveInvoice(6);
        }
    }
    ASSERT_TRUE(firstWriting);
    EXPECT_TRUE(secondSaved) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(firstSaved);
    const auto numbers = [this](const QString &sql) {
        QList<int> out;
        const DataSet answer = db().query(sql);
        for (const QVariantList &row : answer.allRows())
            out << row.value(0).toInt();
        return out;
    };
    // The first save began first (lower id) and committed last.
    EXPECT_EQ(numbers(QStringLiteral("SELECT Id_WokInput FROM MainWorkOnStuff ORDER BY id")), QList<int>({2, 1}));
    EXPECT_EQ(numbers(QStringLiteral("SELECT ID4_UnYr FROM MainDoc ORDER BY id")), QList<int>({2, 1}));
    EXPECT_EQ(numbers(QStringLiteral("SELECT PaperNum FROM MainWorkOnStuff ORDER BY id")), QList<int>({2, 1}));
}

// Two workstations edit the same sale: A adds a row and saves; B, whose form
// loaded the sale before A saved, adds another and saves. B's save writes
// nothing, tells B so and shows the stored sale again; the sale and its
// voucher are A's. Loaded again, B's edit saves over A's.
TEST_P(DocumentKindSaveTest, AnEditSavedMeanwhileOnAnotherWorkstationRefusesThisOne)
{
    DocumentVersions versionsA;
    ctx->versions = &versionsA;
    FinalSaveRequest *a = nullptr;
    ASSERT_TRUE(saveInvoice(6, &a));
    const qint64 sale = a->IdMain_4Work;
    const qint64 voucher = a->IDMnDoc_UseInSave;

    Workstation b(db().settings(), app);
    DocumentVersions versionsB;
    b.ctx->versions = &versionsB;
    QStringList messagesB;
    b.ctx->prompts.message = [&messagesB](const QString &text, const QString &, const QString &, int) {
        messagesB << text;
        return int(mrOk);
    };
    int reloadsA = 0, reloadsB = 0;
    const QString table = DocumentVersions::headerTableOf(6);
    versionsA.noteEditing(*ctx, table, sale, [&reloadsA] { ++reloadsA; });
    versionsB.noteEditing(*b.ctx, table, sale, [&reloadsB] { ++reloadsB; });

    a->Ts_NewDoc = false;
    invoice->addLine(12, 1, 5000);
    ASSERT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(*a));

    const auto editOnB = [&]() {
        InvoiceRows lines(b.db, *b.ctx);
        lines.addLine(13, 1, 7000);
        FinalSaveRequest &r = lines.request(6, kCustomer);
        r.Ts_NewDoc = false;
        r.IdMain_4Work = sale;
        r.IDMnDoc_UseInSave = voucher;
        return FinalSave(*b.ctx).PRO_SaveFinalLV_OtherSaveDoc(r);
    };
    EXPECT_FALSE(editOnB());
    ASSERT_EQ(messagesB.size(), 1);
    EXPECT_EQ(messagesB.first(), DocumentVersions::changedText());
    EXPECT_EQ(reloadsB, 1);
    EXPECT_EQ(reloadsA, 0);
    EXPECT_EQ(count(QStringLiteral("RowWorkOnStuff"), QStringLiteral("Id_Stuff = 13")), 0);
    const auto customerPosted = [this]() {
        return db().scalar(QStringLiteral("SELECT SUM(RialBed) FROM RowDoc WHERE Id_Acc = :a"),
                           {{QStringLiteral("a"), kCustomer}})
            .toLongLong();
    };
    EXPECT_EQ(customerPosted(), 300000 + 5000);

    // The reload noted the stored sale: the edit made over it saves.
    EXPECT_TRUE(editOnB());
    EXPECT_EQ(count(QStringLiteral("RowWorkOnStuff"), QStringLiteral("Id_Stuff = 13")), 1);
    EXPECT_EQ(customerPosted(), 300000 + 5000 + 7000);
}

// B deletes the sale his form showed before A saved an edit of it: nothing
// is deleted, B is told why and shown the stored sale; shown again, it
// deletes. An edit noted with a form ends with the form: once the form is
// gone, its old view refuses nothing.
TEST_P(DocumentKindSaveTest, ADeleteOverADocumentSavedMeanwhileOnAnotherWorkstationIsRefused)
{
    DocumentVersions versionsA;
    ctx->versions = &versionsA;
    FinalSaveRequest *a = nullptr;
    ASSERT_TRUE(saveInvoice(6, &a));
    const qint64 sale = a->IdMain_4Work;

    Workstation b(db().settings(), app);
    DocumentVersions versionsB;
    b.ctx->rights = &rights;
    b.ctx->versions = &versionsB;
    QStringList messagesB;
    b.ctx->prompts.message = [&messagesB](const QString &text, const QString &, const QString &, int) {
        messagesB << text;
        return int(mrOk);
    };
    const QString table = DocumentVersions::headerTableOf(6);
    auto closedForm = std::make_unique<QObject>();
    versionsB.noteEditing(*b.ctx, table, sale, {}, closedForm.get());
    closedForm.reset();
    int reloadsB = 0;
    QObject form;
    a->Ts_NewDoc = false;
    invoice->addLine(12, 1, 5000);
    ASSERT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(*a));
    EXPECT_FALSE(versionsB.isEditing(*b.ctx, table, sale));

    versionsB.noteEditing(*b.ctx, table, sale, [&reloadsB] { ++reloadsB; }, &form);
    invoice->addLine(13, 1, 7000);
    ASSERT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(*a));

    const auto deleteOnB = [&]() {
        return DocumentDispatchers(*b.ctx, DocumentDispatchOpeners{})
            .PRO_Del_ComboAllDoc_WithCase(6, quint32(sale), false, 1, false, QStringLiteral("11,12,13"));
    };
    EXPECT_FALSE(deleteOnB());
    ASSERT_EQ(messagesB.size(), 1);
    EXPECT_EQ(messagesB.first(), DocumentVersions::changedBeforeDeleteText());
    EXPECT_EQ(reloadsB, 1);
    EXPECT_EQ(count(QStringLiteral("MainWorkOnStuff"), QStringLiteral("id = %1").arg(sale)), 1);
    EXPECT_EQ(count(QStringLiteral("RowWorkOnStuff"), QStringLiteral("Id_Stuff = 13")), 1);

    EXPECT_TRUE(deleteOnB());
    EXPECT_EQ(count(QStringLiteral("MainWorkOnStuff"), QStringLiteral("id = %1").arg(sale)), 0);
    EXPECT_EQ(count(QStringLiteral("RowWorkOnStuff"), QStringLiteral("1 = 1")), 0);
    EXPECT_FALSE(versionsB.isEditing(*b.ctx, table, sale));
}

// A save the server gives up to end a deadlock with another workstation's
// transaction runs once more by itself and saves; the user sees nothing of it.
TEST_P(DocumentKindSaveTest, ASaveThatLosesADeadlockRunsOnceMore)
{
    if (GetParam() != QLatin1String("postgres"))
        GTEST_SKIP() << "SQLite has one writer at a time and no deadlock";
    for (qint64 id : {9101, 9102})
        db().exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) VALUES (:i, :i, :i, 'x')"),
                  {{QStringLiteral("i"), id}});
    const auto lock = [](Database &on, qint64 id) {
        on.exec(QStringLiteral("UPDATE MainAcc SET nameacc = nameacc WHERE id = :i"), {{QStringLiteral("i"), id}});
    };
    // This workstation is the one the server ends; the other waits longer.
    db().execDdl(QStringLiteral("SET deadlock_timeout = '100ms'"));
    const ConnectionSettings settings = db().settings();
    QSemaphore otherHolds, thisHolds;
    std::unique_ptr<QThread> crosswise(QThread::create([&]() {
        Database other(settings);
        other.open();
        other.execDdl(QStringLiteral("SET deadlock_timeout = '20s'"));
        other.beginTransaction();
        lock(other, 9101);
        otherHolds.release();
        thisHolds.acquire();
        lock(other, 9102);
        other.commit();
        other.close();
    }));
    crosswise->start();
    int runs = 0;
    ctx->stepHook = [&](int step) {
        if (step != 200 || ++runs > 1)
            return;
        otherHolds.acquire();
        lock(db(), 9102);
        thisHolds.release();
        QThread::msleep(300);   // the other workstation waits for 9102 by now
        lock(db(), 9101);
    };
    const bool saved = saveInvoice(6);
    crosswise->wait();
    EXPECT_TRUE(saved) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(count(QStringLiteral("MainWorkOnStuff")), 1);
}

// A save that loses to another workstation's transaction on its second run
// too is refused in the program's words; the engine's go to the log only.
TEST_P(DocumentKindSaveTest, ASaveThatLosesTwiceIsRefusedInPersian)
{
    const QString engineText = QStringLiteral("ERROR:  deadlock detected\n(40P01)");
    int runs = 0;
    procedures->standInFor(QStringLiteral("AU_UpDateRemainStuff"),
                           env().registry().parameters(QStringLiteral("AU_UpDateRemainStuff")),
                           [&](ProcedureContext &) -> DataSet {
                               ++runs;
                               throw DbError(engineText, DbError::Kind::LostToAnother);
                           });
    EXPECT_FALSE(saveInvoice(6));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(count(QStringLiteral("MainWorkOnStuff")), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().endsWith(ProcedureRegistry::lostToAnotherText())) << messages.first().toStdString();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("log|"))) << errors.first().toStdString();
    EXPECT_TRUE(errors.first().contains(QStringLiteral("deadlock detected")));
}

VARDA_ON_BOTH_ENGINES(DocumentKindSaveTest);

} // namespace
