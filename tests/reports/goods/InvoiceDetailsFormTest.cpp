/*
 * Checks the window in which the transport details of recent sale invoices are edited in a list
 * and saved together. Each test opens the form on freshly inserted invoices, edits cells through
 * the grid's model, and compares two places: the form's own table, which holds pending edits, and
 * the database row read back by stored(). The save question is answered from the queue in prompts,
 * and reported errors are collected in errors. A separate plain test covers which keys open the
 * person picker.
 */
#include "reports/goods/GoodsReportFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "reports/goods/PersonCellKeys.h"
#include "reports/goods/TForm_AcMainWorkStuff_4Details.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// Sale invoices of 1403/06/13, 06/14 and 06/15 and a purchase of 06/15;
// today is 06/15, so the form opens on the second and the third.
class InvoiceDetailsFormTest : public GoodsReportFixture
{
protected:
    void SetUp() override
    {
        GoodsReportFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The ids are kept in date order, so sales[1] and sales[2] are the listed invoices at grid
        // rows 0 and 1, while sales[0] is a day too old.
        for (const QString &date : {u"1403/06/13"_s, u"1403/06/14"_s, u"1403/06/15"_s})
            sales << invoice(6, date);
        // Its id is not kept: it has today's date, so a record count of 2 shows that purchases are
        // left out.
        invoice(7, u"1403/06/15"_s);
        driver = db().insert(u"INSERT INTO MainAcc (CodeAcc, nameacc) VALUES (9001, 'رضا راننده')"_s, {}, u"id"_s);
        // Replaces the reporter so that a failed save can be counted. A null exception is still
        // recorded, as an empty text.
        env().setErrorReporter([this](const std::exception *e, bool, const QString &, const QString &) {
            errors << QString::fromUtf8(e ? e->what() : "");
        });
    }

    qint64 invoice(int kind, const QString &date)
    {
        return db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, YearsID) "
                           "VALUES (:k, 1, :d, 1)"_s,
                           {{u"k"_s, kind}, {u"d"_s, date}}, u"id"_s);
    }

    std::unique_ptr<TForm_AcMainWorkStuff_4Details> open()
    {
        InvoiceWorkServices s;
        s.report = reportServices();
        // Records the role asked for and picks the same driver each time, without a dialog.
        s.pickOfRole = [this](QWidget *, int role) -> std::optional<InvoiceWorkServices::Picked> {
            picks << role;
            return InvoiceWorkServices::Picked{driver, u"رضا راننده"_s};
        };
        auto form = std::make_unique<TForm_AcMainWorkStuff_4Details>(s);
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    // A column name cannot be bound as a parameter, so it is placed into the text, while the id is
    // bound. A NULL column reads back as an empty string.
    QString stored(qint64 id, const QString &column)
    {
        return db().scalar(u"SELECT %1 FROM MainWorkOnStuff WHERE id = :id"_s.arg(column), {{u"id"_s, id}}).toString();
    }

    // Writes through the model with the edit role, as a cell editor does on commit, so the form's
    // handling of edits takes part. Rows count from 0.
    static void editCell(TForm_AcMainWorkStuff_4Details &form, int row, const QString &field, const QString &text)
    {
        DataGridModel *model = form.grid()->dataModel();
        model->setData(model->index(row, form.grid()->columnOf(field)), text, Qt::EditRole);
    }

    QList<qint64> sales;
    qint64 driver = 0;
    QList<int> picks;
    QStringList errors;
};

// Yesterday's and today's sale invoices are listed; the edits and the
// picked driver stay in the list until F6 and "بله" write them.
TEST_P(InvoiceDetailsFormTest, EditsPickAndSave)
{
    auto form = open();
    ASSERT_EQ(form->reportTable().RecordCount(), 2);
    editCell(*form, 0, u"CarNumber"_s, u"22ج444"_s);
    editCell(*form, 1, u"Explanation"_s, u"درب انبار"_s);
    // Records count from 1 and grid rows from 0, so this and the next line select the same
    // invoice, sales[1]. Its cell must be the current one when F3 arrives.
    form->reportTable().setRecNo(1);
    form->grid()->setCurrentIndex(form->grid()->model()->index(0, form->grid()->columnOf(u"NameDriverCar"_s)));
    form->grid()->setFocus();
    QTest::keyClick(form->grid(), Qt::Key_F3);
    EXPECT_EQ(picks, QList<int>{TForm_AcMainWorkStuff_4Details::kDriverRole});
    // One pick fills two fields of the record, the id and the shown name.
    EXPECT_EQ(form->reportTable().value(u"ID4DriverCar"_s).toLongLong(), driver);
    EXPECT_EQ(form->reportTable().value(u"NameDriverCar"_s).toString(), u"رضا راننده"_s);
    // The edit is in the list by now, but the database column is still empty.
    EXPECT_EQ(stored(sales[1], u"CarNumber"_s), QString());

    // Refusing the question must leave both sides as they were: the edits pending and the database
    // unchanged.
    prompts.answers = {false};
    EXPECT_FALSE(form->Bit_SaveClick());
    EXPECT_TRUE(form->reportTable().UpdatesPending());
    EXPECT_EQ(stored(sales[1], u"CarNumber"_s), QString());

    prompts.answers = {true};
    QTest::keyClick(form.get(), Qt::Key_F6);
    EXPECT_EQ(stored(sales[1], u"CarNumber"_s), u"22ج444"_s);
    EXPECT_EQ(stored(sales[1], u"ID4DriverCar"_s).toLongLong(), driver);
    // The list's NameDriverCar field is stored in a column with another name, DriverCarName.
    EXPECT_EQ(stored(sales[1], u"DriverCarName"_s), u"رضا راننده"_s);
    EXPECT_EQ(stored(sales[2], u"Explanation"_s), u"درب انبار"_s);
    EXPECT_FALSE(form->reportTable().UpdatesPending());
    EXPECT_EQ(form->reportTable().RecordCount(), 2);
}

// F5 reads the list again and drops the unsaved edits; Insert adds no row.
TEST_P(InvoiceDetailsFormTest, F5DiscardsAndInsertAddsNothing)
{
    auto form = open();
    // This edit is what F5 has to drop; without it the final check for an empty car number would
    // prove nothing.
    editCell(*form, 0, u"CarNumber"_s, u"11"_s);
    form->grid()->setFocus();
    QTest::keyClick(form->grid(), Qt::Key_Insert);
    EXPECT_EQ(form->reportTable().RecordCount(), 2);
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_FALSE(form->reportTable().UpdatesPending());
    // Back to the first record, the one edited above, because value() reads the current record.
    form->reportTable().First();
    EXPECT_EQ(form->reportTable().value(u"CarNumber"_s).toString(), QString());
}

// An invoice saved meanwhile elsewhere refuses the save: neither invoice is
// written, the edits stay in the list and the error reaches the error
// handler.
TEST_P(InvoiceDetailsFormTest, ARefusedInvoiceWritesNothing)
{
    auto form = open();
    editCell(*form, 0, u"CarNumber"_s, u"11"_s);
    editCell(*form, 1, u"CarNumber"_s, u"22"_s);
    // Raising the version of the second invoice makes the form's copy of it outdated. The first
    // one still matches and could be saved alone, so the checks below show that the two are
    // written together or not at all.
    db().exec(u"UPDATE MainWorkOnStuff SET EditVersion = EditVersion + 1 WHERE id = :id"_s, {{u"id"_s, sales[2]}});
    prompts.answers = {true};
    EXPECT_FALSE(form->Bit_SaveClick());
    EXPECT_EQ(stored(sales[1], u"CarNumber"_s), QString());
    EXPECT_EQ(stored(sales[2], u"CarNumber"_s), QString());
    // The version is still 0, so not even an intermediate write of the first invoice remained.
    EXPECT_EQ(stored(sales[1], u"EditVersion"_s).toLongLong(), 0);
    EXPECT_TRUE(form->reportTable().UpdatesPending());
    form->reportTable().setRecNo(2);
    EXPECT_EQ(form->reportTable().value(u"CarNumber"_s).toString(), u"22"_s);
    EXPECT_EQ(errors.size(), 1);
}

// Without the report right of sale invoices nothing is read.
TEST_P(InvoiceDetailsFormTest, NoReportRightReadsNothing)
{
    // Has to be set before open(), because showing the form already reads the list. The column
    // named here is the one for purchases, so sales are left without the right.
    rights.onlyColumn = u"StrBuyStuff"_s;
    auto form = open();
    EXPECT_FALSE(form->reportTable().Active());
}

TEST(PersonCellKeysTest, KeysThatOpenThePicker)
{
    // Each case holds the key, the text it types, the current cell text and the expected answer.
    // Return opens the picker on an empty cell or "0" but not on a name, and a space does not open
    // it although it types a character.
    const QList<std::tuple<int, QString, QString, bool>> cases{
        {Qt::Key_F3, QString(), u"رضا"_s, true},          {Qt::Key_Backspace, QString(), u"رضا"_s, true},
        {Qt::Key_Delete, QString(), u"رضا"_s, true},      {Qt::Key_A, u"a"_s, u"رضا"_s, true},
        {Qt::Key_5, u"5"_s, QString(), true},             {Qt::Key_Return, QString(), QString(), true},
        {Qt::Key_Return, QString(), u"0"_s, true},        {Qt::Key_Return, QString(), u"رضا"_s, false},
        {Qt::Key_Down, QString(), QString(), false},      {Qt::Key_Space, u" "_s, QString(), false}};
    for (const auto &[key, text, cell, opens] : cases)
        EXPECT_EQ(PersonCellKeys::opensPicker(key, text, cell), opens) << key;
}

VARDA_ON_BOTH_ENGINES(InvoiceDetailsFormTest);

} // namespace
