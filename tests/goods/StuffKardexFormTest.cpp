#include "goods/kardex/TForm_StuffKardex.h"

#include "goods/GoodsFixture.h"

#include "database/goods/StockLedger.h"
#include "database/vocabulary/KardexCall.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The kardex form over a goods item with a history that runs below zero.
class StuffKardexFormTest : public GoodsFixture
{
protected:
    void SetUp() override
    {
        GoodsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        store(3, u"انبار سه"_s);
        tea = goods({u"چای"_s, 1101, 11, 0, u""_s, 3});
        StockLedger ledger(db(), env().connection());
        ledger.document(7, u"1403/01/05"_s, {{tea, 4, 1000}});
        ledger.document(6, u"1403/01/06"_s, {{tea, 6, 5000}});
        ledger.document(7, u"1403/01/07"_s, {{tea, 4, 1500}});
        ledger.repostAll();
    }

    std::unique_ptr<TForm_StuffKardex> open(int code, qint64 object, const QString &from = u"1403/01/01"_s,
                                            const QString &to = u"1403/12/29"_s)
    {
        KardexFormServices services;
        services.reportDays = [this] { return reportDays; };
        services.env = &env();
        services.rights = &rights;
        services.records = records.get();
        services.selectFlag = &flag;
        services.route = [this](int c, const QString &, int id, const QString &, const QString &) {
            routed << qMakePair(c, id);
        };
        services.editDocument = [this](int kind, quint32 idMain, quint32) { edited << qMakePair(kind, int(idMain)); };
        auto form = std::make_unique<TForm_StuffKardex>(services);
        namedChild<QLineEdit>(*form, "Ed_IDInput_4Form")->setText(QString::number(code));
        namedChild<QLineEdit>(*form, "Ed_IDObject")->setText(QString::number(object));
        namedChild<QLineEdit>(*form, "MaskEdit1")->setText(from);
        namedChild<QLineEdit>(*form, "MaskEdit2")->setText(to);
        form->show();
        return form;
    }

    qint64 tea = 0;
    std::pair<qint16, qint16> reportDays{0, 0};
    QList<QPair<int, int>> routed;
    QList<QPair<int, int>> edited;
};

// Opened with a goods id, the kardex shows its rows with the running
// values, the two footer lines, and stock below zero in fuchsia.
TEST_P(StuffKardexFormTest, ShowsRunningValuesFootersAndNegativeStock)
{
    auto form = open(TForm_StuffKardex::kGoodsCode, tea);
    ASSERT_FALSE(form->storeKardex());
    MemoryTable &rows = form->rows();
    ASSERT_EQ(rows.RecordCount(), 3);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_Name")->text(), u"چای"_s);
    rows.setRecNo(2);
    EXPECT_DOUBLE_EQ(rows.value(u"RemainUnit01"_s).toDouble(), -2);
    EXPECT_EQ(rows.value(u"OutRowFee"_s).toLongLong(), 6000);   // all six at the average of 1,000
    rows.setRecNo(3);
    EXPECT_EQ(rows.value(u"RemainRowFee"_s).toLongLong(), 4000);   // -2,000 left, then 4 at 1,500
    EXPECT_DOUBLE_EQ(rows.value(u"AvgFee"_s).toDouble(), 2000);

    auto *count = namedChild<DBGridEh>(*form, "DBGridEh_Count");
    DataGridModel *model = count->dataModel();
    EXPECT_EQ(model->footerText(u"RemainUnit01"_s), u"2"_s);
    EXPECT_EQ(model->footerText(u"NameAcc"_s), u"جمع"_s);
    EXPECT_EQ(model->footerText(u"WorkName"_s), u"3"_s);

    const auto *delegate = qobject_cast<GridRowDelegate *>(count->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const int remain = model->columnOf(u"RemainUnit01"_s);
    EXPECT_EQ(delegate->lookOf(model->index(1, remain)).background, QColor(Qt::magenta));
    EXPECT_FALSE(delegate->lookOf(model->index(2, remain)).background.isValid());

    // The ticked rows' sums, and the difference under the remaining column.
    model->setTicked(0, true);
    model->setTicked(1, true);
    EXPECT_EQ(model->tickedFooterText(remain), u"-2"_s);
    model->clearTicks();
    EXPECT_EQ(model->tickedFooterText(remain), QString());

    namedChild<QRadioButton>(*form, "Radio_Price")->click();
    DataGridModel *price = namedChild<DBGridEh>(*form, "DBGridEh_Price")->dataModel();
    EXPECT_TRUE(namedChild<DBGridEh>(*form, "DBGridEh_Price")->isVisibleTo(form.get()));
    EXPECT_EQ(price->footerText(u"RemainRowFee"_s), u"4,000"_s);
}

// F2 opens a row's document through the engine; Ctrl+F6 routes the
// account report; a missing report right shows nothing.
TEST_P(StuffKardexFormTest, EditsRowsThroughTheEngineAndNeedsTheReportRight)
{
    auto form = open(TForm_StuffKardex::kGoodsCode, tea);
    form->rows().setRecNo(2);
    QTest::keyClick(form.get(), Qt::Key_F2);
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited.first().first, 6);

    rights.text = u"10111"_s;   // no report right
    form->Bit_ShowClick();
    EXPECT_FALSE(form->rows().Active());
}

// The export writes the visible grid under the goods's sheet name with
// its two title rows, read back with openpyxl.
TEST_P(StuffKardexFormTest, ExportReadsBackWithItsTitles)
{
    auto form = open(TForm_StuffKardex::kGoodsCode, tea);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kardex.xlsx"_s);
    form->setExportChooser([&](const QString &, const QString &, const QString &) { return path; });
    ModalDriver written([](QDialog *box) { box->reject(); });
    ASSERT_EQ(form->N_ExportEhGrid2ExcelClick(), path);
    QProcess python;
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s, u"import json,sys,openpyxl\nwb=openpyxl.load_workbook(sys.argv[1])\n"
                           "ws=wb.worksheets[0]\nprint(json.dumps({'sheets':wb.sheetnames,"
                           "'rows':[[c.value for c in r if c.value is not None] for r in ws.iter_rows()]},"
                           "ensure_ascii=False))"_s,
                  path});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject book = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(book.value(u"sheets"_s).toArray().first().toString(), u"KardexStuff_Shakhes11"_s);
    QStringList texts;
    QList<double> numbers;
    for (const QJsonValue &row : book.value(u"rows"_s).toArray())
        for (const QJsonValue &cell : row.toArray()) {
            if (cell.isString())
                texts << cell.toString();
            else
                numbers << cell.toDouble();
        }
    const auto has = [&texts](const QString &part) {
        return std::any_of(texts.cbegin(), texts.cend(), [&part](const QString &t) { return t.contains(part); });
    };
    EXPECT_TRUE(has(u"نام کالا: چای -شاخص: 11"_s)) << texts.join(u'\n').toStdString();
    EXPECT_TRUE(has(u"از تاریخ : 1403/01/01  تا  1403/12/29"_s));
    // The purchases' quantity comes out as a number.
    EXPECT_TRUE(numbers.contains(4));
}

// The store kardex takes the store tree's row id, shows the store's name
// and the goods of each row, without running values.
TEST_P(StuffKardexFormTest, TheStoreKardexShowsOneStoresRows)
{
    const qint64 row = db().scalar(u"SELECT id FROM Store WHERE KeyNum = 3"_s).toLongLong();
    auto form = open(TForm_StuffKardex::kStoreCode, row);
    ASSERT_TRUE(form->storeKardex());
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_Name")->text(), u"انبار سه"_s);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_ShkahesStuff")->text(), u"3"_s);
    ASSERT_EQ(form->rows().RecordCount(), 3);
    EXPECT_FALSE(form->rows().hasField(u"RemainUnit01"_s));
    EXPECT_EQ(form->visibleGrid()->objectName(), u"DBGridEh_Count"_s);
    form->rows().First();
    form->rowKardex();
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed.first(), qMakePair(TForm_StuffKardex::kGoodsCode, int(tea)));
}

// Without a default range of the user's own, the kardex opens on the whole
// period; a range that starts after the first movements begins with the
// balance they leave, without a tick.
TEST_P(StuffKardexFormTest, OpensOnThePeriodWithTheBalanceBroughtForward)
{
    env().details().Date4_StartThisYears = u"1403/01/01"_s;
    reportDays = {-1, 0};
    const auto whole = open(6070, tea, QString(), QString());
    EXPECT_EQ(namedChild<QLineEdit>(*whole, "MaskEdit_01")->text(), u"1403/01/01"_s);
    EXPECT_TRUE(namedChild<QCheckBox>(*whole, "RzCheck_RemainDate")->isChecked());

    const auto later = open(6070, tea, u"1403/01/06"_s);
    MemoryTable &rows = later->rows();
    ASSERT_EQ(rows.RecordCount(), 3);
    rows.First();
    EXPECT_EQ(rows.value(u"ID_Input"_s).toInt(), KardexCall::kBalanceKind);
    EXPECT_DOUBLE_EQ(rows.value(u"InpUnit01"_s).toDouble(), 4);
}

VARDA_ON_BOTH_ENGINES(StuffKardexFormTest);

} // namespace
