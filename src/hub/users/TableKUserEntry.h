#pragma once

#include <QString>

// One user as the user manager hands it to PRO_CreateEditTableK: names,
// password, type, one rights number per area (create + 10 edit + 100 delete
// + 1000 report + 10000 show; 11111 for a switch that is on), the
// administrator number (the position of the user type, 1 = administrator),
// the backup folder and the idle limit.
struct TableKUserEntry
{
    int IdUserIn_4TbK = 0;    // 0 creates a user
    QString UserName_In;
    QString WorkName_In;
    QString WorkPass_In;      // empty on an edit keeps the stored password
    int IDWorkType_In = 0;

    int WorkStatus_In = 0;
    int NowStatus_In = 0;
    int AdminStatus_In = 0;
    int WorkAcc_In = 0;
    int WorkStuff_In = 0;
    int WorkDoc_In = 0;
    int CashInp_In = 0;
    int CashOut_In = 0;
    int BankInp_In = 0;
    int BankOut_In = 0;
    int ChechInp_In = 0;
    int CheckOut_In = 0;
    int SaleStuff_In = 0;
    int ReSaleStuff_In = 0;
    int PreSaleStuff_In = 0;
    int OrderSaleStuff_In = 0;
    int BuyStuff_In = 0;
    int ReBuyStuff_In = 0;
    int PreBuyStuff_In = 0;
    int OrderBuyStuff_In = 0;
    int SwitchStore_In = 0;
    int CreateStuff_In = 0;
    int DefinitionMaterial_In = 0;
    int MadeStuff_In = 0;
    int DefinitionParts_In = 0;
    int SeparationStuff_In = 0;
    int UserManeger_In = 0;
    int ReceiptStore_In = 0;
    int OrderStore_In = 0;
    int MinussPlussStuff_In = 0;
    int CreateBackUp_In = 0;
    int RestorBackUp_In = 0;
    int AutoCreateBackUp_In = 0;
    QString AdressAutoCreateBackUp_In;
    int CompressAutoCreateBackUp_In = 0;
    int SkinProg_In = 0;
    int MenuProg_In = 0;
    int SettingWorkStuff_In = 0;
    int SettingMainForm_In = 0;
    int PrintSetting_In = 0;
    int TimeOutWork_In = 0;
    int IdUser_Work = 0;      // the user who writes
};
