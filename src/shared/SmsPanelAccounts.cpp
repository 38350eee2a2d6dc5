/*
 * Wraps the outside account service: each operation refuses blank arguments, trims the rest and
 * runs its service call through answer, which turns a SoapError into a report and an empty text.
 * An empty result can therefore mean refused arguments, a failed call or an empty answer, and the
 * caller cannot tell which. PRO_GetUserPass4PayamOrginal builds on the login: it takes the id of
 * the level's account, asks for three columns with it and leaves them in the public text fields.
 */
#include "shared/SmsPanelAccounts.h"

#include "platform/devices/SoapError.h"
#include "shared/TForm_Pro.h"

#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

namespace {

// A text of blanks counts as empty. The trimming here serves the test only, so the callers trim
// again when they pass the texts on.
bool allFilled(std::initializer_list<QString> texts)
{
    for (const QString &text : texts) {
        if (text.trimmed().isEmpty())
            return false;
    }
    return true;
}

} // namespace

SmsPanelAccounts::SmsPanelAccounts(TForm_Pro &pro, PezhvakSoapSoap service, LevelAccount level1,
                                   LevelAccount level2)
    : m_pro(pro), m_service(std::move(service)), m_level1(std::move(level1)), m_level2(std::move(level2))
{
}

// The trimmed answer of one account call; a failure is reported and
// answers an empty text.
template<typename Call>
QString SmsPanelAccounts::answer(const QString &location, bool showDialog, Call call)
{
    // The call arrives as a lambda so that it runs inside this try. Only SoapError is caught; any
    // other exception goes on to the caller.
    try {
        return call().trimmed();
    } catch (const SoapError &error) {
        m_pro.PRO_ErrorShowInTryExept(&error, showDialog, QString::fromStdString(error.what()), location);
    }
    return QString();
}

int SmsPanelAccounts::Pro_Payam2Login(const QString &Payam2Username, const QString &Payam2Password)
{
    if (!allFilled({Payam2Username, Payam2Password}))
        return 0;
    const QString text = answer(u"Pro_Payam2Login"_s, true, [&] {
        return m_service.Login(Payam2Username.trimmed(), Payam2Password.trimmed());
    });
    // This has to come before the conversion: an empty text is not a number and would throw,
    // although a failed call has already been reported.
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int id = text.toInt(&ok);
    // The throw happens outside answer, so it is not reported here. It also passes through
    // PRO_GetUserPass4PayamOrginal to that method's caller.
    if (!ok)
        throw SoapError(u"The login answer is not a number"_s);
    // Both ends belong to the refusals: 400 and 410 give 0, while 399 and 411 are returned as ids.
    return id >= 400 && id <= 410 ? 0 : id;
}

QString SmsPanelAccounts::Pro_Payam2AddUser(const QString &Payam2FirstName, const QString &Payam2LastName,
                                            const QString &Payam2Username, const QString &Payam2Password,
                                            const QString &Payam2Mobile, const QString &Payam2Location,
                                            qint64 Payam2Amount)
{
    // An amount of 0 is accepted. Refused arguments return an empty text with no report and no
    // service call.
    if (Payam2Amount < 0
        || !allFilled({Payam2FirstName, Payam2LastName, Payam2Username, Payam2Password, Payam2Mobile, Payam2Location}))
        return QString();
    return answer(u"Pro_Payam2AddUser"_s, true, [&] {
        return m_service.AddUser(Payam2FirstName.trimmed(), Payam2LastName.trimmed(), Payam2Username.trimmed(),
                                 Payam2Password.trimmed(), Payam2Mobile.trimmed(), Payam2Location.trimmed(),
                                 Payam2Amount);
    });
}

QString SmsPanelAccounts::Pro_Payam2EditAllFildsUser(const QString &Payam2IDuser, const QString &Payam2FirstName,
                                                     const QString &Payam2LastName, const QString &Payam2Username,
                                                     const QString &Payam2Password, const QString &Payam2Mobile,
                                                     const QString &Payam2Location, qint64 Payam2Amount)
{
    // The id is a text here and is only checked for not being blank, unlike the numeric id of
    // Pro_Payam2GetQuery.
    if (Payam2Amount < 0
        || !allFilled({Payam2IDuser, Payam2FirstName, Payam2LastName, Payam2Username, Payam2Password, Payam2Mobile,
                       Payam2Location}))
        return QString();
    return answer(u"Pro_Payam2EditAllFildsUser"_s, true, [&] {
        return m_service.EditAllFildsUser(Payam2IDuser.trimmed(), Payam2FirstName.trimmed(), Payam2LastName.trimmed(),
                                          Payam2Username.trimmed(), Payam2Password.trimmed(), Payam2Mobile.trimmed(),
                                          Payam2Location.trimmed(), Payam2Amount);
    });
}

QString SmsPanelAccounts::Pro_Payam2EditUser(const QString &Payam2IDuser, const QString &Payam2ColName,
                                             const QString &Payam2Value)
{
    if (!allFilled({Payam2IDuser, Payam2ColName, Payam2Value}))
        return QString();
    return answer(u"Pro_Payam2EditUser"_s, true, [&] {
        return m_service.EditUser(Payam2IDuser.trimmed(), Payam2ColName.trimmed(), Payam2Value.trimmed());
    });
}

QString SmsPanelAccounts::Pro_Payam2DeleteUser(const QString &Payam2IDuser)
{
    if (!allFilled({Payam2IDuser}))
        return QString();
    return answer(u"Pro_Payam2DeleteUser"_s, true, [&] { return m_service.DeleteUser(Payam2IDuser.trimmed()); });
}

QString SmsPanelAccounts::Pro_Payam2GetQuery(int Payam2IDuser, const QString &Payam2ColName)
{
    // The 0 of a failed login passed in as the id stops here without a service call.
    if (Payam2IDuser <= 0 || !allFilled({Payam2ColName}))
        return QString();
    return answer(u"Pro_Payam2GetQuery"_s, true, [&] {
        return m_service.GetQuery(QString::number(Payam2IDuser), Payam2ColName.trimmed());
    });
}

int SmsPanelAccounts::PRO_GetUserPass4PayamOrginal(quint16 UserLevel)
{
    // Cleared before anything can fail, so that an unknown level, a refused login or an exception
    // does not leave the account of an earlier call behind.
    User4SendPayamOrginal.clear();
    Pass4SendPayamOrginal.clear();
    PhoneNum4SendPayamOrginal.clear();
    if (UserLevel != 1 && UserLevel != 2)
        return 0;
    const LevelAccount &account = UserLevel == 1 ? m_level1 : m_level2;
    const int id = Pro_Payam2Login(account.login, account.password);
    // Without a positive id there is nothing to query, and the three texts stay empty.
    if (id <= 0)
        return id;
    // Each field is asked alone; a failure reports without the dialog and
    // the fields read before it keep their values.
    const auto query = [this, id](const char16_t *column) {
        // Goes to the service directly instead of through Pro_Payam2GetQuery, which would show a
        // dialog for each failure and report under its own name.
        return answer(u"PRO_GetUserPass4PayamOrginal"_s, false,
                      [&] { return m_service.GetQuery(QString::number(id), QString::fromUtf16(column)); });
    };
    User4SendPayamOrginal = query(u"fname");
    Pass4SendPayamOrginal = query(u"lname");
    PhoneNum4SendPayamOrginal = query(u"mobile");
    // The id is returned even if some of the queries failed, so a positive result does not promise
    // that all three texts are filled.
    return id;
}
