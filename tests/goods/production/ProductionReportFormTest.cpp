/*
 * Runs the bill report and the made-goods cost report as real forms over a test database. Each
 * test inserts bills or productions, sets the callbacks it needs in the shared services, makes a
 * form from them and drives it through its edit boxes and methods. Results are read from the
 * form's table, from the footer of ticked lines in the grid model, or from the text of a printed
 * PDF. Questions go to scripted prompts, so no dialog waits for a user.
 */
#include "hub/HubDatabaseTest.h"

#include "goods/production/reports/TForm_ReportMadeStuffGroupFullWork.h"
#include "goods/production/reports/TForm_ReportMaterialStuff.h"
#include "hub/accounts/AccountPrompts.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "shared/TAppDetail.h"
#include "support/NamedChild.h"
#include "support/PdfText.h"

#include <QLineEdit>
#include <QPdfWriter>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// Answers the questions in turn and keeps what was asked.
class ScriptedPrompts : public AccountPrompts
{
public:
    // Once the answers run out the reply is no, so an unplanned question confirms nothing; it is
    // still recorded in asked.
    bool ask(const QString &text, const QString &, const QString &, const QString &, int, bool) override
    {
        asked << text;
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    void tell(const QString &text, const QString &, const QString &, int) override { told << text; }

    QList<bool> answers;
    QStringList asked, told;
};

// The services in s hold pointers to the environment and to the prompts member, so a form made
// from s must not outlive the fixture.
class ProductionReportFormTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // The base SetUp can return early, before its environment exists; env() would then
        // dereference a null pointer.
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().YearsID = 1;
        // The current day of the forms: it ends the default date range and appears in the printed
        // title.
        env().details().Tarikh_Main = u"1403/06/01"_s;
        env().details().Date4_StartThisYears = u"1403/01/01"_s;
        // Wages have account 51 and overhead has none. No voucher is posted in these tests, so
        // neither adds to the cost.
        db().exec(u"INSERT INTO Store (KeyNum, name, IDACC4CostSalary, IDACC4CostOverHead) VALUES (3, 'کارگاه', 51, 0)"_s);
        db().exec(u"INSERT INTO MainStuff (id, name, shakhes, code, CodeAnbar4Stuff01) VALUES "
                  "(800, 'Table', 11, 1101, 3), (810, 'Chair', 12, 1102, 3), (801, 'Wood', 7301, 0, 3), "
                  "(802, 'Glue', 7302, 0, 3), (803, 'Nail', 7303, 0, 3)"_s);
        s.env = &env();
        s.prompts = &prompts;
        s.feeType = [] { return 0; };
    }

    qint64 bill(const QString &date, qint64 product, int costTime, const QList<std::pair<qint64, double>> &parts)
    {
        const qint64 id = db().insert(u"INSERT INTO MainMaterial4Stuff (Id_Stuff, CostTime, ID_Input, YearsID, DocDate) "
                                      "VALUES (:g, :t, 67001, 1, :d)"_s,
                                      {{u"g"_s, product}, {u"t"_s, costTime}, {u"d"_s, date}}, u"Id"_s);
        // Every part is priced at 100 and takes its code and name from MainStuff, so an id that is
        // not there adds no line.
        for (const auto &[goods, quantity] : parts)
            db().exec(u"INSERT INTO RowMaterial4Stuff (Id_Main, Id_Stuff, Shakhes, StuffDesc, ValueUnit01, Fee, "
                      "IDStore) SELECT :m, id, shakhes, name, :q, 100, 3 FROM MainStuff WHERE id = :g"_s,
                      {{u"m"_s, id}, {u"g"_s, goods}, {u"q"_s, quantity}});
        return id;
    }

    void made(const QString &date, qint64 goods, qint64 billId, double quantity, double fee)
    {
        const qint64 id = db().insert(u"INSERT INTO MainMadeStuff (ID_Input, DocDate, YearsID) VALUES (67002, :d, 1)"_s,
                                      {{u"d"_s, date}}, u"id"_s);
        // The row total is stored beside quantity and fee, so all three must agree.
        db().exec(u"INSERT INTO RowMadeStuff (Id_Main, Id_MainMaterial4Stuff, Id_Stuff, ValueUnit01, Fee, Fee4Row, "
                  "StoreKeyNum) VALUES (:m, :b, :g, :q, :f, :r, 3)"_s,
                  {{u"m"_s, id}, {u"b"_s, billId}, {u"g"_s, goods}, {u"q"_s, quantity}, {u"f"_s, fee},
                   {u"r"_s, quantity * fee}});
    }

    template <typename Form>
    std::unique_ptr<Form> shown()
    {
        auto form = std::make_unique<Form>(s);
        form->setFont(QFont(u"DejaVu Sans"_s, 9));
        form->show();
        // The dates are set last, because the form fills both boxes itself as it opens.
        namedChild<QLineEdit>(*form, "MaskDate01")->setText(u"1403/02/01"_s);
        namedChild<QLineEdit>(*form, "MaskDate02")->setText(u"1403/02/31"_s);
        return form;
    }

    ScriptedPrompts prompts;
    ProductionReportServices s;
};

// Walks the table with its own cursor and leaves it at the end; a caller that then needs a current
// row must move it first.
QStringList fieldColumn(MemoryTable &rows, const QString &field)
{
    QStringList out;
    for (rows.First(); !rows.Eof(); rows.Next())
        out << rows.value(field).toString();
    return out;
}

// The second footer row under a field's column.
QString tickedFooter(const DataGridModel &model, const char *field)
{
    for (int c = 0; c < model.columnCount(); ++c)
        if (model.columns().at(c).FieldName == QLatin1String(field))
            return model.tickedFooterText(c);
    // Differs from the empty text of a blank footer, so a missing column cannot pass for one.
    return u"?"_s;
}

// The report opens on the user's report days, empty until F5; a product
// picked through the bill picker narrows it to that product's bill, one line
// per component; "همه" lists every bill again.
TEST_P(ProductionReportFormTest, TheBillReportListsEachComponentUnderItsBill)
{
    const qint64 table = bill(u"1403/02/01"_s, 800, 60, {{801, 3}, {802, 2}, {803, 1}});
    const qint64 chair = bill(u"1403/02/05"_s, 810, 30, {{801, 5}});
    // Thirty days back from 1403/06/01 is 1403/05/02, as month 5 has 31 days.
    s.reportDays = [] { return std::make_pair(qint16(30), qint16(0)); };
    s.pickBill = [](QWidget *, const QString &, ProductionReportServices::Chosen &c) {
        c = {800, 11, u"Table"_s};
        return true;
    };
    TForm_ReportMaterialStuff form(s);
    form.show();
    EXPECT_EQ(namedChild<QLineEdit>(form, "MaskDate01")->text(), u"1403/05/02"_s);
    EXPECT_EQ(namedChild<QLineEdit>(form, "MaskDate02")->text(), u"1403/06/01"_s);
    // Passes for a closed table as well as for an open one without rows.
    EXPECT_FALSE(form.rows().Active() && !form.rows().IsEmpty());

    namedChild<QLineEdit>(form, "MaskDate01")->setText(u"1403/02/01"_s);
    namedChild<QLineEdit>(form, "MaskDate02")->setText(u"1403/02/31"_s);
    // This also runs the report, so the rows can be read without a call to view().
    form.pickProduct();
    EXPECT_EQ(fieldColumn(form.rows(), u"IDMain"_s), QStringList(3, QString::number(table)));
    EXPECT_EQ(fieldColumn(form.rows(), u"Shakhes4_Row"_s), (QStringList{u"7301"_s, u"7302"_s, u"7303"_s}));
    EXPECT_EQ(fieldColumn(form.rows(), u"CostTime"_s), QStringList(3, u"60"_s));

    form.chooseAll();
    EXPECT_TRUE(namedChild<QLineEdit>(form, "Ed_StuffID")->text().isEmpty());
    ASSERT_TRUE(form.view());
    // Three lines for the table and one for the chair, whose later bill must come last.
    EXPECT_EQ(fieldColumn(form.rows(), u"IDMain"_s).last(), QString::number(chair));
    EXPECT_EQ(form.rows().RecordCount(), 4);
}

// Ticked lines sum their quantities and their costs grouped by thousands.
TEST_P(ProductionReportFormTest, TheBillReportSumsTheTickedLines)
{
    // At 100 a unit the first two lines give 3 + 2.5 = 5.5 and 300 + 250 = 550.
    bill(u"1403/02/01"_s, 800, 60, {{801, 3}, {802, 2.5}, {803, 1}});
    auto form = shown<TForm_ReportMaterialStuff>();
    ASSERT_TRUE(form->view());
    DataGridModel *model = form->grid()->dataModel();
    model->setTicked(0, true);
    model->setTicked(1, true);
    const auto ticked = [model](const char *field) { return tickedFooter(*model, field); };
    // Under the id the footer counts the ticked lines instead of adding the ids.
    EXPECT_EQ(ticked("IDMain"), u"2"_s);
    EXPECT_EQ(ticked("ValueUnit01"), u"5.5"_s);
    EXPECT_EQ(ticked("SumFee4Row"), u"550"_s);
    model->clearTicks();
    EXPECT_EQ(ticked("IDMain"), QString());
}

// The grid print: "خیر" prints nothing; the printed title names the range
// and the product, and the components follow in their order.
TEST_P(ProductionReportFormTest, TheBillReportPrintsItsTitleAndRowsInOrder)
{
    bill(u"1403/02/01"_s, 800, 60, {{801, 3}, {802, 2}, {803, 1}});
    s.pickBill = [](QWidget *, const QString &, ProductionReportServices::Chosen &c) {
        c = {800, 11, u"Table"_s};
        return true;
    };
    auto form = shown<TForm_ReportMaterialStuff>();
    form->pickProduct();
    ASSERT_EQ(form->rows().RecordCount(), 3);

    prompts.answers = {false};
    form->printReport();
    EXPECT_EQ(prompts.asked, QStringList{u"گزارش چاپ شود"_s});

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"bills.pdf"_s);
    {
        // The inner block destroys the writer, which completes the PDF before it is read back.
        QPdfWriter writer(pdf);
        EXPECT_GE(form->printReportTo(&writer), 1);
    }
    const QString text = PdfText::text(pdf).simplified();
    for (const QString &part : {u"گزارش انالیز ساخت کالا"_s, u"1403/02/01"_s, u"1403/02/31"_s, u"Table"_s,
                                u"1403/06/01"_s})
        EXPECT_TRUE(text.contains(part)) << qPrintable(part) << "\n" << text.toStdString();
    // indexOf gives −1 for a missing code; wood >= 0 together with the rising order rules that out
    // for all three.
    const qsizetype wood = text.indexOf(u"7301"_s), glue = text.indexOf(u"7302"_s), nail = text.indexOf(u"7303"_s);
    EXPECT_TRUE(wood >= 0 && wood < glue && glue < nail) << text.toStdString();
    EXPECT_TRUE(form->reportTitle().contains(u"\r\rاز کالا به نام   :  Table\rتاریخ گزارش: 1403/06/01"_s));
}

// The cost report opens on "انبار خاص" with no store (every store); two
// ticked lines show their count under the name, their sums, and nothing
// under the rate.
TEST_P(ProductionReportFormTest, TheCostReportSumsTheTickedLinesButNotTheRate)
{
    // Cost is 4 × 1300 + 2.5 × 500 = 6450 and time 4 × 60 + 2.5 × 30 = 315. The bills are dated
    // before the range, which goes by the day of production.
    made(u"1403/02/05"_s, 800, bill(u"1403/01/01"_s, 800, 60, {}), 4, 1300);
    made(u"1403/02/10"_s, 810, bill(u"1403/01/01"_s, 810, 30, {}), 2.5, 500);
    auto form = shown<TForm_ReportMadeStuffGroupFullWork>();
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "Radio_SelStore")->isChecked());
    ASSERT_TRUE(form->view());
    ASSERT_EQ(form->rows().RecordCount(), 2);
    DataGridModel *model = form->grid()->dataModel();
    model->setTicked(0, true);
    model->setTicked(1, true);
    const auto ticked = [model](const char *field) { return tickedFooter(*model, field); };
    EXPECT_EQ(ticked("NameStuff"), u"2"_s);
    EXPECT_EQ(ticked("SumValueUnit01"), u"6.5"_s);
    EXPECT_EQ(ticked("SumValueCostTime"), u"315"_s);
    EXPECT_EQ(ticked("SumFeeMade"), u"6,450"_s);
    EXPECT_EQ(ticked("SumCostFee"), u"6,450"_s);
    EXPECT_EQ(ticked("FeeAVGStuff4Sale"), QString());

    // Nothing was made in store 4, and a report without rows still counts as a successful view().
    namedChild<QLineEdit>(*form, "Ed_StoreID")->setText(u"4"_s);
    ASSERT_TRUE(form->view());
    EXPECT_EQ(form->rows().RecordCount(), 0);
    // Text that is no number brings back every store and reports one error; the list is cleared so
    // that only this view() is counted.
    namedChild<QLineEdit>(*form, "Ed_StoreID")->setText(u"x"_s);
    reports.clear();
    ASSERT_TRUE(form->view());
    EXPECT_EQ(form->rows().RecordCount(), 2);
    EXPECT_EQ(reports.size(), 1);
}

VARDA_ON_BOTH_ENGINES(ProductionReportFormTest);

} // namespace
