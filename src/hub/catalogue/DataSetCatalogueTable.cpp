/*
 * Keeps the catalogue as compact text rows and turns them, once, into typed templates that are
 * looked up by code. The first call of instance() runs the constructor, which passes each raw row
 * through toTemplate() and enters the row's index under each of its codes. toTemplate() in turn
 * uses parseParam() for the parameters and kSettings for the few rows with settings of their own.
 * After that, find() and codes() only read. The rows are parsed while the program runs, so the
 * compiler does not notice a slip inside their text.
 */
#include "hub/catalogue/DataSetCatalogueTable.h"

#include "hub/CodeRanges.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// A row as written in the table: codes ("6, 7, 60-65"), module, template,
// procedure, parameters ("IdMain int, DocDate01 text16") and cursor.
struct RawRow
{
    // Every code listed here leads to the same template and so shares the procedure, the
    // parameters, the cursor flag and the settings. Codes that differ in one of these need
    // separate rows: 95 and 99 both call AV_MainAcc with the same parameters, but differ in
    // template name and cursor flag.
    const char *codes;
    // Plain text that is copied into the template. Many rows repeat the same module, so it does
    // not identify a row, and no object is created or looked up by it here.
    const char *module;
    // Written out in full because it cannot be derived from the procedure. Often it is the
    // procedure with a prefix, but the prefix varies (DataSP_, DataCr_, Data_), and row 4080500
    // pairs DataSP4_ViewMadeStuff with AV_MainRow_MadeStuffGroup.
    const char *templateName;
    // The name that DataSetCatalogue::configure() gives to the data set and, unless the template
    // is a free command, looks for in the procedure registry. If the registry does not hold it,
    // all codes of the row are reported as not registered. It is not a unique key, as AV_MainAcc
    // stands in two rows.
    const char *procedure;
    // Names go without the "@", which parseParam() adds, and are taken letter by letter, so a
    // caller that fills a parameter by name needs the spelling of that row: 93 has YearsID_In, 95
    // has IDYears_In. The type belongs to the row as well: YearsID_In is int in row 93 but word in
    // row 121. A long list may be split into adjacent literals, as in row 65505; the first piece
    // must then end with its comma, or two entries run together.
    const char *params;
    // Copied unchanged into the template. It has to be set for each row on its own, since closely
    // related rows can differ: 6272 has true and 6273 has false.
    bool staticCursor;
};

// The rows are not in numeric order: 4071400 stands before 6171, and 4080500 comes right after
// 67005. Lookups do not depend on the order unless a code stands in two rows; then the later row
// wins, because the constructor's insert replaces the earlier entry. Before adding a code, look
// for it inside the ranges too: 61 has no entry of its own but belongs to 60-65 in the second row.
const RawRow kRows[] = {
    {"2, 3", "TForm_1Con", "DataSP_AV_ViewChek_4Lv01", "AV_ViewChek_4Lv01",
     "IDRow_In int, IDMain_In int", true},
    {"6, 7, 15, 16, 60-65, 70-75", "TForm_1Con", "DataSP_AV_ReportWorkStuff", "AV_ReportWorkStuff",
     "IdMain int, Id_Acc int, Id_Stuff int, DocDate01 text16, DocDate02 text16, WorkDate01 text16, WorkDate02 text16, WorkNum int, DocNum int, PaperNum text16, RowDesc text500, RowFee int64, IDSaller int, IDInput_Str text50, YearsID_In int", true},
    {"20, 30", "TForm_1Con", "DataSP_AV_ViewAllDetailOfChek", "AV_ViewAllDetailOfChek",
     "Mn_IdAcc int, Row_IdAcc int, Mn_IdTafsili int, Row_IdTafsili int, DocDate01 text16, DocDate02 text16, WorkDate01 text16, WorkDate02 text16, IdStatus word, IDInput int, InpUnit_Code_In int, Id_InpUnit_In int, YearsID_In int, CommericalType_In int", true},
    {"21", "TForm_111Con", "DataSP_ACAv_CheckBook", "ACAv_CheckBook",
     "IdAcc_In int, IDTafsili_In int, IdSource_In int, IdStatus_In int, IdWork int", false},
    {"22", "TForm_111Con", "DataSP_AV_CheckBookWithSerialCheck", "AV_CheckBookWithSerialCheck",
     "SerialCheck text4000, IdWork int", false},
    {"93", "TForm_1Con", "DataSP_AG_GetRemain1Acc", "AG_GetRemain1Acc",
     "IdAcc_In int, StartDate text16, EndDate text16, Ts4_SubAcc word, ShakhesAcc_In int, YearsID_In int", true},
    {"94", "TForm_1Con", "DataSP_AG_GetRemain1Acc_MinussMultiDoc", "AG_GetRemain1Acc_MinussMultiDoc",
     "IdAcc_In int, StartDate text16, EndDate text16, Ts4_SubAcc word, ShakhesAcc_In int, IDMnDoc_In text500, YearsID_In int", false},
    {"95", "TForm_1Con", "DataSP_AV_MainAcc_4One", "AV_MainAcc",
     "IdAcc_In int, ShakhesAcc_In int, SubAcc_In word, LvAcc_In word, IdUpAcc_In int, ShowGroupAcc_In word, VisableRow_In word, ShowAllCol int, Ts4Tafsili_In int, IDYears_In int", true},
    {"96", "TForm_11Con", "DataSP_AV_MainAcc_4Acc4User", "AV_MainAcc_4Acc4User",
     "InpUnitCode_In int, IdUser_In int, SubAcc_In int, IDAcc_In text50, IDYears_In int", false},
    {"97", "TForm_11Con", "DataSP_AV_MainAcc_4Custom", "AV_MainAcc_4Custom",
     "IDUnit_AccAuto_In int, IdUser_In int, IDAcc_In text50, IDInput_In int, ID4_Inp int, IDYears_In int", true},
    {"98", "TForm_1Con", "DataSP_AV_MainStuff", "AV_MainStuff",
     "IdStuff int, ShakhesStuff int, SubStuff word, LvStuff word, IdUpStuff int, ShowStore word, VisableRow_In word, IDUser_In int, RemainStuff_In smallint, YearsID_In int, Ts4AVGFloat int, DateUse01 text16, DateUse02 text16", false},
    {"99", "TForm_1Con", "DataSP_AV_MainAcc", "AV_MainAcc",
     "IdAcc_In int, ShakhesAcc_In int, SubAcc_In word, LvAcc_In word, IdUpAcc_In int, ShowGroupAcc_In word, VisableRow_In word, ShowAllCol int, Ts4Tafsili_In int, IDYears_In int", false},
    {"100", "TForm_1Con", "DataSP_AV_ViewRowMainDoc", "AV_ViewRowMainDoc",
     "IdMain int, Decisive_Num int, DocDate01 text16, RowDesc text500, FeeBed int64, FeeBes int64, YearsID_In int", true},
    {"101", "TForm_1Con", "AV_ViewMainRowDoc_Decisive", "AV_ViewMainRowDoc_Decisive",
     "DocDate01 text16, DocDate02 text16, YearsID_In int", false},
    {"102", "TForm_1Con", "DataSP_AV_ViewRowMainDoc4Print", "AV_ViewRowMainDoc4Print",
     "IdMain int, Decisive_Num int, YearsID_In int", true},
    {"103", "TForm_11Con", "DataSP_AV_PrintMultiRowDoc", "AV_PrintMultiRowDoc",
     "IdMain_In int, DecisiveNum_In int, YearsID_In int", true},
    {"106", "TForm_111Con", "DataSP_AV_PeriodAcc_InDate", "AV_PeriodAcc_InDate",
     "IdAcc_In int, StartDate text16, EndDate text16, IdCreateUser_In int, YearsID_In int, ID4Work_In int", false},
    {"111", "TForm_11Con", "DataSP_AV_PrintMultiMainDoc", "AV_PrintMultiMainDoc",
     "IdMain_In int, DecisiveNum_In int, YearsID_In int", true},
    {"112", "TForm_111Con", "DataSP_AV_ViewMainRowDoc_All", "AV_ViewMainRowDoc_All",
     "DocDate01 text16, DocDate02 text16, YearsID_In int", false},
    {"121", "TForm_11Con", "DataSP_AV_DocNoBalance", "AV_DocNoBalance",
     "StartDate text16, EndDate text16, YearsID_In word", false},
    {"200, 300", "TForm_1Con", "DataSP_AV_ViewChek_4Lv02", "AV_ViewChek_4Lv02",
     "Id_Main int", true},
    {"251", "TForm_111Con", "DataSP_AV_BalanceAccLvFinalAllGroup", "AV_BalanceAccLvFinalAllGroup",
     "StartDate text16, EndDate text16, YearsID_In int", true},
    {"252", "TForm_111Con", "DataSP_AV_BalanceAccLvFinal", "AV_BalanceAccLvFinal",
     "LvAcc_In word, KeyNumGroup_In int, Codenov_Str text16, StartDate text16, EndDate text16, YearsID_In int", true},
    {"253", "TForm_1Con", "DataSP_AV_BalanceAccLv", "AV_BalanceAccLv",
     "LvAcc_In word, IDUp_In int, StartDate text16, EndDate text16, TS4_ColView word, YearsID_In int, Ts4_Work int", true},
    {"254", "TForm_1Con", "DataSP_AV_StatusBedBes_Acc", "AV_StatusBedBes_Acc",
     "Id_AccUp text500, LvAcc word, StartDate text16, EndDate text16, IDAcc_WorkWithAcc int, TS4Acc_WithSub word, VisableRow_In word, YearsID_In int", false},
    {"255", "TForm_1Con", "DataSP_AV_ReportDoc4Acc", "AV_ReportDoc4Acc",
     "Id_Acc text500, DocDate01 text16, DocDate02 text16, StartIDDoc int, EndIDDoc int, StartNumDoc int, EndNumDoc int, Id_TypeReport word, TsCalulate_RemainDate word, TS4_AccIsUper word, AllYears int, YearsID_In int, IDUser4View_In int", true},
    {"256", "TForm_11Con", "DataSP_AV_ReportDoc4Acc_Shakhes", "AV_ReportDoc4Acc_Shakhes",
     "Shakahes_Acc int, DocDate01 text16, DocDate02 text16, StartIDDoc int, EndIDDoc int, StartNumDoc int, EndNumDoc int, Id_TypeReport word, TsCalulate_RemainDate word, TS4_AccIsUper word, AllYears int, YearsID_In int, IDUser4View_In int", false},
    {"257", "TForm_11Con", "DataSP_AV_ReportDoc4Acc_ShakhesGroup", "AV_ReportDoc4Acc_ShakhesGroup",
     "Shkahes_Acc int, DocDate01 text16, DocDate02 text16, StartIDDoc int, EndIDDoc int, StartNumDoc int, EndNumDoc int, Id_TypeReport word, TsCalulate_RemainDate word, TS4_AccIsUper word, AllYears int, YearsID_In int, IDUser4View_In int", false},
    {"350", "TForm_111Con", "DataSP_ACAv_UserViewRowDoc", "ACAv_UserViewRowDoc",
     "IDUser_In int, IDAcc_In int, IDInput_In int, IDWork int", false},
    {"601, 701", "TForm_1Con", "DataSP_AG_GetSubDetail_41WorkStuff", "AG_GetSubDetail_41WorkStuff",
     "IDMainWork int", true},
    {"602, 702", "TForm_111Con", "DataSP_AV_DetailsPayment4_WorkStuff", "AV_DetailsPayment4_WorkStuff",
     "IdMain_Work int", false},
    {"603, 703", "TForm_111Con", "DataSP_AV_ReportDetail01WorkStuff", "AV_ReportDetail01WorkStuff",
     "IdMain_In int", false},
    {"1000", "TForm_1Con", "DataSP_AV_ViewMainDoc", "AV_ViewMainDoc",
     "IDDoc01 int, IDDoc02 int, DecesiveNum_Doc01 int, DecesiveNum_Doc02 int, DayNum01 smallint, DayNum02 smallint, DocDate01 text16, DocDate02 text16, DocType_In smallint, IdCreate_User int, IdEdit_User int, Ts4Print_In smallint, YearsID_In int", false},
    {"1001", "TForm_1Con", "DataSP_AU_UpDateGroupNum4Doc", "AU_UpDateGroupNum4Doc",
     "", false},
    {"1153", "TForm_111Con", "DataSP_ACAv_PcPos2Acc", "ACAv_PcPos2Acc",
     "IdAcc_In int", false},
    {"2026", "TForm_1Con", "DataSP_AG_GetMaxPlus_BarCodeStuff", "AG_GetMaxPlus_BarCodeStuff",
     "Length_BasicBarCode word, IDUnit_CoDB text16", false},
    {"6007", "TForm_11Con", "DataSP_AV_MainWorkOnStuff", "AV_MainWorkOnStuff",
     "IdMain_In int", true},
    {"6010, 7010", "TForm_1Con", "DataSP_AV_Payment4Sale", "AV_Payment4Sale",
     "IDMain_In int, IDMainWorkStuff_In int", true},
    {"6070", "TForm_1Con", "DataSP_AV_KardexStuff", "AV_KardexStuff",
     "Id_Stuff int, DocDate01 text16, DocDate02 text16, WorkNum int, ShowFromFirst word, ID4_TypeFee word, YearsID_In int, IDWorkUn_In int", true},
    {"4010100", "TForm_11Con", "DataSP_AV_PrintDoc4Day_RowDocTotal", "AV_PrintDoc4Day_RowDocTotal",
     "DecisiveNum01 int, DecisiveNum02 int, IDMain01 int, IDMain02 int, DocDate01 text16, DocDate02 text16, IDAcc_In text100, DescRow_In text100, DailyOrMonthly int, YearsID_In int", false},
    {"4010400", "TForm_11Con", "DataSP_AV_ReportTotalAccKol", "AV_ReportTotalAccKol",
     "DecisiveNum01 int, DecisiveNum02 int, IDMain01 int, IDMain02 int, DocDate01 text16, DocDate02 text16, IDAcc_In text100, DescRow_In text100, DailyOrMonthly int, YearsID_In int", false},
    {"4020300", "TForm_11Con", "DataSP_AV_ReportDoc4Acc2AllYears", "AV_ReportDoc4Acc2AllYears",
     "Id_Acc text500, DocDate01 text16, DocDate02 text16, StartIDDoc int, EndIDDoc int, StartNumDoc int, EndNumDoc int, Id_TypeReport word, TsCalulate_RemainDate word, TS4_AccIsUper word, AllYears int, YearsID_In int, IDUser4View_In int", false},
    {"4020700", "TForm_1Con", "DataSP_AV_StatusBedBes_AccNew", "AV_StatusBedBes_AccNew",
     "Id_AccUp text500, LvAcc word, StartDate text16, EndDate text16, IDAcc_WorkWithAcc int, TS4Acc_WithSub word, VisableRow_In word, YearsID_In int", false},
    {"4021100", "TForm_11Con", "DataSP_AV_ReportDoc4Tafsili", "AV_ReportDoc4Tafsili",
     "Id_Tafsili text500, Id_Acc text500, DocDate01 text16, DocDate02 text16, StartIDDoc int, EndIDDoc int, StartNumDoc int, EndNumDoc int, Id_TypeReport word, TsCalulate_RemainDate word, TS4_AccIsUper word, AllYears int, YearsID_In int, IDUser4View_In int", false},
    {"4030100", "TForm_11Con", "DataSP_AV_ReportDoc4WorkCentral", "AV_ReportDoc4WorkCentral",
     "ID_WorkCentral text500, IdGroup_In int, Id_Acc text500, DocDate01 text16, DocDate02 text16, StartIDDoc int, EndIDDoc int, StartNumDoc int, EndNumDoc int, Id_TypeReport word, TsCalulate_RemainDate word, TS4_AccIsUper word, AllYears int, YearsID_In int, IDUser4View_In int", false},
    {"4030300, 4030400", "TForm_1Con", "DataSP_AV_BalanceCostProjectLvNew", "AV_BalanceCostProjectLvNew",
     "IdGroup_In int, LvAcc_In word, IDAcc_In text500, IDUp_In text500, StartDate text16, EndDate text16, StartIDDoc int, EndIDDoc int, StartNumDoc int, EndNumDoc int, TS4_ColView word, YearsID_In int, Ts4_Work int", true},
    {"4071300", "TForm_111Con", "DataSP_AV_KardexStore", "AV_KardexStore",
     "Id_Store int, DocDate01 text16, DocDate02 text16, WorkNum int, ShowFromFirst word, YearsID_In int, IDWorkUn_In int", true},
    {"4080300", "TForm_111Con", "DataSP_AV_ProfitLossFinal", "AV_ProfitLossFinal",
     "StartDate text16, EndDate text16, YearsID_In int", true},
    {"4080400", "TForm_111Con", "DataSP_AV_ProfitLossFinalDecisive", "AV_ProfitLossFinalDecisive",
     "StartDate text16, EndDate text16, YearsID_In int, StartIDDoc int, EndIDDoc int, StartNumDoc int, EndNumDoc int, StartLastMonth text16, EndLastMonth text16, TS4_OpenedDoc word", true},
    {"4071400", "TForm_11Con", "DataSP_AV_RepSumAnyValuedFeeInWorkStore", "AV_RepSumAnyValuedFeeInWorkStore",
     "SubStuff word, LvStuff word, IdUpStuff int, StartDate text16, EndDate text16, ID4_TypeFee word, VisableRow_In word, YearsID_In int", true},
    {"4071700, 4071800", "TForm_11Con", "DataSP_AV_RepSumAnyValuedFeeInWorkStorePure", "AV_RepSumAnyValuedFeeInWorkStorePure",
     "SubStuff word, LvStuff word, IdUpStuff int, StartDate text16, EndDate text16, ID4_TypeFee word, VisableRow_In word, YearsID_In int", true},
    {"4110100", "TForm_1Con", "DataSP_AV_BalanceAccLvNew", "AV_BalanceAccLvNew",
     "LvAcc_In word, IDAcc_In text500, IDUp_In text500, StartDate text16, EndDate text16, StartIDDoc int, EndIDDoc int, StartNumDoc int, EndNumDoc int, TS4_ColView word, YearsID_In int, Ts4_Work int", true},
    {"4120100", "TForm_111Con", "DataSP_AV_WorkStuff_PhoneSumFee", "AV_WorkStuff_PhoneSumFee",
     "FeeBasic4Score int64, IDInput_In int, Date01_In text16, Date02_In text16, YearsID_In int", true},
    {"4120200", "TForm_111Con", "DataSP_AV_WorkStuff_PhoneInDesc", "AV_WorkStuff_PhoneInDesc",
     "IDInput_In int, Date01_In text16, Date02_In text16, YearsID_In int", true},
    {"4120400", "TForm_1Con", "DataSP_AV_ReportSallerSumWorkStuff", "AV_ReportSallerSumWorkStuff",
     "IdMain int, IdAcc_In text500, IdWorkInput_01 int, IdWorkInput_02 int, DocDate01 text16, DocDate02 text16, WorkDate01 text16, WorkDate02 text16, IDSaller text500, Ts4Print_In smallint, IdStatus_In word, IDInput_In int, YearsID_In int", false},
    {"6171", "TForm_1Con", "DataSP_AV_RemainStuffInStore", "AV_RemainStuffInStore",
     "SubStuff word, LvStuff word, IdUpStuff int, StartDate text16, EndDate text16, ID4_TypeFee word, VisableRow_In word, YearsID_In int", true},
    {"6173", "TForm_11Con", "DataSP_AV_ReportSumAnyWorkStuffStore", "AV_ReportSumAnyWorkStuffStore",
     "SubStuff word, LvStuff word, IdUpStuff int, StartDate text16, EndDate text16, ID4_TypeFee word, VisableRow_In word, YearsID_In int", false},
    {"6179", "TForm_111Con", "DataSP_AV_ReportPayment4WorkStuff", "AV_ReportPayment4WorkStuff",
     "IdMain int, IdAcc_In int, DocDate01 text16, DocDate02 text16, WorkDate01 text16, WorkDate02 text16, IDSaller int, Ts4Print_In smallint, IdStatus_In word, IDInput_In word, IdCreateUser_In int, YearsID_In int", true},
    {"6272", "TForm_1Con", "DataSP_AV_ReportMainWorkStuff", "AV_ReportMainWorkStuff",
     "IdMain int, IdAcc_In text500, DocDate01 text16, DocDate02 text16, WorkDate01 text16, WorkDate02 text16, IDSaller text500, Ts4Print_In smallint, IdStatus_In word, IDInput_Str text50, YearsID_In int", true},
    {"6273", "TForm_111Con", "DataSP_AV_ReportMainWorkStuff4Print", "AV_ReportMainWorkStuff4Print",
     "IdMain int, IdAcc_In int, IdWorkInput_01 int, IdWorkInput_02 int, DocDate01 text16, DocDate02 text16, WorkDate01 text16, WorkDate02 text16, IDSaller int, Ts4Print_In smallint, IdStatus_In word, IDInput_Str text50, YearsID_In int", false},
    {"6279", "TForm_111Con", "DatsSP_AV_ReportOnlyMainWorkStuff", "AV_ReportOnlyMainWorkStuff",
     "IdMain int, IdAcc_In int, DocDate01 text16, DocDate02 text16, WorkDate01 text16, WorkDate02 text16, IDSaller int, Ts4Print_In smallint, IdStatus_In word, IDInput_Str text50, YearsID_In int", false},
    {"6373", "TForm_1Con", "DataSP_AV_Stuff4Acc", "AV_Stuff4Acc",
     "IDStuff_In int, IDAcc_In int, IDInput_In int, IDSaller_In int, Date01_In text16, Date02_In text16", false},
    {"6575", "TForm_1Con", "DataCr_AC_ConfigPayment4Sale", "AC_ConfigPayment4Sale",
     "IDMain_In int", false},
    {"6676", "TForm_1Con", "DataSP_AV_WorkStuffInPayment", "AV_WorkStuffInPayment",
     "IDInput_In int, StartDate text16, EndDate text16, IDWork int, YearsID_In int", false},
    {"6677", "TForm_1Con", "DataSP_AV_AwardWorkStuff", "AV_AwardWorkStuff",
     "ID_In int, IDInput_In int", false},
    {"6878", "TForm_1Con", "DataSP_AV_ReportAggregation_WorkStuff", "AV_ReportAggregation_WorkStuff",
     "IdAcc_In int, IDStuff_In int, DocDate01 text16, DocDate02 text16, IDSaller_In int, IDInput_Int int, YearsID_In int", false},
    {"9901", "TForm_1Con", "DataSP_AA_CreateEdit_AccAuto", "AA_CreateEdit_AccAuto",
     "ID_In int, IdAcc_In int, IdUnit_In word, IdUser_In int, IdCreateUser_In int, IdEditUser_In int, Work_ID word", false},
    {"9902", "TForm_1Con", "DataSP_AV_AccAuto", "AV_AccAuto",
     "ID_In int, IdAcc_In int, IdUnit_In word, IdUser_In int", false},
    {"9903", "TForm_11Con", "DataCr_AC_ConfigAccAuto", "AC_ConfigAccAuto",
     "UserID_In int, IdUnit_In int, IDInput_In int", false},
    {"9904", "TForm_111Con", "DataSP_AA_CreateEdit_CostAccGroup", "AA_CreateEdit_CostAccGroup",
     "IdUnit_In int, IDInputOrStore_In int, IDAcc_In int, Work_ID int", false},
    {"10001", "TForm_1Con", "DataSP_AA_CreateEdit_Employer", "AA_CreateEdit_Employer",
     "Id_In int, Name_In text50, CreateDate_In text16, EconomicCode_In text20, TejaratWorkedCode_In text20, MainMan_In text50, SecondMan_In text50, Adress01_In text100, Adress02_In text100, Tel01_In text50, Tel02_In text50, Email01_In text100, Email02_In text100, WebSite01_In text100, WebSite02_In text100, AccStatusType_In word, MelliCode_In text20, EconomyID_In text20, PostCode_In text20, CountryID_In int, CityID_In int, CardBank01_In text50, CardBank02_In text50, CardBank03_In text50, CardBank04_In text50, DescCo_In text200, TaxMemID_In text16, TaxOrgKeyID_In text100, TaxURLBase_In text100, TaxURLMainOrSanBox_In int, TaxPrivateKey_In text3000, TaxPublicKey_In text3000, Ts4NewCodeAcc_In int, Ts4UseTafsili_In int, SmsUser_In text20, SmsPass_In text20, IDWork int", false},
    {"10002", "TForm_1Con", "DataSP_AV_Employer", "AV_Employer",
     "Id_In int, EconomicCode_In text20", true},
    {"20001", "TForm_1Con", "DataCr_AC_ConfigRowDoc", "AC_ConfigRowDoc",
     "IdMain_Doc int, YearsID_In int", false},
    {"20002, 20003", "TForm_1Con", "DataCr_AC_ConfigChekLv01", "AC_ConfigChekLv01",
     "IdMain int, InpUnitCode int, IdInpUnit int, IDRow_4Sel text1000, YearsID_In int", false},
    {"20006, 20007, 20015, 20016", "TForm_1Con", "DataCr_AC_ConfigRowWorkStuff", "AC_ConfigRowWorkStuff",
     "Id_Main int, Id_WokInput int, DecisiveNum int, YearsID_In int", false},
    {"20067", "TForm_1Con", "DataCr_AC_ConfigDetail01WorkStuff", "AC_ConfigDetail01WorkStuff",
     "IdMain_In int", true},
    {"20101, 20102, 20151, 20152", "TForm_1Con", "DataCr_AC_ConfigCashOrBank", "AC_ConfigCashOrBank",
     "IDInput word, InpUnitCode word, IdInpUnit int", false},
    {"21006, 21007, 21015, 21016", "TForm_111Con", "DataSP_AC_ConfigRowSubWorkOnStuff", "AC_ConfigRowSubWorkOnStuff",
     "Id_Main int", false},
    {"26071", "TForm_111Con", "DataSP_AV_RowWorkStuff_4MinusPluss", "AV_RowWorkStuff_4MinusPluss",
     "IdMain int, Id_Acc int, Id_Stuff int, DocDate01 text16, DocDate02 text16, WorkNum int, DocNum int, PaperNum text16, RowFee int64, IDInput_In int, ID4_TypeFee word, YearsID_In int, ID4Work int", false},
    {"29001", "TForm_1Con", "Data_AC_ConfigFee4Stuff", "AC_ConfigFee4Stuff",
     "LvStuff word, IDStuff_In int, ID4_TypeFee word, IDWork int, YearsID_In int", true},
    {"29002", "TForm_1Con", "Data_AC_ConfigMainFee4Stuff", "AC_ConfigMainFee4Stuff",
     "LvStuff word, IDStuff_In int", false},
    {"29011", "TForm_11Con", "DataCr_Ac_Config_FeeStuff_4Acc", "Ac_Config_FeeStuff_4Acc",
     "IdAcc_In int, IdUser_In int, IdStuff_In int, LvFee_In word", false},
    {"29012", "TForm_11Con", "DataSP_AV_FeeStuff_4Acc", "AV_FeeStuff_4Acc",
     "IdAcc_In int, IdUser_In int, IdStuff_In int, LvFee_In word", false},
    {"29013", "TForm_11Con", "DataSP_AV_FeeStuff_4SubAcc", "AV_FeeStuff_4SubAcc",
     "IdAcc4_In int", false},
    {"29014", "TForm_11Con", "DataSP_AV_Stuff4User", "AV_Stuff4User",
     "IdUser_In int, TS4_StoreOrStuff int", false},
    {"29015", "TForm_11Con", "DataSP_AV_FeeCentStuff_4Acc", "AV_FeeCentStuff_4Acc",
     "IdAcc_In int, IdUser_In int, IdStuff_In int, ID4_Help int", false},
    {"29016", "TForm_11Con", "DataSP_AV_FeeCentStuff_4SubAcc", "AV_FeeCentStuff_4SubAcc",
     "IdAcc_In int, IdAccUp_In int, IdUser_In int, IdStuff_In int, ID4_Help int, VisableRow_In word", false},
    {"29017", "TForm_111Con", "DataSP_AV_StuffFee4Acc", "AV_StuffFee4Acc",
     "Id_Acc int, Id_Stuff int, DocDate01 text16, DocDate02 text16, IDSaller int, IDInput_Str text50, YearsID_In int", false},
    {"63331", "TForm_11Con", "DataSP_AV_TmpDesc", "AV_TmpDesc",
     "InpUnitCode_In int, Decisive_In word", false},
    {"64441", "TForm_1Con", "DataSP_AA_CreateEdit_PrintDesc", "AA_CreateEdit_PrintDesc",
     "id_In int, ID_Input_In int, Desc4Print_In text500, UserID_In int, CanPrint_In word, IdWork_In word", false},
    {"64442", "TForm_1Con", "DataSP_AV_PrintDesc", "AV_PrintDesc",
     "id_In int, ID_Input_In int, UserID_In int", true},
    {"65441", "TForm_1Con", "DataSP_AA_CreateEdit_TableK", "AA_CreateEdit_TableK",
     "Id_In int, UserLv_In int, UserName_In text50, WorkName_In text50, WorkPass_In text16, IDWorkType_In word, WorkStatus_In text16, NowStatus_In text16, AdminStatus_In text16, WorkAcc_In text16, WorkStuff_In text16, WorkDoc_In text16, CashInp_In text16, CashOut_In text16, ChechInp_In text16, CheckOut_In text16, SaleStuff_In text16, ReSaleStuff_In text16, PreSaleStuff_In text16, OrderSaleStuff_In text16, BuyStuff_In text16, ReBuyStuff_In text16, PreBuyStuff_In text16, OrderBuyStuff_In text16, SwitchStore_In text16, CreateStuff_In text16, DefinitionMaterial_In text16, MadeStuff_In text16, UserManeger_In text16, ReceiptStore_In text16, OrderStore_In text16, MinussPlussStuff_In text16, CreateBackUp_In text16, RestorBackUp_In text16, SkinProg_In text16, MenuProg_In text16, SettingWorkStuff_In text16, SettingMainForm_In text16, PrintSetting_In text16, BankInp_In text16, BankOut_In text16, DefinitionParts_In text16, SeparationStuff_In text16, AutoCreateBackUp_In text16, AdressAutoCreateBackUp_In text490, CompressAutoCreateBackUp_In text16, TimeOutWork_In int, Id_CreateUser_In int, Id_EditUser_In int, IdWork word", true},
    {"65442", "TForm_1Con", "DataSP_AV_TableK", "AV_TableK",
     "Inp01 int, Inp02 text50, Inp03 text50, Inp04 text50, Inp05 text50, Inp06 int, Inp07 int", false},
    {"65444", "TForm_1Con", "DataSP_AV_TableK_Group", "AV_TableK_Group",
     "IDGroup_In int", false},
    {"65467", "TForm_1Con", "DataSP_AV_UserWork_4WorkStuff", "AV_UserWork_4WorkStuff",
     "StartDate text16, EndDate text16, YearsID_In int", false},
    {"65501", "TForm_1Con", "DataSP_AV_State", "AV_State",
     "Id_In int, StateCode_In int, StateName_In text50", false},
    {"65502", "TForm_1Con", "DataSP_AV_City", "AV_City",
     "ID_In int, CityCode_In text16, CityName_In text16, StateID_In int", false},
    {"65503", "TForm_1Con", "DataSP_AV_CityInState", "AV_CityInState",
     "IdState_In int, StateCode_In int, StateName_In text50, IDCity_In int, CityCode_In text16, CityName_In text16", false},
    {"65504", "TForm_1Con", "DataSP_AV_PhoneBook", "AV_PhoneBook",
     "id_In int, Id_Acc_In int, Group_In int", true},
    {"65505", "TForm_111Con", "DataSP_ACAv_PhoneRings", "ACAv_PhoneRings",
     "ID_In int, IDPhoneBook_In int, IDAcc_In int, PhoneNumber_In text16, DateRing01 text16, DateRing02 text16, IDWork int, "
     "TimeRing_In text16", false},
    {"65507", "TForm_111Con", "DataSP_ACAv_PhoneNumBlock", "ACAv_PhoneNumBlock",
     "ID_In int, PhoneNumber_In text16, IDWork int", false},
    {"65535", "TForm_1Con", "Data_ViewFree", "",
     "", false},
    {"67001, 67021", "TForm_1Con", "DataCr_AC_ConfigRowMaterial4Stuff", "AC_ConfigRowMaterial4Stuff",
     "IdMain_In int, DocDate_In text16, ID4Type_AVG smallint, YearsID_In int", false},
    {"67002, 67022", "TForm_1Con", "DataCR_AC_ConfigRowMadeStuff", "AC_ConfigRowMadeStuff",
     "IdMain_In int, IdMainMaterial4Stuff_In int, DocDate_In text16, ID4Type_AVG smallint, YearsID_In int", false},
    {"67003, 67023", "TForm_1Con", "DataSP_AV_MainMaterial4Stuff", "AV_MainMaterial4Stuff",
     "IDMain_In int, IDStuff_In int, DocDate01 text16, DocDate02 text16, IDInput_In int, YearsID_In int, TS4AvgFee_In word", false},
    {"67004, 67024", "TForm_1Con", "DataSP_AV_MainRow_Material4Stuff", "AV_MainRow_Material4Stuff",
     "IDMain_In int, IDStuff4Main_In int, IDStuff4Row_In int, DocDate01 text16, DocDate02 text16, ID4_TypeFee word, IDInput_In int, YearsID_In int", true},
    {"67005", "TForm_11Con", "DataSP_AV_MainRow_MadeStuff", "AV_MainRow_MadeStuff",
     "IDMain_In int, PaperNum_In int, IdMainMaterial4Stuff_In int, IdStuff_In int, DocDate01 text16, DocDate02 text16, ID4_TypeFee word, IDInput_In int, YearsID_In int", true},
    {"4080500", "TForm_11Con", "DataSP4_ViewMadeStuff", "AV_MainRow_MadeStuffGroup",
     "IDMain_In int, PaperNum_In int, IdMainMaterial4Stuff_In int, IdStuff_In int, DocDate01 text16, DocDate02 text16, ID4_TypeFee word, IDInput_In int, YearsID_In int", true},
    {"67006, 67026", "TForm_111Con", "DataSP_AC_ConfigRowSubMadeStuff", "AC_ConfigRowSubMadeStuff",
     "IdMain_In int, IdMainMaterial4Stuff_In int, DocDate_In text16, ID4Type_AVG smallint, YearsID_In int", false},
    {"67025", "TForm_11Con", "DataSP_AV_RowSubRow_MadeStuff", "AV_RowSubRow_MadeStuff",
     "IDRow_In int, IDMain_In int, IdStuffRow_In int, IDInput_In int, PaperNum_In int, DocDate_In text16", false},
    {"67111", "TForm_111Con", "DataSP_AC_ConfigFirstRemainValueStuff", "AC_ConfigFirstRemainValueStuff",
     "Id_StuffUp_In int, Id_Store_In int, YearsID_In int, WorkID_In int", false},
    {"67221", "TForm_11Con", "DataSP_AC_ConfigMainStuff", "AC_ConfigMainStuff",
     "Id_StuffUp_In int, Id_Store_In int, IDStuffService_In word, IDVisableRow_In word", false},
    {"67222", "TForm_11Con", "DataCr_AC_ConfigDetailStuff", "AC_ConfigDetailStuff",
     "Id_StuffUp_In int, Id_Store_In int", false},
    {"67223", "TForm_111Con", "DataSP_AV_PrintOneWorkStuff", "AV_PrintOneWorkStuff",
     "IdMain int, IDTag4SubGroup_In int, YearsID_In int, IDWork int", true},
    {"67224", "TForm_111Con", "DataSP_AV_BarCodeDetailsStuff", "AV_BarCodeDetailsStuff",
     "IdStuff_In text500", false},
    {"67225", "TForm_111Con", "DataSP_AV_StorePaper4WorkStuff", "AV_StorePaper4WorkStuff",
     "IdMain int, DocDate01 text16, DocDate02 text16, YearsID_In int", true},
    {"200022, 200032", "TForm_11Con", "DataCr_AC_ConfigChekLv02", "AC_ConfigChekLv02",
     "IdMain_In int", false},
    {"200201, 300301", "TForm_11Con", "DataCr_AC_ConfigFirstCheck", "AC_ConfigFirstCheck",
     "IDInput_In int, YearsID_In int", false},
    {"601701", "TForm_1Con", "DataCr_AC_ConfigRowWorkStuff_4MinusPluss", "AC_ConfigRowWorkStuff_4MinusPluss",
     "Id_Main int, SubStuff word, LvStuff word, IdUpStuff int, StartDate text16, EndDate text16, ID4_TypeFee word, YearsID_In int", false},
    {"607706", "TForm_11Con", "DataSP_AV_Report_Store_InpOutStuff", "AV_Report_Store_InpOutStuff",
     "IdMain_In int, Id_Stuff_In int, DocDate01_In text16, DocDate02_In text16, WorkNum int, PaperNum_In text16, TS4_ReportOrNewIns word, YearsID_In int", true},
    {"610710", "TForm_111Con", "DataSP_AvAc_MainWorkStuff_4Details", "AvAc_MainWorkStuff_4Details",
     "DocDate01 text16, DocDate02 text16, IDInput_Int int, YearsID_In int", false},
    {"610711", "TForm_111Con", "DataSP_AV_ExportStuff_FromStore_IDMn", "AV_ExportStuff_FromStore_IDMn",
     "IdMain_In text4000", false},
    {"687802", "TForm_1Con", "DataSP_AV_WorkStuff_AccMinMax", "AV_WorkStuff_AccMinMax",
     "IDStuff_In int, IDAcc_In int, IDInput_In int, IDSaller_In int, Date01_In text16, Date02_In text16, YearsID_In int", true},
    {"687803", "TForm_1Con", "DataSP_AV_ReportStuff_ProfitLoss", "AV_ReportStuff_ProfitLoss",
     "IDStuff_In int, IdMain_In int, DocDate01 text16, DocDate02 text16, IDInput_Int int, ID4_TypeFee word, YearsID_In int", false},
    {"687841", "TForm_111Con", "DataSP_AV_MainWorkStuff_GoToIdReference_True", "AV_MainWorkStuff_GoToIdReference_True",
     "IdAcc_In int, DocDate01 text16, DocDate02 text16, WorkDate01 text16, WorkDate02 text16, IDSaller int, Ts4Print_In smallint, IdStatus_In word, IDInput_In int, YearsID_In int", false},
    {"687851", "TForm_11Con", "DataSP_AA_CreateEdit_SettingWorkStuff", "AA_CreateEdit_SettingWorkStuff",
     "ID_In int, IdUser_In int, ID_Input_In int, SeparationDoc4Acc_In word, ShowPaperNum_In word, ChangeDate_In word, SelectedAcc_In int, ShowShakhesNameAcc_In word, ShowDescAcc_In word, ShowTelAddressAcc_In word, ShowPicAcc_In word, ShowPhoneAdd_In word, ShowCreateAcc_In word, ShowCopyWorkStuff_In word, AutoNewFactore_In word, ShowRemainAcc_In word, ShowSeller_In word, ShowDistribution_In word, ShowDriverCar_In word, ShowStuffNoValue_In word, AutoPlussValued_In word, AutoFeeStuff_In word, WhatLvFee4Stuff_In word, ValueNegative_In word, FeeNegative_In word, ShowUnit02_In word, EditFeeUnit01_In word, ShowStuffSerial_In word, ShowCentRow_In word, ShowTaxRow_In word, ShowTollRow_In word, ShowSellerRow_In word, ShowProfitLosses_AVG_In word, ShowProfitLosses_LastBuy_In word, ShowPlusMinusValueRow_In word, ShowRowDesc_In word, ShowDesc_In word, ShowTrans_In word, ShowCarNum_In word, ShowDatePayment_In word, Day4Payment_In word, ShowCentFinal_In word, ShowTaxFinal_In word, ShowMinusPluss_In word, ShowDetailStuff_In word, ShowPayment_In word, ShowErrorFalseFeePayment_In word, SaveFromGrid_In word, PrintAfterSave_In word, ShowPreview_In word, ChoicePrinter_In word, ShowPrint_In word, PrintCount_In word, PrintPage_In word, PrintFileNameA4_In text500, PrintFileNameA5_In text500, PrintFileNameA6_In text500, PrintFileNameLegal_In text500, PrintAward_In word, Fee4Award_In int, Fee4Round_In int, Fee4Print_In int, PrintPayment4Booth_In word, StartDay4Report_In smallint, EndDay4Report_In smallint, ShowDecisiveNum_In word, ShowIDWorkInput_In word, AutoPapaerNumber_In word, Number4AutoPapaerNumber_In int, ShowInsFromCallerID_In word, PrintFileName4Booth_In text500, PrintFileName4Award_In text500, CopyCount_In smallint, OrderTypeSetting_Resturan_In word, RealNumber_In smallint, DefaultStoreKeyNum_In int, ShowDefaultStoreKeyNum_In word, SaveDoc4Work_In word, DecisiveTypeDoc_In word, SendSms_In word, SmsPhoneAdd_In word, SmsOrderTime_In word, PrinterFileNameA4_In text100, PrinterFileNameA5_In text100, PrinterFileNameA6_In text100, PrinterFileNameLegal_In text100, PrinterFileName4Award_In text100, PrinterFileName4Booth_In text100, PrinterPaper4TouchGroupStuff_In text100, PrintPaper4TouchGroupStuff_In text100, Work_ID int", true},
    {"687852", "TForm_11Con", "DataSP_AV_SettingWorkStuff", "AV_SettingWorkStuff",
     "IDInput_In int, IdUser_In int", false},
    {"888067", "TForm_111Con", "DataSP_AVErro_WorkStuff_NoDocExist", "AVErro_WorkStuff_NoDocExist",
     "YearsID_In int, IDInput_Str text50, IDWork int", false},
    {"999901", "TForm_11Con", "DataSP_AC_ConfigSettingItem", "AC_ConfigSettingItem",
     "UserID_In int", false},
    {"999902", "TForm_11Con", "DataSP_AV_SettingItem", "AV_SettingItem",
     "ID_In int, ItemName_In text50, ItemID_In int, UserID_In int", true},
    {"999903", "TForm_11Con", "DataSP_AV_SettingItem_4Unit", "AV_SettingItem_4Unit",
     "UserID_In int, InpUnitCode_In int, ItemID_In int", false},
    {"999905", "TForm_11Con", "DataSP_AV_Acc4User", "AV_Acc4User",
     "IdUser_In int, InpUnit_Code int", false},
    {"999991", "TForm_111Con", "DataSP_AV_YearsTb", "AV_YearsTb",
     "ID_In int, WorkID int", false},
    {"999992", "TForm_111Con", "DataSP_AV_YearsUser", "AV_YearsUser",
     "IDUser_In int, YearsID_In int, WorkID int", false},
    {"1020100, 1020200", "TForm_1Con", "DataSP_AV_AccAuto2PaymentGroup", "AV_AccAuto2PaymentGroup",
     "UserID_In int, InpUnit_Code_In int, Id_InpUnit_In int", false},
    {"1020301", "TForm_11Con", "DataSP_AA_CreateEdit_SettingWorkDoc", "AA_CreateEdit_SettingWorkDoc",
     "ID_In int, ID_Input_In int, AutoNewDoc_In word, ShowPaperNum_In word, ChangeDate_In word, ShowCopyDoc_In word, ShowNumberType_In word, ShowRemainAcc_In word, ShowDesc_In word, ShowNoBalance_In word, ShowSpecialDoc_In word, ShowSpecialDoc4AccType_In word, ShowTrans_In word, SaveFromGrid_In word, PrintAfterSave_In word, ShowPreview_In word, ChoicePrinter_In word, ShowPrint_In word, PrintCount_In word, FishPrint_In word, PrintFileNameA4_In text500, PrintFileNameA5_In text500, PrintFileNameA6_In text500, PrintFileNameLegal_In text500, StartDay4Report_In smallint, EndDay4Report_In smallint, PrintReport01_In text500, PrintReport02_In text500, PrintReport03_In text500, PrintReport04_In text500, IdUser_In int, Work_ID word", false},
    {"1020302", "TForm_11Con", "DataSP_AV_SettingWorkDoc", "AV_SettingWorkDoc",
     "IDInput_In int, IdUser_In int", false},
    {"1060600", "TForm_11Con", "DataSP_AV_Report_StoreNew_InpOutStuff", "AV_Report_StoreNew_InpOutStuff",
     "IdMain_In int, Id_Stuff_In int, DocDate01_In text16, DocDate02_In text16, WorkNum int, PaperNum_In text16, TS4_ReportOrNewIns word, YearsID_In int", false},
    {"1150500", "TForm_11Con", "DataSP_AV_Acc4UserNew", "AV_Acc4UserNew",
     "IdUser_In int, InpUnit_Code int", false},
    {"1200100", "TForm_1Con", "DataSP_AV_ReportMainWorkStuffNew", "AV_ReportMainWorkStuffNew",
     "IdMain int, IdTafsili_In text500, DocDate01 text16, DocDate02 text16, WorkDate01 text16, WorkDate02 text16, IDTafsiliSaller_In text500, Ts4Print_In smallint, IdStatus_In word, IDInput_Str text50, YearsID_In int", false},
    {"2010300", "TForm_11Con", "DataSP_Av_MainTafsili", "Av_MainTafsili",
     "id_In int, IdGroup_In text100, SubAcc_In word, LvAcc_In word, IdUpAcc_In int, VisableRow_In word, IDYears_In int", false},
    {"2222011", "TForm_111Con", "DataSP_AvAc_MainBooth", "AvAc_MainBooth", "ID_In int, BoothCode_In int, IDWork int",
     false},
    {"2222016", "TForm_111Con", "DataSP_AvAc_MainGroupStuffTouch", "AvAc_MainGroupStuffTouch",
     "ID_In int, GroupCode_In int, IDWork int", false},
    {"2222022", "TForm_111Con", "DataSP_Rilo_Ins2Tozin", "Rilo_Ins2Tozin", "LvFee_In int", true},
    {"2222023", "TForm_111Con", "DataSP_Rilo_AVMainStuff", "Rilo_AVMainStuff", "YearsID_In int", false},
    {"3130100", "TForm_1Con", "DataSP_AV_StuffUnit", "AV_StuffUnit", "Id_In int, Name_In text50", false},
    {"4040300, 4040400", "TForm_11Con", "DataSP_AV_ViewGroupAllDetailOfChek", "AV_ViewGroupAllDetailOfChek",
     "Mn_IdAcc int, Row_IdAcc int, Mn_IdTafsili int, Row_IdTafsili int, DocDate01 text16, DocDate02 text16, WorkDate01 text16, WorkDate02 text16, IdStatus word, IDInput int, InpUnit_Code_In int, Id_InpUnit_In int, YearsID_In int, CommericalType_In int", true},
    {"3333001", "TForm_111Con", "DataSP_AvAc_Car4Sale", "AvAc_Car4Sale",
     "ID_In int, IDCarWorkType_In int, IDWork_In word, DocDate_01 text16, DocDate_02 text16, IDCarType_In int, IDWhatWork int",
     false},
    {"3333011", "TForm_111Con", "DataSP_AV_CarBrand", "AV_CarBrand", "ID_In int", false},
    {"3333012", "TForm_111Con", "DataSP_AV_CarType", "AV_CarType", "ID_In int, Type4Work_In int, CarName_In text50", false},
    {"7777001", "TForm_1LabBasCon", "DataSP_AcAv_Item4Lab", "AcAv_LabItemName", "ID_In int, WorkID int", false},
    {"8010100", "TForm_1IOCon", "DataSP_AcAv_IOWorkGroup", "AcAv_IOWorkGroup", "GroupID_In int, WorkID int", false},
    {"8010300, 8010400", "TForm_111Con", "DataSP_AcAv_IOMinusPlusSalary", "AcAv_IOMinusPlusSalary",
     "IDYears_In int, PlusOrMinus_In int, WorkID int", false},
    {"8010500", "TForm_111Con", "DataSP_AV_IOMinusPlusHours", "AV_IOMinusPlusHours", "YearsID_In int", false},
    {"8020100", "TForm_111Con", "DataSP_AV_IOPersonal", "AV_IOPersonal", "ID_Acc_In int, PersonalNum_In int64", false},
    {"8020200", "TForm_1IOCon", "DataSP_AcAv_IODeviceSetting", "AcAv_IODeviceSetting", "ID_In int, IDWork int", false},
    {"8020400, 8020500", "TForm_111Con", "DataSP_AcAv_IOMinusPlusSalary4Person", "AcAv_IOMinusPlusSalary4Person",
     "IDAcc_In int, IDYears_In int, PlusOrMinus_In int, WorkID int", false},
    {"8050400", "TForm_111Con", "DataSP_AV_IOMonthStausWork", "AV_IOMonthStausWork", "YearsID_In int", false},
};

// Templates whose cache size or parameter check differ from the rest.
struct TemplateSettings
{
    // One code of a row is enough to reach the whole row. The entry for 20 matches the row "20,
    // 30", so code 30 gets the same settings. If a code moves to another row, its settings move
    // with it, and an entry whose code is in no row has no effect.
    int code;
    // Replaces the value the template starts with. The entries range from 1 for code 1001 to 30720
    // for code 10002, so there is no common value to fall back on when an entry is added.
    int cacheSize;
    // An entry overwrites the cache size and this flag together, so the flag must be given even
    // where only the cache size matters. Codes 98 and 1001 switch it off, while 20 and 10002 set
    // it to true.
    bool parameterCheck;
};
// A row that none of these codes belongs to keeps the initial values of DataSetTemplate. The four
// codes lie in four different rows, so the order of the entries makes no difference now; with two
// entries for one row, the later one would overwrite the earlier.
const TemplateSettings kSettings[] = {
    {98, 100, false}, {1001, 1, false}, {20, 30, true}, {10002, 30720, true},
};

// Turns one entry of a parameter list into a typed parameter. " DocDate01 text16" becomes the name
// "@DocDate01" with type Text and size 16; "IdMain int" becomes "@IdMain" with type Int and leaves
// the size at 0. The entry must hold a name and a type, in that order.
CatalogueParam parseParam(const QString &text)
{
    // Static, so the pattern is compiled once and not again for each of the many parameters. The
    // anchors make it match the whole word: "text16" gives the group "16", while "text" without
    // digits or "text16x" does not match.
    static const QRegularExpression textType(QStringLiteral("^text(\\d+)$"));
    // simplified() has to come before the split, because the lists are cut at the commas and every
    // entry after the first begins with a space. Without it, " IdMain int" would split into an
    // empty word, "IdMain" and "int"; the name would become a bare "@" and "IdMain" would be taken
    // for the type.
    const QStringList words = text.simplified().split(QLatin1Char(' '));
    CatalogueParam p;
    // configure() passes this name to the data set as it is, so the "@" must be added here. A row
    // that wrote it as well would end up with "@@".
    p.name = QLatin1Char('@') + words.at(0);
    // QList::at() needs a valid index, so an entry without a type breaks the precondition here.
    // Words after the second are ignored.
    const QString type = words.at(1);
    // The comparisons take the whole word, so "int" does not catch "int64" and the branches could
    // stand in any order. They are also case-sensitive. The type chosen here decides which empty
    // value configure() puts in: "word" leads to an unsigned 16-bit 0, "smallint" to a signed one.
    if (type == QLatin1String("int"))
        p.type = CatalogueParam::Type::Int;
    else if (type == QLatin1String("word"))
        p.type = CatalogueParam::Type::Word;
    else if (type == QLatin1String("smallint"))
        p.type = CatalogueParam::Type::SmallInt;
    else if (type == QLatin1String("int64"))
        p.type = CatalogueParam::Type::Int64;
    else {
        // This branch takes every word that the tests above did not recognise, not just the "text"
        // forms. A new type word therefore needs its own test before this point, a value in
        // CatalogueParam::Type and a case in emptyValue(); otherwise its parameters quietly become
        // texts.
        p.type = CatalogueParam::Type::Text;
        // For "text500" the captured group is "500" and the size 500. If the pattern did not
        // match, captured(1) is a null string, toInt() gives 0 and the parameter is a text of size
        // 0.
        p.size = textType.match(type).captured(1).toInt();
    }
    return p;
}

// Converts one raw row in two stages: first the row's own columns, then the settings that
// kSettings holds for one of its codes. The row "20, 30", for example, yields a template with both
// codes, 14 parameters and a static cursor, after which the entry for code 20 sets the cache size
// to 30 and the parameter check to true.
DataSetTemplate toTemplate(const RawRow &raw)
{
    DataSetTemplate t;
    // Must come before the loop over kSettings, which tests these codes; with the list still empty
    // no setting would ever match. The constructor walks the same list afterwards to fill the
    // index.
    t.codes = CodeRanges::parse(QString::fromLatin1(raw.codes));
    // fromLatin1() makes one character of each byte, which is exact for the plain ASCII text of
    // the rows. A letter outside ASCII, stored as several bytes in the source, would turn into
    // several wrong characters. The resulting strings are copies, so the template does not refer
    // back to the raw row.
    t.module = QString::fromLatin1(raw.module);
    t.templateName = QString::fromLatin1(raw.templateName);
    t.procedure = QString::fromLatin1(raw.procedure);
    // SkipEmptyParts matters for rows that declare no parameters: splitting an empty text would
    // otherwise give one empty entry, in which parseParam() finds no type. It drops only parts
    // without any character, so a list must not end in a comma followed by a space. The parameters
    // keep the order of the row, and configure() adds them to the data set in that order.
    for (const QString &p : QString::fromLatin1(raw.params).split(QLatin1Char(','), Qt::SkipEmptyParts))
        t.params << parseParam(p);
    // Set from the row alone; the settings below do not change it.
    t.staticCursor = raw.staticCursor;
    // A plain scan of the four entries for each row is enough, since the conversion happens only
    // while the table is being built and not on each lookup. There is no break, so a row could
    // take several entries, the last one deciding.
    for (const TemplateSettings &s : kSettings) {
        // Tests the parsed numbers and not the text of the row. A search for "20" in the text
        // would also hit rows such as "200, 300" or "1020301".
        if (t.codes.contains(s.code)) {
            // These two assignments replace the template's initial values, so they must follow its
            // construction and stay inside the test. Outside it, every row would end up with the
            // last entry's settings.
            t.cacheSize = s.cacheSize;
            t.parameterCheck = s.parameterCheck;
        }
    }
    return t;
}

} // namespace

// The one way the catalogue reaches the table. Callers share a single object and get it as const,
// so they cannot add rows or change a template that others hold a pointer to.
const DataSetCatalogueTable &DataSetCatalogueTable::instance()
{
    // Built when control first passes here, so a program that never asks for a code does not pay
    // for the parsing. The language lets only one thread run the initialisation while others wait
    // for it, and if the constructor throws, the next call tries again. The object is destroyed at
    // program exit, so a pointer from find() must not be used by anything that is destroyed later
    // than the table.
    static const DataSetCatalogueTable table;
    return table;
}

// Fills the list of templates and the index from code to list position together. The first row,
// "2, 3", goes to position 0 and is entered under 2 and 3; the next one goes to position 1 and is
// entered under 6, 7, 15, 16 and the codes of its two ranges. The two containers must stay in
// step: removing or reordering templates afterwards would leave codes pointing at the wrong row.
DataSetCatalogueTable::DataSetCatalogueTable()
{
    // Goes through the rows from top to bottom, which is what lets a later row win when a code is
    // listed twice. The earlier template then stays in the list but is no longer found under that
    // code.
    for (const RawRow &raw : kRows) {
        // Appended before its codes are entered, because the next loop reads them from the stored
        // template and computes the position from the new list size.
        m_rows << toTemplate(raw);
        // The index stores a position and not a pointer, since a growing list may move its
        // elements and leave earlier pointers dangling. The template just added is the last one,
        // hence size minus 1: after the third row, "20, 30", the size is 3 and both codes are
        // entered with 2. The loop changes only the index, so the code list it walks stays
        // untouched.
        for (int code : m_rows.last().codes)
            m_rowOfCode.insert(code, int(m_rows.size()) - 1);
    }
}

// Gives the template for a code, or nullptr when the code is in no row. Callers must test for
// this; configure() does so and reports the code as missing from the catalogue. The pointer refers
// to an element of the table, which keeps ownership, so a caller must not delete it. Two codes of
// one row, such as 601 and 701, give the same pointer.
const DataSetTemplate *DataSetCatalogueTable::find(int code) const
{
    // One search answers both questions, whether the code exists and where its template is.
    // Reading the value directly would give a default position of 0 for an unknown code and so
    // return the template of codes 2 and 3.
    const auto it = m_rowOfCode.constFind(code);
    // at() returns a reference to the stored element and not a copy, which is why its address may
    // be passed on. It stays valid because nothing here changes the list once the constructor has
    // finished.
    return it == m_rowOfCode.cend() ? nullptr : &m_rows.at(it.value());
}

// Lists the codes that find() can serve, in ascending order. The list is a new copy on each call,
// so the caller may change it without affecting the table.
QList<int> DataSetCatalogueTable::codes() const
{
    // Taken from the index and not from the rows, so a code that was written in two rows still
    // appears once.
    QList<int> all = m_rowOfCode.keys();
    // Makes the result independent of how the index orders its keys and of the row order in the
    // source. The list begins 2, 3, 6, 7, whatever position the rows have.
    std::sort(all.begin(), all.end());
    return all;
}
