#include "treasury/ChequeFormFixture.h"

#include "treasury/cheques/TForm_WorkOutChekNew.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using namespace Qt::Literals::StringLiterals;

// The detail-account paid-cheque operation document over the fixture's
// company: the bank is the detail account 7001 under the banks' ledger
// account, on which the fixture's paid cheques are drawn.
class WorkOutChekNewFormTest : public ChequeFormFixture
{
protected:
    static constexpr qint64 kBankDetail = 7001;

    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        bindAccount(1150, bank, 12);
        paid = std::make_unique<TForm_WorkOutChekNew>(*hub, *records, nullptr);
        paid->setContextMaker([this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            return c;
        });
        paid->setPrompts(ctx->prompts);
        paid->setPrint([this](int id) { printed << id; });
        paid->show();
    }

    void TearDown() override
    {
        paid.reset();
        ChequeFormFixture::TearDown();
    }

    // A cheque drawn on the bank's detail account.
    qint64 cheque(const QString &number, qint64 fee, qint64 payee)
    {
        const qint64 id = pay(bank, payee, number, fee);
        db().exec(u"UPDATE MainChek SET IDTafsili = :t WHERE id = (SELECT Id_Main FROM RowChekLv01 WHERE ID = :id)"_s,
                  {{u"t"_s, kBankDetail}, {u"id"_s, id}});
        return id;
    }

    template <typename T>
    T *control(const char *name)
    {
        return paid->findChild<T *>(QString::fromLatin1(name));
    }

    // The line under the cursor is the blank one, the last of the grid.
    bool blankLineUnderCursor()
    {
        MemoryTable &t = paid->rows();
        return t.RecNo() == t.RecordCount() && t.value(u"ChekNumber"_s).toString().isEmpty();
    }

    std::unique_ptr<TForm_WorkOutChekNew> paid;
    QList<int> printed;
};

// The form starts on clearing with the banks' ledger account read; each
// operation opens the picker on the cheques of the ledger account and the
// chosen bank in its status.
TEST_P(WorkOutChekNewFormTest, OperationsAndPickerFilters)
{
    EXPECT_EQ(paid->operation(), 24);
    EXPECT_EQ(paid->banksLedger(), bank);
    EXPECT_EQ(control<QRadioButton>("Radio_Return"), nullptr);
    const struct
    {
        const char *radio;
        int operation;
        int status;
    } cases[] = {{"Radio_ReturnOut", 20, 4}, {"Radio_Cash", 24, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.radio);
        control<QRadioButton>(c.radio)->click();
        EXPECT_EQ(paid->operation(), c.operation);
        EXPECT_EQ(control<QLabel>("Label_CaptWorkerAcc")->text(), u"بانک چک"_s);
        paid->useBank(kBankDetail, u"1"_s, u"ملت"_s);
        const TForm_WorkOutChekNew::PickerFilter f = paid->detailPickerFilter();
        EXPECT_EQ(f.status, c.status);
        EXPECT_EQ(f.bank, bank);
        EXPECT_EQ(f.bankDetail, kBankDetail);
    }
    // Without a bank the picker is refused.
    control<QRadioButton>("Radio_Cash")->click();
    paid->pickCheques();
    EXPECT_TRUE(messages.join(u"\n"_s).contains(u"بانک پرداخت کننده  مورد نظر را انتخاب نمایید"_s));
}

// The picks of one document: a cheque enters once, a cheque without a payee
// never; after every pick the line under the cursor is a blank one.
TEST_P(WorkOutChekNewFormTest, PickCases)
{
    const qint64 a = cheque(u"8501"_s, 100, third);
    const qint64 b = cheque(u"8502"_s, 200, third);
    const qint64 c = cheque(u"8503"_s, 300, third);
    const qint64 none = cheque(u"8504"_s, 400, 0);
    paid->useBank(kBankDetail, u"1"_s, u"ملت"_s);
    const struct
    {
        const char *name;
        qint64 id;
        bool single;
        bool added;
        int lines;
    } cases[] = {
        {"single pick", a, true, true, 1},
        {"the same cheque again", a, true, false, 1},
        {"a multiple pick of a new cheque", b, false, true, 2},
        {"a multiple pick of a cheque in the grid", a, false, false, 2},
        {"a cheque without a payee", none, true, false, 2},
        {"a cheque without a payee, multiple", none, false, false, 2},
        {"another single pick", c, true, true, 3},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(paid->addPicked(k.id, k.single), k.added);
        EXPECT_EQ(paid->idList().count(u','), k.lines);
        EXPECT_TRUE(blankLineUnderCursor());
    }
    // Another operation or another bank starts the grid again; the same
    // bank keeps it.
    paid->useBank(kBankDetail, u"1"_s, u"ملت"_s);
    EXPECT_EQ(paid->idList().count(u','), 3);
    paid->useBank(kBankDetail + 1, u"2"_s, u"ملی"_s);
    EXPECT_TRUE(paid->idList().isEmpty());
    paid->useBank(kBankDetail, u"1"_s, u"ملت"_s);
    ASSERT_TRUE(paid->addPicked(a, true));
    control<QRadioButton>("Radio_ReturnOut")->click();
    EXPECT_TRUE(paid->idList().isEmpty());
}

// Three lines reach the procedure in grid order, each followed by a comma;
// the saved document clears the three cheques with the bank's detail
// account, prints and starts the next document.
TEST_P(WorkOutChekNewFormTest, SavesThroughTheOperationProcedure)
{
    const qint64 a = cheque(u"8601"_s, 100, third);
    const qint64 b = cheque(u"8602"_s, 200, third);
    const qint64 c = cheque(u"8603"_s, 300, third);
    paid->useBank(kBankDetail, u"1"_s, u"ملت"_s);
    for (qint64 id : {c, a, b})
        ASSERT_TRUE(paid->addPicked(id, true));
    QString sent;
    procedures->observe = [&sent](const QString &name, const ProcParams &params) {
        if (name == u"AA_CreateDocFromMainCheck_Lv02"_s)
            sent = params.value(u"@IDRowCheck_Lv01"_s).toString();
    };
    control<QLineEdit>("Ed_Explan")->setText(u"پاس"_s);
    paid->rows().setRecNo(1);   // a blank line at the end is no cheque
    ASSERT_TRUE(paid->save()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(sent, u"%1,%2,%3,"_s.arg(c).arg(a).arg(b));
    const qint64 saved = paid->lastSavedId();
    const DataSet head = db().query(u"SELECT ID_Input, Id_Acc, IDTafsili, AccDesc FROM MainChek WHERE id = :id"_s,
                                    {{u"id"_s, saved}});
    EXPECT_EQ(head.value(u"ID_Input"_s).toInt(), 24);
    EXPECT_EQ(head.value(u"Id_Acc"_s).toLongLong(), bank);
    EXPECT_EQ(head.value(u"IDTafsili"_s).toLongLong(), kBankDetail);
    for (qint64 id : {a, b, c}) {
        EXPECT_EQ(ChequeFixture::cheque(id).status, 4);
        EXPECT_EQ(ChequeFixture::cheque(id).holder, bank);
    }
    EXPECT_EQ(movements(saved).size(), 3);
    EXPECT_EQ(count(u"RowDoc"_s, u"Id_InpUnit = %1 AND InpUnit_Code = 24 AND Id_Acc = %2 AND IDTafsili = %3"_s
                                     .arg(saved).arg(bank).arg(kBankDetail)),
              3);
    EXPECT_EQ(printed, QList<int>{int(saved)});
    EXPECT_EQ(paid->operation(), 24);
    EXPECT_TRUE(paid->idList().isEmpty());
}

// A cheque cleared meanwhile by another workstation fails the save, named by
// its number; nothing is stored and the lines stay for another try.
TEST_P(WorkOutChekNewFormTest, AChequeMovedMeanwhileFailsTheSave)
{
    const qint64 a = cheque(u"8701"_s, 100, third);
    const qint64 b = cheque(u"8702"_s, 200, third);
    paid->useBank(kBankDetail, u"1"_s, u"ملت"_s);
    ASSERT_TRUE(paid->addPicked(a, true));
    ASSERT_TRUE(paid->addPicked(b, true));
    db().exec(u"UPDATE RowChekLv01 SET Id_Status = 4, Id_AccLast = :b WHERE ID = :id"_s, {{u"b"_s, bank}, {u"id"_s, b}});
    control<QLineEdit>("Ed_Explan")->setText(u"پاس"_s);
    EXPECT_FALSE(paid->save());
    EXPECT_TRUE(messages.join(u'\n').contains(u"8702"_s)) << messages.join(u'\n').toStdString();
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 24"_s), 0);
    EXPECT_EQ(count(u"RowChekLv02"_s), 0);
    EXPECT_EQ(ChequeFixture::cheque(a).status, 1);
    EXPECT_EQ(paid->idList(), u"%1,%2,"_s.arg(a).arg(b));
}

// Entering a range's date ticks its box; Enter walks the range to the paper
// number, Up walks back.
TEST_P(WorkOutChekNewFormTest, DateRangeKeys)
{
    QApplication::setActiveWindow(paid.get());
    auto *box = control<QCheckBox>("Check_OutDate");
    box->setChecked(false);
    const auto key = [](QWidget *w, Qt::Key k) { QTest::keyClick(w, k); };
    box->setFocus();
    key(box, Qt::Key_Return);
    EXPECT_EQ(paid->focusWidget(), control<QLineEdit>("Mask_OutDate01"));
    EXPECT_TRUE(box->isChecked());
    key(control<QLineEdit>("Mask_OutDate01"), Qt::Key_Return);
    EXPECT_EQ(paid->focusWidget(), control<QLineEdit>("Mask_OutDate02"));
    key(control<QLineEdit>("Mask_OutDate02"), Qt::Key_Up);
    EXPECT_EQ(paid->focusWidget(), control<QLineEdit>("Mask_OutDate01"));
    key(control<QLineEdit>("Mask_OutDate01"), Qt::Key_Return);
    key(control<QLineEdit>("Mask_OutDate02"), Qt::Key_Return);
    EXPECT_EQ(paid->focusWidget(), control<QLineEdit>("Ed_PaperNum"));
    // Digits in the paper number are no bank search.
    QTest::keyClicks(control<QLineEdit>("Ed_PaperNum"), u"12"_s);
    EXPECT_EQ(control<QLineEdit>("Ed_PaperNum")->text(), u"12"_s);
}

VARDA_ON_BOTH_ENGINES(WorkOutChekNewFormTest);

} // namespace
