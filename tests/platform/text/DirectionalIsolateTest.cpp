#include "platform/text/DirectionalIsolate.h"
#include "support/QtPrinters.h"

#include <QLabel>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// Where the cursor before the character at logical position pos stands on
// screen when the text is laid out as the label lays it out.
qreal screenX(const QLabel &label, int pos)
{
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setTextDirection(label.layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000);
    layout.endLayout();
    return line.cursorToX(pos);
}

TEST(DirectionalIsolateTest, OnlyLeftToRightRunsAreIsolated)
{
    struct Case
    {
        const char16_t *text;
        bool isolated;
    };
    const Case cases[] = {
        {u"(Local)\\SqlVarda", true},
        {u"/home/user/ExportFile/", true},
        {u"C:\\Varda", true},
        {u"127.0.0.1", false},           // numbers and dots read right already
        {u"1403/07/15", false},
        {u"12,500", false},
        {u"صندوق", false},
        {u"شرکت Varda", false},          // mixed text is the caller's to mark
        {u"", false},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const QString shown = DirectionalIsolate::forDisplay(text);
        EXPECT_EQ(shown != text, c.isolated) << text.toStdString();
        EXPECT_EQ(DirectionalIsolate::stripped(shown), text);
        EXPECT_EQ(DirectionalIsolate::forDisplay(shown), shown) << "isolated twice: " << text.toStdString();
    }
    EXPECT_EQ(DirectionalIsolate::leftToRight(QString()), QString());
}

TEST(DirectionalIsolateTest, APathInARightToLeftLabelReadsAsTyped)
{
    const QString server = QStringLiteral("(Local)\\SqlVarda");
    const QString prefix = QStringLiteral("سرور: ");
    QLabel plain(prefix + server);
    plain.setLayoutDirection(Qt::RightToLeft);
    QLabel isolated(prefix + DirectionalIsolate::leftToRight(server));
    isolated.setLayoutDirection(Qt::RightToLeft);

    // "o" of "Local" and "q" of "SqlVarda": as typed, Local stands left of SqlVarda.
    const int local = int(prefix.size()) + 2;
    const int sql = int(prefix.size()) + 9;
    EXPECT_GT(screenX(plain, local), screenX(plain, sql)) << "the unisolated run no longer garbles: test is void";
    EXPECT_LT(screenX(isolated, local + 1), screenX(isolated, sql + 1));
}

} // namespace
