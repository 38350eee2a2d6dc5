/*
 * Fills a user record in memory for the administrator of a new company and returns it; nothing is
 * stored here.
 */
#include "FirstCompanyUser.h"

TableKUserEntry FirstCompanyUser::entry(const QString &password, const QString &backupFolder)
{
    // One value serves for WorkStatus_In and for all the rights in the loop below.
    constexpr int all = 11111;
    TableKUserEntry u;
    u.IdUserIn_4TbK = kNewUserId;
    u.UserName_In = QStringLiteral("مدیر");
    u.WorkName_In = QStringLiteral("مدیر");
    u.WorkPass_In = password;
    u.IDWorkType_In = 0;
    u.WorkStatus_In = all;
    u.NowStatus_In = 1;
    u.AdminStatus_In = 1;
    // Walks over pointers to the record's int fields, so each right is granted by being named
    // here. A field added to TableKUserEntry keeps its default until it joins this list or gets
    // its own assignment.
    for (int *right : {&u.WorkAcc_In, &u.WorkStuff_In, &u.WorkDoc_In, &u.CashInp_In, &u.CashOut_In, &u.BankInp_In,
                       &u.BankOut_In, &u.ChechInp_In, &u.CheckOut_In, &u.SaleStuff_In, &u.ReSaleStuff_In,
                       &u.PreSaleStuff_In, &u.OrderSaleStuff_In, &u.BuyStuff_In, &u.ReBuyStuff_In, &u.PreBuyStuff_In,
                       &u.OrderBuyStuff_In, &u.SwitchStore_In, &u.CreateStuff_In, &u.DefinitionMaterial_In,
                       &u.MadeStuff_In, &u.DefinitionParts_In, &u.SeparationStuff_In, &u.UserManeger_In,
                       &u.ReceiptStore_In, &u.OrderStore_In, &u.MinussPlussStuff_In, &u.CreateBackUp_In,
                       &u.RestorBackUp_In, &u.AutoCreateBackUp_In, &u.CompressAutoCreateBackUp_In, &u.SkinProg_In,
                       &u.MenuProg_In, &u.SettingWorkStuff_In, &u.SettingMainForm_In, &u.PrintSetting_In})
        *right = all;
    u.AdressAutoCreateBackUp_In = backupFolder;
    u.TimeOutWork_In = 0;
    u.IdUser_Work = 1;
    return u;
}
