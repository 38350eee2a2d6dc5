/*
 * Drives the salary item forms as a user would, by filling named fields, calling the button
 * handlers and answering prompts, then checks both the form's own rows and the database behind it.
 * The yearly additions and deductions forms share one table, IOMinusPlusSalary, where PlusOrMinus
 * separates them, 1 for additions and 2 for deductions. The per-employee forms save into
 * IOMinusPlusSalary4Person instead. Prompts and printed text are captured by the fixture, so
 * answers must be queued before a removal and old output cleared before a new check.
 */
#include "personnel/PersonnelFixture.h"

#include "personnel/TForm_IOMinusPlusSalary_M.h"
#include "personnel/TForm_IOMinusPlusSalary_P.h"
#include "personnel/TForm_IOMnPlSalary4Person_M.h"
#include "personnel/TForm_IOMnPlSalary4Person_P.h"
#include "platform/data/MemoryTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

using namespace Qt::Literals::StringLiterals;

class SalaryItemFormsTest : public PersonnelFixture
{
protected:
    // Finds the field by its Qt object name; a name that matches nothing gives a null pointer,
    // which the callers here dereference unchecked.
    static QLineEdit *edit(QWidget *form, const char *name)
    {
        return form->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    static QList<bool> boxes(QWidget *form)
    {
        QList<bool> checked;
        // The order insurance, tax, month days is the order in which newBoxes lists its expected
        // values.
        for (const char *name : {"ChBox_InsuranceEffected", "ChBox_TaxEffected", "ChBox_MonthDayEffected"})
            checked << form->findChild<QCheckBox *>(QString::fromLatin1(name))->isChecked();
        return checked;
    }
    void typeItem(SalaryItemsForm &form, const QString &caption, const QString &fee)
    {
        edit(&form, "Ed_WorkCaption")->setText(caption);
        edit(&form, "Ed_Fee")->setText(fee);
    }
};

// What tells the twins apart, as one table: the kind each saves, the boxes
// of a new item, the second removal question, the print title and sheet.
TEST_P(SalaryItemFormsTest, TheTwinsDifferOnlyWhereTheyShould)
{
    TForm_IOMinusPlusSalary_P additions(services);
    TForm_IOMinusPlusSalary_M deductions(services);
    const struct
    {
        YearSalaryItemsForm *form;
        int kind;
        QList<bool> newBoxes;
        QString secondQuestion;
        QString printTitle;
        QString sheet;
    } twins[] = {
        {&additions, 1, {true, true, true}, u"این ردیف در حقوق و مزایا پرداختی تاثیر گذار است\r\rآیا پاک شود"_s,
         u"گزارش حقوق و مزایای تاثیر گذار پرداختی"_s, u"MinusPlussSalary_P"_s},
        {&deductions, 2, {false, false, false}, u"این ردیف کسورات حقوق پرداختی تاثیر گذار است\r\rآیا پاک شود"_s,
         u"گزارش کسورات در حقوق پرداختی"_s, u"MinusPlussSalary_M"_s},
    };
    for (const auto &t : twins) {
        YearSalaryItemsForm &form = *t.form;
        form.show();
        form.Bit_NewClick();
        EXPECT_EQ(boxes(&form), t.newBoxes) << t.kind;
        // The kind goes into the caption because both twins save to the same table, and the query
        // below must find this twin's row alone.
        typeItem(form, u"ردیف "_s + QString::number(t.kind), u"1,000"_s);
        ASSERT_TRUE(form.Bit_SaveItemClick());
        EXPECT_FALSE(form.panel()->isVisible());
        EXPECT_EQ(scalar(u"SELECT PlusOrMinus FROM IOMinusPlusSalary WHERE WorkCaption = :c"_s,
                         {{u"c"_s, u"ردیف "_s + QString::number(t.kind)}}),
                  t.kind);
        EXPECT_EQ(form.twin().sheetName, t.sheet);
        printed.clear();
        form.Bit_PrintClick();
        // Only the text before the first carriage return is the title.
        EXPECT_EQ(printed.value(0).section(u'\r', 0, 0), t.printTitle);
        prompts.asked.clear();
        // Yes to the first question brings up the second, and no to that one keeps the row.
        prompts.answers = {true, false};
        form.Bit_DelClick();
        ASSERT_EQ(prompts.asked.size(), 2);
        EXPECT_EQ(prompts.asked.at(1), t.secondQuestion);
        // On the second pass the table holds both twins' rows, so a count of 1 also shows that the
        // form lists only its own kind.
        EXPECT_EQ(form.rows().RecordCount(), 1);
    }
}

// Ten digits come back with their separators; a title of spaces saves
// nothing; "بازگشت" at either question keeps the item; other years never show.
TEST_P(SalaryItemFormsTest, AmountsTitlesAndTheTwoRemovalQuestions)
{
    // The kind is 1, the same as this form's, so only the year can keep the row out of the list.
    db().exec(u"INSERT INTO IOMinusPlusSalary (IDYears, WorkCaption, Fee, PlusOrMinus) VALUES (1402, 'قدیم', 5, 1)"_s);
    TForm_IOMinusPlusSalary_P form(services);
    form.show();
    EXPECT_TRUE(form.rows().IsEmpty());
    // Edit on an empty list opens the panel for a new item.
    form.Bit_EditClick();
    ASSERT_TRUE(form.panel()->isVisible());
    typeItem(form, u"   "_s, u"12"_s);
    EXPECT_FALSE(form.Bit_SaveItemClick());
    EXPECT_TRUE(form.panel()->isVisible());
    // The amount is above 4,294,967,295, so it would not survive a 32-bit integer anywhere between
    // field and table.
    typeItem(form, u"پایه"_s, u"9,876,543,210"_s);
    ASSERT_TRUE(form.Bit_SaveItemClick());
    ASSERT_EQ(form.rows().RecordCount(), 1);
    EXPECT_EQ(form.rows().value(u"Fee"_s).toLongLong(), 9'876'543'210);
    form.Bit_EditClick();
    EXPECT_EQ(edit(&form, "Ed_Fee")->text(), u"9,876,543,210"_s);
    EXPECT_EQ(form.editedRow(), form.rows().value(u"ID"_s).toLongLong());
    form.closePanel();
    // A single no ends the removal at the first question, so that case needs just one answer.
    for (const QList<bool> &answers : {QList<bool>{false}, QList<bool>{true, false}}) {
        prompts.answers = answers;
        form.Bit_DelClick();
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM IOMinusPlusSalary WHERE IDYears = :y"_s, {{u"y"_s, kYear}}), 1);
    }
    prompts.answers = {true, true};
    form.Bit_DelClick();
    EXPECT_TRUE(form.rows().IsEmpty());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM IOMinusPlusSalary"_s), 1);   // 1402's item stays
}

// Before a choice the employee list is empty and Edit does nothing;
// switching employees shows the second one's items; a save changes the row
// only.
TEST_P(SalaryItemFormsTest, EachEmployeesItemsFollowTheChosenEmployee)
{
    db().exec(u"INSERT INTO IOMinusPlusSalary (IDYears, WorkCaption, Fee, PlusOrMinus) VALUES (1403, 'پایه', 5, 1)"_s);
    db().exec(u"INSERT INTO IOMinusPlusSalary (IDYears, WorkCaption, Fee, PlusOrMinus) VALUES (1403, 'بیمه', 7, 2)"_s);
    const qint64 ali = employee(u"علی"_s, 501);
    const qint64 sara = employee(u"سارا"_s, 502);
    TForm_IOMnPlSalary4Person_P form(services);
    form.show();
    // The rows are not open at all here, unlike the yearly form's open but empty list, where Edit
    // starts a new item.
    EXPECT_FALSE(form.rows().Active());
    form.Bit_EditClick();
    EXPECT_FALSE(form.panel()->isVisible());
    QComboBox *people = form.employeeList();
    ASSERT_EQ(people->count(), 2);
    people->setCurrentIndex(people->findData(QString::number(ali)));
    // QComboBox sends activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it itself.
    emit people->activated(people->currentIndex());
    ASSERT_EQ(form.rows().RecordCount(), 1);
    form.Bit_EditClick();
    typeItem(form, u"پایه علی"_s, u"6"_s);
    ASSERT_TRUE(form.Bit_SaveItemClick());
    people->setCurrentIndex(people->findData(QString::number(sara)));
    emit people->activated(people->currentIndex());
    EXPECT_EQ(form.shownEmployee(), sara);
    ASSERT_EQ(form.rows().RecordCount(), 1);
    // Sara still has the original caption after Ali's was changed, so the edit reached his row
    // alone.
    EXPECT_EQ(form.rows().value(u"WorkCaption"_s).toString(), u"پایه"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM IOMinusPlusSalary4Person WHERE IdAcc = :a AND IDYears = 1403 "
                     "AND WorkCaption = 'پایه علی' AND Fee = 6"_s,
                     {{u"a"_s, ali}}),
              1);
    form.Bit_PrintClick();
    EXPECT_EQ(printed.value(0).section(u'\r', 0, 0), u"گزارش حقوق و مزایای تاثیر گذار پرداختی : سارا"_s);
    TForm_IOMnPlSalary4Person_M deductions(services);
    deductions.show();
    // Either employee will do, since the edit above touched an addition and both still have the
    // same deduction.
    deductions.employeeList()->setCurrentIndex(0);
    emit deductions.employeeList()->activated(0);
    ASSERT_EQ(deductions.rows().RecordCount(), 1);
    EXPECT_EQ(deductions.rows().value(u"WorkCaption"_s).toString(), u"بیمه"_s);
}

VARDA_ON_BOTH_ENGINES(SalaryItemFormsTest);

} // namespace
