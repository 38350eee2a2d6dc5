/*
 * Holds one ordered table of parameter and column names and derives the procedure's full parameter
 * list from it. Code that writes a user can walk the same table to pair values with columns, so
 * both follow one order. Parameters that aren't stored as given, the password among them, are
 * missing from the table and are added only while the list is built.
 */
#include "database/procedures/users/TableKColumns.h"

#include <QStringList>

namespace TableKColumns {

namespace {

// The order here is the order of the procedure's parameters, so moving an entry changes the call.
// A new stored value needs only its line in this table to appear in both the list and the mapping.
const QList<Mapping> kStored = {
    {"@UserName_In", "UserName"},
    {"@WorkName_In", "WorkName"},
    {"@IDWorkType_In", "IDWorkType"},
    {"@WorkStatus_In", "StrWorkStatus"},
    {"@NowStatus_In", "StrNowStatus"},
    {"@AdminStatus_In", "StrAdminStatus"},
    {"@WorkAcc_In", "StrWorkAcc"},
    {"@WorkStuff_In", "StrWorkStuff"},
    {"@WorkDoc_In", "StrWorkDoc"},
    {"@CashInp_In", "StrCashInp"},
    {"@CashOut_In", "StrCashOut"},
    {"@ChechInp_In", "StrChechInp"},
    {"@CheckOut_In", "StrCheckOut"},
    {"@SaleStuff_In", "StrSaleStuff"},
    {"@ReSaleStuff_In", "StrReSaleStuff"},
    {"@PreSaleStuff_In", "StrPreSaleStuff"},
    {"@OrderSaleStuff_In", "StrOrderSaleStuff"},
    {"@BuyStuff_In", "StrBuyStuff"},
    {"@ReBuyStuff_In", "StrReBuyStuff"},
    {"@PreBuyStuff_In", "StrPreBuyStuff"},
    {"@OrderBuyStuff_In", "StrOrderBuyStuff"},
    {"@SwitchStore_In", "StrSwitchStore"},
    {"@CreateStuff_In", "StrCreateStuff"},
    {"@DefinitionMaterial_In", "StrDefinitionMaterial"},
    {"@MadeStuff_In", "StrMadeStuff"},
    {"@UserManeger_In", "StrUserManeger"},
    {"@ReceiptStore_In", "StrReceiptStore"},
    {"@OrderStore_In", "StrOrderStore"},
    {"@MinussPlussStuff_In", "StrMinussPlussStuff"},
    {"@CreateBackUp_In", "StrCreateBackUp"},
    {"@RestorBackUp_In", "StrRestorBackUp"},
    {"@SkinProg_In", "StrSkinProg"},
    {"@MenuProg_In", "StrMenuProg"},
    {"@SettingWorkStuff_In", "StrSettingWorkStuff"},
    {"@SettingMainForm_In", "StrSettingMainForm"},
    {"@PrintSetting_In", "StrPrintSetting"},
    {"@BankInp_In", "StrBankInp"},
    {"@BankOut_In", "StrBankOut"},
    {"@DefinitionParts_In", "StrDefinitionParts"},
    {"@SeparationStuff_In", "StrSeparationStuff"},
    {"@AutoCreateBackUp_In", "StrAutoCreateBackUp"},
    {"@AdressAutoCreateBackUp_In", "AdressAutoCreateBackUp"},
    {"@CompressAutoCreateBackUp_In", "StrCompressAutoCreateBackUp"},
    {"@TimeOutWork_In", "TimeOutWork"},
};

QString param(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

const QList<Mapping> &storedValues()
{
    // The reference is to a table that lives as long as the program, so callers may keep it.
    return kStored;
}

QStringList writeParameters()
{
    // The list begins @Id_In, @UserLv_In, @UserName_In, @WorkName_In, @WorkPass_In,
    // @IDWorkType_In, and then follows the table.
    QStringList names{param("@Id_In"), param("@UserLv_In")};
    for (const Mapping &m : kStored) {
        names << param(m.parameter);
        // The password's place hangs on this exact name: if the table's entry were renamed or
        // removed, @WorkPass_In would silently drop out of the list.
        if (names.last() == QLatin1String("@WorkName_In"))
            names << param("@WorkPass_In");   // the password follows the login name
    }
    // These close the list and have no entry in the table, so code that walks storedValues()
    // doesn't meet them.
    names << param("@Id_CreateUser_In") << param("@Id_EditUser_In") << param("@IdWork");
    return names;
}

} // namespace TableKColumns
