/*
 * Checks what a shown invoice form displays and how it reacts to row moves, closing, keys and
 * failing reads. The first test covers the price text by itself, and the next one follows the same
 * formatting through the labels of a form. The others open a form with switches or stored data
 * prepared beforehand, act on it, and compare its widgets with the prompts and errors that the
 * base fixture records.
 */
#include "InvoiceFormFixture.h"

#include "invoices/GoodsDetailsText.h"
#include "platform/data/MemoryTable.h"
#include "shared/TForm_Pro.h"

#include <QAbstractItemDelegate>
#include <QFile>
#include <QStyleOptionViewItem>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(GoodsDetailsText, PricesShowAsGroupedWholeRialsAndWhatCannotBeReadAsZero)
{
    // Fractions are cut toward zero and not rounded: 1500.9 gives 1,500 and -2500.5 gives -2,500.
    // Unreadable text and an empty value both give 0.
    const struct
    {
        QVariant value;
        const char *price;
        const char *average;
    } cases[] = {
        {qint64(1'250'000), "1,250,000", "1,250,000"},
        {1500.9, "1,500", "1,500"},
        {-2500.5, "-2,500", "-2,500"},
        {u"3200"_s, "3,200", "3,200"},
        {u"abc"_s, "0", "0"},
        {QVariant(), "0", "0"},
        {999, "999", "999"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(GoodsDetailsText::price(c.value), QLatin1String(c.price));
        EXPECT_EQ(GoodsDetailsText::average(c.value), QLatin1String(c.average));
    }
}

class InvoiceFormShowTest : public InvoiceFormFixture
{
protected:
    QString labelText(const char *name) const { return named<QLabel>(name)->text(); }
};

TEST_P(InvoiceFormShowTest, TheGoodsDetailsFollowTheCurrentRowsPrices)
{
    settings.ShowDetailStuff = 11;
    openForm(6);
    const QStringList fields{u"Id_Stuff"_s, u"Fee4Lv1"_s, u"FeeAVG"_s, u"FeeLastBuy"_s, u"FeeLastSale"_s,
                             u"NowStoreUnit01"_s, u"NowStoreUnit02"_s};
    // The two rows differ in each price, so a label left over from the other row shows up. The
    // empty FeeLastSale of the first row covers a value that cannot be read.
    form->rows().load(DataSet(fields, {{5, qint64(1'250'000), 980'500.75, qint64(900'000), QVariant(), 12.0, 1.0},
                                       {6, qint64(40), 35.5, qint64(30), qint64(45), 3.0, 0.0}}));
    form->rows().First();
    // Moving the cursor is what refreshes the labels. The test goes to the second row and back, so
    // both directions are covered.
    form->rows().Next();
    EXPECT_EQ(labelText("RzLabel_Fee4Lv1"), u"40"_s);
    EXPECT_EQ(labelText("RzLabel_FeeLastSale"), u"45"_s);
    form->rows().First();
    EXPECT_EQ(labelText("RzLabel_Fee4Lv1"), u"1,250,000"_s);
    EXPECT_EQ(labelText("RzLabel_FeeAVG"), u"980,500"_s);
    EXPECT_EQ(labelText("RzLabel_FeeLastBuy"), u"900,000"_s);
    EXPECT_EQ(labelText("RzLabel_FeeLastSale"), u"0"_s) << "a value that cannot be read";
    EXPECT_EQ(labelText("DBText_ValueUnit01"), u"12"_s);
}

TEST_P(InvoiceFormShowTest, ClosingKeepsTheFormsSizeUnderItsMenuCode)
{
    openForm(6);
    form->resize(1100, 700);
    const QString file = pro().PRO_FormSizeFile(0);
    // The option folder is a temporary one made for this test, so the file found after closing can
    // only come from that close.
    ASSERT_FALSE(QFile::exists(file));
    form->close();
    ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
    // A bare widget has no size rules of its own, so the size it gets is the one that was stored.
    QWidget next;
    pro().PRO_LoadSettingForm(&next, 0);
    EXPECT_EQ(next.size(), QSize(1100, 700));
}

// The detail form reads the stores once when it is shown; the rows' store
// cell offers that list.
TEST_P(InvoiceFormShowTest, TheDetailFormsStoreCellOffersTheStoresReadAtShow)
{
    // The detail form's list comes from the Store table, so the fixture's two stores are put there
    // too.
    for (const auto &[key, name] : {std::pair{4, u"انبار مرکزی"_s}, std::pair{9, u"انبار دوم"_s}})
        db().exec(u"INSERT INTO Store (KeyNum, name) VALUES (:k, :n)"_s, {{u"k"_s, key}, {u"n"_s, name}});
    openForm<TForm_BasicWorkStuffNew>(6);
    // A new entry brings the one empty row whose store cell is opened below.
    named<QPushButton>("Bit_New")->click();
    // Removing a store after the show tells the two ways apart: a list read again would have one
    // entry, the kept one has two.
    db().exec(u"DELETE FROM Store WHERE KeyNum = 9"_s);
    auto *grid = named<DBGridEh>("DBGrid_WorkNew");
    const QModelIndex storeCell = grid->model()->index(0, 0);
    QWidget *editor = grid->itemDelegate()->createEditor(grid->viewport(), QStyleOptionViewItem(), storeCell);
    auto *list = qobject_cast<QComboBox *>(editor);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2) << "the list read at show";
    EXPECT_EQ(list->itemText(0), u"انبار مرکزی"_s);
    EXPECT_EQ(list->itemData(1).toInt(), 9);
    // The test created the editor itself, outside the grid's own editing, so it also deletes it,
    // before the next form replaces the grid.
    delete editor;
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    // Makes the store report fail for the next form. The show has to record the error and still
    // end in browse.
    procedures->breaking = u"AV_ReportStore"_s;
    openForm<TForm_BasicWorkStuffNew>(6);
    EXPECT_TRUE(errors.join(u'\n').contains(u"box|گزارش انبار"_s)) << errors.join(u'\n').toStdString();
    EXPECT_EQ(buttonsOn(form.get()), InvoiceFormStates::buttonsOf(InvoiceFormStates::State::Browse))
        << "the show goes on";
}

TEST_P(InvoiceFormShowTest, TheCounterLayoutNamesTheHeaderButtonsShortlyAndHidesTheRest)
{
    settings.ShowCopyWorkStuff = 11;
    settings.ShowDetailStuff = 11;
    services->counterSales = true;
    openForm(6);
    // A null text marks an edit, where only the width is compared.
    const struct
    {
        const char *name;
        const char *text;
        int width;
    } sized[] = {{"Bit_PhoneAdd", "باشگاه", 100}, {"Bit_CreateAcc", "ساخت. ح", 100},
                 {"Bit_InsFromCallerID", "از تلفن", 100}, {"Ed_PaperNum", nullptr, 60},
                 {"Ed_Name", nullptr, 240}, {"Ed_DescAcc", nullptr, 305}};
    for (const auto &s : sized) {
        SCOPED_TRACE(s.name);
        QWidget *w = named(s.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->width(), s.width);
        if (s.text)
            EXPECT_EQ(static_cast<QPushButton *>(w)->text(), QString::fromUtf8(s.text));
    }
    // Both switches are 11, so it is the counter layout that hides these two.
    EXPECT_FALSE(named("Bit_CopyWorkStuff")->isVisibleTo(form.get()));
    EXPECT_FALSE(named("Group_501")->isVisibleTo(form.get()));
    EXPECT_TRUE(named("Bit_MinusPluss")->isVisibleTo(form.get()) == (settings.ShowMinusPluss == 11));

    // Counter sales are still on, which shows that the short captions belong to the plain form
    // alone.
    openForm<TForm_BasicWorkStuffNew>(6);
    EXPECT_EQ(named<QPushButton>("Bit_CreateTafsili")->text(), u"س حسابCtrl+S"_s) << "the detail form keeps its captions";
}

TEST_P(InvoiceFormShowTest, TheFormsKeysRestWhileTheAdditionsPanelIsOpen)
{
    settings.ShowMinusPluss = 11;
    openForm(6);
    named<QPushButton>("Bit_New")->click();
    named<QPushButton>("Bit_MinusPluss")->click();
    ASSERT_TRUE(named("RzPanel_PlussMinus")->isVisible());
    key(Qt::Key_Escape);
    EXPECT_TRUE(questions.isEmpty()) << "the panel keeps Esc";
    named("RzPanel_PlussMinus")->hide();
    // The answer is queued before the key, because the question is asked and answered while the
    // key is being handled. mrNo keeps the entry open.
    answers.enqueue(mrNo);
    key(Qt::Key_Escape);
    EXPECT_EQ(questions, QStringList{u"انصراف از ذخیره"_s});
}

VARDA_ON_BOTH_ENGINES(InvoiceFormShowTest);

} // namespace
