/*
 * Reads and writes the users table through two procedures, one that looks up and one that creates
 * or edits. Lookups go through openTableK, which sets every parameter and turns an exception into
 * a report and false; the callers then take a number, a rights column, the whole user or a combo
 * list from the opened set. Rights pass through RightsString in both directions, so the text
 * written for a user is the text the rights test reads back. Loading a user also fills the shared
 * run-time details, whose UserID tells the rest of the program whether the load succeeded.
 */
#include "hub/users/TableKUsers.h"

#include "database/procedures/users/UsersProcedures.h"
#include "shared/TAppDetail.h"
#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "shared/TForm_Pro.h"
#include "hub/users/RightsString.h"
#include "hub/users/TableKUserEntry.h"
#include "platform/data/DataSet.h"

#include <QComboBox>
#include <QDir>
#include <exception>

namespace {

constexpr int kCodeAvTableK = 65442;
constexpr int kCodeCreateEditTableK = 65441;

// Rights numbers of the entry and the parameter each is written to.
struct RightsParam
{
    int TableKUserEntry::*number;
    const char *parameter;
};

// Each row pairs a member with its parameter, so a new area needs its member in the entry and a
// row here. AdminStatus_In is left out because it is converted by fromAdminNumber, and
// TimeOutWork_In because it is a plain number, not a rights text.
constexpr RightsParam kRightsParams[] = {
    {&TableKUserEntry::WorkStatus_In, "@WorkStatus_In"},
    {&TableKUserEntry::NowStatus_In, "@NowStatus_In"},
    {&TableKUserEntry::WorkAcc_In, "@WorkAcc_In"},
    {&TableKUserEntry::WorkStuff_In, "@WorkStuff_In"},
    {&TableKUserEntry::WorkDoc_In, "@WorkDoc_In"},
    {&TableKUserEntry::CashInp_In, "@CashInp_In"},
    {&TableKUserEntry::CashOut_In, "@CashOut_In"},
    {&TableKUserEntry::BankInp_In, "@BankInp_In"},
    {&TableKUserEntry::BankOut_In, "@BankOut_In"},
    {&TableKUserEntry::ChechInp_In, "@ChechInp_In"},
    {&TableKUserEntry::CheckOut_In, "@CheckOut_In"},
    {&TableKUserEntry::SaleStuff_In, "@SaleStuff_In"},
    {&TableKUserEntry::ReSaleStuff_In, "@ReSaleStuff_In"},
    {&TableKUserEntry::PreSaleStuff_In, "@PreSaleStuff_In"},
    {&TableKUserEntry::OrderSaleStuff_In, "@OrderSaleStuff_In"},
    {&TableKUserEntry::BuyStuff_In, "@BuyStuff_In"},
    {&TableKUserEntry::ReBuyStuff_In, "@ReBuyStuff_In"},
    {&TableKUserEntry::PreBuyStuff_In, "@PreBuyStuff_In"},
    {&TableKUserEntry::OrderBuyStuff_In, "@OrderBuyStuff_In"},
    {&TableKUserEntry::SwitchStore_In, "@SwitchStore_In"},
    {&TableKUserEntry::CreateStuff_In, "@CreateStuff_In"},
    {&TableKUserEntry::DefinitionMaterial_In, "@DefinitionMaterial_In"},
    {&TableKUserEntry::MadeStuff_In, "@MadeStuff_In"},
    {&TableKUserEntry::DefinitionParts_In, "@DefinitionParts_In"},
    {&TableKUserEntry::SeparationStuff_In, "@SeparationStuff_In"},
    {&TableKUserEntry::UserManeger_In, "@UserManeger_In"},
    {&TableKUserEntry::ReceiptStore_In, "@ReceiptStore_In"},
    {&TableKUserEntry::OrderStore_In, "@OrderStore_In"},
    {&TableKUserEntry::MinussPlussStuff_In, "@MinussPlussStuff_In"},
    {&TableKUserEntry::CreateBackUp_In, "@CreateBackUp_In"},
    {&TableKUserEntry::RestorBackUp_In, "@RestorBackUp_In"},
    {&TableKUserEntry::AutoCreateBackUp_In, "@AutoCreateBackUp_In"},
    {&TableKUserEntry::CompressAutoCreateBackUp_In, "@CompressAutoCreateBackUp_In"},
    {&TableKUserEntry::SkinProg_In, "@SkinProg_In"},
    {&TableKUserEntry::MenuProg_In, "@MenuProg_In"},
    {&TableKUserEntry::SettingWorkStuff_In, "@SettingWorkStuff_In"},
    {&TableKUserEntry::SettingMainForm_In, "@SettingMainForm_In"},
    {&TableKUserEntry::PrintSetting_In, "@PrintSetting_In"},
};

// Fills every parameter of the create or edit call from the entry; the id alone decides which of
// the two it is.
void setUserParams(DataSet &ds, const TableKUserEntry &user)
{
    ProcParams &p = ds.Parameters();
    const bool creating = user.IdUserIn_4TbK == 0;
    p.set(QStringLiteral("@Id_In"), user.IdUserIn_4TbK);
    p.set(QStringLiteral("@UserLv_In"), UsersProcedures::kUserLvKey);
    p.set(QStringLiteral("@UserName_In"), user.UserName_In);
    p.set(QStringLiteral("@WorkName_In"), user.WorkName_In);
    p.set(QStringLiteral("@WorkPass_In"), user.WorkPass_In);
    p.set(QStringLiteral("@IDWorkType_In"), user.IDWorkType_In);
    // A number such as 110 (edit and delete) is written as "00110", and 0 as "0".
    for (const RightsParam &r : kRightsParams)
        p.set(QString::fromLatin1(r.parameter), RightsString::fromRightsNumber(user.*r.number));
    p.set(QStringLiteral("@AdminStatus_In"), RightsString::fromAdminNumber(user.AdminStatus_In));
    p.set(QStringLiteral("@AdressAutoCreateBackUp_In"), user.AdressAutoCreateBackUp_In);
    p.set(QStringLiteral("@TimeOutWork_In"), user.TimeOutWork_In);
    // The writing user goes into one of two parameters and the other gets 0. For writer 7, a new
    // user sends 7, 0 and operation 1, while an edit sends 0, 7 and operation 2.
    p.set(QStringLiteral("@Id_CreateUser_In"), creating ? user.IdUser_Work : 0);
    p.set(QStringLiteral("@Id_EditUser_In"), creating ? 0 : user.IdUser_Work);
    p.set(QStringLiteral("@IdWork"), creating ? 1 : 2);
}

} // namespace

// The caller owns the set and may read it only after true. Parameters an operation has no use for
// are still sent, as 0 or empty text, so one routine serves the login lookup, the name test and
// the reading of users.
bool TableKUsers::openTableK(DataSet &ds, int userId, const QString &workName, const QString &password,
                             quint16 work, bool showBox)
{
    // The catalogue sets up the data set for this procedure; if it refuses, nothing is opened.
    if (!DataSetCatalogue(m_env).configure(kCodeAvTableK, ds))
        return false;
    ProcParams &p = ds.Parameters();
    p.set(QStringLiteral("@Inp01"), userId);
    p.set(QStringLiteral("@Inp02"), workName);
    p.set(QStringLiteral("@Inp03"), QString());
    p.set(QStringLiteral("@Inp04"), QString());
    p.set(QStringLiteral("@Inp05"), password);
    p.set(QStringLiteral("@Inp06"), work);
    p.set(QStringLiteral("@Inp07"), 0);
    try {
        ds.Open();
        return true;
    } catch (const std::exception &e) {
        m_env.reportError(&e, showBox, QStringLiteral("AV_TableK %1").arg(work), QStringLiteral("AV_TableK"));
        return false;
    }
}

// A failure and an answer of 0 look the same to the caller. The result must stay 64-bit: a login
// match for user 4000 gives 2666664000, which is beyond a 32-bit int.
qint64 TableKUsers::PRO_InputTableK(int IdUserIn_4TbK, const QString &WorkName_In, const QString &WorkPass_In,
                                    quint16 IDWork)
{
    DataSet ds;
    if (!openTableK(ds, IdUserIn_4TbK, WorkName_In, WorkPass_In, IDWork, false))
        return 0;
    return ds.Expr1();
}

int TableKUsers::PRO_CreateEditTableK(const TableKUserEntry &user)
{
    DataSet ds;
    if (!DataSetCatalogue(m_env).configure(kCodeCreateEditTableK, ds))
        return 0;
    setUserParams(ds, user);
    try {
        ds.Open();
        return int(ds.Expr1());
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, QStringLiteral("AA_CreateEdit_TableK"), QStringLiteral("PRO_CreateEditTableK"));
        return 0;
    }
}

// Reads the user's row afresh on each call and keeps nothing, so a changed right counts from the
// next test. All failure paths answer 0, which refuses the right. With "110" stored, edit (2)
// answers 1 and create (1) answers 0.
quint16 TableKUsers::PRO_GetStatusOneCol_OfTableK(int Id_In, const QString &ColName_In, quint16 IDWhatWork)
{
    // No one is logged in (before the login, or after a failed one): the
    // user reader would take id 0 for "every user" and answer the first
    // user's rights.
    if (Id_In <= 0)
        return 0;
    DataSet ds;
    if (!openTableK(ds, Id_In, QString(), QString(), kReadUsers, false))
        return 0;
    // Reading the column stays inside the try, so an exception over the column name is logged and
    // refuses the right instead of reaching the caller.
    try {
        // No row for the user reads as a column without rights.
        const QString stored = ds.IsEmpty() ? QStringLiteral("0") : ds.FieldByName(ColName_In).AsString();
        return RightsString::grants(stored, IDWhatWork);
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, QStringLiteral("Rights column %1").arg(ColName_In),
                          QStringLiteral("PRO_GetStatusOneCol_OfTableK"));
        return 0;
    }
}

// Clears the previous user first, so that a failed load cannot leave that user's id and names in
// place. UserID is -1 until the row has been read completely.
void TableKUsers::PRO_GetDetailOfUser(int Id_In)
{
    TAppDetail &app = m_env.details();
    app.UserID = -1;
    app.UserName.clear();
    app.UserWName.clear();
    app.UserIDWorkType = 0;
    app.UserWorkType.clear();
    app.TS4_AutoCreateBackUp = false;
    app.TS4_CompressAutoCreateBackUp = false;
    app.AddressAutoCreateBackUp.clear();
    DataSet ds;
    if (!openTableK(ds, Id_In, QString(), QString(), kReadUsers, false))
        return;
    try {
        fillDetails(Id_In, ds);
    } catch (const std::exception &e) {
        // Fields copied before the exception keep their new values; UserID at -1 is what marks
        // them as not loaded.
        app.UserID = -1;
        m_env.reportError(&e, false, QStringLiteral("User %1").arg(Id_In), QStringLiteral("PRO_GetDetailOfUser"));
        return;
    }
    // Runs after the load because it takes the folder from the details just filled. A folder that
    // cannot be made is logged and leaves the user loaded.
    makeBackupFolder();
}

// Copies the row into the shared details and sets UserID last, so an exception halfway leaves it
// at the -1 set by the caller.
void TableKUsers::fillDetails(int Id_In, const DataSet &row)
{
    TAppDetail &app = m_env.details();
    app.UserName = row.FieldByName(QStringLiteral("UserName")).AsString();
    app.UserWName = row.FieldByName(QStringLiteral("WorkName")).AsString();
    app.UserIDWorkType = quint16(row.FieldByName(QStringLiteral("IDWorkType")).AsInteger());
    app.UserWorkType = row.FieldByName(QStringLiteral("StrIDWorkType")).AsString();
    app.TimeOutWork = row.FieldByName(QStringLiteral("TimeOutWork")).AsInteger();
    // The switches are stored as rights texts and are on only at "11111"; a text such as "00001"
    // reads as off.
    app.TS4_AutoCreateBackUp = RightsString::isAllOn(row.FieldByName(QStringLiteral("StrAutoCreateBackUp")).AsString());
    app.TS4_CompressAutoCreateBackUp =
        RightsString::isAllOn(row.FieldByName(QStringLiteral("StrCompressAutoCreateBackUp")).AsString());
    app.AddressAutoCreateBackUp = row.FieldByName(QStringLiteral("AdressAutoCreateBackUp")).AsString();
    // Only a user whose row was read counts as loaded.
    app.UserID = row.IsEmpty() ? -1 : Id_In;
}

void TableKUsers::makeBackupFolder()
{
    const QString folder = m_env.details().AddressAutoCreateBackUp.trimmed();
    // mkpath also answers true for a folder that already exists, so repeated logins pass quietly.
    if (folder.isEmpty() || QDir().mkpath(folder))
        return;
    m_env.reportError(nullptr, false, QStringLiteral("Cannot create the backup folder %1").arg(folder),
                      QStringLiteral("PRO_GetDetailOfUser"));
}

// Id 0 makes the read operation return all users. On failure the box is shown and the combo is
// left as it was.
void TableKUsers::PRO_TableK_2RzCombo(QComboBox *RzCombo_4Work, bool Add_AllItem_InFirst)
{
    DataSet ds;
    if (!openTableK(ds, 0, QString(), QString(), kReadUsers, true))
        return;
    m_env.pro().PRO_Add2RzCombo(RzCombo_4Work, ds, QStringLiteral("UserName"), QStringLiteral("ID"),
                                       Add_AllItem_InFirst, QString(), QString());
}
