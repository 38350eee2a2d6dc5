/*
 * Checks the arithmetic that carries a user id inside a login answer, and the text shown for each
 * login outcome. An answer is the id times 666666, and dividing with rounding gives the id back.
 */
#include "frame/login/LoginAnswer.h"
#include "frame/login/LoginCheck.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(LoginAnswer, UserIdsRoundTripIn64Bits)
{
    // The largest id, 2147483647, gives a product of about 1.4 x 10^15, far beyond 32 bits but
    // well within 64.
    for (qint64 id : {qint64(1), qint64(3), qint64(3222), qint64(666666), qint64(2147483647)}) {
        SCOPED_TRACE(id);
        const qint64 answer = LoginAnswer::answerFor(id);
        EXPECT_TRUE(LoginAnswer::isMatch(answer));
        EXPECT_EQ(LoginAnswer::userIdOf(answer), id);
    }
    // 666666 x 666666 does not fit in 32 bits: it must not wrap.
    EXPECT_EQ(LoginAnswer::answerFor(666666), Q_INT64_C(444443555556));
}

TEST(LoginAnswer, BelowTheFactorIsNoMatchAndTheIdIsRounded)
{
    EXPECT_FALSE(LoginAnswer::isMatch(0));
    EXPECT_FALSE(LoginAnswer::isMatch(666665));
    EXPECT_TRUE(LoginAnswer::isMatch(666666));
    EXPECT_EQ(LoginAnswer::userIdOf(3 * 666666), 3);
    // 333332 over is just below half the factor and rounds down to 3; 333333 is exactly half and
    // rounds up to 4.
    EXPECT_EQ(LoginAnswer::userIdOf(3 * 666666 + 333332), 3);
    EXPECT_EQ(LoginAnswer::userIdOf(3 * 666666 + 333333), 4);
}

TEST(LoginCheck, RefusalsSayWhy)
{
    using O = LoginCheck::Outcome;
    EXPECT_EQ(LoginCheck::message(O::WrongNameOrPassword), QStringLiteral("نام کاربری یا رمز درست نمی باشد"));
    EXPECT_EQ(LoginCheck::message(O::Inactive), QStringLiteral("کاربر غیر فعال می باشد"));
    EXPECT_EQ(LoginCheck::message(O::NoPeriod), QStringLiteral("دوره مالی وجود ندارد"));
    EXPECT_EQ(LoginCheck::message(O::NoPeriodAccess), QStringLiteral("کاربر به این دوره مالی دسترسی ندارد"));
    EXPECT_TRUE(LoginCheck::message(O::Accepted).isEmpty());
}
