/*
 * Checks what opening a stored invoice for editing leaves behind in the form: its rows, the goods
 * and total it remembers, the chosen store and the grid's columns. Each test writes an invoice
 * straight into the database, opens a form on it by kind and id, then reads the form's table and
 * boxes back. Settings are changed before the form is built, and the fixture's form pointer holds
 * the one under test.
 */
#include "../InvoiceFormFixture.h"

#include "platform/data/MemoryTable.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// A stored invoice loaded into either twin for editing: its rows, what the
// save remembers of it, the store box and the row grid.
class InvoiceLoadFormTest : public InvoiceFormFixture
{
protected:
    // A stored invoice of the kind with a row per goods item, each row of
    // quantity 2 at 1,000 in the store key given.
    qint64 storedInvoice(int kind, const QList<qint64> &goods, int storeKey = 4, qint64 counterparty = 0)
    {
        const qint64 id = storeInvoice(kind, kYears, 5);
        // The counterparty goes into both account columns. Cost centre 5 and delivery type 12 are
        // fixed here because the plain invoice test expects the matching boxes to be ticked.
        db().exec(u"UPDATE MainWorkOnStuff SET Id_Acc = :a, IDTafsili = :a, IdCostCentral = 5, OrderUse = 12 WHERE id = :m"_s,
                  {{u"a"_s, counterparty}, {u"m"_s, id}});
        // A repeated item gets a row of its own, so {12, 40, 12} stores three rows worth 3 × 2 ×
        // 1,000 = 6,000.
        for (qint64 item : goods)
            db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, IDStore, StuffDesc, ValueUnit01, Fee) "
                      "VALUES (:m, :g, :s, 'پیچ', 2, 1000)"_s,
                      {{u"m"_s, id}, {u"g"_s, item}, {u"s"_s, storeKey}});
        return id;
    }

    template <typename Form = TForm_BasicWorkStuff>
    Form &openStored(int kind, qint64 id)
    {
        auto *f = new Form(*services);
        // The fixture must hold the new form before the lookups below, which name only the box.
        // The reference returned is good until the next form replaces this one.
        form.reset(f);
        // The constructor gets only the services, so kind, id and edit mark reach the form through
        // these boxes, filled before it is shown.
        named<QLineEdit>("Ed_Id_InputDoc")->setText(QString::number(kind));
        named<QLineEdit>("Ed_IdMain")->setText(QString::number(id));
        named<QLineEdit>("Ed_TsEdit")->setText(u"1"_s);
        f->show();
        return *f;
    }

    QList<qint64> goodsInRows()
    {
        QList<qint64> goods;
        MemoryTable &rows = form->rows();
        // This moves the table's own cursor and leaves it past the last row, so check the cursor
        // position before calling. An empty row reads as 0.
        for (rows.First(); !rows.Eof(); rows.Next())
            goods << rows.value(u"Id_Stuff"_s).toLongLong();
        return goods;
    }
};

TEST_P(InvoiceLoadFormTest, ANewInvoiceLoadsNoRowsAndRemembersNothing)
{
    // A stored invoice of the same kind is there so that rows wrongly loaded into a new one would
    // show.
    storedInvoice(6, {12});
    openForm(6);
    named<QPushButton>("Bit_New")->click();
    EXPECT_EQ(goodsInRows(), QList<qint64>{0}) << "only the empty row of a new invoice";
    EXPECT_TRUE(form->IDStuff_4EditWork.isEmpty());
    EXPECT_EQ(form->FeeFinal4LastWorkStuffInEditMode, 0);
}

TEST_P(InvoiceLoadFormTest, APlainInvoiceEndsInAnEmptyRowAndRemembersWhatTheSaveNeeds)
{
    const qint64 id = storedInvoice(6, {12, 40, 12}, 9, 77);
    openStored(6, id);
    EXPECT_EQ(form->rows().RecNo(), 4) << "the cursor waits on the empty row";
    EXPECT_EQ(named<DBGridEh>("DBGrid_Work")->currentFieldName(), u"Shakhes"_s);
    EXPECT_EQ(goodsInRows(), (QList<qint64>{12, 40, 12, 0}));
    // The remembered list keeps row order, repeats and the trailing separator.
    EXPECT_EQ(form->IDStuff_4EditWork, u"12, 40, 12, "_s);
    EXPECT_EQ(form->IDAcc4LastWorkStuffInEditMode, 77);
    EXPECT_EQ(form->FeeFinal4LastWorkStuffInEditMode, 6000) << "three rows of 2 × 1,000";
    EXPECT_EQ(text("Ed_Fee_Final"), u"6,000"_s);
    EXPECT_EQ(named<QComboBox>("RzCombo_DefaultStoreKeyNum")->currentIndex(), 1) << "the first row's store";
    EXPECT_TRUE(named<QCheckBox>("RzCheckBox_406")->isChecked()) << "cost centre 5";
    EXPECT_FALSE(named<QCheckBox>("RzCheckBox_407")->isChecked()) << "no project";
    EXPECT_TRUE(named<QRadioButton>("RzRadio_OrderUseOut")->isChecked()) << "delivery type 12";
}

TEST_P(InvoiceLoadFormTest, TheDetailTwinShowsTheStoredRowsOnly)
{
    const qint64 id = storedInvoice(6, {12, 40, 12});
    openStored<TForm_BasicWorkStuffNew>(6, id);
    EXPECT_EQ(goodsInRows(), (QList<qint64>{12, 40, 12}));
    EXPECT_EQ(form->IDStuff_4EditWork, u"12, 40, 12, "_s);
}

TEST_P(InvoiceLoadFormTest, AStoreReceiptRemembersItsGoodsAndAnUnknownStoreKeepsTheBox)
{
    settings.DefaultStoreKeyNum = 4;
    // Here 77 is the store key, the third argument; the counterparty stays 0.
    const qint64 id = storedInvoice(601721, {12, 40}, 77);
    openStored(601721, id);
    EXPECT_EQ(form->IDStuff_4EditWork, u"12, 40, "_s);
    EXPECT_EQ(named<QComboBox>("RzCombo_DefaultStoreKeyNum")->currentIndex(), 0);
}

TEST_P(InvoiceLoadFormTest, ALoadedPriceTakesDecimalsAndTheGridShowsThemByTheSetting)
{
    for (const int realNumber : {0, 2}) {
        settings.RealNumber = qint16(realNumber);
        settings.EditFeeUnit01 = 10;
        const qint64 id = storedInvoice(6, {12});
        openStored(6, id);
        MemoryTable &rows = form->rows();
        // Loading leaves the cursor on the empty last row, so step back to the stored one before
        // setting its price.
        rows.First();
        EXPECT_NO_THROW(rows.setValue(u"Fee"_s, 10000.5)) << "a price from a typed total";
        EXPECT_DOUBLE_EQ(rows.value(u"Fee"_s).toDouble(), 10000.5);
        const QList<GridColumn> columns = named<DBGridEh>("DBGrid_Work")->gridColumns();
        const auto column = [&columns](const char *field) {
            for (const GridColumn &c : columns)
                if (c.FieldName == QLatin1String(field))
                    return c;
            return GridColumn();
        };
        // The setting changes only the display: 10000.5 is kept in both rounds, even where the
        // format has no decimals.
        EXPECT_EQ(column("Fee").DisplayFormat, realNumber ? u"#,##0.00"_s : u"###,"_s);
        EXPECT_FALSE(column("SellerCent").ReadOnly) << "the marketer percent whatever the price setting";
        EXPECT_EQ(column("Minus4ValueUnit01").Title, u"کم"_s);
    }
}

VARDA_ON_BOTH_ENGINES(InvoiceLoadFormTest);

} // namespace
