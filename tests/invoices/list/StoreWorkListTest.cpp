#include "invoices/list/GoodsListFixture.h"

#include "invoices/list/StoreWorkListRules.h"
#include "invoices/list/TForm_EdWorkStore.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// Store receipts as the invoice form stores them (kind 601722): 20 and 21 of
// the period, each on its voucher, 21 with two rows and paper 70, and 25 of the period
// before; a receipt under the sub-kind 601725 (number 30), a document left
// under the entry kind 601702 (number 40), issues 602722 number 5 and 6, and
// a sale invoice numbered 20.
class StoreWorkListTest : public GoodsListFixture
{
protected:
    void SetUp() override
    {
        GoodsListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const qint64 voucher20 = db().insert(u"INSERT INTO MainDoc (DocDate, YearsID) VALUES ('1403/03/01', :y)"_s,
                                             {{u"y"_s, kYears}}, u"id"_s);
        voucher21 = db().insert(u"INSERT INTO MainDoc (DocDate, YearsID) VALUES ('1403/03/05', :y)"_s,
                                {{u"y"_s, kYears}}, u"id"_s);
        receipt20 = document(601722, 20, u"1403/03/01"_s, voucher20, u"69"_s, kYears);
        row(receipt20, kTea, 10, 500, u"چای سبز"_s);
        receipt21 = document(601722, 21, u"1403/03/05"_s, voucher21, u"70"_s, kYears);
        row(receipt21, kTea, 5, 600, u"چای سبز"_s);
        row(receipt21, kSugar, 3, 900, u"قند شکسته"_s);
        row(document(601722, 25, u"1402/12/10"_s, 0, u"71"_s, kYears - 1), kTea, 1, 400, u"چای سبز"_s);
        row(document(601725, 30, u"1403/03/07"_s, 0, u"72"_s, kYears), kSugar, 2, 800, u"قند"_s);
        row(document(601702, 40, u"1403/03/08"_s, 0, u"73"_s, kYears), kSugar, 2, 800, u"قند"_s);
        row(document(602722, 5, u"1403/03/02"_s, 0, u"80"_s, kYears), kTea, 4, 0, u"چای سبز"_s);
        row(document(602722, 6, u"1403/03/09"_s, 0, u"81"_s, kYears), kTea, 1, 0, u"چای سبز"_s);
        row(document(6, 20, u"1403/03/05"_s, 0, u"70"_s, kYears), kTea, 1, 1200, u"چای سبز"_s);
        recompute();
    }

    std::unique_ptr<TForm_EdWorkStore> open()
    {
        WorkStuffListServices s = services();
        s.dateCheck = [this](const QString &date) {
            checkedDates << date;
            return date.startsWith(u"1403/"_s);
        };
        s.printInvoice = [this](quint32 id, int kind, int remain) {
            printed << u"%1|%2|%3"_s.arg(id).arg(kind).arg(remain);
        };
        return showList<TForm_EdWorkStore>(std::move(s));
    }

    template <typename T = QWidget>
    static T *named(QWidget *form, const QString &name)
    {
        return form->findChild<T *>(name);
    }

    static void chooseReceipts(QWidget *form)
    {
        QTest::mouseClick(named<QRadioButton>(form, u"Radio_TReceiptStore"_s), Qt::LeftButton);
    }

    QStringList checkedDates;
    QStringList printed;
    qint64 receipt20 = 0;
    qint64 receipt21 = 0;
    qint64 voucher21 = 0;
};

// The window opens on the issues with their newest number listed; the
// receipts cover every sub-kind 601720-601729 but neither the entry kind
// 601702 nor another kind's documents. Each of the six keys finds its rows;
// an unusable key closes the list without a word.
TEST_P(StoreWorkListTest, OpensOnIssuesAndFindsReceiptsByEachKey)
{
    auto form = open();
    EXPECT_EQ(form->factorType(), StoreWorkListRules::kIssue);
    EXPECT_TRUE(named<QRadioButton>(form.get(), u"Radio_TOrderStore"_s)->isChecked());
    EXPECT_EQ(named<QLineEdit>(form.get(), u"Ed_FactorID"_s)->text(), u"6"_s);
    EXPECT_EQ(named<QLineEdit>(form.get(), u"MaskDate"_s)->text(), u"1403/03/09"_s);
    EXPECT_EQ(numbersShown(*form), QList<qint64>{6});

    chooseReceipts(form.get());
    EXPECT_EQ(form->factorType(), StoreWorkListRules::kReceipt);
    EXPECT_EQ(settingKinds.last(), StoreWorkListRules::kReceipt);
    EXPECT_EQ(named<QLineEdit>(form.get(), u"Ed_FactorID"_s)->text(), u"25"_s) << "the highest of any period";
    EXPECT_EQ(named<QLineEdit>(form.get(), u"MaskDate"_s)->text(), u"1403/03/05"_s) << "the latest of the period";
    EXPECT_TRUE(numbersShown(*form).isEmpty()) << "number 25 lies in the period before";

    struct Case
    {
        QString edit;
        QString text;
        QList<qint64> shown;
    };
    const Case cases[] = {
        {u"Ed_FactorID"_s, u"21"_s, {21, 21}},
        {u"Ed_FactorID"_s, u"30"_s, {30}},
        {u"Ed_FactorID"_s, u"40"_s, {}},
        {u"Ed_FactorID"_s, u"0"_s, {}},
        {u"Ed_FactorID"_s, u""_s, {}},
        {u"Ed_DocNum"_s, QString::number(voucher21), {21, 21}},
        {u"Ed_DocNum"_s, u"0"_s, {}},
        {u"Ed_PaperNum"_s, u"69"_s, {20}},
        {u"Ed_PaperNum"_s, u"0"_s, {}},
        {u"MaskDate"_s, u"1403/03/05"_s, {21, 21}},
        {u"MaskDate"_s, u"1402/03/05"_s, {}},
        {u"Ed_RowDesc"_s, u"قند"_s, {}},
        {u"Ed_RowDesc"_s, u"قند "_s, {}},
        {u"Ed_RowDesc"_s, u"قند ش"_s, {21}},
        {u"Ed_RowFee"_s, u"800"_s, {30}},
        {u"Ed_RowFee"_s, u"0"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.edit + u" "_s + c.text).toStdString());
        search(form.get(), c.edit, c.text);
        EXPECT_EQ(numbersShown(*form), c.shown);
    }
    EXPECT_TRUE(prompts.told.isEmpty());
    EXPECT_EQ(checkedDates, (QStringList{u"1403/03/05"_s, u"1402/03/05"_s}));
    EXPECT_TRUE(reports.isEmpty());
}

// Ticked rows are summed under the second footer; a click on the indicator
// title ticks every row and clears those sums.
TEST_P(StoreWorkListTest, TheIndicatorTitleClearsTheSelectionSums)
{
    auto form = open();
    chooseReceipts(form.get());
    search(form.get(), u"Ed_FactorID"_s, u"21"_s);
    auto *grid = named<DBGridEh>(form.get(), u"DBGridEh_WorkStuff"_s);
    DataGridModel *model = grid->dataModel();
    const int fee = grid->columnOf(u"FinalFeeRow"_s);
    model->setTicked(0, true);
    EXPECT_FALSE(model->tickedFooterText(fee).isEmpty());
    model->setTicked(0, false);

    QHeaderView *header = grid->horizontalHeader();
    const int tick = model->tickColumn();
    ASSERT_GE(tick, 0);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(tick) + header->sectionSize(tick) / 2, 5));
    EXPECT_EQ(model->tickedCount(), 2);
    EXPECT_TRUE(model->tickedFooterText(fee).isEmpty());
    EXPECT_TRUE(model->tickedFooterText(grid->columnOf(u"StuffDesc"_s)).isEmpty());
}

// Without the report right of receipts choosing them lists nothing.
TEST_P(StoreWorkListTest, NoReportRightListsNothing)
{
    rights.denied << u"StrReceiptStore:4"_s;
    auto form = open();
    chooseReceipts(form.get());
    EXPECT_EQ(form->factorType(), 0);
    search(form.get(), u"Ed_FactorID"_s, u"21"_s);
    EXPECT_TRUE(numbersShown(*form).isEmpty());
    EXPECT_TRUE(prompts.told.isEmpty());
}

// PgUp and PgDn step through the receipts the invoice form stored (601722)
// of the period only: the sub-kind 601725 and the period before are passed by.
TEST_P(StoreWorkListTest, PageKeysStepThroughTheStoredKindOfThePeriod)
{
    auto form = open();
    chooseReceipts(form.get());
    auto *number = named<QLineEdit>(form.get(), u"Ed_FactorID"_s);
    number->setText(u"0"_s);
    QTest::keyClick(number, Qt::Key_PageDown);
    EXPECT_EQ(number->text(), u"20"_s) << "from the highest of the period, 21";
    EXPECT_EQ(numbersShown(*form), QList<qint64>{20});
    QTest::keyClick(number, Qt::Key_PageUp);
    EXPECT_EQ(number->text(), u"21"_s);
    EXPECT_EQ(numbersShown(*form), (QList<qint64>{21, 21}));
    QTest::keyClick(number, Qt::Key_PageUp);
    EXPECT_EQ(number->text(), u"21"_s) << "nothing higher in the period";

    auto *paper = named<QLineEdit>(form.get(), u"Ed_PaperNum"_s);
    paper->setText(u"70"_s);
    QTest::keyClick(paper, Qt::Key_PageDown);
    EXPECT_EQ(paper->text(), u"69"_s);
    EXPECT_EQ(form->searchType(), WorkStuffListRules::SearchType::PaperNum);
    EXPECT_EQ(numbersShown(*form), QList<qint64>{20});

    auto *date = named<QLineEdit>(form.get(), u"MaskDate"_s);
    date->setText(u"1403/03/01"_s);
    QTest::keyClick(date, Qt::Key_PageUp);
    EXPECT_EQ(date->text(), u"1403/03/05"_s);
    EXPECT_EQ(numbersShown(*form), (QList<qint64>{21, 21}));

    // An empty voucher box starts from the highest voucher of the kind.
    auto *voucher = named<QLineEdit>(form.get(), u"Ed_DocNum"_s);
    voucher->clear();
    QTest::keyClick(voucher, Qt::Key_PageDown);
    EXPECT_NE(voucher->text(), QString::number(voucher21));
    EXPECT_EQ(numbersShown(*form), QList<qint64>{20});
    // The description and amount keys do not step.
    auto *fee = named<QLineEdit>(form.get(), u"Ed_RowFee"_s);
    fee->setText(u"600"_s);
    QTest::keyClick(fee, Qt::Key_PageUp);
    EXPECT_EQ(fee->text(), u"600"_s);
    EXPECT_TRUE(reports.isEmpty());
}

// The delete hands the goods of every row of the receipt to the hub, which
// removes it and recomputes their stock; the list searches again.
TEST_P(StoreWorkListTest, DeleteRecomputesTheGoodsOfTheDocument)
{
    const qint64 tea = stockOf(kTea);
    const qint64 sugar = stockOf(kSugar);
    auto form = open();
    chooseReceipts(form.get());
    search(form.get(), u"Ed_FactorID"_s, u"21"_s);
    QTest::keyClick(form.get(), Qt::Key_F8);
    EXPECT_EQ(deleted, QStringList{u"601722|%1|%2, %3, "_s.arg(receipt21).arg(kTea).arg(kSugar)});
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MainWorkOnStuff WHERE id = :i"_s, {{u"i"_s, receipt21}}).toInt(), 0);
    EXPECT_TRUE(numbersShown(*form).isEmpty());
    EXPECT_EQ(stockOf(kTea), tea - 5);
    EXPECT_EQ(stockOf(kSugar), sugar - 3);
    EXPECT_TRUE(reports.isEmpty());
}

// The kind's settings show the larger unit and the detail texts; the print
// asks for the balance only when the kind's setting allows it.
TEST_P(StoreWorkListTest, KindSettingsShowColumnsAndTextsAndDecideThePrintBalance)
{
    const auto visible = [](TForm_EdWorkStore &form, const QString &field) {
        for (const GridColumn &c : named<DBGridEh>(&form, u"DBGridEh_WorkStuff"_s)->gridColumns())
            if (c.FieldName == field)
                return c.Visible;
        return false;
    };
    {
        auto form = open();
        EXPECT_FALSE(visible(*form, u"ValueUnit02"_s));
        EXPECT_FALSE(named<QLabel>(form.get(), u"DBT_NameSaller"_s)->isVisible());
        EXPECT_TRUE(named<QLabel>(form.get(), u"DBT_NameAcc"_s)->isVisible());
        form->Bit_PrintClick();
    }
    settings.ShowUnit02 = 11;
    settings.ShowSeller = 11;
    settings.ShowRemainAcc = 11;
    auto form = open();
    EXPECT_TRUE(visible(*form, u"ValueUnit02"_s));
    EXPECT_TRUE(visible(*form, u"NameUnit02"_s));
    EXPECT_TRUE(named<QLabel>(form.get(), u"DBT_NameSaller"_s)->isVisible());
    chooseReceipts(form.get());
    search(form.get(), u"Ed_FactorID"_s, u"20"_s);
    QTest::keyClick(form.get(), Qt::Key_F11);
    const QString issue6 =
        db().scalar(u"SELECT id FROM MainWorkOnStuff WHERE ID_Input = 602722 AND Id_WokInput = 6"_s).toString();
    EXPECT_EQ(printed, (QStringList{issue6 + u"|602722|10"_s, u"%1|601722|11"_s.arg(receipt20)}));
}

// The kinds a choice stands for, the whole list of sub-kinds bound as one
// value (longer than the 50 characters of the original declaration), the
// silent key checks and the export names.
TEST(StoreWorkListRules, KindsKeysAndExportNames)
{
    using R = StoreWorkListRules;
    for (const auto &[kind, stored] : {std::pair{601702, 601722}, std::pair{601720, 601722}, std::pair{601729, 601722},
                                       std::pair{601730, 0}, std::pair{602701, 602722}, std::pair{602725, 602722},
                                       std::pair{602719, 0}, std::pair{6, 0}})
        EXPECT_EQ(R::storedKind(kind), stored) << kind;
    EXPECT_EQ(R::rightsColumn(601725), u"StrReceiptStore"_s);
    EXPECT_EQ(R::rightsColumn(602701), u"StrOrderStore"_s);
    EXPECT_EQ(R::kindList(R::kReceipt), u"601720, 601721, 601722, 601723, 601724, 601725, 601726, 601727, 601728, 601729"_s);
    EXPECT_EQ(R::kindList(R::kIssue), u"602720, 602721, 602722, 602723, 602724, 602725, 602726, 602727, 602728, 602729"_s);
    const ProcParams params = R::searchParams(WorkStuffListRules::SearchType::PaperNum, u" 70 "_s, R::kIssue, 2);
    EXPECT_EQ(params.value(u"@IDInput_Str"_s).toString(), R::kindList(R::kIssue));
    EXPECT_EQ(params.value(u"@PaperNum"_s).toString(), u"70"_s);
    EXPECT_EQ(params.value(u"@WorkNum"_s).toLongLong(), 0);

    using T = WorkStuffListRules::SearchType;
    const auto accept = [](const QString &) { return true; };
    const auto refuse = [](const QString &) { return false; };
    EXPECT_FALSE(R::checkKey(T::Date, u"1403/01/01"_s, refuse).run);
    EXPECT_TRUE(R::checkKey(T::Date, u"1403/01/01"_s, accept).run);
    EXPECT_FALSE(R::checkKey(T::RowFee, u"0"_s, accept).run);
    EXPECT_TRUE(R::checkKey(T::RowDesc, u"abcd"_s, accept).run);
    EXPECT_FALSE(R::checkKey(T::RowDesc, u"abc"_s, accept).run);
    EXPECT_TRUE(R::checkKey(T::Id, u""_s, accept).message.isEmpty());

    EXPECT_EQ(R::exportNames(R::kReceipt, u"رسید ورود انبار"_s).sheet, u"StoreWork_ReceiptStore"_s);
    EXPECT_EQ(R::exportNames(R::kReceipt, u"رسید ورود انبار"_s).detail, u"رسید ورود انبار"_s);
    EXPECT_EQ(R::exportNames(R::kIssue, QString()).sheet, u"StoreWork_OrderStore"_s);
    EXPECT_TRUE(R::exportNames(0, QString()).sheet.isEmpty());
}

VARDA_ON_BOTH_ENGINES(StoreWorkListTest);

} // namespace
