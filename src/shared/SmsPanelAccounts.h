#pragma once

#include "platform/devices/PezhvakSoapSoap.h"

#include <QString>

class TForm_Pro;

// The shared procedures that keep the SMS panel's user accounts through
// the outside account service: each trims its texts, calls only with the
// arguments it needs, and sends a failure to the shared error reporter.
class SmsPanelAccounts
{
public:
    struct LevelAccount
    {
        QString login;
        QString password;
    };

    SmsPanelAccounts(TForm_Pro &pro, PezhvakSoapSoap service, LevelAccount level1, LevelAccount level2);

    // The account id; 0 for an empty answer or a refusal (400 to 410).
    // Throws SoapError when the answer is not a number.
    int Pro_Payam2Login(const QString &Payam2Username, const QString &Payam2Password);
    QString Pro_Payam2AddUser(const QString &Payam2FirstName, const QString &Payam2LastName,
                              const QString &Payam2Username, const QString &Payam2Password,
                              const QString &Payam2Mobile, const QString &Payam2Location, qint64 Payam2Amount);
    QString Pro_Payam2EditAllFildsUser(const QString &Payam2IDuser, const QString &Payam2FirstName,
                                       const QString &Payam2LastName, const QString &Payam2Username,
                                       const QString &Payam2Password, const QString &Payam2Mobile,
                                       const QString &Payam2Location, qint64 Payam2Amount);
    QString Pro_Payam2EditUser(const QString &Payam2IDuser, const QString &Payam2ColName, const QString &Payam2Value);
    QString Pro_Payam2DeleteUser(const QString &Payam2IDuser);
    QString Pro_Payam2GetQuery(int Payam2IDuser, const QString &Payam2ColName);
    // Logs in with the level's account and fills the three account texts
    // below with the account's first name, last name and mobile.
    int PRO_GetUserPass4PayamOrginal(quint16 UserLevel);

    // The SMS panel account of the user level asked last.
    QString User4SendPayamOrginal;
    QString Pass4SendPayamOrginal;
    QString PhoneNum4SendPayamOrginal;

private:
    template<typename Call>
    QString answer(const QString &location, bool showDialog, Call call);

    TForm_Pro &m_pro;
    PezhvakSoapSoap m_service;
    LevelAccount m_level1;
    LevelAccount m_level2;
};
