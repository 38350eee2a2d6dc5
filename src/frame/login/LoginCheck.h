#pragma once

#include <QString>

class DataSet;
class TForm_1View;
class TableKUsers;
struct TAppDetail;

// The checks of a log-in once the company database is open: name and
// password, the user's active switch, the fiscal period (the last row of the
// period list) and the user's access to it. Fills the user and the period of
// the run-time state on the way, as the hub's services do.
class LoginCheck
{
public:
    enum class Outcome { Accepted, EmptyInput, WrongNameOrPassword, Inactive, NoPeriod, NoPeriodAccess };

    static constexpr quint16 kPeriodsWork = 241;
    static constexpr quint16 kPeriodAccessWork = 44;
    static constexpr quint16 kAllFivePlaces = 6;

    LoginCheck(TableKUsers &users, TForm_1View &view, TAppDetail &app) : m_users(users), m_view(view), m_app(app) {}

    // The user id of a name and password, 0 when they match no user.
    qint64 userOf(const QString &name, const QString &password);
    bool isAdministrator(qint64 userId);

    Outcome run(const QString &name, const QString &password, DataSet &periods);

    // The status-line text of a refusal; empty for Accepted and EmptyInput.
    static QString message(Outcome outcome);

private:
    TableKUsers &m_users;
    TForm_1View &m_view;
    TAppDetail &m_app;
};
