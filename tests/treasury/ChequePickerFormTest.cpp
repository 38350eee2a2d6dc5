/*
 * Drives the received-cheque picker the way the hub does, without a dialog blocking the test. The
 * fixture makes three cheques, open() asks the hub's procedure for them, and the replaced
 * showModal hook prepares the form and returns, so a test can then tick, type and click. The
 * choice is read back from the hub's side: flag and the record for one cheque, the ids and names
 * buffers for a group. The last test checks the switch number alone, with no database.
 */
#include "treasury/ChequeFormFixture.h"

#include "hub/pickers/HubPickers.h"
#include "platform/files/PickerSearchFile.h"
#include "platform/files/PickerSearchSettings.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridColumn.h"
#include "treasury/cheques/ChequeForms.h"
#include "treasury/cheques/TForm_1GridChek_Lv01.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Switches = ChequePickerSearch::Switches;

// The received cheques of two payers listed as the operations form lists
// them, shown in a picker prepared the way the hub shows it.
class ChequePickerFormTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so without this check
        // the pickers would be built over a hub that may not exist.
        if (IsSkipped() || HasFatalFailure())
            return;
        pickers = std::make_unique<HubPickers>(env(), textRights, *hub, *records);
        picker = std::make_unique<TForm_1GridChek_Lv01>(*hub, pickers->cheques);
        // Stands in for the modal loop: prepare() fills the form and control goes straight back to
        // the hub's procedure. Whatever whileShown does happens before that procedure returns, as
        // a user's clicks would.
        pickers->cheques.TForm_1GridChek_Lv01.showModal = [this](const ChequePickerShow &r) {
            picker->prepare(r);
            if (whileShown)
                whileShown();
        };
        // The values overlap: 120 is a cheque number, part of the number 9120 and the exact amount
        // of cheque 777, so one search text can tell a match in one column from a match in
        // another.
        c120 = receive(payerA, QStringLiteral("120"), 5000);
        c777 = receive(payerA, QStringLiteral("777"), 120);
        c9120 = receive(payerB, QStringLiteral("9120"), 300);
        db().exec(QStringLiteral("UPDATE RowChekLv01 SET DateLastWork = '1403/07/09' WHERE ID = :id"),
                  {{QStringLiteral("id"), c777}});
    }

    void TearDown() override
    {
        // The picker was made over pickers->cheques, so it goes first, and both go before the base
        // takes down the hub and records they were given.
        picker.reset();
        pickers.reset();
        ChequeFormFixture::TearDown();
    }

    void open()
    {
        pickers->cheques.PRO_Views_ChekLv01(0, 0, ChequeCodes::kReceivedKind, 1, 0, 0, 0, QString(), QString(),
                                            QString(), QString(), 0, QString(), QString(), 0, 0, 0);
    }

    template <typename T>
    T *on(const char *name)
    {
        return picker->findChild<T *>(QString::fromLatin1(name));
    }

    // The boxes follow the order of the Switches initialisers used below: number, bank, due date,
    // amount, last operation, payer. An empty initialiser unticks all six.
    void tick(const Switches &s)
    {
        on<QCheckBox>("Check_ChekNum")->setChecked(s.number);
        on<QCheckBox>("Check_Acc01")->setChecked(s.acc01);
        on<QCheckBox>("Check_WorkDate")->setChecked(s.workDate);
        on<QCheckBox>("Check_Fee")->setChecked(s.fee);
        on<QCheckBox>("Check_DateLastWork")->setChecked(s.dateLastWork);
        on<QCheckBox>("Check_Acc02")->setChecked(s.acc02);
    }

    // Sorts as text, so expected lists must be in string order, and leaves the table's cursor past
    // the last row.
    QStringList listedNumbers()
    {
        QStringList out;
        MemoryTable &rows = picker->rows();
        for (rows.First(); !rows.Eof(); rows.Next())
            out << rows.value(QStringLiteral("ChekNumber")).toString();
        out.sort();
        return out;
    }

    std::unique_ptr<HubPickers> pickers;
    std::unique_ptr<TForm_1GridChek_Lv01> picker;
    std::function<void()> whileShown;
    qint64 c120 = 0, c777 = 0, c9120 = 0;
};

TEST_P(ChequePickerFormTest, SearchLooksInTheTickedColumnsOnly)
{
    open();
    ASSERT_EQ(picker->rows().RecordCount(), 3);
    struct Case
    {
        const char *what;
        Switches switches;
        QString text;
        QStringList numbers;
    };
    const QStringList all{QStringLiteral("120"), QStringLiteral("777"), QStringLiteral("9120")};
    // With only the amount ticked, 30 finds nothing because 300 must match whole, while -5 yields
    // no condition at all and the full list stays. The number column differs: there 912 finds 9120
    // by containment.
    const Case cases[] = {
        {"number or exact amount", {true, false, false, true, false, false}, QStringLiteral("120"),
         {QStringLiteral("120"), QStringLiteral("777"), QStringLiteral("9120")}},
        {"number alone", {true, false, false, false, false, false}, QStringLiteral("912"), {QStringLiteral("9120")}},
        {"amount is exact, not contained", {false, false, false, true, false, false}, QStringLiteral("30"), {}},
        {"amount", {false, false, false, true, false, false}, QStringLiteral("300"), {QStringLiteral("9120")}},
        {"negative amount builds no condition", {false, false, false, true, false, false}, QStringLiteral("-5"), all},
        {"an apostrophe is plain text", {true, true, true, true, true, true}, QStringLiteral("12'0"), {}},
        {"payer name", {false, false, false, false, false, true}, QStringLiteral("رضا"), {QStringLiteral("9120")}},
        {"bank name", {false, true, false, false, false, false}, QStringLiteral("مل"), all},
        {"date of the last operation", {false, false, false, false, true, false}, QStringLiteral("/07/"),
         {QStringLiteral("777")}},
        {"no box ticked", {false, false, false, false, false, false}, QStringLiteral("120"), all},
        {"empty text", {true, false, false, false, false, false}, QString(), all},
    };
    // The picker isn't reopened between cases, so each search must start from the full list: the
    // third case leaves no rows and the fourth still finds 9120.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        tick(c.switches);
        on<QLineEdit>("Ed_Search")->setText(c.text);
        picker->search();
        EXPECT_EQ(listedNumbers(), c.numbers);
    }
}

TEST_P(ChequePickerFormTest, SwitchesComeBackAsTheyWereLeft)
{
    const QString file = PickerSearchFile::filePath(env().details().AppOptionFolder, env().details().DataBaseName);
    const Switches cases[] = {
        {false, true, true, false, true, true},
        {false, false, false, false, false, true},
        {true, false, true, true, false, false},
    };
    for (const Switches &s : cases) {
        SCOPED_TRACE(ChequePickerSearch::digits(s).toStdString());
        open();
        tick(s);
        // Rejecting the form writes its switches. The setting is one number, so leading zeros are
        // lost and 000001 is kept as 1.
        picker->reject();
        PickerSearchSettings read;
        PickerSearchFile::read(file, read);
        EXPECT_EQ(read.ID4SearchItem_GridChek_Lv, ChequePickerSearch::digits(s).toInt());
        // Clears the boxes without closing the form, so the file still holds s and the second
        // open() has to bring it back from there.
        tick({});
        open();
        EXPECT_EQ(picker->switches(), s);
    }
}

// The list holds the picker's columns only: every field the grid shows, for
// either kind, is among them.
TEST_P(ChequePickerFormTest, TheListHoldsEveryFieldTheGridShows)
{
    open();
    for (int kind : {ChequeCodes::kReceivedKind, ChequeCodes::kPaidKind}) {
        SCOPED_TRACE(kind);
        // prepare() sets the grid up for the kind over the list already fetched, so the paid
        // layout is checked without any paid cheque.
        picker->prepare({0, 0, kind});
        for (const GridColumn &column : on<DBGridEh>("DBGridEh_View")->gridColumns())
            if (!column.FieldName.isEmpty())
                EXPECT_GE(picker->rows().fieldIndex(column.FieldName), 0) << column.FieldName.toStdString();
    }
}

TEST_P(ChequePickerFormTest, EnterInTheSearchChoosesTheCurrentCheque)
{
    open();
    // Enter takes the row under the cursor, so the cursor must first stand on 777.
    ASSERT_TRUE(picker->rows().Locate(QStringLiteral("ID"), c777));
    QTest::keyClick(on<QLineEdit>("Ed_Search"), Qt::Key_Return);
    EXPECT_TRUE(flag);
    EXPECT_EQ(records->documents.MainAndRow_ChekLv01.ID_Row, c777);
}

TEST_P(ChequePickerFormTest, GroupChoiceHandsOverTheTickedChequesInGridOrder)
{
    open();
    DataGridModel *model = on<DBGridEh>("DBGridEh_View")->dataModel();
    for (int row = 0; row < 3; ++row)
        model->setTicked(row, true);
    QStringList expectedNames;
    QList<qint64> expectedIds;
    MemoryTable &rows = picker->rows();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        expectedIds << rows.value(QStringLiteral("ID")).toLongLong();
        expectedNames << rows.value(QStringLiteral("ChekNumber")).toString();
    }
    on<QPushButton>("Bit_GroupSelect")->click();
    // flag reports a single choice. A group leaves it false and shows in the filled buffer, whose
    // slots start at 1 and are followed by a zero.
    EXPECT_FALSE(flag);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ids[i + 1], expectedIds[i]);
        EXPECT_EQ(names[i + 1], expectedNames[i]);
    }
    EXPECT_EQ(ids[4], 0);
}

TEST_P(ChequePickerFormTest, MoreTicksThanTheBufferHoldsHandOverNothing)
{
    struct Case
    {
        int ticked;
        TForm_1GridChek_Lv01::Group outcome;
    };
    // A full buffer is still accepted; one tick more is refused as a whole, with one message and
    // no slot written.
    const Case cases[] = {{AccountHub::kBufferSize, TForm_1GridChek_Lv01::Group::Chosen},
                          {AccountHub::kBufferSize + 1, TForm_1GridChek_Lv01::Group::TooMany}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ticked);
        const QStringList fields{QStringLiteral("ID"),           QStringLiteral("ChekNumber"),
                                 QStringLiteral("Lv01_Shakhes"), QStringLiteral("Lv01_AccDesc"),
                                 QStringLiteral("WorkDate"),     QStringLiteral("Fee"),
                                 QStringLiteral("CommericalType_Str"), QStringLiteral("Str_Status"),
                                 QStringLiteral("Name_AccLast"), QStringLiteral("DateLastWork"),
                                 QStringLiteral("Mn_Name")};
        QVector<QVariantList> list;
        for (int i = 1; i <= c.ticked; ++i) {
            // Every field starts as empty text. ID equals the row's position, so slot n must hold
            // n after a good choice.
            QVariantList row(fields.size(), QString());
            row[0] = i;
            row[1] = QString::number(i);
            row[5] = 1000;
            list << row;
        }
        // prepare() takes its rows from this data set, so the large lists need no cheques in the
        // database.
        pickers->cheques.View_ChekLv01 = DataSet(fields, list);
        // The first case fills the slots up to kBufferSize; unless they are zeroed, the second
        // would find those ids and look as if it had handed something over.
        hub->PRO_SetZero4_IDArraySelectRow();
        prompts.told.clear();
        picker->prepare({0, 0, ChequeCodes::kReceivedKind});
        on<DBGridEh>("DBGridEh_View")->dataModel()->tickAll();
        EXPECT_EQ(picker->chooseGroup(), c.outcome);
        const bool chosen = c.outcome == TForm_1GridChek_Lv01::Group::Chosen;
        EXPECT_EQ(ids[1], chosen ? 1 : 0);
        EXPECT_EQ(ids[AccountHub::kBufferSize], chosen ? AccountHub::kBufferSize : 0);
        EXPECT_EQ(prompts.told.size(), chosen ? 0 : 1);
    }
}

TEST_P(ChequePickerFormTest, OperationsFormTakesTheGroupThePickerHandsOver)
{
    auto operations = std::make_unique<TForm_WorkInpChek>(*hub, *records, pickers.get());
    operations->startNew();
    // Must be set before pickCheques(), which opens the picker and takes over the buffer once it
    // returns; the ticks have to happen in between.
    whileShown = [this] {
        DataGridModel *model = on<DBGridEh>("DBGridEh_View")->dataModel();
        model->setTicked(0, true);
        model->setTicked(2, true);
        on<QPushButton>("Bit_GroupSelect")->click();
    };
    operations->chooseOperation(32);
    operations->useAccount(quint32(bank));
    operations->pickCheques();
    QList<qint64> inGrid;
    for (const ChequeLine &line : ChequeGridRows(operations->rows()).lines())
        if (line.id > 0)
            inGrid << line.id;
    // Grid rows 0 and 2 are 9120 and 120, so 777 between them must not appear. The inner
    // parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(inGrid, (QList<qint64>{c9120, c120}));
}

VARDA_ON_BOTH_ENGINES(ChequePickerFormTest);

} // namespace

TEST(ChequePickerSearchTest, SwitchNumbersKeepALeadingUntickedBox)
{
    struct Case
    {
        int number;
        QString digits;
        bool kept;   // the number stands for six switches
    };
    // A valid number has at most six digits, all 0 or 1, and is padded in front: 11111 becomes
    // 011111. The values 123, 1111111 and -1 break that and give 100000, so storing them back
    // yields another number.
    const Case cases[] = {
        {11111, QStringLiteral("011111"), true},  {100000, QStringLiteral("100000"), true},
        {1, QStringLiteral("000001"), true},      {0, QStringLiteral("000000"), true},
        {10000, QStringLiteral("010000"), true},  {123, QStringLiteral("100000"), false},
        {1111111, QStringLiteral("100000"), false}, {-1, QStringLiteral("100000"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        const Switches s = ChequePickerSearch::restored(c.number);
        EXPECT_EQ(ChequePickerSearch::digits(s), c.digits);
        EXPECT_EQ(ChequePickerSearch::stored(s) == c.number, c.kept);
    }
}
