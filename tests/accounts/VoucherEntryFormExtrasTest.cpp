#include "VoucherFormFixture.h"

#include "accounts/VoucherRowDelegate.h"
#include "hub/HubEnvironment.h"
#include "platform/files/XlsxReader.h"
#include "platform/files/XlsxSheet.h"
#include "platform/widgets/DataGridModel.h"

#include <QAction>
#include <QImage>

// The voucher form's surroundings: the number box, the automatic-row
// colours, the description lists that store ready-made texts, the export of
// the rows, the size and layout kept between openings, and the trace.
class VoucherEntryFormExtrasTest : public VoucherFormFixture
{
protected:
    // A new voucher whose first row has the cash account and a description;
    // the cursor stands in the debit.
    TForm_CreateDoc &rowWithAccount()
    {
        TForm_CreateDoc &f = openForm();
        click("Bit_New");
        pick = cash;
        f.goToColumn(1);
        grid()->setFocus();
        type(QStringLiteral("1"));
        typeFocused(QStringLiteral("اجاره"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return f;
    }

    QLineEdit *numberBox() const { return named<QLineEdit>("DBNumberEdit"); }
    DBGridEh *list() const { return named<DBGridEh>("DBGrid_TmpDesc"); }

    QStringList fixedTexts()
    {
        QStringList out;
        const DataSet ds = db().query(QStringLiteral("SELECT name, InpUnit_Code, Decisive FROM TmpDesc ORDER BY name"));
        for (const QVariantList &r : ds.allRows())
            out << QStringLiteral("%1|%2|%3").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString());
        return out;
    }
};

// The box shows the amount with separators after a key that types one and
// hides after any other key; the amount itself is the row's.
TEST_P(VoucherEntryFormExtrasTest, NumberBoxFollowsTheAmountKeysAsTheyAreReleased)
{
    TForm_CreateDoc &f = rowWithAccount();
    ASSERT_EQ(f.currentColumn(), 4);
    QTest::keyClick(grid(), Qt::Key_5);
    QTest::keyClick(grid(), Qt::Key_0);
    EXPECT_TRUE(numberBox()->isVisible());
    EXPECT_EQ(numberBox()->text(), QStringLiteral("50"));
    QTest::keyClick(grid(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_TRUE(numberBox()->isVisible());
    EXPECT_EQ(numberBox()->text(), QStringLiteral("50,000"));
    QTest::keyClick(grid(), Qt::Key_A);
    EXPECT_FALSE(numberBox()->isVisible()) << "a letter hides the box";
    EXPECT_EQ(f.rows().value(QStringLiteral("RialBed")).toLongLong(), 50000);
    QTest::keyClick(grid(), Qt::Key_Backspace);
    EXPECT_TRUE(numberBox()->isVisible());
    EXPECT_EQ(numberBox()->text(), QStringLiteral("5,000"));
    f.goToColumn(5);
    EXPECT_FALSE(numberBox()->isVisible()) << "leaving the column hides it";
}

// Rows another document wrote are drawn white on fuchsia, the user's rows
// as usual.
TEST_P(VoucherEntryFormExtrasTest, AutomaticRowsAreDrawnWhiteOnFuchsia)
{
    const qint64 id = storeVoucher({{cash, 700, 0, QStringLiteral("فاکتور")}, {land, 0, 700, QStringLiteral("دستی")}});
    db().exec(QStringLiteral("UPDATE RowDoc SET InpUnit_Code = 6 WHERE RialBed > 0"));
    TForm_CreateDoc &f = openForm(id);
    f.resize(1000, 640);
    QApplication::processEvents();
    DataGridModel *model = grid()->dataModel();
    const int desc = model->columnOf(QStringLiteral("RowDesc"));
    const QImage shot = grid()->viewport()->grab().toImage();
    for (int row = 0; row < 2; ++row) {
        const QModelIndex index = model->index(row, desc);
        const bool automatic = model->value(row, model->columnOf(QStringLiteral("RowDesc"))).toString()
                               == QStringLiteral("فاکتور");
        EXPECT_EQ(VoucherRowDelegate::isAutomatic(index), automatic) << row;
        const QRect cell = grid()->visualRect(index);
        const QColor corner = shot.pixelColor(cell.topLeft() + QPoint(2, 2));
        EXPECT_EQ(corner == QColor(Qt::magenta), automatic) << row << " " << corner.name().toStdString();
    }
}

// Ctrl+Space lists the ready-made texts; Insert adds one and F8 removes
// one there, and leaving the list stores them as fixed voucher texts while
// Enter puts the chosen one into the row.
TEST_P(VoucherEntryFormExtrasTest, FixedDescriptionsAreAddedAndRemovedInTheList)
{
    db().exec(QStringLiteral("INSERT INTO TmpDesc (name, InpUnit_Code, Decisive) VALUES ('اجاره ماهانه', 1, 1)"));
    TForm_CreateDoc &f = rowWithAccount();
    f.goToColumn(3);
    QTest::keyClick(grid(), Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(named<QWidget>("Panel_TmpDesc")->isVisible());
    ASSERT_EQ(list()->dataModel()->rowCount(), 1);

    QTest::keyClick(list(), Qt::Key_Insert);
    ASSERT_EQ(list()->dataModel()->rowCount(), 2);
    ASSERT_TRUE(list()->dataModel()->setData(list()->currentIndex(), QStringLiteral("هزینه پست"), Qt::EditRole));
    QTest::keyClick(list(), Qt::Key_Up);
    QTest::keyClick(list(), Qt::Key_F8);
    ASSERT_EQ(list()->dataModel()->rowCount(), 1);
    QTest::keyClick(list(), Qt::Key_Return);

    EXPECT_FALSE(named<QWidget>("Panel_TmpDesc")->isVisible());
    EXPECT_EQ(f.rows().value(QStringLiteral("RowDesc")).toString(), QStringLiteral("هزینه پست"));
    EXPECT_EQ(fixedTexts(), QStringList{QStringLiteral("هزینه پست|1|1")});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();

    // This voucher's own texts are offered, never stored.
    f.goToColumn(3);
    QTest::keyClick(grid(), Qt::Key_F1);
    ASSERT_TRUE(named<QWidget>("Panel_TmpDesc")->isVisible());
    QTest::keyClick(list(), Qt::Key_Insert);
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_FALSE(named<QWidget>("Panel_TmpDesc")->isVisible());
    EXPECT_EQ(fixedTexts(), QStringList{QStringLiteral("هزینه پست|1|1")});
}

// The rows go out as one sheet named after the voucher, headed by its id and
// date, amounts as numbers.
TEST_P(VoucherEntryFormExtrasTest, ExportWritesTheRowsAsASheetOfTheVoucher)
{
    const qint64 id = storeVoucher({{cash, 1250000, 0, QStringLiteral("خرید")}, {land, 0, 1250000, QStringLiteral("فروش")}});
    const QString target = options.filePath(QStringLiteral("voucher.xlsx"));
    services->exportTarget = [&target](const QString &, const QString &, const QString &) { return target; };
    openForm(id);
    form->findChild<QAction *>(QStringLiteral("N_ExportEhGrid2Excel"))->trigger();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();

    XlsxReader reader;
    ASSERT_TRUE(reader.open(target)) << reader.errorString().toStdString();
    const int number = reader.sheetNumber(QStringLiteral("Doc_ID%1").arg(id));
    ASSERT_GT(number, 0) << reader.sheetNames().join(QLatin1Char(',')).toStdString();
    const std::optional<XlsxSheet> sheet = reader.readSheet(number);
    ASSERT_TRUE(sheet.has_value());
    QStringList texts;
    QList<double> numbers;
    const XlsxSheet::Range used = sheet->usedRange();
    for (int r = used.firstRow; r <= used.lastRow; ++r)
        for (int c = used.firstColumn; c <= used.lastColumn; ++c) {
            const XlsxCell cell = sheet->cell(r, c);
            if (cell.kind == XlsxCell::Kind::Text)
                texts << cell.text;
            else if (cell.kind == XlsxCell::Kind::Number)
                numbers << cell.number;
        }
    const QString all = texts.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("سند حسابداری: %1").arg(id))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("تاریخ : 1403/05/01"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("خرید")));
    EXPECT_TRUE(numbers.contains(1250000.0));
}

// Closing keeps the size and the grid layout; the next opening brings them
// back, and the Enter walk passes a column the layout hides.
TEST_P(VoucherEntryFormExtrasTest, SizeAndLayoutComeBackAndTheWalkSkipsHiddenColumns)
{
    openForm();
    const int costCode = grid()->dataModel()->columnOf(QStringLiteral("CodeCostCentral"));
    grid()->setColumnHidden(costCode, true);
    form->resize(1100, 700);
    const QSize kept = form->size();
    ASSERT_EQ(kept.width(), 1100);
    form->close();

    TForm_CreateDoc &f = rowWithAccount();
    EXPECT_TRUE(grid()->isColumnHidden(costCode));
    EXPECT_EQ(f.size(), kept);
    type(QStringLiteral("9"));
    key(Qt::Key_Return);
    EXPECT_EQ(f.currentColumn(), 8) << "the hidden cost centre is passed by";
}

// Showing and loading leave their steps on the main form's trace caption.
TEST_P(VoucherEntryFormExtrasTest, ShowAndLoadLeaveTheirTraceSteps)
{
    const qint64 id = storeVoucher({{cash, 10, 0, QStringLiteral("الف")}, {land, 0, 10, QStringLiteral("ب")}});
    openForm(id);
    const QStringList &steps = trace.gr04Captions;
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_EQ(steps.first(), QStringLiteral("ED2- IDInp: 0"));
    for (const char *step : {"ED3", "ED4", "ED6- IDInp: 0", "ED61", "ED62", "ED63", "ED64", "ED65", "ED66", "ED67",
                             "ED7", "ED8", "ED9", "ED10"})
        EXPECT_TRUE(steps.contains(QLatin1String(step))) << step;
    EXPECT_LT(steps.indexOf(QStringLiteral("ED62")), steps.indexOf(QStringLiteral("ED67")));
}

VARDA_ON_BOTH_ENGINES(VoucherEntryFormExtrasTest);
