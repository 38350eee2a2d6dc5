/*
 * Checks the calculator at two levels: the functions that turn one key and the present text into
 * the next text, and the panel that feeds them from its edit and buttons. The text of the edit
 * carries the whole calculation, so a finished sum holds the expression, the equals sign and the
 * answer. The panel tests repeat a few sequences by keyboard and by click, and check that a failed
 * evaluation is signalled.
 */
#include "frame/panels/CalculatorKeys.h"
#include "frame/panels/CalculatorPanel.h"
#include "support/QtPrinters.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Keys as typed: "\b" is backspace, "\r" is Enter.
QString typed(const QString &keys, QString *failure = nullptr)
{
    QString text;
    // Starts from an empty edit and hands each result to the next key, so a case shows the effect
    // of the whole sequence and not just of its last key.
    for (const QChar key : keys)
        text = CalculatorKeys::PRO_Calc_KeyInput(text, key, failure);
    return text;
}

struct KeyCase
{
    const char *keys;
    const char *expected;
};

} // namespace

TEST(CalculatorKeys, KeySequencesLeaveTheExpectedText)
{
    // For "12+3*2=" the sum 15 is formed first and then doubled to 30. The last product is exactly
    // 9999999800000001, but answers keep twelve significant digits, so its final 1 becomes 0. The
    // same rounding lets 1/3*3 read as 1.
    const KeyCase cases[] = {
        {"7/0=", "7/0=0"},                 // division by zero gives 0
        {"5-5+3=", "5-5+3=3"},
        {"12+3*2=", "12+3*2=30"},          // strictly left to right
        {"2-2-3-1=", "2-2-3-1=-4"},
        {"1.5+2.", "1.5+2"},               // one point in the whole expression
        {"+", ""},                         // no operator on an empty edit
        {"5+*", "5*"},                     // a second operator replaces the first
        {"2+3=7", "7"},                    // a digit after a result starts anew
        {"2+3=+", ""},                     // ... and so does an operator, on an empty edit
        {"5+=", "5=5"},                    // a trailing operator is dropped
        {"5+\r", "5=5"},                   // Enter evaluates like "="
        {"=", ""},
        {"12\b", "1"},
        {"x7a", "7"},                      // other characters do nothing
        {"10/4=", "10/4=2.5"},
        {"0.1*3=", "0.1*3=0.3"},
        {"10/3=", "10/3=3.33333333333"},   // the precision of a 48-bit real
        {"1/3*3=", "1/3*3=1"},
        {"99999999*99999999=", "99999999*99999999=9999999800000000"},
    };
    for (const KeyCase &c : cases)
        EXPECT_EQ(typed(QString::fromLatin1(c.keys)), QString::fromLatin1(c.expected)) << c.keys;
}

TEST(CalculatorKeys, ALonePointFailsTheEvaluationAndKeepsTheExpression)
{
    QString failure;
    // A point without digits is not a number. The text stays as typed, with its equals sign but no
    // answer behind it, and the reason goes into the failure string.
    EXPECT_EQ(typed(QStringLiteral(".+1="), &failure), QStringLiteral(".+1="));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_FALSE(CalculatorKeys::PRO_Calc_Evaluate(QStringLiteral(".=")).has_value());
}

TEST(CalculatorKeys, LastCharacterKinds)
{
    // Only the last character counts: "1+" is an Operator although it begins with a digit. Empty
    // text and letters both give Other.
    const std::pair<const char *, CalculatorKeys::CharKind> cases[] = {
        {"", CalculatorKeys::Other},     {"1 ", CalculatorKeys::Space}, {"1+", CalculatorKeys::Operator},
        {"1.", CalculatorKeys::Point},   {"12", CalculatorKeys::Digit}, {"1=", CalculatorKeys::Equals},
        {"1a", CalculatorKeys::Other},
    };
    for (const auto &[text, kind] : cases)
        EXPECT_EQ(CalculatorKeys::PRO_Calc_LastCharKind(QString::fromLatin1(text)), kind) << text;
}

TEST(CalculatorKeys, Real48KeepsFortyBitsOfMantissa)
{
    EXPECT_EQ(CalculatorKeys::toReal48(0.5), 0.5);
    EXPECT_EQ(CalculatorKeys::toReal48(549755813888.0 + 1), 549755813888.0 + 1);     // 2^39 + 1 fits
    // 2^39 + 1 needs exactly 40 bits, while 2^40 + 1 needs 41 and loses its lowest one.
    EXPECT_EQ(CalculatorKeys::toReal48(1099511627776.0 + 1), 1099511627776.0);       // 2^40 + 1 does not
    // A third never ends in binary, so cutting a double's 53 bits down to 40 has to change it.
    EXPECT_NE(CalculatorKeys::toReal48(1.0 / 3), 1.0 / 3);
}

TEST(CalculatorPanel, TypedKeysAndButtonsGoThroughTheCalculator)
{
    CalculatorPanel panel;
    QLineEdit *edit = panel.findChild<QLineEdit *>(QStringLiteral("Edit_Cal"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->maxLength(), 50);
    QTest::keyClicks(edit, QStringLiteral("5-5+3="));
    EXPECT_EQ(edit->text(), QStringLiteral("5-5+3=3"));
    // The cursor must end up behind the answer after the text is replaced, ready for the next key.
    EXPECT_EQ(edit->cursorPosition(), edit->text().size());

    // The Delete key empties the whole edit, whereas the Btn_CalDelete button below takes off one
    // character.
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_TRUE(edit->text().isEmpty());

    QTest::keyClicks(edit, QStringLiteral("12"));
    panel.findChild<QPushButton *>(QStringLiteral("Btn_CalDelete"))->click();
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
    // Buttons are found by caption. FAIL() leaves only this lambda, which must therefore return
    // nothing, and the test goes on to its next check.
    const auto press = [&panel](const QString &caption) {
        for (QPushButton *b : panel.findChildren<QPushButton *>())
            if (b->text() == caption) {
                b->click();
                return;
            }
        FAIL() << "no button " << caption.toStdString();
    };
    press(QStringLiteral("+"));
    press(QStringLiteral("4"));
    press(QStringLiteral("="));
    // The 1 is what the delete button left of "12", so buttons carry on from typed text.
    EXPECT_EQ(edit->text(), QStringLiteral("1+4=5"));
    press(QStringLiteral("پاک کردن"));
    EXPECT_TRUE(edit->text().isEmpty());
}

TEST(CalculatorPanel, AFailedEvaluationIsReported)
{
    CalculatorPanel panel;
    QSignalSpy failed(&panel, &CalculatorPanel::evaluationFailed);
    QTest::keyClicks(panel.edit(), QStringLiteral(".+1="));
    EXPECT_EQ(panel.edit()->text(), QStringLiteral(".+1="));
    // Only the equals sign evaluates, so the three keys before it raise no signal.
    EXPECT_EQ(failed.count(), 1);
}
