/*
 * Holds the fixed tables that tie each right to its users-table column, its caption and the entry
 * field it is saved in. Callers walk groups() and switches() by index and reach the entry through
 * the member pointer, so a right is described in one row here instead of in code for each field.
 * The tables are constant and live as long as the program, which is why they are handed out by
 * reference.
 */
#include "frame/users/UserRightsLayout.h"

namespace UserRightsLayout {

namespace {

using E = TableKUserEntry;

// A row's position is the group index used by UserRightsBoxes, and its column name and tab also
// steer the presets: a group moved to tab 3 would be opened by types 4 and 5. The row count must
// equal kGroupCount. A missing row would still compile and leave an entry with null pointers at
// the end; one too many does not compile.
const std::array<RightsGroup, kGroupCount> kGroups{{
    {"StrWorkAcc", "Acc", u"حساب", 1, false, &E::WorkAcc_In},
    {"StrWorkDoc", "Doc", u"سند حسابداری", 1, true, &E::WorkDoc_In},
    {"StrChechInp", "ChechInp", u"دریافت چک", 1, true, &E::ChechInp_In},
    {"StrCheckOut", "CheckOut", u"پرداخت چک", 1, true, &E::CheckOut_In},
    {"StrCashInp", "CashInp", u"دریافت نقدی", 1, true, &E::CashInp_In},
    {"StrCashOut", "CashOut", u"پرداخت نقدی", 1, true, &E::CashOut_In},
    {"StrBankInp", "BankInp", u"حواله دریافتی بانک", 1, true, &E::BankInp_In},
    {"StrBankOut", "BankOut", u"حواله پرداختی بانک", 1, true, &E::BankOut_In},
    {"StrWorkStuff", "Stuff", u"انبار و کالا", 2, false, &E::WorkStuff_In},
    {"StrMadeStuff", "MadeStuff", u"کالاهای ساخته شده", 2, false, &E::MadeStuff_In},
    {"StrDefinitionMaterial", "DefinitionMaterial", u"تعریف آنالیز تولید", 2, false, &E::DefinitionMaterial_In},
    {"StrSwitchStore", "SwitchStore", u"جابه جایی انبار", 2, false, &E::SwitchStore_In},
    {"StrReceiptStore", "ReceiptStore", u"رسید انبار", 2, false, &E::ReceiptStore_In},
    {"StrOrderStore", "OrderStore", u"حواله انبار", 2, false, &E::OrderStore_In},
    {"StrMinussPlussStuff", "MinussPlussStuff", u"تعدیلات انبار", 2, false, &E::MinussPlussStuff_In},
    {"StrDefinitionParts", "DefinitionParts", u"تعریف آنالیز قطعه سازی", 2, false, &E::DefinitionParts_In},
    {"StrSeparationStuff", "SeparationStuff", u"کالاهای قطعه شده", 2, false, &E::SeparationStuff_In},
    {"StrSaleStuff", "SaleStuff", u"فروش", 3, true, &E::SaleStuff_In},
    {"StrBuyStuff", "BuyStuff", u"خرید", 3, true, &E::BuyStuff_In},
    {"StrReSaleStuff", "ReSaleStuff", u"برگشت از فروش", 3, true, &E::ReSaleStuff_In},
    {"StrPreSaleStuff", "PreSaleStuff", u"پیش فاکتور فروش", 3, true, &E::PreSaleStuff_In},
    {"StrOrderSaleStuff", "OrderSaleStuff", u"سفارش فروش", 3, true, &E::OrderSaleStuff_In},
    {"StrReBuyStuff", "ReBuyStuff", u"برگشت از خرید", 3, true, &E::ReBuyStuff_In},
    {"StrPreBuyStuff", "PreBuyStuff", u"پیش فاکتور خرید", 3, true, &E::PreBuyStuff_In},
    {"StrOrderBuyStuff", "OrderBuyStuff", u"سفارش خرید", 3, true, &E::OrderBuyStuff_In},
}};

// Ordered and counted like the groups, against kSwitchCount. A switch has one box, so its full box
// name is stored instead of a stem.
const std::array<Switch, kSwitchCount> kSwitches{{
    {"StrUserManeger", "RzCheck_UserManeger", u"دسترسی به مدیریت کاربران", &E::UserManeger_In},
    {"StrCreateBackUp", "RzCheck_CreateBackUp", u"گرفتن پشتیبان توسط کاربر", &E::CreateBackUp_In},
    {"StrRestorBackUp", "RzCheck_RestorBackUp", u"بازیابی پشتیبان توسط کاربر", &E::RestorBackUp_In},
    {"StrSkinProg", "RzCheck_SkinProg", u"ویرایش پوسته برنامه", &E::SkinProg_In},
    {"StrMenuProg", "RzCheck_MenuProg", u"پیکربندی صفحه اصلی", &E::MenuProg_In},
    {"StrSettingWorkStuff", "RzCheck_SettingWorkStuff", u"تنظیمات فاکتورها", &E::SettingWorkStuff_In},
    {"StrSettingMainForm", "RzCheck_SettingMainForm", u"گزینه های نمایش صفحه اصلی", &E::SettingMainForm_In},
    {"StrPrintSetting", "RzCheck_PrintSetting", u"ابزار چاپ", &E::PrintSetting_In},
    {"StrAutoCreateBackUp", "RzCheck_AutoCreateBackUp", u"پشتیبان خودکار هنگام بستن برنامه", &E::AutoCreateBackUp_In},
    {"StrCompressAutoCreateBackUp", "RzCheck_CompressAutoCreateBackUp", u"فایل پشتیبان فشرده سازی شود",
     &E::CompressAutoCreateBackUp_In},
}};

// In the order of Box. One decimal place per box keeps the sum readable without carries: edit and
// report give 10 + 1000 = 1010, and all five give 11111.
constexpr int kWeights[kBoxCount] = {1, 10, 100, 1000, 10000};

} // namespace

const std::array<RightsGroup, kGroupCount> &groups()
{
    return kGroups;
}

const std::array<Switch, kSwitchCount> &switches()
{
    return kSwitches;
}

// Takes one of the five boxes; kBoxCount is a count and would index past the array.
int boxWeight(Box box)
{
    return kWeights[box];
}

// Box counts from 0 and the names from 1, padded to two digits: stem "Acc" with Create gives
// "RzCheck_Acc01", with Show "RzCheck_Acc05".
QString groupBoxName(const RightsGroup &group, Box box)
{
    return QStringLiteral("RzCheck_%1%2").arg(QString::fromLatin1(group.boxStem)).arg(int(box) + 1, 2, 10, QLatin1Char('0'));
}

} // namespace UserRightsLayout
