/*
 * Holds the routes as short text rows and turns them once into RouteRow objects for lookup by
 * code. The constructor passes the columns of a raw row to their parsers, which fill one RouteRow;
 * the row joins the list and each of its codes is mapped to its position there. Later calls only
 * read: find() goes from code to position to row, and codes() lists what the map knows. The
 * parsers do not report mistakes in the text, so a new row must follow the notation exactly.
 */
#include "hub/router/RouterTable.h"

#include "hub/CodeRanges.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// A row as written: codes ("601702, 601720-601729"), classes ("A", twin
// "A / B", alternatives "A | B"), rights ("StrAdminStatus 6, StrWorkAcc 4")
// and the way of opening: "single [modal|modeless]", "new A|B
// none|pair1|pair12|all [wt0]", "report [wt0]", "opener <name>" or
// "special <name> [style and pairs]".
struct RawRoute
{
    // A row may serve several codes, as "1020500, 4040700" does, when class, rights and way of
    // opening are the same for all of them. Codes that differ in any of these need rows of their
    // own, as 4071600 and 29003 do for the same pricing form.
    const char *codes;
    // May be empty, which suits report and opener rows that leave the choice of window to the
    // opener, and code 3001, which opens nothing. A class named here must be registered before the
    // code counts as available, even where an opener makes the window.
    const char *classes;
    // An empty text means that the code is open to every user, since the router then has no right
    // to test.
    const char *rights;
    // The first word picks the way of opening. For "opener" and "special" the second word is a
    // name that the router looks up, so it must equal a registered document opener or a key of the
    // router's special branches.
    const char *how;
};

// Lookup goes by code through a map, so the order of the rows does not matter as long as no code
// is repeated. To trace one row: 67001 asks for StrDefinitionMaterial 1, takes
// TForm_DefinitionMaterialNew in detail-account mode and TForm_DefinitionMaterial otherwise, and
// goes to the production branch with border style 2 and the first two pairs of the request. Class
// names must match the names used at registration exactly, or the code is refused as unregistered.
const RawRoute kRoutes[] = {
    {"0", "TForm_MasterDoc", "StrWorkDoc 1", "single"},
    {"2", "", "StrCheckOut 1", "opener PRO_Master_OutCheck"},
    {"3", "", "StrChechInp 1", "opener PRO_Master_InpCheck"},
    {"6", "TForm_MasterSaleStuff", "StrSaleStuff 1", "single"},
    {"7", "TForm_MasterBuyStuff", "StrBuyStuff 1", "single"},
    {"11", "TForm_BasicWorkDocNew / TForm_BasicWorkDoc", "StrAdminStatus 6", "special openingVoucher"},
    {"15", "TForm_MasterReSaleStuff", "StrReSaleStuff 1", "single"},
    {"16", "TForm_MasterReBuyStuff", "StrReBuyStuff 1", "single"},
    {"61", "TForm_AcMainWorkStuff_4Details", "StrSaleStuff 1", "single"},
    {"62", "TForm_MasterPreSaleStuff", "StrPreSaleStuff 1", "single"},
    {"72", "TForm_MasterPreBuyStuff", "StrPreBuyStuff 1", "single"},
    {"73", "TForm_MasterOrderBuy", "StrOrderBuyStuff 1", "single"},
    {"106", "TForm_PeriodAcc_InDate", "StrWorkAcc 4", "single"},
    {"121", "TForm_DocNoBalance", "StrAdminStatus 6", "new A none"},
    {"252", "", "StrAdminStatus 6, StrWorkAcc 4, StrWorkDoc 4", "report"},
    {"253", "TForm_BalanceAccLv", "StrAdminStatus 6, StrWorkAcc 4, StrWorkDoc 4", "report"},
    {"254", "TForm_RemainStatusAcc", "StrWorkAcc 4", "special singleOrNew A none"},
    {"255", "", "StrWorkAcc 4", "report wt0"},
    {"256", "", "StrWorkAcc 4", "report"},
    {"257", "TForm_ReportTotalAccKol", "StrWorkAcc 4", "report"},
    {"1000", "TForm_Ed_Doc", "StrWorkDoc 2", "new A none"},
    {"1002", "TForm_ReportOutChekTafsili / TForm_ReportOutChek", "StrCheckOut 4", "single"},
    {"1003", "TForm_ReportInpChekTafsili / TForm_ReportInpChek", "StrChechInp 4", "single"},
    {"1006", "TForm_Ed_WorkStuff", "", "new A none"},
    {"1007", "TForm_UpdateFeePerWorkStuff", "", "single"},
    {"1008", "TForm_EdWorkStore", "", "single"},
    {"1010", "TForm_PrintDecisiveDoc", "StrWorkDoc 4", "new A none"},
    {"1011", "TForm_ReportPrintAllDoc", "StrWorkDoc 4", "new A none"},
    {"1012", "TForm_WorkOutChekNew / TForm_WorkOutChek", "StrCheckOut 1, StrCheckOut 2", "single"},
    {"1013", "TForm_WorkInpChek", "StrChechInp 1, StrChechInp 2", "single"},
    {"1101", "TForm_InpOut4CashOrBankNew / TForm_InpOut4CashOrBank", "StrCashInp 1", "opener PRO_Master_InpOut4CashOrBank"},
    {"1102", "TForm_InpOut4CashOrBankNew / TForm_InpOut4CashOrBank", "StrCashOut 1", "opener PRO_Master_InpOut4CashOrBank"},
    {"1151", "TForm_InpOut4CashOrBankNew / TForm_InpOut4CashOrBank", "StrBankInp 1", "opener PRO_Master_InpOut4CashOrBank"},
    {"1152", "TForm_InpOut4CashOrBankNew / TForm_InpOut4CashOrBank", "StrBankOut 1", "opener PRO_Master_InpOut4CashOrBank"},
    {"1153", "TForm_PcPos2Acc", "StrWorkAcc 5", "single"},
    {"1155", "TForm_Edit4CashOrBankNew / TForm_Edit4CashOrBank", "", "single"},
    {"2001", "TForm_CreateAcc_Step | TForm_CreateAcc_Tree", "StrWorkAcc 5", "special createTree"},
    {"2002", "TForm_CreateStuff_Step | TForm_CreateStuff_Tree", "StrWorkStuff 5", "special createTree"},
    {"3001", "", "", "special accepted"},
    {"3002", "TForm_DecisiveNum4Doc", "StrAdminStatus 6", "single"},
    {"3003", "TForm_DocManage", "StrAdminStatus 6", "single"},
    {"6001", "TForm_PaymentAheadFactore", "StrCashInp 1", "single"},
    {"6002", "TForm_ExportStuff_FromStore_IDMn", "StrWorkStuff 4", "single"},
    {"6070", "", "StrWorkStuff 4", "report"},
    {"6171", "", "StrWorkStuff 4", "report"},
    {"6172", "TForm_ReportStor_4Store", "StrWorkStuff 4", "single"},
    {"6173", "TForm_RepSumAnyWorkStuffStore", "StrWorkStuff 4", "new A none"},
    {"6179", "TForm_ReportPayment4WorkStuff", "", "new A none"},
    {"6272", "TForm_ReportMainWorkStuff", "", "new A pair1"},
    {"6273", "TForm_ReportWorkStuffOnDay", "", "new A none"},
    {"6373", "TForm_ReportStuff4Acc", "", "new A none"},
    {"6878", "TForm_ReportAggregation_WorkStuff", "", "new A none"},
    {"6979", "TForm_ReportPrintGroupWorkStuff", "", "new A none"},
    {"9802", "TForm_Shakhes2Stuff", "StrWorkStuff 1", "single"},
    {"9903", "TForm_SettingAccAuto", "StrUserManeger 6", "single"},
    {"9904", "TForm_Shakhes2Acc", "StrWorkAcc 1", "single"},
    {"10001", "TForm_Employer", "StrUserManeger 6", "single"},
    {"25502", "", "StrWorkAcc 4", "report"},
    {"26071", "TForm_EdStore_MinussPluss", "", "single"},
    {"29001", "TForm_Fee4Stuff2AvgBuy", "StrWorkStuff 2", "single"},
    {"29003", "TForm_Fee4StuffAll", "StrWorkStuff 2", "special feePricing"},
    {"29004", "TForm_Fee4Stuff2LastBuy", "StrWorkStuff 2", "single"},
    {"29011", "TForm_FeeStuff_4Acc", "StrUserManeger 6", "single"},
    {"29014", "TForm_Stuff4User", "StrUserManeger 6", "single"},
    {"29015", "TForm_FeeCentStuff_4Acc", "StrUserManeger 6", "single"},
    {"64440", "TForm_PrintSetting", "StrUserManeger 6", "single"},
    {"65441", "TForm26K", "StrUserManeger 6", "single modeless"},
    {"65450", "TForm_Work", "", "single modeless"},
    {"65467", "TForm_ReportUserWork_4WorkStuff", "StrUserManeger 6", "new A none"},
    {"65468", "TForm_ReportPaymentUser4WorkStuff", "", "new A none"},
    {"65469", "TForm_ReportPrintGroupUserWorkStuff", "", "new A none"},
    {"65504", "TForm_PhoneBook", "StrWorkAcc 6", "new A none"},
    {"65505", "TForm_PhoneCallerID", "", "single"},
    {"65506", "TForm_PhoneCallerIDViewer", "", "single"},
    {"65507", "TForm_PhoneNumBlock", "", "single"},
    {"67001", "TForm_DefinitionMaterialNew / TForm_DefinitionMaterial", "StrDefinitionMaterial 1", "special production B pair12"},
    {"67002", "TForm_MadeStuff", "StrMadeStuff 1", "special production A all wt0"},
    {"67011", "TForm_Ed_DefinitionMaterial", "StrDefinitionMaterial 2", "single"},
    {"67012", "TForm_Ed_MadeStuff", "StrMadeStuff 2", "new A none"},
    {"67021", "TForm_DefinitionParts", "StrDefinitionParts 1", "special production B pair12"},
    {"67022", "TForm_SeparationStuff", "StrSeparationStuff 1", "special production B none"},
    {"67032", "TForm_Ed_SeparationStuff", "StrSeparationStuff 2", "single"},
    {"67111", "TForm_FirstRemainValueStuff", "StrWorkStuff 1", "special whatShow"},
    {"67121", "TForm_Ed_DefinitionPart", "StrDefinitionParts 2", "single"},
    {"67221", "TForm_ConfigMainStuff", "StrWorkStuff 1", "special whatShow"},
    {"67222", "TForm_FirstDetailsStuff", "StrWorkStuff 1", "special goodsDetails B none"},
    {"67224", "TForm_LabelPrint | TForm_Print_AvBarCodeStuff", "", "special labelPrint"},
    {"102030", "TForm_SettingWorkDoc", "StrUserManeger 6", "single"},
    {"200201", "TForm_FirstOutCheck", "StrCheckOut 1", "special newCheque"},
    {"200300", "TForm_CheckRais", "StrCheckOut 4, StrChechInp 4", "special singleOrNew A none"},
    {"300301", "TForm_FirstInpCheck", "StrChechInp 1", "special newCheque"},
    {"601701", "TForm_Store_MinussPluss", "StrMinussPlussStuff 1", "opener PRO_Master_StoreMinussPluss"},
    {"601702, 601720-601729", "TForm_Master4ReceiptStore", "StrReceiptStore 1", "single"},
    {"602701, 602720-602729", "TForm_MasterOrderStore", "StrOrderStore 1", "single"},
    {"607706", "TForm_StuffBetweenStore", "StrSwitchStore 1", "opener PRO_Master_StoreInpOut"},
    {"687801", "TForm_ReportWorkStuff_MinMax", "", "new A none"},
    {"687802", "TForm_ReportWorkStuff_AccMinMax", "", "new A none"},
    {"687803", "TForm_ReportStuff_ProfitLoss", "StrAdminStatus 6", "new A none"},
    {"687804", "TForm_ReportProfitLossesMainWorkStuff", "StrAdminStatus 6", "new A none"},
    {"687850", "TForm_SettingWorkStuff", "StrUserManeger 6", "single"},
    {"687851", "TForm_SettingWorkStore", "StrUserManeger 6", "single"},
    // The main-page configuration and the style form are guarded by the
    // switch columns the user manager sets for exactly these forms.
    {"999901", "TForm_SettingMainForm", "StrMenuProg 6", "single"},
    {"999902", "TForm_Skin", "StrSkinProg 6", "single"},
    {"999903", "TForm_SettingItemMain", "StrUserManeger 6", "single"},
    {"999904", "TForm_SettingMenuName", "StrUserManeger 6", "single"},
    {"999905", "TForm_Acc4User", "StrUserManeger 6", "single"},
    {"999991", "TForm_YearsTB", "", "single modal"},
    {"999993", "TForm_CreateYearsTb", "StrUserManeger 6", "single modal"},
    {"999994", "TForm_EditYearsTb", "StrUserManeger 6", "single modal"},
    {"999995", "TForm_ClosedDoc4Years", "StrUserManeger 6", "single modal"},
    {"999996", "TForm_YearsUser", "StrUserManeger 6", "single modal"},
    {"1010100", "TForm_MasterDoc", "StrWorkDoc 1", "single"},
    {"1020500, 4040700", "TForm_ReportInstallment", "", "single"},
    {"1031000", "TForm_CheckBookNew / TForm_CheckBook", "StrCheckOut 1", "single"},
    {"1051500", "TForm_Excel2WorkStuff", "StrWorkStuff 1", "new A all"},
    {"1060600", "TForm_StuffBetweenStoreNew", "StrSwitchStore 1", "opener PRO_Master_StoreInpOut"},
    {"1060700", "TForm_EdStoreNew_InpOutStuff", "StrSwitchStore 2", "single"},
    {"1070300", "TForm_MadeStuffNoFormol", "StrMadeStuff 1", "special production B none"},
    {"1110800", "TForm_ReBuildWorkStuffAndDoc_AVGFee", "StrUserManeger 6", "single modal"},
    {"1140100", "TForm_DocBetweenComp", "StrUserManeger 6", "single"},
    {"1140200", "TForm_WorkStuffBetweenComp", "StrUserManeger 6", "single"},
    {"1140500", "TForm_AccStuffBetweenComp", "StrUserManeger 6", "single"},
    {"1140600", "TForm_DelOrTruncateDocComp", "StrUserManeger 6", "single modal"},
    {"1150500", "TForm_Acc4UserNew", "StrUserManeger 6", "single"},
    {"1200200", "TForm_ReportDafaterTaxExcel", "StrWorkDoc 4", "new A none"},
    {"2010300", "TForm_CreateTafsiliCentral_Tree", "StrUserManeger 6", "new A all"},
    {"2010500", "TForm_ConfigTafsili", "StrWorkAcc 5", "single"},
    {"2010600", "TForm_ConfigDetailsAcc", "StrWorkAcc 5", "single"},
    {"2050000", "TForm_SettingAccAutoNew", "StrUserManeger 6", "single"},
    {"2100100", "TForm_FloatingAccGroup", "StrUserManeger 6", "single"},
    {"2200101, 2200201", "TForm_CreateCostCentral_Tree", "StrWorkAcc 5", "special costTree A"},
    {"2222011", "TForm_MainBooth", "StrUserManeger 6", "single"},
    {"2222012", "TForm_Booth2StuffGroup", "StrUserManeger 6", "single"},
    {"2222016", "TForm_MainGroupStuffTouch", "StrUserManeger 6", "single"},
    {"2222017", "TForm_MainGroupTouch2StuffGroup", "StrUserManeger 6", "single"},
    {"2222022", "TForm_Rilo_Ins2Tozin", "StrWorkStuff 1", "single"},
    {"3010100", "TForm_CreateStore_TreeNew", "StrWorkStuff 5", "single"},
    {"3010200", "TForm_CreateStuff_Step | TForm_CreateStuff_TreeNew", "StrWorkStuff 5", "special createTree"},
    {"3130100", "TForm_UnitName4Stuff", "StrUserManeger 6", "single"},
    {"3333001", "TForm_Car4Sale", "StrOrderBuyStuff 1", "single"},
    {"3333011", "TForm_CarBrand", "StrOrderBuyStuff 1", "single"},
    {"3333012", "TForm_CarType", "StrOrderBuyStuff 1", "single"},
    {"4010100", "TForm_Doc4DaySum", "StrWorkAcc 4", "new A none"},
    {"4010500", "TForm_ReportPrintAllDocNew", "StrWorkDoc 4", "new A none"},
    {"4020700", "TForm_RemainStatusAccNew", "StrWorkAcc 4", "special singleOrNew A none"},
    {"4021000", "TForm_BalanceAccLv", "StrWorkAcc 4, StrWorkDoc 4", "report"},
    {"4021100", "", "StrWorkAcc 4", "report"},
    {"4030100", "", "StrWorkAcc 4", "report"},
    {"4030300", "TForm_BalanceCostProjectLv", "StrAdminStatus 6, StrWorkAcc 4, StrWorkDoc 4", "report"},
    {"4030400", "TForm_BalanceCostProjectLv", "StrAdminStatus 6, StrWorkAcc 4, StrWorkDoc 4", "report"},
    {"4040300", "TForm_ReportGroupOutCheck01", "StrCheckOut 4", "single"},
    {"4040400", "TForm_ReportGroupInpCheck01", "StrChechInp 4", "single"},
    {"4060100", "TForm_ReportWorkStuff", "", "new A none"},
    {"4061300", "TForm_ReportTaxSeason169", "StrWorkStuff 4", "report"},
    {"4070600", "TForm_ReportStuffDetails", "StrWorkStuff 4", "single"},
    {"4071100", "TForm_ReportMaterialStuff", "StrDefinitionMaterial 2", "new A none"},
    {"4071200", "TForm_ReportMadeStuff", "StrMadeStuff 2", "new A none"},
    {"4071300", "", "StrWorkStuff 4", "report"},
    {"4071400", "TForm_RepSumAnyValuedFeeInWorkStore", "StrWorkStuff 4", "new A none"},
    {"4071600", "TForm_Fee4StuffAll", "", "special feePricing"},
    {"4071700", "TForm_RepSumAnyWorkStuffStorePure", "StrWorkStuff 4", "new A none"},
    {"4071800", "TForm_RepSumAnyValuedFeeInWorkStorePure", "StrWorkStuff 4", "new A none"},
    {"4080300", "TForm_ProfitLoss", "StrAdminStatus 6", "new A none"},
    {"4080400", "TForm_ProfitLossFinalDecisive", "StrAdminStatus 6", "new A none"},
    {"4080500", "TForm_ReportMadeStuffGroup", "StrMadeStuff 2", "new A none"},
    {"4080600", "TForm_RepFinalFeeStuff4Sale", "StrAdminStatus 6", "new A none"},
    {"4080700", "TForm_ReportMadeStuffGroupFullWork", "StrMadeStuff 2", "new A none"},
    {"4120100", "TForm_ReportBashgah_SumFee", "StrSaleStuff 4", "new A none"},
    {"4120200", "TForm_ReportBashgah_PhoneWork", "StrSaleStuff 4", "new A none"},
    {"4120400", "TForm_ReportSallerSumWorkStuff", "StrWorkStuff 4", "new A none"},
    {"5030000", "TForm_Contract", "", "single modal"},
    {"5070000", "TForm38_H", "", "special settingsAbout"},
    {"5100000", "TForm_ProgUpDate", "", "special programUpdate"},
    {"5110100", "TForm_UpRebuildIndexTB", "StrUserManeger 6", "single modal"},
    {"5110200", "TForm_Code4DB", "StrUserManeger 6", "single modal"},
    {"6077067", "TForm_EdStore_InpOutStuff", "StrSwitchStore 2", "single"},
    {"7020000", "TForm_BasCoolDeviceSetting", "StrUserManeger 6", "single modal"},
    {"7777001", "TForm_LabItemName", "StrUserManeger 6", "single modeless"},
    {"8010100", "TFormIO_GroupWork", "", "single modeless"},
    {"8010300", "TForm_IOMinusPlusSalary_P", "StrWorkAcc 1", "new A none"},
    {"8010400", "TForm_IOMinusPlusSalary_M", "StrWorkAcc 1", "new A none"},
    {"8010500", "TForm_IOMinusPlusHours", "StrWorkAcc 1", "new A none"},
    {"8020100", "TForm_Ed_IOPersonal", "StrWorkAcc 1", "new A none"},
    {"8020200", "TForm_IODeviceSetting", "StrUserManeger 6", "single modeless"},
    {"8020400", "TForm_IOMnPlSalary4Person_P", "StrWorkAcc 1", "new A none"},
    {"8020500", "TForm_IOMnPlSalary4Person_M", "StrWorkAcc 1", "new A none"},
    {"8050400", "TForm_AV_IOMonthStausWork", "StrWorkAcc 1", "new A none"},
    {"991020010", "TForm_ReportRemainOnlyStorStuff", "", "single modeless"},
    {"991030010", "TForm_ReportChekOnDay", "", "single modeless"},
    {"992020000", "TForm_Excel2CreateAcc", "StrWorkAcc 1", "new A all"},
    {"993010200, 993020000", "TForm_Excel2CreateStuff", "StrWorkStuff 1", "new A all"},
};

// Both separators give the same list of names; only the slash marks a twin, whose order then
// carries meaning. "TForm_CheckBookNew / TForm_CheckBook" gives twin = true with the
// detail-account class at index 0. "TForm_LabelPrint | TForm_Print_AvBarCodeStuff" also gives two
// names but leaves twin false, so the special branch has to choose.
void parseClasses(const QString &text, RouteRow &row)
{
    row.twin = text.contains(QLatin1Char('/'));
    // Skipping empty parts makes an empty text yield no class at all instead of one empty name,
    // which the router would look for in the registry and not find. Trimming removes the spaces
    // around the separators, which would otherwise become part of the class names.
    for (const QString &c : text.split(QRegularExpression(QStringLiteral("[/|]")), Qt::SkipEmptyParts))
        row.classes << c.trimmed();
}

// "StrCheckOut 4, StrChechInp 4" becomes two entries, and the router requires both. The column
// name is handed to the rights source just as written, so changing its spelling here asks for a
// different column.
void parseRights(const QString &text, RouteRow &row)
{
    for (const QString &r : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // simplified() drops the space left after a comma; without it the first word would be
        // empty and the column name would land at index 1.
        const QStringList words = r.simplified().split(QLatin1Char(' '));
        // Each entry needs a name and a number, because the second word is read without a check. A
        // second word that is not a number converts to 0 and would silently ask for right 0.
        row.rights << RouteRow::Right{words.at(0), quint16(words.at(1).toUInt())};
    }
}

// Words that are absent leave the defaults of RouteRow in force: shown as requested, border style
// 3, no pairs, work type from the request. "special production A all wt0" gives the branch name
// production, border style 3, all pairs and work type 0.
void parseHow(const QString &text, RouteRow &row)
{
    const QStringList words = text.simplified().split(QLatin1Char(' '));
    const QString way = words.at(0);
    // Words other than the four tested here count as special, so a misspelt way of opening is not
    // noticed at this point but read as a branch row.
    if (way == QLatin1String("single"))
        row.way = RouteRow::Way::Single;
    else if (way == QLatin1String("new"))
        row.way = RouteRow::Way::NewInstance;
    else if (way == QLatin1String("report"))
        row.way = RouteRow::Way::ReportOpener;
    else if (way == QLatin1String("opener"))
        row.way = RouteRow::Way::DocumentOpener;
    else
        row.way = RouteRow::Way::Special;
    if (row.way == RouteRow::Way::DocumentOpener)
        row.opener = words.at(1);
    // A special row must have a second word, since it is read without a check. Whatever follows it
    // is optional and is handled by the loop below.
    if (row.way == RouteRow::Way::Special)
        row.special = words.at(1);
    // The loop also passes over the opener or branch name, which matches none of the option words
    // and is skipped like any other unknown word. Such a name must therefore never be the same as
    // an option, for example "A" or "all". Options may come in any order, and of two that set the
    // same field the later one wins.
    for (const QString &w : words.mid(1)) {
        if (w == QLatin1String("modal")) row.show = RouteRow::Show::Modal;
        else if (w == QLatin1String("modeless")) row.show = RouteRow::Show::Modeless;
        else if (w == QLatin1String("A")) row.borderStyle = 3;
        else if (w == QLatin1String("B")) row.borderStyle = 2;
        else if (w == QLatin1String("none")) row.pairs = RouteRow::Pairs::None;
        else if (w == QLatin1String("pair1")) row.pairs = RouteRow::Pairs::First;
        else if (w == QLatin1String("pair12")) row.pairs = RouteRow::Pairs::FirstTwo;
        else if (w == QLatin1String("all")) row.pairs = RouteRow::Pairs::All;
        else if (w == QLatin1String("wt0")) row.workTypeZero = true;
    }
}

} // namespace

// The table is built at the first call and lives until the program ends, so callers may hold on to
// the rows they get. The raw rows are plain constants, ready before any code runs, so a call
// during static initialisation also finds them filled.
const RouterTable &RouterTable::instance()
{
    static const RouterTable table;
    return table;
}

// The parsers work on separate fields of the row and do not depend on each other's order, but the
// row must be complete before it is appended, because the list stores a copy.
RouterTable::RouterTable()
{
    for (const RawRoute &raw : kRoutes) {
        RouteRow row;
        // The texts are read as Latin-1, so the raw rows have to stay within that character set.
        row.codes = CodeRanges::parse(QString::fromLatin1(raw.codes));
        parseClasses(QString::fromLatin1(raw.classes), row);
        parseRights(QString::fromLatin1(raw.rights), row);
        parseHow(QString::fromLatin1(raw.how), row);
        m_rows << row;
        // The map stores a position instead of a pointer, since the list may move its rows while
        // it grows. The row has just been appended, so its position is size - 1: the first row
        // gets 0, the next 1. Should a code appear in two rows, the later row would replace the
        // earlier one in the map.
        for (int code : row.codes)
            m_rowOfCode.insert(code, int(m_rows.size()) - 1);
    }
}

// The router uses the null answer both as the test for a known code and as the silent end of a
// request, so callers must check it before reading the row.
const RouteRow *RouterTable::find(int code) const
{
    const auto it = m_rowOfCode.constFind(code);
    // constFind() leaves the map unchanged for an unknown code, where the non-const operator[]
    // would add an entry. The pointer leads into the list, which no longer changes after
    // construction, so it stays valid.
    return it == m_rowOfCode.cend() ? nullptr : &m_rows.at(it.value());
}

// Codes are listed singly, not by row: the row "2200101, 2200201" contributes two numbers.
QList<int> RouterTable::codes() const
{
    QList<int> all = m_rowOfCode.keys();
    // Sorting makes the result independent of the order in which the map hands out its keys, so
    // callers get ascending codes on each run.
    std::sort(all.begin(), all.end());
    return all;
}
