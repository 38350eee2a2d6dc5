#pragma once

#include "hub/users/RightsSource.h"

#include <QString>
#include <QtGlobal>

class DataSet;
class HubEnvironment;
class QComboBox;
struct TableKUserEntry;

// The hub's side of the users table: the log-in and login-name lookups, the
// rights test, writing a user with all its rights texts, loading the
// logged-in user into the run-time state and the combo of users. Passwords
// travel to the procedures only; hashing and comparing happen there.
class TableKUsers : public RightsSource
{
public:
    // AV_TableK operations.
    static constexpr quint16 kLoginLookup = 1080;
    static constexpr quint16 kLoginNameTest = 2030;
    static constexpr quint16 kReadUsers = 3060;

    explicit TableKUsers(const HubEnvironment &env) : m_env(env) {}

    // Expr1 of AV_TableK: with 1080 the user's id times 666666 on a match (so
    // 64-bit), with 2030 non-zero when another user has the login name. A
    // failure is logged without a box and answers 0.
    qint64 PRO_InputTableK(int IdUserIn_4TbK, const QString &WorkName_In, const QString &WorkPass_In,
                           quint16 IDWork);

    // Creates (id 0) or edits a user through AA_CreateEdit_TableK; answers the
    // saved user's id, 0 after a failure shown in the error box.
    int PRO_CreateEditTableK(const TableKUserEntry &user);

    quint16 PRO_GetStatusOneCol_OfTableK(int Id_In, const QString &ColName_In, quint16 IDWhatWork) override;

    // Loads the user into DetailsApp; a failure leaves UserID at -1.
    void PRO_GetDetailOfUser(int Id_In);

    // Every user, text UserName and value ID, after "همه" (0) when asked.
    void PRO_TableK_2RzCombo(QComboBox *RzCombo_4Work, bool Add_AllItem_InFirst);

private:
    // Opens AV_TableK for an operation; false after reporting a failure.
    bool openTableK(DataSet &ds, int userId, const QString &workName, const QString &password, quint16 work,
                    bool showBox);
    void fillDetails(int Id_In, const DataSet &row);
    void makeBackupFolder();

    const HubEnvironment &m_env;
};
