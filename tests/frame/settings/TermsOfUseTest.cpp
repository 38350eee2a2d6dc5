/*
 * Drives the contract form and its reading counter against a file in a temporary directory. SetUp
 * points ExtractFileAddress at that directory, so a reading confirmed through the form ends up in
 * the same file that stored() reads and write() plants. One test goes through the form's check box
 * and close button, the other calls TrustCounter directly.
 */
#include "frame/settings/TForm_Contract.h"
#include "frame/settings/TrustCounter.h"
#include "shared/TForm_Pro.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class TermsOfUse : public ::testing::Test
{
protected:
    void SetUp() override { pro.DetailsApp.ExtractFileAddress = dir.path(); }

    QString stored()
    {
        // A missing file and an empty one both give an empty string, so the file's absence is
        // tested with QFile::exists instead.
        QFile file(dir.filePath(TrustCounter::fileName()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    void write(const QByteArray &text)
    {
        QFile file(dir.filePath(TrustCounter::fileName()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    void readTerms(bool accept)
    {
        TForm_Contract form(pro);
        form.show();
        EXPECT_FALSE(form.findChild<QCheckBox *>(u"RzCheckBox1"_s)->isChecked());
        EXPECT_TRUE(form.findChild<QPlainTextEdit *>(u"Memo1"_s)->toPlainText().contains(u"شرکت دانش بنیان وردا"_s));
        form.findChild<QCheckBox *>(u"RzCheckBox1"_s)->setChecked(accept);
        form.findChild<QPushButton *>(u"Bit_Close"_s)->click();
    }

    QTemporaryDir dir;
    TForm_Pro pro;
};

TEST_F(TermsOfUse, EachConfirmedReadingAddsOneAndAnUnconfirmedOneNothing)
{
    readTerms(false);
    EXPECT_FALSE(QFile::exists(dir.filePath(TrustCounter::fileName())));
    for (int i = 0; i < 3; ++i)
        readTerms(true);
    readTerms(false);
    EXPECT_EQ(stored(), u"3"_s);
}

TEST_F(TermsOfUse, AFileThatHoldsNoNumberCountsAsZero)
{
    write("abc");
    QStringList reported;
    TrustCounter counter(dir.path(), [&reported](const QString &english) { reported << english; });
    EXPECT_EQ(counter.count(), 0);
    EXPECT_EQ(reported.size(), 1);
    EXPECT_TRUE(counter.addReading());
    EXPECT_EQ(stored(), u"1"_s);
    // The space and line break around the number are tolerated: 41 is read, and 42 is written back
    // without them.
    write(" 41\n");
    EXPECT_TRUE(counter.addReading());
    EXPECT_EQ(stored(), u"42"_s);
}

} // namespace
