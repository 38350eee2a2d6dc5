/*
 * Turns the user manager's form values into what the users table stores, and reads its lists back.
 * A save runs in a fixed order: trim, check the fields, test the login name, require the cash box,
 * fill in the derived fields, write, then prepare the setting rows under the id that the write
 * returned. The first step that fails ends it with savedId still 0. The two list reads report
 * database errors themselves and answer an empty set.
 */
#include "frame/users/UserManagerWork.h"

#include "hub/HubEnvironment.h"
#include "hub/users/RightsString.h"
#include "hub/users/TableKUsers.h"
#include "hub/users/UserSettingRows.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kShortestIdleLimit = 30;
constexpr int kAllowedToWork = 11111;
constexpr int kBlocked = 1;

} // namespace

DataSet UserManagerWork::users() const
{
    try {
        return m_env.connection().call(u"AV_TableK"_s, {{u"@Inp01"_s, 0}, {u"@Inp02"_s, QString()},
                                                        {u"@Inp03"_s, QString()}, {u"@Inp04"_s, QString()},
                                                        {u"@Inp05"_s, QString()}, {u"@Inp06"_s, TableKUsers::kReadUsers},
                                                        {u"@Inp07"_s, 0}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, u"Reading the users"_s, u"TForm26K"_s);
        return {};
    }
}

DataSet UserManagerWork::userTypes() const
{
    try {
        return m_env.connection().call(u"AV_TableK_Group"_s, {{u"@IDGroup_In"_s, 0}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, u"Reading the user types"_s, u"TForm26K"_s);
        return {};
    }
}

int UserManagerWork::idleLimit(const QString &text)
{
    // The flag goes false for anything but a whole number, so "", "abc" and "29" all give 0, while
    // "30" gives 30.
    bool ok = false;
    const int seconds = text.trimmed().toInt(&ok);
    return ok && seconds >= kShortestIdleLimit ? seconds : 0;
}

int UserManagerWork::typePosition(const QString &storedAdminStatus)
{
    // Tested before the binary reading, since "11111" read in base 2 would be position 31.
    if (RightsString::isAllOn(storedAdminStatus))
        return 1;
    bool ok = false;
    // Base 2: "11" gives 3 and "101" gives 5. Empty text or other digits give 0, no type chosen.
    const int position = storedAdminStatus.trimmed().toInt(&ok, 2);
    return ok ? position : 0;
}

QString UserManagerWork::checkFields(const UserSaveRequest &request) const
{
    const TableKUserEntry &e = request.entry;
    const bool creating = e.IdUserIn_4TbK == 0;
    // Only a new user (id 0) must be given a password. An existing one may leave both password
    // fields empty, and they then pass the comparison below as equal.
    if ((creating && (e.WorkPass_In.isEmpty() || request.passwordAgain.isEmpty())) || e.UserName_In.isEmpty()
        || e.WorkName_In.isEmpty() || request.typePosition < 1)
        return u"موارد ستاره دار را وارد نمایید"_s;
    if (e.WorkPass_In != request.passwordAgain)
        return u"کلمه عبور و تکرار آن یکسان نیست"_s;
    return {};
}

UserSaveOutcome UserManagerWork::save(UserSaveRequest request)
{
    TableKUserEntry &e = request.entry;
    // Trimming comes before the checks, so a name of spaces alone counts as empty. The request is
    // the save's own copy; the caller's stays as typed.
    e.UserName_In = e.UserName_In.trimmed();
    e.WorkName_In = e.WorkName_In.trimmed();
    e.WorkPass_In = e.WorkPass_In.trimmed();
    request.passwordAgain = request.passwordAgain.trimmed();

    UserSaveOutcome outcome;
    outcome.message = checkFields(request);
    if (!outcome.message.isEmpty())
        return outcome;
    TableKUsers users(m_env);
    if (users.PRO_InputTableK(e.IdUserIn_4TbK, e.WorkName_In, QString(), TableKUsers::kLoginNameTest) != 0) {
        outcome.message = u"نام کاربری تکراری است"_s;
        return outcome;
    }
    if (!request.cashAccountSet) {
        outcome.message = u"حساب صندوق برای کاربر را مشخص نمایید"_s;
        outcome.showInvoiceAccounts = true;
        return outcome;
    }
    e.TimeOutWork_In = idleLimit(request.idleLimitText);
    e.IDWorkType_In = request.typeValue;
    e.AdminStatus_In = request.typePosition;
    e.IdUser_Work = m_env.details().UserID;
    outcome.savedId = users.PRO_CreateEditTableK(e);
    // This stop carries no message, so the caller must test savedId as well as the text.
    if (outcome.savedId == 0)
        return outcome;
    // Only the logged-in user's own idle limit runs now; another user's
    // takes effect at their next log-in.
    if (outcome.savedId == m_env.details().UserID)
        m_env.details().TimeOutWork = e.TimeOutWork_In;
    // Uses the returned id because a new user's entry still holds 0. It runs after an edit too,
    // not just after a creation.
    UserSettingRows::prepare(m_env, outcome.savedId);
    return outcome;
}

QString UserManagerWork::toggleBlock(int id, const QString &storedAdminStatus, const QString &storedWorkStatus)
{
    if (RightsString::isAllOn(storedAdminStatus))
        return u"کاربر مدیر غیرفعال نمیشود"_s;
    // Only the id, the new status and the acting user are filled in; the other fields keep the
    // entry's defaults.
    TableKUserEntry status;
    status.IdUserIn_4TbK = id;
    status.WorkStatus_In = RightsString::isAllOn(storedWorkStatus) ? kBlocked : kAllowedToWork;
    status.IdUser_Work = m_env.details().UserID;
    TableKUsers(m_env).PRO_CreateEditTableK(status);
    return {};
}
