/*
 * Drives a due-date calculator form through its named widgets and checks the amount-weighted
 * average date, the profit and the totals on its two separate sides, invoices and cheques. Rows
 * reach a side by typing in its grid, through the pick buttons or from a handed table, and the
 * record counts include one empty entry row. One test answers the picks with a callback on the
 * form and another catches the printing that way; the two hub picker tests build the form again
 * over HubPickers and replace only its modal step. The form works on the fixture's hub, so it is
 * released first.
 */
#include "treasury/ChequeFormFixture.h"

#include "hub/pickers/HubPickers.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/ModalDriver.h"
#include "treasury/cheques/TForm_CheckRais.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// The due-date calculator over the fixture's hub (today 1403/05/20),
// shown offscreen and driven by control names.
class CheckRaisFormTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function, so it has
        // to be asked for here before the hub is dereferenced.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Built without records or pickers; the tests that need them put a new form in its place.
        rais = std::make_unique<TForm_CheckRais>(*hub, nullptr, nullptr);
        rais->show();
    }

    void TearDown() override
    {
        // The form was built over the hub, so it goes before the base fixture is torn down.
        // Resetting an empty pointer does nothing, which covers a SetUp that returned early.
        rais.reset();
        ChequeFormFixture::TearDown();
    }

    template <typename T>
    T *control(const char *name)
    {
        // findChild searches the whole widget tree by object name and type, so a control renamed
        // or changed to another class in the form shows up here as a failure carrying its name.
        T *found = rais->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString text(const char *name) { return control<QLineEdit>(name)->text(); }

    // Types an amount and a date into the current row of a grid, as the
    // user does, and steps down.
    void type(const char *gridName, qint64 fee, const QString &date)
    {
        auto *grid = control<DBGridEh>(gridName);
        DataGridModel *model = grid->dataModel();
        // RecNo counts from 1 and model rows from 0.
        const int row = grid->table()->RecNo() - 1;
        model->setData(model->index(row, grid->columnOf(u"Fee"_s)), fee, Qt::EditRole);
        model->setData(model->index(row, grid->columnOf(u"WorkDate"_s)), date, Qt::EditRole);
        // The key goes to the grid with the date column current, after both values are set.
        // Stepping down from the last row leaves a fresh entry row, so a second call fills the
        // next row instead of overwriting this one.
        grid->setCurrentField(u"WorkDate"_s);
        QTest::keyClick(grid, Qt::Key_Down);
    }

    std::unique_ptr<TForm_CheckRais> rais;
};

TEST_P(CheckRaisFormTest, TypedRowsGiveTheAverageDateAndItsProfit)
{
    // The opening dates follow from the fixture's today: the base date is today, the invoice range
    // starts a month before it and the cheque range ends a month after it.
    EXPECT_EQ(rais->windowTitle(), u"راس گیری براساس فاکتور ها و چک ها"_s);
    EXPECT_EQ(text("SolarDate_InpBasic"), u"1403/05/20"_s);
    EXPECT_EQ(text("MaskEditFactore01"), u"1403/04/20"_s);
    EXPECT_EQ(text("MaskEditCheck02"), u"1403/06/20"_s);

    // The base date is set before the rows, so the averages are counted from it: 100 at 10 days
    // and 300 at 20 days give 7000 / 400 = 17.5, rounded to 18 days, which is 1403/01/19.
    control<QLineEdit>("SolarDate_InpBasic")->setText(u"1403/01/01"_s);
    type("DBGrid_Inp", 100, u"1403/01/11"_s);
    type("DBGrid_Inp", 300, u"1403/01/21"_s);
    EXPECT_EQ(text("MaskEdit_InpRais01"), u"1403/01/19"_s);
    EXPECT_EQ(control<DBGridEh>("DBGrid_Inp")->footerText(u"Free4_IntCol01"_s), u"18"_s);
    EXPECT_EQ(rais->invoiceSide().rows().RecordCount(), 3);   // with the empty entry row

    control<QLineEdit>("Ed_InpPlusDay")->setText(u"26"_s);
    control<QLineEdit>("Ed_InpProfitCent")->setText(u"3"_s);
    control<QLineEdit>("Ed_InpProfitNum")->setText(u"1000"_s);
    // setText does not send editingFinished as a user's typing would, so the new days, percentage
    // and fixed profit are brought in by an explicit recalculation.
    rais->invoiceSide().recalculate();
    // 1403/01/19 + 26 days = 1403/02/14, 44 days from the base date:
    // 400 × 3% × 44 / 30 = 17.6 -> 18.
    EXPECT_EQ(text("MaskEdit_InpRais02"), u"1403/02/14"_s);
    // The final amount is the rows' 400 plus the fixed 1000 plus the 18 of percentage profit; the
    // next field shows the two profits without the rows.
    EXPECT_EQ(text("Ed_InpFinalFee"), u"1,418"_s);
    EXPECT_EQ(text("Ed_CaculatePlussInp"), u"1,018"_s);
    EXPECT_EQ(text("Ed_InpProfitNum"), u"1,000"_s);
    // The other side is untouched.
    EXPECT_EQ(text("MaskEdit_OutRais01"), QString());
    EXPECT_EQ(rais->chequeSide().rows().RecordCount(), 1);

    // F8 takes the current row, never the last one left.
    auto *grid = control<DBGridEh>("DBGrid_Inp");
    // Deleting the first row leaves only the 300, so the average falls on that row's own date.
    grid->table()->setRecNo(1);
    QTest::keyClick(grid, Qt::Key_F8);
    EXPECT_EQ(text("MaskEdit_InpRais01"), u"1403/01/21"_s);
    control<QPushButton>("Bit_InpClean")->click();
    EXPECT_EQ(rais->invoiceSide().rows().RecordCount(), 1);
    // After the cleaning only the entry row is left, and F8 must keep it.
    QTest::keyClick(grid, Qt::Key_F8);
    EXPECT_EQ(rais->invoiceSide().rows().RecordCount(), 1);
    EXPECT_EQ(text("Ed_InpFinalFee"), u"0"_s);
}

TEST_P(CheckRaisFormTest, PlusMultipliesAnAmountUpToItsLimit)
{
    auto *grid = control<DBGridEh>("DBGrid_Out");
    MemoryTable &rows = rais->chequeSide().rows();
    // The two amounts stand on either side of the limit: 999,999,999 is multiplied by 1000, while
    // 1,000,000,000 stays as typed. Both passes write to the same single row.
    for (const auto &[typed, shown] : {std::pair<qint64, qint64>{999'999'999, 999'999'999'000},
                                       std::pair<qint64, qint64>{1'000'000'000, 1'000'000'000}}) {
        grid->dataModel()->setData(grid->dataModel()->index(0, grid->columnOf(u"Fee"_s)), typed, Qt::EditRole);
        grid->setCurrentField(u"Fee"_s);
        QTest::keyClick(grid, Qt::Key_Plus);
        EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"Fee"_s)), shown);
    }
    // A letter typed on an amount opens no editor; a digit does.
    const auto editing = [grid] {
        const auto editors = grid->viewport()->findChildren<QWidget *>();
        return std::any_of(editors.cbegin(), editors.cend(), [](const QWidget *w) { return w->isVisible(); });
    };
    QTest::keyClick(grid, Qt::Key_A);
    EXPECT_FALSE(editing());
    QTest::keyClick(grid, Qt::Key_5);
    EXPECT_TRUE(editing());
}

TEST_P(CheckRaisFormTest, PicksGoToTheirSideOnceAndHandedRowsSplitByKind)
{
    QList<std::pair<TForm_CheckRais::Picker, TForm_CheckRais::PickFilter>> asked;
    // The callback records what the form asks for and gives the same two rows to every request,
    // which is what lets the second cheque button test for repeats.
    rais->setPickRows([&](TForm_CheckRais::Picker which, const TForm_CheckRais::PickFilter &filter) {
        asked.append({which, filter});
        return QList<RasSide::Pick>{{41, u"1403/05/30"_s, 500, u"1001"_s}, {42, u"1403/06/09"_s, 500, u"1002"_s}};
    });
    control<QPushButton>("Bit_InpCheck")->click();
    control<QPushButton>("Bit_OutCheck")->click();   // the same rows again add nothing
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].first, TForm_CheckRais::Picker::ReceivedCheque);
    EXPECT_EQ(asked[0].second.from, u"1403/04/20"_s);
    EXPECT_EQ(asked[0].second.to, u"1403/06/20"_s);
    EXPECT_EQ(asked[0].second.account, 0u);
    // Both cheque buttons feed the cheque side: two picks and the entry row, not four picks.
    EXPECT_EQ(rais->chequeSide().rows().RecordCount(), 3);
    EXPECT_EQ(text("MaskEdit_OutRais01"), u"1403/06/04"_s);   // 10 and 20 days on: 15

    // With the date box cleared the sale request must carry an empty start date instead of the
    // range on the form.
    control<QCheckBox>("RzCheck_FactorDate")->setChecked(false);
    control<QPushButton>("Bit_SaleStuff")->click();
    EXPECT_EQ(asked.last().first, TForm_CheckRais::Picker::Sale);
    EXPECT_TRUE(asked.last().second.from.isEmpty());
    // The picks already held by the cheque side are still accepted here, so repeats are judged
    // within one side only.
    EXPECT_EQ(rais->invoiceSide().rows().RecordCount(), 3);

    // A list's selection: Id_Acc 1 to the invoices, any other to the cheques.
    control<QPushButton>("Bit_InpClean")->click();
    control<QPushButton>("Bit_OutClean")->click();
    MemoryTable handed;
    handed.load(DataSet({u"Id_Acc"_s, u"Free4_IntCol02"_s, u"WorkDate"_s, u"Fee"_s},
                        {{qint64(1), qint64(7), u"1403/05/25"_s, qint64(200)},
                         {qint64(0), qint64(8), u"1403/05/22"_s, qint64(300)},
                         {qint64(0), qint64(9), u"1403/05/28"_s, qint64(300)}}));
    rais->takeHandedRows(handed);
    // Taking the rows also closes the caller's table, so it cannot be read afterwards.
    EXPECT_FALSE(handed.Active());
    EXPECT_EQ(rais->invoiceSide().rows().RecordCount(), 2);
    EXPECT_EQ(rais->chequeSide().rows().RecordCount(), 3);
    // Equal amounts at 2 and 8 days from 1403/05/20 average to 5 days. The invoice row must not
    // enter this figure.
    EXPECT_EQ(text("MaskEdit_OutRais01"), u"1403/05/25"_s);
}

TEST_P(CheckRaisFormTest, PrintsAndExportsOneSide)
{
    rais->chequeSide().addPick({5, u"1403/05/30"_s, 2'500, u"77"_s});
    struct Printed
    {
        int rows;
        QString base, final;
        qint64 fee;
        bool design;
    };
    QList<Printed> printed;
    rais->setPrint([&](const MemoryTable &rows, const QString &base, const QString &final, qint64 fee,
                       const QString &, bool design) { printed.append({rows.RecordCount(), base, final, fee, design}); });
    control<QPushButton>("Bit_OutPrint")->click();
    control<QPushButton>("Bit_DesignPrint")->click();
    ASSERT_EQ(printed.size(), 2);
    // The printed table includes the entry row, so a single pick gives two rows.
    EXPECT_EQ(printed[0].rows, 2);
    EXPECT_EQ(printed[0].base, u"1403/05/20"_s);
    // With one amount the average is that row's own date.
    EXPECT_EQ(printed[0].final, u"1403/05/30"_s);
    EXPECT_EQ(printed[0].fee, 2'500);
    EXPECT_FALSE(printed[0].design);
    EXPECT_TRUE(printed[1].design);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"rais.xlsx"_s);
    rais->setExportChooser([&](const QString &) { return path; });
    // The handler must be in place before the export starts, because a modal dialog opened during
    // the call would otherwise wait for a user.
    ModalDriver written([](QDialog *box) { box->reject(); });
    ASSERT_EQ(rais->exportSide(rais->chequeSide()), path);
    QProcess python;
    // The workbook is read back by Python with openpyxl, independently of the code that wrote it,
    // so both must be installed where the test runs. With -c, the path arrives as sys.argv[1].
    // ensure_ascii=False sends the Persian text unescaped.
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s, u"import json,sys,openpyxl\nwb=openpyxl.load_workbook(sys.argv[1])\n"
                           "ws=wb.worksheets[0]\nprint(json.dumps({'sheets':wb.sheetnames,"
                           "'cells':[str(c.value) for r in ws.iter_rows() for c in r if c.value is not None]},"
                           "ensure_ascii=False))"_s,
                  path});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject book = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(book.value(u"sheets"_s).toArray().first().toString(), u"RaisCheck"_s);
    const QJsonArray cells = book.value(u"cells"_s).toArray();
    // Matches part of a cell, since the base date and account stand behind a label. Cell values
    // are read raw, so the amount is looked for as 2500 without a thousands separator.
    const auto has = [&cells](const QString &part) {
        return std::any_of(cells.begin(), cells.end(), [&](const QJsonValue &v) { return v.toString().contains(part); });
    };
    EXPECT_TRUE(has(u"تاریخ پایه: 1403/05/20"_s));
    EXPECT_TRUE(has(u"حساب: "_s));
    EXPECT_TRUE(has(u"2500"_s));
}

// The cheque buttons open the hub's cheque picker; a single choice and the
// ticked cheques come in with their due date, amount and number.
TEST_P(CheckRaisFormTest, ChequesComeFromTheHubPicker)
{
    const qint64 payer = account(4001, u"پرداخت کننده"_s);
    const qint64 c1 = receive(payer, u"501"_s, 700);
    const qint64 c2 = receive(payer, u"502"_s, 300);
    HubPickers pickers(env(), textRights, *hub, *records);
    QList<ChequePickerShow> shown;
    std::function<void()> choose;
    // Takes the place of showing the picker: it records the request, then runs the current choose,
    // which leaves a selection where the form will look for it. choose must be set before a button
    // is clicked, as calling an empty std::function throws.
    pickers.cheques.TForm_1GridChek_Lv01.showModal = [&](const ChequePickerShow &r) {
        shown << r;
        choose();
    };
    rais = std::make_unique<TForm_CheckRais>(*hub, records.get(), &pickers);
    rais->show();
    // The test cheques have had no operation yet: no date filter.
    control<QCheckBox>("RzCheck_CheckDate")->setChecked(false);

    // A single choice is told by the flag being true, with the cheque's id in the shared document
    // record.
    choose = [&] {
        hub->SelectNewRow_From_ViewForms = true;
        records->documents.MainAndRow_ChekLv01.ID_Row = quint32(c1);
    };
    control<QPushButton>("Bit_InpCheck")->click();
    // Ticked cheques are told by the flag being false, with their ids in the array from index 1.
    // The array is zeroed first so that no older id is left in it. c1 is ticked again to check
    // that it is not added twice.
    choose = [&] {
        hub->SelectNewRow_From_ViewForms = false;
        hub->IDArray_4SelecedRow.fill(0);
        hub->IDArray_4SelecedRow[1] = qint32(c1);
        hub->IDArray_4SelecedRow[2] = qint32(c2);
    };
    control<QPushButton>("Bit_InpCheck")->click();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].Id_Input, 3);
    MemoryTable &rows = rais->chequeSide().rows();
    ASSERT_EQ(rows.RecordCount(), 3);   // c1 once, c2, the entry row
    // Rows keep the order in which they came in, with the entry row last, so c2 is the second
    // record.
    rows.setRecNo(2);
    EXPECT_EQ(rows.value(u"ChekNumber"_s).toString(), u"502"_s);
    EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"Free4_IntCol02"_s)), c2);
    EXPECT_EQ(text("MaskEdit_OutRais01"), u"1403/06/01"_s);
    EXPECT_EQ(text("Ed_OutFinalFee"), u"1,000"_s);
}

// The sale and purchase buttons open the hub's goods-document picker over
// their kind, the account and the invoice dates; a single choice and the
// ticked invoices come in with their date and net amount.
TEST_P(CheckRaisFormTest, InvoicesComeFromTheHubPicker)
{
    // Stores one invoice with a single row of two units, so its net amount is twice the fee: 150
    // gives 300 and 100 gives 200.
    const auto invoice = [this](const QString &date, qint64 fee) {
        const qint64 id = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) "
                                      "VALUES (6, :d, 1)"_s,
                                      {{u"d"_s, date}}, u"id"_s);
        // A row names its goods, as the invoice forms store it.
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, Fee, ValueUnit01) VALUES (:m, 1, :f, 2)"_s,
                  {{u"m"_s, id}, {u"f"_s, fee}});
        return id;
    };
    const qint64 s1 = invoice(u"1403/05/25"_s, 150);
    const qint64 s2 = invoice(u"1403/06/04"_s, 100);
    HubPickers pickers(env(), textRights, *hub, *records);
    QList<WorkStuffPickerShow> shown;
    std::function<void()> choose;
    pickers.TForm_1Grid_4MainWorkStuff.showModal = [&](const WorkStuffPickerShow &r) {
        shown << r;
        choose();
    };
    rais = std::make_unique<TForm_CheckRais>(*hub, records.get(), &pickers);
    rais->show();

    // A single invoice is handed over through this call on the documents, unlike the cheques'
    // record field.
    choose = [&] { records->documents.PRO_WorkStuffInPayment_2Variant(nullptr, quint32(s1)); };
    control<QPushButton>("Bit_SaleStuff")->click();
    choose = [&] {
        hub->IDArray_4SelecedRow[1] = qint32(s1);
        hub->IDArray_4SelecedRow[2] = qint32(s2);
    };
    // Both test invoices are stored under kind 6, yet s2 comes in through the purchase button: the
    // replaced modal step does no filtering, so kind and dates are checked only as requested.
    control<QPushButton>("Bit_BuyStuff")->click();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].IDInputStr_In, u"6"_s);
    EXPECT_EQ(shown[1].IDInputStr_In, u"7"_s);
    EXPECT_EQ(shown[0].DocDate01_In, u"1403/04/20"_s);
    // The invoice range ends today, while the cheque range runs a month further.
    EXPECT_EQ(shown[0].DocDate02_In, u"1403/05/20"_s);
    MemoryTable &rows = rais->invoiceSide().rows();
    ASSERT_EQ(rows.RecordCount(), 3);   // s1 once, s2, the entry row
    rows.setRecNo(2);
    EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"Free4_IntCol02"_s)), s2);
    EXPECT_EQ(rows.value(u"WorkDate"_s).toString(), u"1403/06/04"_s);
    EXPECT_EQ(text("Ed_InpFinalFee"), u"500"_s);
    EXPECT_EQ(text("MaskEdit_InpRais01"), u"1403/05/29"_s);   // 300 on 5 days, 200 on 15: 9 days on
}

// Each grid keeps its own layout from one opening to the next.
TEST_P(CheckRaisFormTest, GridLayoutsAreKeptPerSide)
{
    auto *inp = control<DBGridEh>("DBGrid_Inp");
    auto *out = control<DBGridEh>("DBGrid_Out");
    // The two widths differ, so a layout shared between the grids would fail one of the checks
    // below.
    inp->setColumnWidth(inp->columnOf(u"Fee"_s), 171);
    out->setColumnWidth(out->columnOf(u"Fee"_s), 143);
    // Closed explicitly because the assignment below constructs the new form before it destroys
    // the old one; a layout stored only on destruction would come too late to be read.
    rais->close();
    rais = std::make_unique<TForm_CheckRais>(*hub, nullptr, nullptr);
    rais->show();
    // The earlier grid pointers belonged to the destroyed form and must be looked up again.
    inp = control<DBGridEh>("DBGrid_Inp");
    out = control<DBGridEh>("DBGrid_Out");
    EXPECT_EQ(inp->columnWidth(inp->columnOf(u"Fee"_s)), 171);
    EXPECT_EQ(out->columnWidth(out->columnOf(u"Fee"_s)), 143);
}

// TEST_P bodies run only for an instantiated suite, so another parameterised fixture added here
// needs its own such line.
VARDA_ON_BOTH_ENGINES(CheckRaisFormTest);

} // namespace
