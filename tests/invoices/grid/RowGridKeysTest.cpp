/*
 * Works the invoice's row grid by keyboard and mouse and reads most results from the form's
 * in-memory rows. A typical test opens a new sale, writes values straight into its single row,
 * moves the grid to a field and sends one key, so a changed value is the work of that key.
 * Settings and the picker callback are put in place before the form opens, and the callback merely
 * records the key text it was given. The last test differs: it opens the detail form and calls
 * storeChosen() on the key handler itself.
 */
#include "../InvoiceFormFixture.h"

#include "hub/pickers/PickerShowRecords.h"
#include "invoices/grid/RowGridKeys.h"
#include "invoices/grid/RowGridRules.h"
#include "invoices/grid/RowWarningDelegate.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The row grid of a new sale invoice worked from the keyboard and its
// quantity buttons.
class RowGridKeysTest : public InvoiceFormFixture
{
protected:
    void SetUp() override
    {
        InvoiceFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // These settings use 11 for on. Typed prices make Fee the stop after a quantity, and the
        // plus and minus columns are needed by the button test.
        settings.EditFeeUnit01 = 11;
        settings.ShowPlusMinusValueRow = 11;
        services->goodsPicker = [this](const StuffPickerShow &request, bool) { pickerKeys << request.keyText; };
    }

    void newSale()
    {
        openForm(6);
        named<QPushButton>("Bit_New")->click();
        grid = named<DBGridEh>("DBGrid_Work");
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(rows().RecordCount(), 1);
    }

    MemoryTable &rows() { return form->rows(); }

    // A goods row: item 5 with stock 100 unless the values say otherwise.
    void fill(const QVariantMap &values)
    {
        // The row is put together in a map first, so the given values can replace defaults before
        // anything is written. Fields in neither set keep what the row already held.
        QVariantMap all{{u"Id_Stuff"_s, 5}, {u"Shakhes"_s, 105}, {u"StuffDesc"_s, u"پیچ"_s},
                        {u"NowStoreUnit01"_s, 100.0}, {u"ID4_StuffService"_s, 1}};
        // Equal keys are replaced: a NowStoreUnit01 of 4 from the caller wins over the default
        // 100.
        all.insert(values);
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            rows().setValue(it.key(), it.value());
        rows().Post();
    }

    // Focus and field are set before the key goes out, because what a key does depends on the
    // column the grid stands on.
    void keyIn(const QString &field, Qt::Key key)
    {
        grid->setFocus();
        grid->setCurrentField(field);
        QTest::keyClick(grid, key, Qt::NoModifier);
    }

    void typeIn(const char *field, char c)
    {
        grid->setFocus();
        grid->setCurrentField(QLatin1String(field));
        QTest::keyClick(grid, c);
    }

    // An empty cell also reads as 0, so a check for 0 does not tell a cleared cell from a typed
    // zero.
    double value(const char *field) { return rows().value(QLatin1String(field)).toDouble(); }

    DBGridEh *grid = nullptr;
    QStringList pickerKeys;
};

TEST_P(RowGridKeysTest, EnterConvertsBetweenUnitsAndCleansMisreadValues)
{
    newSale();
    // RespectUnit is how many first units make one second unit: 3 × 12 gives 36, and further down
    // 24 / 12 gives 2.
    fill({{u"RespectUnit"_s, 12}, {u"ValueUnit02"_s, 3.0}, {u"Id_Unit02"_s, 2}});
    keyIn(u"ValueUnit02"_s, Qt::Key_Return);
    EXPECT_EQ(value("ValueUnit01"), 36);
    EXPECT_EQ(grid->currentFieldName(), u"Fee"_s) << "prices are typed: the price is next";
    // RespectUnit is not among the defaults of fill(), so the 12 from above still applies.
    fill({{u"ValueUnit01"_s, 24.0}});
    keyIn(u"ValueUnit01"_s, Qt::Key_Return);
    EXPECT_EQ(value("ValueUnit02"), 2);

    // A discount of 12.75 falls to 0 while 12.5 stays, and a sixteen-digit quantity falls to 0 as
    // well.
    const struct
    {
        const char *field;
        QVariant typed;
        double kept;
    } cells[] = {{"Discount02", 12.75, 0}, {"Discount02", 12.5, 12.5}, {"ValueUnit02", 1234567890123456.0, 0}};
    for (const auto &c : cells) {
        // The ratio goes back to 0 so that the 12 of the first part has no bearing on these cases.
        fill({{u"RespectUnit"_s, 0}, {QLatin1String(c.field), c.typed}});
        keyIn(QLatin1String(c.field), Qt::Key_Return);
        EXPECT_EQ(value(c.field), c.kept) << c.field << " " << c.typed.toString().toStdString();
    }
    // Misread values are cleaned without a message.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

TEST_P(RowGridKeysTest, TheStockWarningShowsOnceUnlessNegativeStockIsAllowed)
{
    for (const int valueNegative : {0, 11}) {
        settings.ValueNegative = qint8(valueNegative);
        // The list is shared by both rounds, so a warning left from the first would fail the
        // second.
        messages.clear();
        newSale();
        fill({{u"ValueUnit01"_s, 10.0}, {u"NowStoreUnit01"_s, 4.0}});
        keyIn(u"ValueUnit01"_s, Qt::Key_Return);
        // A quantity of 10 against a stock of 4 gives exactly one message when the setting is 0
        // and none when it is 11.
        const QStringList expected =
            valueNegative == 11 ? QStringList() : QStringList{u"هشدار|"_s + RowGridKeys::aboveStock()};
        EXPECT_EQ(messages, expected);
        EXPECT_EQ(value("ValueUnit01"), 10) << "the value stays";
    }
}

TEST_P(RowGridKeysTest, PlusMultipliesThePriceByAThousand)
{
    newSale();
    // 25 becomes 25,000, but 1,000,000,000 is left as it is rather than multiplied.
    const std::pair<double, double> prices[] = {{25, 25000}, {1000000000, 1000000000}};
    for (const auto &[typed, after] : prices) {
        fill({{u"Fee"_s, typed}});
        typeIn("Fee", '+');
        EXPECT_EQ(value("Fee"), after) << typed;
    }
    typeIn("ValueUnit01", 'a');
    EXPECT_EQ(value("ValueUnit01"), 0) << "a letter is refused in a quantity";
}

TEST_P(RowGridKeysTest, RowCommandsOfTheKeyboard)
{
    newSale();
    fill({{u"Fee"_s, 700.0}, {u"ValueUnit01"_s, 2.0}});
    keyIn(u"StuffDesc"_s, Qt::Key_F2);
    EXPECT_EQ(rows().value(u"Id_Stuff"_s).toLongLong(), 5) << "F2 in a goods row's description does nothing";
    // The same key from the index column turns the goods row into a service row.
    keyIn(u"Shakhes"_s, Qt::Key_F2);
    EXPECT_EQ(rows().value(u"Id_Stuff"_s).toLongLong(), RowGridRules::kServiceGoods);
    EXPECT_EQ(rows().value(u"StuffDesc"_s).toString(), QString());
    EXPECT_EQ(value("Shakhes"), 0);
    EXPECT_EQ(value("Fee"), 700) << "the other fields stay";
    EXPECT_EQ(grid->currentFieldName(), u"StuffDesc"_s);

    keyIn(u"Shakhes"_s, Qt::Key_Insert);
    EXPECT_EQ(rows().RecordCount(), 1) << "Insert adds nothing";

    keyIn(u"Shakhes"_s, Qt::Key_F8);
    // An empty row replaces the deleted one, so the count stays 1 either way; the goods id of 0 is
    // what proves the deletion.
    ASSERT_EQ(rows().RecordCount(), 1) << "the last row gone, an empty one";
    EXPECT_EQ(rows().value(u"Id_Stuff"_s).toLongLong(), 0);
    EXPECT_EQ(grid->currentFieldName(), u"Shakhes"_s);

    pickerKeys.clear();
    keyIn(u"Shakhes"_s, Qt::Key_Left);
    EXPECT_EQ(pickerKeys, QStringList{QString()}) << "an empty index opens the picker";
    EXPECT_EQ(grid->currentFieldName(), u"Shakhes"_s) << "and does not move";
    typeIn("Shakhes", 'k');
    EXPECT_EQ(pickerKeys.last(), u"k"_s) << "a typed key starts the search";
}

TEST_P(RowGridKeysTest, QuantityButtons)
{
    newSale();
    // The minus button takes 3 to 2, removes the row at 1, and leaves 0 at 0 with the row in
    // place.
    const struct
    {
        double quantity;
        int rowsAfter;
        double after;
    } cases[] = {{3, 1, 2}, {1, 0, 0}, {0, 1, 0}};
    for (const auto &c : cases) {
        // The case that starts at 1 leaves the grid without rows, so the next one has to add a row
        // first.
        if (rows().RecordCount() == 0)
            named<QPushButton>("Bit_AddNullRow")->click();
        rows().First();
        fill({{u"ValueUnit01"_s, c.quantity}});
        grid->setCurrentField(u"Minus4ValueUnit01"_s);
        // visualRect() answers in viewport coordinates, so the click is sent to the viewport and
        // not to the grid.
        const QRect cell = grid->visualRect(grid->currentIndex());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        EXPECT_EQ(rows().RecordCount(), c.rowsAfter) << c.quantity;
        if (c.rowsAfter == 1) {
            EXPECT_EQ(value("ValueUnit01"), c.after) << c.quantity;
        }
    }
}

TEST_P(RowGridKeysTest, WarningColoursOnlyOnInvoicesDatedToday)
{
    newSale();
    // The quantity stays above stock for the whole test, so the date alone decides whether the
    // colour appears.
    fill({{u"ValueUnit01"_s, 10.0}, {u"NowStoreUnit01"_s, 4.0}});
    auto *colours = qobject_cast<RowWarningDelegate *>(grid->itemDelegate());
    ASSERT_NE(colours, nullptr);
    auto *date = named<QLineEdit>("MaskDate");
    date->setText(app.Tarikh_Main);
    EXPECT_EQ(colours->colourOf(0, u"ValueUnit01"_s), QColor(Qt::magenta));
    // An invalid colour means the cell gets no warning colour.
    EXPECT_FALSE(colours->colourOf(0, u"StuffDesc"_s).isValid());
    date->setText(u"1300/01/01"_s);
    EXPECT_FALSE(colours->colourOf(0, u"ValueUnit01"_s).isValid()) << "dated before today";
}

TEST_P(RowGridKeysTest, TheDetailStoreCellKeepsTheGoodsOfTheSameStoreOnly)
{
    // newSale() is not used here, so grid stays null and keyIn() and typeIn() cannot be called in
    // this test.
    openForm<TForm_BasicWorkStuffNew>(6);
    named<QPushButton>("Bit_New")->click();
    ASSERT_EQ(rows().RecordCount(), 1);
    auto *keys = form->findChild<RowGridKeys *>();
    ASSERT_NE(keys, nullptr);
    fill({{u"IDStore"_s, 4}, {u"Fee"_s, 900.0}, {u"ValueUnit01"_s, 2.0}});
    keys->storeChosen(4, u"انبار مرکزی"_s);
    EXPECT_EQ(rows().value(u"Id_Stuff"_s).toLongLong(), 5) << "the row's own store again";
    // A different store clears the goods, price, quantity and stock, since they belonged to the
    // old store's item.
    keys->storeChosen(9, u"انبار دوم"_s);
    EXPECT_EQ(rows().value(u"IDStore"_s).toLongLong(), 9);
    EXPECT_EQ(rows().value(u"StoreName"_s).toString(), u"انبار دوم"_s);
    for (const char *field : {"Id_Stuff", "Fee", "ValueUnit01", "NowStoreUnit01"})
        EXPECT_EQ(value(field), 0) << field;
    EXPECT_EQ(rows().value(u"StuffDesc"_s).toString(), QString());
    // The button cell must still show its plus sign after the row has been cleared.
    EXPECT_EQ(rows().value(u"Pluss4ValueUnit01"_s).toString(), u"+"_s);
}

VARDA_ON_BOTH_ENGINES(RowGridKeysTest);

} // namespace
