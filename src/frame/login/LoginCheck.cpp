/*
 * Turns a typed name and password into an Outcome through a chain of lookups that stops at the
 * first refusal. The user lookup returns a scaled answer, which LoginAnswer decodes. run() leaves
 * the user and period in the shared TAppDetail, where its later steps and the caller read them,
 * while userOf() and isAdministrator() do not write to it themselves.
 */
#include "frame/login/LoginCheck.h"

#include "frame/login/LoginAnswer.h"
#include "shared/TAppDetail.h"

#include <limits>
#include "hub/TForm_1View.h"
#include "hub/company/FiscalPeriodLookup.h"
#include "hub/users/TableKUsers.h"

qint64 LoginCheck::userOf(const QString &name, const QString &password)
{
    const qint64 answer = m_users.PRO_InputTableK(0, name, password, TableKUsers::kLoginLookup);
    return LoginAnswer::isMatch(answer) ? LoginAnswer::userIdOf(answer) : 0;
}

bool LoginCheck::isAdministrator(qint64 userId)
{
    return userId > 0
        && m_users.PRO_GetStatusOneCol_OfTableK(int(userId), QStringLiteral("StrAdminStatus"), kAllFivePlaces) == 1;
}

LoginCheck::Outcome LoginCheck::run(const QString &name, const QString &password, DataSet &periods)
{
    if (name.isEmpty() || password.isEmpty())
        return Outcome::EmptyInput;
    const qint64 answer = m_users.PRO_InputTableK(0, name, password, TableKUsers::kLoginLookup);
    // The raw answer is stored first, clamped to fit an int: user 3222 gives 2147997852, held as
    // 2147483647 until the decoded id replaces it below. Without a match the raw value stays.
    m_app.UserID = int(qMin<qint64>(answer, std::numeric_limits<int>::max()));
    if (!LoginAnswer::isMatch(answer))
        return Outcome::WrongNameOrPassword;
    m_app.UserID = int(LoginAnswer::userIdOf(answer));
    m_users.PRO_GetDetailOfUser(m_app.UserID);
    if (m_users.PRO_GetStatusOneCol_OfTableK(m_app.UserID, QStringLiteral("StrWorkStatus"), kAllFivePlaces) != 1)
        return Outcome::Inactive;

    int status = 0;
    m_view.PRO_AV_YearsTb(0, kPeriodsWork, FiscalPeriodLookup::kLastRow, m_app.YearsID, m_app.YearsShowingID, status,
                          m_app.Date4_StartThisYears, m_app.Date4_EndThisYears, periods);
    // BitBtn2Click zeroes YearsID before the checks, so a period kept from an earlier login cannot
    // pass this test.
    if (m_app.YearsID == 0)
        return Outcome::NoPeriod;
    if (m_view.PRO_AV_YearsUser(m_app.UserID, m_app.YearsID, kPeriodAccessWork) < 1)
        return Outcome::NoPeriodAccess;
    return Outcome::Accepted;
}

QString LoginCheck::message(Outcome outcome)
{
    switch (outcome) {
    case Outcome::WrongNameOrPassword: return QStringLiteral("نام کاربری یا رمز درست نمی باشد");
    case Outcome::Inactive: return QStringLiteral("کاربر غیر فعال می باشد");
    case Outcome::NoPeriod: return QStringLiteral("دوره مالی وجود ندارد");
    case Outcome::NoPeriodAccess: return QStringLiteral("کاربر به این دوره مالی دسترسی ندارد");
    default: return QString();
    }
}
