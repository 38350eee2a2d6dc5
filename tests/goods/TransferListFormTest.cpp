#include "goods/StoreFixture.h"

#include "goods/transfers/TForm_EdStoreNew_InpOutStuff.h"
#include "goods/transfers/TForm_EdStore_InpOutStuff.h"
#include "hub/documents/DocumentListStepping.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// Stored transfers of the period, numbered with gaps, each of two lines.
class TransferListFormTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().AppOptionFolder = optionFolder.path() + u"/"_s;
        env().details().DataBaseName = u"DBVarda1"_s;
        transfer(1, u"9"_s, u"1403/02/01"_s, {{12, 2.0}, {15, 3.0}});
        transfer(2, u"10"_s, u"1403/02/03"_s, {{12, 1.0}});
        transfer(5, u"7"_s, u"1403/02/09"_s, {{16, 4.0}, {12, 0.5}});
        // Another kind and another period do not count.
        db().exec(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, PaperNum, DocDate, YearsID) "
                  "VALUES (7, 9, '99', '1403/03/01', 1), (607706, 8, '98', '1403/03/02', 2)"_s);
    }

    void transfer(int number, const QString &paper, const QString &date, const QList<std::pair<int, double>> &lines)
    {
        const qint64 id = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, PaperNum, DocDate, "
                                      "YearsID, Explanation) VALUES (607706, :n, :p, :d, 1, :e)"_s,
                                      {{u"n"_s, number}, {u"p"_s, paper}, {u"d"_s, date}, {u"e"_s, u"انتقال"_s}},
                                      u"id"_s);
        for (const auto &[goods, quantity] : lines)
            for (int mark : {0, 99})
                db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, ValueUnit02, SellerCent) "
                          "VALUES (:m, :g, :q, 0, :c)"_s,
                          {{u"m"_s, id}, {u"g"_s, goods + (mark ? 100 : 0)}, {u"q"_s, quantity}, {u"c"_s, mark}});
    }

    std::unique_ptr<TransferListForm> open(bool shared = false)
    {
        TransferListServices s;
        s.env = &env();
        s.prompts = &prompts;
        s.deleteDocument = [this](int kind, quint32 id, const QString &goods) {
            deleted << u"%1|%2|%3"_s.arg(kind).arg(id).arg(goods);
            return true;
        };
        s.route = [this](int code, const QString &, quint32 id) { routed << u"%1|%2"_s.arg(code).arg(id); };
        std::unique_ptr<TransferListForm> form;
        if (shared)
            form = std::make_unique<TForm_EdStoreNew_InpOutStuff>(s);
        else
            form = std::make_unique<TForm_EdStore_InpOutStuff>(s);
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    static QLineEdit *edit(QWidget *form, const char *name)
    {
        return form->findChild<QLineEdit *>(QLatin1String(name));
    }

    DocumentListStepping stepping() { return DocumentListStepping(env().connection(), 607706, 1); }

    QStringList deleted;
    QStringList routed;
    QTemporaryDir optionFolder;
};

// The stepping of every box across gaps, from an empty box, and at both ends.
TEST_P(TransferListFormTest, SteppingByEachBox)
{
    using Box = DocumentListStepping::Box;
    using Dir = DocumentListStepping::Direction;
    struct Case
    {
        Box box;
        Dir dir;
        QString from;
        std::optional<QString> to;
    };
    const Case cases[] = {
        {Box::DocumentNumber, Dir::Up, u"5"_s, u"5"_s},           // the highest keeps its value
        {Box::DocumentNumber, Dir::Down, u"5"_s, u"2"_s},         // the gap is skipped
        {Box::DocumentNumber, Dir::Down, u"1"_s, u"1"_s},
        {Box::DocumentNumber, Dir::Up, u"2"_s, u"5"_s},
        {Box::DocumentNumber, Dir::Down, u""_s, u"2"_s},          // empty: from the highest
        {Box::DocumentNumber, Dir::Down, u"0"_s, u"2"_s},
        {Box::DocumentNumber, Dir::Up, u"x'1"_s, std::nullopt},   // no whole number
        {Box::PaperNumber, Dir::Down, u""_s, u"7"_s},             // text order: "9" is the highest
        {Box::PaperNumber, Dir::Up, u"10"_s, u"7"_s},
        {Box::PaperNumber, Dir::Up, u"' OR 1=1 --"_s, u"10"_s},   // bound, never spliced
        {Box::Date, Dir::Up, u"1403/02/01"_s, u"1403/02/03"_s},
        {Box::Date, Dir::Down, u"1403/02"_s, u"1403/02/03"_s},    // short: from the latest
        {Box::Date, Dir::Up, u"1403/02/09"_s, u"1403/02/09"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from.toStdString());
        EXPECT_EQ(stepping().step(c.box, c.dir, c.from), c.to);
    }
    EXPECT_EQ(stepping().highest(Box::DocumentNumber), u"5"_s);
    db().exec(u"DELETE FROM MainWorkOnStuff"_s);
    EXPECT_EQ(stepping().highest(Box::DocumentNumber), u"0"_s);
    EXPECT_EQ(stepping().step(Box::DocumentNumber, Dir::Down, QString()), u"0"_s);
}

// The list opens on the newest transfer; PgDn in the number box shows the
// next lower one; ticked rows are summed in the second footer row; the delete
// hands the transfer's source goods, each followed by ", ".
// The shared-goods list comes back at the size it was closed at and never
// smaller than its least; both lists keep the grid's column widths.
TEST_P(TransferListFormTest, ListsKeepTheirSizeAndGridLayout)
{
    {
        auto form = open(true);
        form->resize(1100, 600);
        auto *grid = form->findChild<DBGridEh *>(u"DBGrid_WorkStore"_s);
        QList<GridColumn> columns = grid->gridColumns();
        columns[1].Width = 333;
        grid->setGridColumns(columns);
        form->close();
    }
    auto form = open(true);
    EXPECT_EQ(form->size(), QSize(1100, 600));
    EXPECT_EQ(form->findChild<DBGridEh *>(u"DBGrid_WorkStore"_s)->gridColumns()[1].Width, 333);
    form->resize(500, 300);
    EXPECT_GE(form->width(), 985);
    EXPECT_GE(form->height(), 450);
    auto plain = open(false);
    EXPECT_EQ(plain->minimumSize(), plain->maximumSize());
}

TEST_P(TransferListFormTest, ListStepsSumsAndDeletes)
{
    auto form = open();
    EXPECT_EQ(edit(form.get(), "Ed_FactorID")->text(), u"5"_s);
    EXPECT_EQ(edit(form.get(), "MaskDate")->text(), u"1403/02/09"_s);
    ASSERT_EQ(form->rows().RecordCount(), 2);

    QLineEdit *number = edit(form.get(), "Ed_FactorID");
    number->setFocus();
    QTest::keyClick(number, Qt::Key_PageDown);
    EXPECT_EQ(number->text(), u"2"_s);
    EXPECT_EQ(form->rows().RecordCount(), 1);
    QTest::keyClick(number, Qt::Key_PageDown);
    EXPECT_EQ(number->text(), u"1"_s);
    ASSERT_EQ(form->rows().RecordCount(), 2);

    auto *grid = form->findChild<DBGridEh *>(u"DBGrid_WorkStore"_s);
    DataGridModel *model = grid->dataModel();
    model->setTicked(0, true);
    model->setTicked(1, true);
    EXPECT_EQ(model->tickedFooterText(model->columnOf(u"ValueUnit01"_s)), u"5"_s);
    model->clearTicks();
    EXPECT_EQ(model->tickedFooterText(model->columnOf(u"ValueUnit01"_s)), QString());

    form->Bit_DelClick();
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_TRUE(deleted.first().endsWith(u"|12, 15, "_s)) << deleted.first().toStdString();
    EXPECT_TRUE(deleted.first().startsWith(u"607706|"_s));

    form->rowKardex();
    EXPECT_EQ(routed, QStringList{u"6070|12"_s});

    // A search that finds nothing leaves a delete with nothing to name.
    number->setText(u"3"_s);
    form->Bit_ViewClick();
    EXPECT_TRUE(form->rows().IsEmpty());
    form->Bit_DelClick();
    EXPECT_EQ(prompts.told, QStringList{u"برگه را مشخص نمایید"_s});
    EXPECT_EQ(deleted.size(), 1);
}

// The shared-goods list reads its own line set, by paper number here.
TEST_P(TransferListFormTest, SharedGoodsListSearchesByPaperNumber)
{
    auto form = open(true);
    QLineEdit *paper = edit(form.get(), "Ed_PaperNum");
    paper->setFocus();
    EXPECT_EQ(form->searchType(), TransferListForm::SearchType::PaperNumber);
    QTest::keyClick(paper, Qt::Key_PageDown);   // empty: the highest paper number, then the next lower
    EXPECT_EQ(paper->text(), u"7"_s);
    ASSERT_EQ(form->rows().RecordCount(), 2);
    EXPECT_TRUE(form->rows().hasField(u"StoreName_02"_s));
}

// The export writes the list under the sheet name "WorkStore_", with the
// columns' titles and the shown quantities; read back with openpyxl.
TEST_P(TransferListFormTest, ExportReadsBack)
{
    auto form = open();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"transfers.xlsx"_s);
    form->setExportChooser([&](const QString &, const QString &, const QString &) { return path; });
    ModalDriver written([](QDialog *box) { box->reject(); });
    ASSERT_EQ(form->N_ExportEhGrid2ExcelClick(), path);
    QProcess python;
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s, u"import json,sys,openpyxl\nwb=openpyxl.load_workbook(sys.argv[1])\n"
                           "ws=wb.worksheets[0]\nprint(json.dumps({'sheets':wb.sheetnames,"
                           "'cells':[c.value for r in ws.iter_rows() for c in r if c.value is not None]},"
                           "ensure_ascii=False))"_s,
                  path});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject book = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(book.value(u"sheets"_s).toArray().first().toString(), u"WorkStore_"_s);
    QStringList texts;
    QList<double> numbers;
    for (const QJsonValue &cell : book.value(u"cells"_s).toArray()) {
        if (cell.isString())
            texts << cell.toString();
        else
            numbers << cell.toDouble();
    }
    for (const QString &title : {u"انبار مبدا"_s, u"انبار مقصد"_s, u"مقدار"_s})
        EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(), [&title](const QString &t) { return t.contains(title); }))
            << title.toStdString();
    // The newest transfer's quantities, as the list shows them.
    for (const double quantity : {4.0, 0.5})
        EXPECT_TRUE(numbers.contains(quantity) || texts.contains(QString::number(quantity)))
            << texts.join(u"|"_s).toStdString();
}

VARDA_ON_BOTH_ENGINES(TransferListFormTest);

} // namespace
