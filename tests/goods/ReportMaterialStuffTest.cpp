#include "hub/documents/DocumentEngineTest.h"

#include "goods/production/BillOfMaterialRows.h"
#include "goods/production/BillOfMaterialSave.h"
#include "goods/production/TForm_ReportMaterialStuff.h"
#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridPrinter.h"
#include "shared/TAppDetail.h"
#include "support/NamedChild.h"

#include <QLineEdit>
#include <QPdfWriter>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr qint64 kBread = 940, kCake = 941, kFlour = 942, kSugar = 943, kEgg = 944;

// The bill report over three bills of two products: the range, one product,
// the ticked sums and the grid printed to PDF under the report's title.
class ReportMaterialStuffTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().YearsID = kYears;
        env().details().Tarikh_Main = u"1403/05/10"_s;
        bill(u"1403/02/01"_s, kBread, {{kFlour, 2, 100}});
        bill(u"1403/03/01"_s, kCake, {{kFlour, 1, 100}, {kSugar, 0.5, 300}, {kEgg, 3, 50}});
        bill(u"1403/04/01"_s, kBread, {{kFlour, 3, 100}});
    }

    void bill(const QString &date, qint64 product, const QList<std::tuple<qint64, double, qint64>> &rows)
    {
        MemoryTable t;
        t.load(DataSet(BillOfMaterialRows::fieldNames()));
        for (const auto &[goods, quantity, fee] : rows) {
            BillOfMaterialRows r(t);
            r.appendEmptyRow();
            BillOfMaterialRows::PickedGoods g;
            g.id = goods;
            g.shakhes = goods + 1000;
            g.averageCost = fee;
            r.takePicked(g);
            t.setValue(u"ValueUnit01"_s, quantity);
            t.Post();
        }
        BillOfMaterialHeader h;
        h.date = date;
        h.productId = product;
        ASSERT_EQ(BillOfMaterialSave(*ctx).save(h, t), BillOfMaterialSave::Outcome::Saved);
    }

    QList<qint64> ids(const MemoryTable &rows)
    {
        QList<qint64> out;
        for (int row = 0; row < rows.RecordCount(); ++row)
            out << MemoryTable::wholeNumberOf(rows.valueAt(row, rows.fieldIndex(u"IDMain"_s)));
        return out;
    }
};

TEST_P(ReportMaterialStuffTest, ListsARangeOrOneProductAndPrintsUnderItsTitle)
{
    BillListServices s;
    s.env = &env();
    s.reportDays = [] { return std::pair<qint16, qint16>{-1, 0}; };
    s.pickProduct = [](QWidget *, BillListServices::ChosenProduct &chosen) {
        chosen = {kBread, kBread + 1000, u"Bread"_s};
        return true;
    };
    TForm_ReportMaterialStuff report(s);
    report.show();
    namedChild<QLineEdit>(report, "MaskDate01")->setText(u"1403/02/15"_s);
    namedChild<QLineEdit>(report, "MaskDate02")->setText(u"1403/04/30"_s);
    ASSERT_TRUE(report.view());
    // A bill with three components shows three lines, each with its header.
    EXPECT_EQ(ids(report.rows()).size(), 4);
    EXPECT_EQ(report.rows().value(u"DocDate"_s).toString(), u"1403/03/01"_s);

    report.pickProduct();
    EXPECT_TRUE(namedChild<QRadioButton>(report, "Radio_SelStuff")->isChecked());
    EXPECT_EQ(report.rows().RecordCount(), 1);
    EXPECT_TRUE(report.reportTitle().contains(u"از کالا به نام   :  Bread"_s));
    report.chooseAll();
    ASSERT_TRUE(report.view());
    EXPECT_EQ(report.rows().RecordCount(), 4);
    EXPECT_TRUE(report.reportTitle().contains(u"همه کالا ها"_s));
    EXPECT_TRUE(report.reportTitle().contains(u"1403/02/15"_s));
    EXPECT_TRUE(report.reportTitle().contains(u"1403/04/30"_s));

    // The grid printed to PDF and read back: the range and the rows in order
    // (glyph-free facts: the Persian font loses letters in ligatures).
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"report.pdf"_s);
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        GridPrinter printer(report.grid());
        printer.setTitle(report.reportTitle());
        ASSERT_GT(printer.print(&writer), 0);
    }
    QProcess text;
    text.start(u"pdftotext"_s, {pdf, u"-"_s});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    EXPECT_TRUE(out.contains(u"1403/02/15"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"1403/04/30"_s)) << out.toStdString();
    // The components' codes in row order: flour, sugar and eggs of the cake,
    // then the flour of the later bread (dates are too narrow to show whole).
    const qsizetype sugar = out.indexOf(u"1943"_s), egg = out.indexOf(u"1944"_s);
    EXPECT_GE(sugar, 0) << out.toStdString();
    EXPECT_GT(egg, sugar);
    EXPECT_GT(out.lastIndexOf(u"1942"_s), egg);
    EXPECT_EQ(out.count(u"1942"_s), 2);
}

VARDA_ON_BOTH_ENGINES(ReportMaterialStuffTest);

} // namespace
