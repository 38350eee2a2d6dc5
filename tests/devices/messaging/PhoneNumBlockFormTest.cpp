/*
 * Edits the list of blocked numbers through the form and compares two views of it: stored() reads
 * the database table and shown() reads the rows in the form. Keeping the two apart lets the tests
 * tell a saved change from one that exists only on screen. New numbers go in through type(), which
 * posts a row without writing it to the database, until save() clicks the button.
 */
#include "hub/HubDatabaseTest.h"

#include "devices/messaging/TForm_PhoneNumBlock.h"
#include "platform/data/MemoryTable.h"
#include "support/QtPrinters.h"
#include "support/RefusedWrites.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The blocked-numbers editor over a list that holds one number.
class PhoneNumBlockFormTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().AppOptionFolder = m_options.path() + u"/"_s;
        db().exec(u"INSERT INTO PhoneNumBlock (PhoneNumber) VALUES ('2188776655')"_s);
        form = std::make_unique<TForm_PhoneNumBlock>(env());
        form->show();
    }

    // The order is that of text, not of numeric value: "12345678" comes before "2188776655"
    // because 1 sorts before 2. shown() keeps the order of the form's rows instead.
    QStringList stored()
    {
        QStringList out;
        for (const QVariantList &r : db().query(u"SELECT PhoneNumber FROM PhoneNumBlock ORDER BY PhoneNumber"_s).allRows())
            out << r.at(0).toString();
        return out;
    }

    QStringList shown() const
    {
        QStringList out;
        MemoryTable &rows = form->rows();
        for (rows.First(); !rows.Eof(); rows.Next())
            out << rows.value(u"PhoneNumber"_s).toString();
        return out;
    }

    void type(const QString &number)
    {
        MemoryTable &rows = form->rows();
        rows.Append();
        rows.setValue(u"PhoneNumber"_s, number);
        rows.Post();
    }

    void save() { form->findChild<QPushButton *>(u"Bit_Save"_s)->click(); }
    QString status() const { return form->findChild<QLabel *>(u"Label_Status"_s)->text(); }

    QTemporaryDir m_options;
    std::unique_ptr<TForm_PhoneNumBlock> form;
};

TEST_P(PhoneNumBlockFormTest, ASaveKeepsOnlyNumbersOfMoreThanSevenDigits)
{
    EXPECT_EQ(shown(), QStringList{u"2188776655"_s});
    type(u"1234567"_s);
    // Eight digits are the shortest number that is kept; the seven of the row before are dropped
    // from the table and from the form.
    type(u"12345678"_s);
    save();
    EXPECT_EQ(status(), u"ذخیره شد"_s);
    EXPECT_EQ(stored(), (QStringList{u"12345678"_s, u"2188776655"_s}));
    EXPECT_EQ(shown(), (QStringList{u"2188776655"_s, u"12345678"_s}));
}

TEST_P(PhoneNumBlockFormTest, ARefusedSaveWritesNothingAndKeepsTheEdits)
{
    type(u"1234567"_s);
    type(u"9121112233"_s);
    // Refusing comes after the typing and before the save, so the failure falls on the write
    // itself.
    refuseWritesTo(db(), u"PhoneNumBlock"_s);
    save();
    EXPECT_EQ(status(), u"-"_s);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().box);
    EXPECT_EQ(stored(), QStringList{u"2188776655"_s});
    // Even 1234567, which a successful save would have dropped, is still there.
    EXPECT_EQ(shown(), (QStringList{u"2188776655"_s, u"1234567"_s, u"9121112233"_s}));
}

TEST_P(PhoneNumBlockFormTest, F5DropsUnsavedEditsAndDeletingTheLastRowLeavesAnEmptyOne)
{
    type(u"9121112233"_s);
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(shown(), QStringList{u"2188776655"_s});

    // F8 deletes the current row, so the cursor is first put on the only one.
    form->rows().First();
    QTest::keyClick(form.get(), Qt::Key_F8);
    EXPECT_EQ(shown(), QStringList{QString()});
    // The empty row that remains is for typing into and must not be stored as a number.
    save();
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(shown(), QStringList{QString()});
}

VARDA_ON_BOTH_ENGINES(PhoneNumBlockFormTest);

} // namespace
