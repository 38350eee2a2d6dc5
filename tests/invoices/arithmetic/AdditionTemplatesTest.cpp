/*
 * Drives the description templates of the additions grid through the real form with key presses
 * and mouse clicks. SetUp seeds the TmpDesc table, opens a new invoice with two lines and shows
 * the lines grid; each test then puts the grid on a description cell, sends the opening key and
 * reads the outcome from the list, the lines table and the database. Two sources feed the same
 * list: stored templates on Ctrl+Space, and the descriptions already on this invoice's lines on F1
 * or Enter.
 */
#include "../InvoiceFormFixture.h"

#include "invoices/TForm_SaleStuff.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The order must match the values in lineOf, because a row is loaded by position.
const QStringList kLineColumns{u"ID"_s,          u"Id_Main"_s,     u"Id_Acc"_s,       u"Shakhes"_s,
                               u"NameAcc"_s,     u"RowDesc"_s,     u"PlusCent"_s,     u"PlusFee"_s,
                               u"MinusCent"_s,   u"MinusFee"_s,    u"Fee_CentPlus"_s, u"Fee_CentMinus"_s,
                               u"AllFeePluss"_s, u"AllFeeMinus"_s, u"IdTafsili"_s,    u"Id_Acc02"_s};

// A line on account 5 with a fixed addition of 1,000, so it has both an account and an amount; the
// tests vary just the id and the description.
QVariantList lineOf(qint64 id, const QString &description)
{
    return {id, qint64(0), qint64(5), qint64(50), u"حمل"_s, description, 0.0, qint64(1000), 0.0, qint64(0),
            qint64(0), qint64(0), qint64(1000), qint64(0), qint64(0), qint64(0)};
}

// The description templates of the additions and deductions lines: the
// ready-made ones of the invoices and this invoice's own.
class AdditionTemplatesTest : public InvoiceFormFixture
{
protected:
    void SetUp() override
    {
        InvoiceFormFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Two templates of family 6, the one the form is opened with, and one of family 3 that
        // must stay out of the list. The names are inserted out of alphabetical order so that
        // sorting shows.
        for (const auto &[name, family] : {std::pair{u"کرایه حمل"_s, 6}, std::pair{u"بسته بندی"_s, 6},
                                           std::pair{u"شرح چک"_s, 3}})
            db().exec(u"INSERT INTO TmpDesc (name, InpUnit_Code, Decisive) VALUES (:n, :f, 1)"_s,
                      {{u"n"_s, name}, {u"f"_s, family}});
        openForm<TForm_SaleStuff>(6);
        named<QPushButton>("Bit_New")->click();
        // The ids run 8 then 3, against the line order, so a list sorted by id differs from one in
        // line order.
        form->additions().load(DataSet(kLineColumns, {lineOf(8, u"انبار"_s), lineOf(3, u"بیمه"_s)}));
        named<QPushButton>("Bit_MinusPluss")->click();
        lines = named<DBGridEh>("DBGridEh_MinusPluss");
        templates = named<QWidget>("Panel_TmpDesc");
        list = named<DBGridEh>("DBGrid_TmpDesc");
        ASSERT_TRUE(lines && templates && list);
        ASSERT_TRUE(lines->hasFocus());
    }

    // Lines count from 1. The field is set after the record, and focus is restored first because
    // an earlier step may have left it in the template list.
    void onDescription(int line, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        lines->setFocus();
        form->additions().setRecNo(line);
        lines->setCurrentField(u"RowDesc"_s);
        QTest::keyClick(lines, k, modifiers);
    }

    // The texts of the first column, in the order shown.
    QStringList listed() const
    {
        QStringList texts;
        const QAbstractItemModel *m = list->model();
        for (int r = 0; r < m->rowCount(); ++r)
            texts << m->index(r, 0).data().toString();
        return texts;
    }

    // Read without moving: the description cell's editor stays open after a
    // choice.
    QString description(int line) const
    {
        const MemoryTable &t = form->additions();
        return t.valueAt(line - 1, t.fieldIndex(u"RowDesc"_s)).toString();
    }

    bool linesShown() const { return named<QWidget>("RzPanel_PlussMinus")->isVisible(); }

    DBGridEh *lines = nullptr;
    QWidget *templates = nullptr;
    DBGridEh *list = nullptr;
};

TEST_P(AdditionTemplatesTest, CtrlSpaceOffersTheInvoicesReadyMadeDescriptionsAndEnterTakesOne)
{
    onDescription(1, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(templates->isVisible());
    EXPECT_TRUE(linesShown()) << "the lines stay open under their templates";
    EXPECT_TRUE(list->hasFocus());
    EXPECT_EQ(listed(), (QStringList{u"بسته بندی"_s, u"کرایه حمل"_s})) << "the invoices' family only";
    // The list opens on its first row, so one Down reaches the second template.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(templates->isVisible());
    EXPECT_TRUE(linesShown());
    EXPECT_EQ(description(1), u"کرایه حمل"_s);
    EXPECT_EQ(description(2), u"بیمه"_s);
}

TEST_P(AdditionTemplatesTest, ADoubleClickTakesTheTemplateAsEnterDoes)
{
    onDescription(2, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(templates->isVisible());
    // visualRect gives viewport coordinates, which is why the clicks go to the viewport and not to
    // the grid itself.
    const QPoint second = list->visualRect(list->model()->index(1, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_FALSE(templates->isVisible());
    EXPECT_EQ(description(2), u"کرایه حمل"_s);
    EXPECT_EQ(description(1), u"انبار"_s);
}

TEST_P(AdditionTemplatesTest, F8RemovesAReadyMadeDescriptionWhenTheListIsLeft)
{
    onDescription(1, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(templates->isVisible());
    QTest::keyClick(list, Qt::Key_F8);
    QTest::keyClick(list, Qt::Key_Escape);
    // Lets queued events run after Escape before the panel and the table are checked.
    QApplication::processEvents();
    EXPECT_FALSE(templates->isVisible());
    EXPECT_TRUE(linesShown());
    EXPECT_EQ(count(u"TmpDesc"_s, u"InpUnit_Code = 6"_s), 1);
    EXPECT_EQ(count(u"TmpDesc"_s, u"InpUnit_Code = 3"_s), 1) << "other families are not touched";
    EXPECT_EQ(description(1), u"انبار"_s);
}

TEST_P(AdditionTemplatesTest, F1AndEnterOnAnEmptyDescriptionOfferThisInvoicesOwnDescriptions)
{
    onDescription(2, Qt::Key_F1);
    ASSERT_TRUE(templates->isVisible());
    EXPECT_EQ(listed(), (QStringList{u"بیمه"_s, u"انبار"_s})) << "in the order of the lines' ids";
    QTest::keyClick(list, Qt::Key_F8);
    QTest::keyClick(list, Qt::Key_Insert);
    EXPECT_EQ(listed().size(), 2) << "own descriptions are only chosen from";
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(templates->isVisible());
    EXPECT_EQ(description(2), u"انبار"_s);
    EXPECT_EQ(form->additions().RecordCount(), 2) << "the lines keep their lines";
    // The three rows seeded in SetUp are still there after F8 and Insert.
    EXPECT_EQ(count(u"TmpDesc"_s), 3) << "nothing is written";
}

TEST_P(AdditionTemplatesTest, EnterOnAnEmptyDescriptionOffersThisInvoicesOwnDescriptions)
{
    form->additions().setRecNo(1);
    form->additions().Edit();
    // Enter opens the list when the description is empty, so the loaded text is cleared and posted
    // first.
    form->additions().setValue(u"RowDesc"_s, QString());
    form->additions().Post();
    onDescription(1, Qt::Key_Return);
    EXPECT_TRUE(templates->isVisible()) << "an empty description is chosen from the invoice's own";
    QTest::keyClick(list, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(templates->isVisible());
    EXPECT_TRUE(linesShown());
}

VARDA_ON_BOTH_ENGINES(AdditionTemplatesTest);

} // namespace
