/*
 * Feeds raw caller-id frames to CallerIdFrame::read and checks the kind, line and number it makes
 * of them, then the wording of its two errors.
 */
#include "devices/messaging/CallerIdFrame.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(CallerIdFrame, FramesAreReadByTheirPositions)
{
    using K = CallerIdFrame::Kind;
    // Surrounding @ signs, spaces and line ends are tolerated, and letter case does not matter.
    // TooShort and BadNumber still report the line, while BadLine leaves it at 0. The identity
    // text wins even after a valid L1C prefix.
    const struct
    {
        QByteArray bytes;
        K kind;
        int line;
        // 9121234567 does not fit in 32 bits. As a number it also loses the leading zero of
        // 09121234567.
        qint64 number;
    } cases[] = {
        {"L1C09121234567", K::Call, 1, 9121234567},
        {"l2c09121234567", K::Call, 2, 9121234567},
        {"@@L3C9121234567@\r\n", K::Call, 3, 9121234567},
        {"  L1C02112345678  ", K::Call, 1, 2112345678},
        {"L1X09121234567", K::Ignored, 0, 0},
        {"X1C09121234567", K::Ignored, 0, 0},
        {"LC", K::Ignored, 0, 0},
        {"LXC09121234567", K::BadLine, 0, 0},
        {"L1C12345", K::TooShort, 1, 0},
        {"L1C1234567", K::BadNumber, 1, 0},
        {"L1C09121A34567", K::BadNumber, 1, 0},
        {"@POSwareSystems V2@", K::Identity, 0, 0},
        {"L1C posWARESYSTEMS", K::Identity, 0, 0},
        {"", K::Ignored, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        const CallerIdFrame frame = CallerIdFrame::read(c.bytes);
        EXPECT_EQ(frame.kind, c.kind);
        EXPECT_EQ(frame.line, c.line);
        EXPECT_EQ(frame.number, c.number);
    }
}

TEST(CallerIdFrame, ALetterAsLineDigitNamesTheThirdCharacterAndTheError)
{
    const CallerIdFrame frame = CallerIdFrame::read("LXC09121234567");
    ASSERT_EQ(frame.kind, CallerIdFrame::Kind::BadLine);
    // Characters are counted from one: the third is C, while the unreadable line digit X is the
    // second.
    EXPECT_EQ(frame.lineErrorText(), u"Char3=> C -'X' is not a valid integer value"_s);
}

TEST(CallerIdFrame, ATenCharacterFrameIsTakenWholeAsTheNumber)
{
    const CallerIdFrame frame = CallerIdFrame::read("L1C9121234");
    EXPECT_EQ(frame.kind, CallerIdFrame::Kind::BadNumber);
    // The error quotes all ten characters, so the L1C prefix was not cut off first.
    EXPECT_EQ(frame.error, u"'L1C9121234' is not a valid integer value"_s);
}

} // namespace
