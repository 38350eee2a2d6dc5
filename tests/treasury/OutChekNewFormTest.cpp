#include "treasury/ChequeFormFixture.h"
#include "treasury/Workstation.h"

#include "hub/pickers/HubPickers.h"
#include "platform/widgets/DBGridEh.h"
#include "treasury/cheques/CheckBookSheets.h"
#include "treasury/cheques/PaidEntryRows.h"
#include "treasury/cheques/PaidEntrySave.h"
#include "treasury/cheques/TForm_OutChekNew.h"

#include <QCheckBox>

#include <algorithm>
#include <optional>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QTest>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

namespace {

// The paid-cheque window of the detail-account mode over the fixture's
// company: the bank is a ledger account with a detail account holding a
// book of thirty leaves (3000 to 3029) and is the user's default bank;
// each type's notes-payable account is bound with a detail account of its
// own; receiver A takes detail accounts, the third party does not.
class OutChekNewFormTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().Employer2_Ts4UseTafsili = 11;
        app.Employer2_Ts4UseTafsili = 11;
        db().exec(u"UPDATE MainAcc SET Ts4Tafsili = 11 WHERE id IN (:a, :b)"_s, {{u"a"_s, payerA}, {u"b"_s, bank}});
        bankTafsili = tafsili(801, u"بانک ملت شعبه مرکزی"_s);
        receiverTafsili = tafsili(501, u"حسن"_s);
        bind(1150, bank, bankTafsili);
        for (const auto &[role, type] : {std::pair{2, 1}, std::pair{22202, 2}, std::pair{22203, 3}}) {
            notesTafsili[type] = tafsili(700 + type, u"اسناد پرداختنی"_s);
            bind(role, paidNotes[type], notesTafsili[type]);
        }
        CheckBookSheets sheets(db(), env().connection(), kUser, [](quint16) { return true; });
        ASSERT_FALSE(sheets.create({bank, bankTafsili}, {3000, 30}, u"1403/05/01"_s).has_value());
        settings.ShowDesc = 11;
        settings.ShowSpecialDoc = 11;
        settings.ChangeDate = 11;
        entry = makeEntry();
    }

    void TearDown() override
    {
        entry.reset();
        ChequeFormFixture::TearDown();
    }

    qint64 tafsili(qint64 code, const QString &name)
    {
        return db().insert(u"INSERT INTO MainTafsili (Id_Up, IdGroup, shakhes, CodeAcc, nameacc) "
                           u"VALUES (0, '', :c, :c, :n)"_s,
                           {{u"c"_s, code}, {u"n"_s, name}}, u"ID"_s);
    }

    void bind(int role, qint64 acc, qint64 detail)
    {
        db().exec(u"INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, IDTafsili, ID_Input) VALUES (:u, :r, :a, :t, 12)"_s,
                  {{u"u"_s, kUser}, {u"r"_s, role}, {u"a"_s, acc}, {u"t"_s, detail}});
    }

    std::unique_ptr<TForm_OutChekNew> makeEntry(qint64 openId = 0)
    {
        auto f = std::make_unique<TForm_OutChekNew>(*hub, *records);
        f->setContextMaker([this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            c->rights = ctx->rights;
            c->stepHook = ctx->stepHook;
            return c;
        });
        f->setPrompts(ctx->prompts);
        f->setSettingsReader([this](int, int) { return settings; });
        f->setDateCheck([](const QString &date, bool) { return date.size() == 10 && date != u"0000/00/00"_s; });
        if (openId > 0) {
            f->findChild<QLineEdit *>(u"Ed_IdMain"_s)->setText(QString::number(openId));
            f->findChild<QLineEdit *>(u"Ed_TsEdit"_s)->setText(u"1"_s);
        }
        f->show();
        return f;
    }

    template <typename T>
    T *on(const QString &name, QWidget *f = nullptr)
    {
        return (f ? f : entry.get())->findChild<T *>(name);
    }

    // Writes a cheque on the leaf of a grid row, as the pickers leave it.
    // takesDetail: the receiver's account takes a detail account (by
    // default when one is given).
    static void write(MemoryTable &rows, int recNo, qint64 receiver, qint64 detail, qint64 fee,
                      const QString &due = u"1403/08/01"_s, std::optional<bool> takesDetail = {})
    {
        rows.setRecNo(recNo);
        PaidEntryRows(rows).useReceiver(
            {receiver, receiver, u"گیرنده"_s, 12, 12, takesDetail.value_or(detail > 0) ? 11 : 12});
        if (detail > 0)
            PaidEntryRows(rows).useReceiverTafsili({detail, detail, u"حسن"_s});
        rows.Edit();
        rows.setValue(u"WorkDate"_s, due);
        rows.setValue(u"Fee"_s, fee);
        rows.Post();
    }

    void writeThree(TForm_OutChekNew &f)
    {
        write(f.rows(), 2, third, 0, 700);
        write(f.rows(), 5, payerA, receiverTafsili, 500);
        write(f.rows(), 9, third, 0, 300);
    }

    QStringList linkedSerials(qint64 header)
    {
        const DataSet r = db().query(u"SELECT SerialCheck FROM CheckBook WHERE IdMain4MainCheck = :h "
                                      "ORDER BY SerialCheck"_s,
                                     {{u"h"_s, header}});
        QStringList out;
        for (const QVariantList &row : r.allRows())
            out << row.at(0).toString();
        return out;
    }

    qint64 voucherOf(qint64 header)
    {
        return db().scalar(u"SELECT ID_Doc FROM MainChek WHERE id = :h"_s, {{u"h"_s, header}}).toLongLong();
    }

    TSettingWorkDoc settings;
    qint64 bankTafsili = 0;
    qint64 receiverTafsili = 0;
    qint64 notesTafsili[4] = {0, 0, 0, 0};
    std::unique_ptr<TForm_OutChekNew> entry;
};

// New presets the default bank with its detail account and offers its
// thirty leaves in serial order, each due "0000/00/00", without amount, not
// passed. Three written and saved become three cheques on exactly those
// leaves; the other leaves stay free and leave the grid.
TEST_P(OutChekNewFormTest, NewOffersTheDefaultBanksLeavesAndSavesTheThreeWritten)
{
    on<QPushButton>(u"Bit_New"_s)->click();
    EXPECT_EQ(on<QLineEdit>(u"Ed_IDAcc4_GroupTafsili"_s)->text(), QString::number(bank));
    EXPECT_EQ(on<QLineEdit>(u"Ed_IdAcc4_Tafsili"_s)->text(), QString::number(bankTafsili));
    MemoryTable &rows = entry->rows();
    ASSERT_EQ(rows.RecordCount(), 30);
    for (int pos = 1; pos <= 30; ++pos) {
        rows.setRecNo(pos);
        EXPECT_EQ(rows.value(u"ChekNumber"_s).toString(), QString::number(2999 + pos));
        EXPECT_EQ(rows.value(u"WorkDate"_s).toString(), u"0000/00/00"_s);
        EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"Fee"_s)), 0);
        EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"Id_Status"_s)), 1);
    }
    writeThree(*entry);
    ASSERT_TRUE(entry->save()) << messages.join(u'\n').toStdString();
    const qint64 header = entry->headerId();
    EXPECT_EQ(count(u"MainChek"_s, u"id = %1 AND ID_Input = 2 AND Id_Acc = %2 AND IDTafsili = %3"_s.arg(header)
                                       .arg(bank)
                                       .arg(bankTafsili)),
              1);
    EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1 AND Id_Status = 1 AND Id_AccLast = %2 AND "
                                      "ID_AccLastTafsili = %3"_s.arg(header).arg(paidNotes[1]).arg(notesTafsili[1])),
              3);
    EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1 AND Id_Acc = %2 AND IDTafsili = %3"_s.arg(header)
                                          .arg(payerA)
                                          .arg(receiverTafsili)),
              1);
    EXPECT_EQ(linkedSerials(header), (QStringList{u"3001"_s, u"3004"_s, u"3008"_s}));
    EXPECT_EQ(count(u"CheckBook"_s, u"IdMain4MainCheck = 0"_s), 27);
    EXPECT_EQ(rows.RecordCount(), 3);
}

// The type's notes-payable account with its detail account holds the
// cheques, and the database builds the voucher the options ask for: the
// receiver with its detail account against the notes side, the notes side
// only, or none.
TEST_P(OutChekNewFormTest, TheVoucherPerTypeAndOptionWithDetailAccounts)
{
    struct Case
    {
        const char *type;
        int commercial;
        const char *option;   // the box ticked, none for the full voucher
        int voucherRows;
    };
    const Case cases[] = {{"RzRadio_Commerical", 1, "", 6},
                          {"RzRadio_Guarantee", 3, "RzCheck_1RowDoc", 3},
                          {"RzRadio_NonCommerical", 2, "RzCheck_NoAccDoc", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        on<QPushButton>(u"Bit_New"_s)->click();
        on<QRadioButton>(QString::fromLatin1(c.type))->click();
        EXPECT_EQ(on<QLineEdit>(u"Ed_IDAcc4_AutoGroupTafsili"_s)->text(), QString::number(paidNotes[c.commercial]));
        EXPECT_EQ(on<QLineEdit>(u"Ed_IDAcc4_AutoTafsili"_s)->text(), QString::number(notesTafsili[c.commercial]));
        if (*c.option) {
            on<QGroupBox>(u"RzGroup_CustomDoc"_s)->setChecked(true);
            on<QCheckBox>(QString::fromLatin1(c.option))->click();
        }
        writeThree(*entry);
        ASSERT_TRUE(entry->save()) << messages.join(u'\n').toStdString();
        const qint64 header = entry->headerId();
        EXPECT_EQ(count(u"MainChek"_s, u"id = %1 AND CommericalType = %2"_s.arg(header).arg(c.commercial)), 1);
        EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1 AND Id_AccLast = %2 AND ID_AccLastTafsili = %3"_s.arg(header)
                                              .arg(paidNotes[c.commercial])
                                              .arg(notesTafsili[c.commercial])),
                  3);
        const QStringList rows = postedRows(voucherOf(header));
        ASSERT_EQ(rows.size(), c.voucherRows) << rows.join(u'\n').toStdString();
        for (const QString &row : rows) {
            const bool notesSide = row.startsWith(QString::number(paidNotes[c.commercial]) + u"/"_s);
            const QString expected = notesSide ? u"%1/%2|"_s.arg(paidNotes[c.commercial]).arg(notesTafsili[c.commercial])
                                     : row.startsWith(QString::number(payerA) + u"/"_s)
                                         ? u"%1/%2|"_s.arg(payerA).arg(receiverTafsili)
                                         : u"%1/0|"_s.arg(third);
            EXPECT_TRUE(row.startsWith(expected)) << row.toStdString();
        }
        if (c.voucherRows == 3) {
            EXPECT_TRUE(std::all_of(rows.begin(), rows.end(), [&](const QString &row) {
                return row.startsWith(QString::number(paidNotes[c.commercial]) + u"/"_s);
            }));
        }
    }
}

// The save refuses, and stores nothing: a written leaf whose due date was
// left at "0000/00/00", a receiver that takes a detail account without
// one, a type whose notes-payable account is not bound.
TEST_P(OutChekNewFormTest, RefusedSavesStoreNothing)
{
    struct Case
    {
        const char *what;
        std::function<void()> arrange;
        QString message;   // empty: the date test's own
    };
    const Case cases[] = {
        {"due date", [this] { write(entry->rows(), 1, third, 0, 900, u"0000/00/00"_s); }, QString()},
        {"receiver's detail account",
         [this] {
             write(entry->rows(), 1, payerA, 0, 900, u"1403/08/01"_s, true);
         },
         u"حساب تفصیل را مشخص نمایید"_s},
        {"non-commercial notes account",
         [this] {
             db().exec(u"DELETE FROM AccAuto WHERE Id_Unit = 22202"_s);
             on<QRadioButton>(u"RzRadio_NonCommerical"_s)->click();
             write(entry->rows(), 1, third, 0, 900);
         },
         u"حساب اسناد پرداختنی غیر تجاری در نرم افزار مشخص نشده است"_s},
    };
    const QStringList before = snapshot();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        on<QPushButton>(u"Bit_New"_s)->click();
        ASSERT_EQ(entry->rows().RecordCount(), 30);
        c.arrange();
        messages.clear();
        EXPECT_FALSE(entry->save());
        if (!c.message.isEmpty()) {
            ASSERT_FALSE(messages.isEmpty());
            EXPECT_TRUE(messages.last().endsWith(c.message)) << messages.last().toStdString();
        }
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(count(u"CheckBook"_s, u"IdMain4MainCheck > 0"_s), 0);
        EXPECT_TRUE(entry->isNew());
        on<QPushButton>(u"Bit_Cancel"_s)->click();
    }
}

// A cleared cheque (status 4) freezes its row, the date and the type; a
// save again leaves that cheque as its operation left it and updates the
// other.
TEST_P(OutChekNewFormTest, AClearedChequeIsFrozenAndUntouchedByTheSave)
{
    on<QPushButton>(u"Bit_New"_s)->click();
    write(entry->rows(), 1, third, 0, 700);
    write(entry->rows(), 2, third, 0, 800);
    ASSERT_TRUE(entry->save()) << messages.join(u'\n').toStdString();
    const qint64 header = entry->headerId();
    const qint64 cleared = db().scalar(u"SELECT MIN(ID) FROM RowChekLv01 WHERE Id_Main = :h"_s, {{u"h"_s, header}})
                               .toLongLong();
    db().exec(u"UPDATE RowChekLv01 SET Id_Status = 4, Id_AccLast = :b, ID_AccLastTafsili = :t, "
              "DateLastWork = '1403/09/01' WHERE ID = :r"_s,
              {{u"b"_s, bank}, {u"t"_s, bankTafsili}, {u"r"_s, cleared}});
    db().exec(u"DELETE FROM AccAuto WHERE Id_Unit = 2"_s);
    bind(2, payerB, 0);

    auto edited = makeEntry(header);
    MemoryTable &rows = edited->rows();
    ASSERT_EQ(rows.RecordCount(), 2);
    EXPECT_FALSE(on<QGroupBox>(u"RzGroup_AccCheckType"_s, edited.get())->isEnabled());
    EXPECT_TRUE(on<QLineEdit>(u"MaskDate"_s, edited.get())->isReadOnly());
    auto *grid = on<DBGridEh>(u"DBGrid_Work"_s, edited.get());
    rows.First();
    grid->setFocus();
    grid->setCurrentField(u"Fee"_s);
    QTest::keyClick(grid, Qt::Key_Plus);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"Fee"_s)), 700);
    // F8 takes no cheque from a stored document.
    QTest::keyClick(grid, Qt::Key_F8);
    EXPECT_EQ(rows.RecordCount(), 2);

    ASSERT_TRUE(edited->save()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(count(u"RowChekLv01"_s, u"ID = %1 AND Id_Status = 4 AND Id_AccLast = %2 AND ID_AccLastTafsili = %3 "
                                      "AND DateLastWork = '1403/09/01'"_s.arg(cleared).arg(bank).arg(bankTafsili)),
              1);
    EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1 AND ID <> %2 AND Id_AccLast = %3"_s.arg(header)
                                          .arg(cleared)
                                          .arg(payerB)),
              1);
}

// The receiver is a ledger account and, when it takes one, a detail account
// of its own: typing in the account column opens the account picker with
// the key and moves on to the detail account or to the amount; the detail
// picker shows the account's detail accounts; another account drops the
// detail account.
TEST_P(OutChekNewFormTest, TheGridPicksTheReceiverAndItsDetailAccount)
{
    qint64 next = payerA;
    QStringList keys;
    hub->setPickers(
        [&](const AccountHub::PickRequest &r) {
            keys << r.keyText;
            hub->record().loadAccount(quint32(next));
            flag = true;
        },
        {}, [] {});
    HubPickers pickers(env(), textRights, *hub, *records);
    QStringList groups;
    pickers.TForm_1GridTafsili.showModal = [&](const TafsiliPickerShow &r) {
        groups << r.IdGroup_4View;
        records->detailAccounts.PRO_Get_1Tafsili_Of_MainTafsili(int(receiverTafsili));
        flag = true;
    };
    entry->setPickers(&pickers);
    on<QPushButton>(u"Bit_New"_s)->click();
    MemoryTable &rows = entry->rows();
    auto *grid = on<DBGridEh>(u"DBGrid_Work"_s);
    grid->setFocus();
    rows.First();
    grid->setCurrentField(u"nameacc"_s);
    QTest::keyClick(grid, Qt::Key_R);
    EXPECT_EQ(keys, QStringList{u"r"_s});
    EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"Id_Acc"_s)), payerA);
    EXPECT_EQ(rows.value(u"nameacc"_s).toString(), u"علی"_s);
    EXPECT_EQ(grid->currentFieldName(), u"NameTafsili"_s);
    QTest::keyClick(grid, Qt::Key_Backspace);
    EXPECT_EQ(groups, QStringList{u",%1,"_s.arg(payerA)});
    EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"IDTafsili"_s)), receiverTafsili);
    EXPECT_EQ(rows.value(u"NameTafsili"_s).toString(), u"حسن"_s);
    EXPECT_EQ(grid->currentFieldName(), u"Fee"_s);

    // An account without detail accounts: the detail account goes, the
    // amount is next, and the detail picker does not open.
    next = third;
    grid->setCurrentField(u"nameacc"_s);
    QTest::keyClick(grid, Qt::Key_Backspace);
    EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"Id_Acc"_s)), third);
    EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"IDTafsili"_s)), 0);
    EXPECT_EQ(grid->currentFieldName(), u"Fee"_s);
    grid->setCurrentField(u"NameTafsili"_s);
    QTest::keyClick(grid, Qt::Key_Backspace);
    EXPECT_EQ(groups.size(), 1);
    EXPECT_EQ(grid->currentFieldName(), u"Fee"_s);
    entry.reset();
}

// F8 drops a leaf from a new document; it stays usable.
TEST_P(OutChekNewFormTest, F8DropsALeafFromANewDocument)
{
    on<QPushButton>(u"Bit_New"_s)->click();
    auto *grid = on<DBGridEh>(u"DBGrid_Work"_s);
    grid->setFocus();
    entry->rows().setRecNo(2);
    QTest::keyClick(grid, Qt::Key_F8);
    ASSERT_EQ(entry->rows().RecordCount(), 29);
    entry->rows().setRecNo(2);
    EXPECT_EQ(entry->rows().value(u"ChekNumber"_s).toString(), u"3002"_s);
}

// A failure at the voucher builder or at the leaves' link fails the whole
// save: no header, cheque, voucher row or link remains, and the form keeps
// what was typed.
TEST_P(OutChekNewFormTest, AFailingVoucherBuilderOrLinkStoresNothing)
{
    for (const char *procedure : {"AA_CreateDocFromMainCheck", "AU_UpDateCheckBook"}) {
        SCOPED_TRACE(procedure);
        on<QPushButton>(u"Bit_New"_s)->click();
        writeThree(*entry);
        const QStringList before = snapshot();
        procedures->breaking = QString::fromLatin1(procedure);
        procedures->halfWrite = u"UPDATE CheckBook SET IdMain4MainCheck = 999"_s;
        EXPECT_FALSE(entry->save());
        procedures->breaking.clear();
        procedures->halfWrite.clear();
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(count(u"CheckBook"_s, u"IdMain4MainCheck > 0"_s), 0);
        EXPECT_EQ(entry->rows().RecordCount(), 30);
        EXPECT_TRUE(entry->isNew());
        on<QPushButton>(u"Bit_Cancel"_s)->click();
    }
}

// Two windows offer the same leaves; the second to save finds a leaf the
// first took and fails, naming the cheque.
TEST_P(OutChekNewFormTest, ALeafTheOtherWindowTookFailsTheSaveNamingTheCheque)
{
    on<QPushButton>(u"Bit_New"_s)->click();
    auto other = makeEntry();
    on<QPushButton>(u"Bit_New"_s, other.get())->click();
    ASSERT_EQ(other->rows().RecordCount(), 30);
    write(other->rows(), 4, third, 0, 100);
    ASSERT_TRUE(other->save()) << messages.join(u'\n').toStdString();

    writeThree(*entry);
    write(entry->rows(), 4, payerA, receiverTafsili, 400);
    const QStringList before = snapshot();
    errors.clear();
    EXPECT_FALSE(entry->save());
    EXPECT_EQ(snapshot(), before);
    // The error reporter's box names the cheque.
    EXPECT_TRUE(errors.join(u'\n').contains(u"box|"_s)) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(errors.join(u'\n').contains(u"برگه چک شماره 3003"_s)) << errors.join(u'\n').toStdString();
    EXPECT_EQ(linkedSerials(other->headerId()), QStringList{u"3003"_s});
}

// Two workstations save a cheque on the same leaf at once: the second
// waits for the first and fails when it commits; one cheque is stored.
TEST_P(OutChekNewFormTest, TwoWorkstationsOnOneLeafOneWins)
{
    if (GetParam() != QLatin1String("postgres"))
        GTEST_SKIP() << "SQLite serialises writers by itself";
    const ConnectionSettings connection = db().settings();
    const auto saveOn = [&](Workstation &w) {
        MemoryTable rows;
        rows.load(w.connection->call(u"AC_ConfigChekLv01"_s, {{u"@IdMain"_s, 0},
                                                             {u"@InpUnitCode"_s, 0},
                                                             {u"@IdInpUnit"_s, 0},
                                                             {u"@IDRow_4Sel"_s, QString()},
                                                             {u"@YearsID_In"_s, kYears}}));
        const DataSet leaves = w.connection->call(u"ACAv_CheckBook"_s, {{u"@IdAcc_In"_s, bank},
                                                                       {u"@IDTafsili_In"_s, bankTafsili},
                                                                       {u"@IdSource_In"_s, 0},
                                                                       {u"@IdStatus_In"_s, 5},
                                                                       {u"@IdWork"_s, 1470}});
        PaidEntryRows(rows).fillFromSheets(leaves, paidNotes[1], 1);
        write(rows, 1, third, 0, 100);
        PaidEntryHeader h;
        h.date = u"1403/05/10"_s;
        h.bank = bank;
        h.bankTafsili = bankTafsili;
        PaidEntrySave save(*w.ctx, rolesOf(*w.ctx));
        save.postInDatabase([](int) { return qint64(0); });
        return save.save(h, rows) == PaidEntrySave::Outcome::Saved;
    };
    QSemaphore reached;
    QSemaphore release;
    bool firstSaved = false;
    bool secondSaved = true;
    std::unique_ptr<QThread> first(QThread::create([&]() {
        Workstation w(connection, app);
        w.ctx->stepHook = [&](int step) {
            if (step == 404) {   // the leaf linked, not committed yet
                reached.release();
                release.acquire();
            }
        };
        firstSaved = saveOn(w);
    }));
    first->start();
    ASSERT_TRUE(reached.tryAcquire(1, 20000));
    std::unique_ptr<QThread> second(QThread::create([&]() {
        Workstation w(connection, app);
        secondSaved = saveOn(w);
    }));
    second->start();
    QThread::msleep(500);
    release.release();
    ASSERT_TRUE(first->wait(20000));
    ASSERT_TRUE(second->wait(20000));
    EXPECT_TRUE(firstSaved);
    EXPECT_FALSE(secondSaved);
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 2"_s), 1);
    EXPECT_EQ(count(u"CheckBook"_s, u"IdMain4MainCheck > 0"_s), 1);
}

VARDA_ON_BOTH_ENGINES(OutChekNewFormTest);

} // namespace
