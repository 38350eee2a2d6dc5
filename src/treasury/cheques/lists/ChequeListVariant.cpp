/*
 * Builds the constant descriptions behind the four cheque lists: received and paid, each in a
 * plain and a detail form. One builder per side fills in captions, control names, statuses,
 * filters and switches, and takes its grid columns from a helper shared by both sides. The two
 * static accessors build their pair on first use and afterwards hand out references to the same
 * objects. A list form holds such a reference and reads its differences from it, so text, names
 * and order here shape what the form shows. Status lookup relies on each side's list starting with
 * the entry for every status.
 */
#include "treasury/cheques/lists/ChequeListVariant.h"

#include "database/vocabulary/ChequeCodes.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Every column of the four lists is made through this helper, so the fixed last argument applies
// to all of them and a change to it reaches both sides.
GridColumn column(const char *field, const QString &title, int width)
{
    return GridColumn::of(field, title, width, true);
}

// The tick column, then the columns of a side: the received list names
// the bank and payer of the row and the holder, the paid list the drawing
// bank and the receiver.
QList<GridColumn> columnsOf(int side)
{
    // Any side other than the received kind gets the paid layout.
    const bool received = side == ChequeCodes::kReceivedKind;
    // The tick column is bound to the row's Id and has no title. Only this column has Checkbox
    // set.
    GridColumn tick = column("Id", QString(), 24);
    tick.Checkbox = true;
    // The amount is the one column with a number format and a summed footer, so it is prepared
    // apart and then placed after the cheque number.
    GridColumn fee = column("Fee", u"چک|مبلغ"_s, 110);
    fee.DisplayFormat = u"###,"_s;
    fee.FooterKind = GridColumn::Footer::Sum;
    // The order here is the order of the columns. Mn_Name changes place with the side: on the
    // received list it fills the "received from" column while the bank comes from Lv01_AccDesc; on
    // the paid list it fills the bank column while the receiver comes from Lv01_Name. In titles,
    // the text before the bar is the heading that neighbouring columns have in common.
    QList<GridColumn> out{tick,
                          column("DocDate", received ? u"دريافت"_s : u"پرداخت"_s, 75),
                          column("ID_Doc", received ? u"سند|دریافت"_s : u"سند|پرداخت"_s, 55),
                          column("ID4DocLast", u"سند|عملیات"_s, 55),
                          column("WorkDate", received ? u"چک|سرسيد"_s : u"چک|سررسيد"_s, 75),
                          column("ChekNumber", u"چک|شماره"_s, 90),
                          fee,
                          column(received ? "Lv01_AccDesc" : "Mn_Name", u"چک|بانک"_s, 100),
                          column("CommericalType_Str", u"چک|ماهیت"_s, 60),
                          column("SayyadNum", u"چک|صیاد"_s, 110),
                          column(received ? "Mn_Name" : "Lv01_Name", received ? u"دريافت از"_s : u"دريافت کننده"_s,
                                 140),
                          column("Str_Status", u"وضعيت پایانی|نوع"_s, 80)};
    // Appended at this point so that the account stands between the type and the date of the final
    // status. The received list thus has 20 columns and the paid list 19, the tick column
    // included.
    if (received)
        out << column("Name_AccLast", u"وضعيت پایانی|حساب"_s, 120);
    out << column("DateLastWork", u"وضعيت پایانی|تاریخ"_s, 75)
        << column("StrStatus4YearsID_In", u"آخرین وضعیت این دوره مالی"_s, 90)
        << column("Lv01_Explanation", received ? u"توضیح"_s : u"توضيح"_s, 150)
        << column("CodeCostCentral", u"مرکز هزینه|شماره"_s, 55) << column("NameCostCentral", u"مرکز هزینه|نام"_s, 90)
        << column("CodeProjectCentral", u"پروژه|شماره"_s, 55) << column("NameProjectCentral", u"پروژه|نام"_s, 90);
    return out;
}

// The entry for every status must stay first, because statusOf falls back to the first entry.
QList<ChequeListStatus> receivedStatuses()
{
    return {{"Radio_ViewAll", u"همه"_s, ChequeCodes::kEveryStatus, u"گزارش همه چک های دریافتی"_s, u"ViewAll"_s,
             u"همه چک ها"_s},
            {"Radio_ViewAvailable", u"نزد صندوق"_s, ChequeCodes::WithCashBox, u"گزارش چک های دریافتی نزد صندوق"_s,
             u"ViewAvailable"_s, u"نزد صندوق"_s},
            {"Radio_ViewWorked", u"در جريان وصول"_s, ChequeCodes::InCollection,
             u"گزارش چک های دریافتی در جریان وصول"_s, u"ViewWorked"_s, u"جریان وصول"_s},
            {"Radio_ViewSale", u"خرج شده"_s, ChequeCodes::Endorsed, u"گزارش چک های دریافتی خرج شده"_s, u"ViewSale"_s,
             u"خرج شده"_s},
            {"Radio_ViewCash", u"وصول"_s, ChequeCodes::Collected, u"گزارش چک های دریافتی نقد شده"_s, u"ViewCash"_s,
             u"نقد شده"_s},
            {"Radio_ViewReturn", u"برگشت شده"_s, ChequeCodes::Bounced, u"گزارش چک های دریافتی برگشت شده"_s,
             u"ViewReturn"_s, u"برگشت شده"_s},
            {"Radio_ViewReturnAcc", u"برگشت به شخص"_s, ChequeCodes::ReturnedToPayer,
             u"گزارش چک های دریافتی برگشت به شخص شده"_s, u"ViewReturnAcc"_s, u"برگشت به شخص"_s}};
}

// The codes are shared with the received side but read differently here: Collected is captioned as
// cleared and WithCashBox as not yet cleared. Collection, endorsement and return to the payer have
// no entry, so statusOf answers those codes with the first one. Only the bounced entry sets the
// trailing flag; the others keep its default.
QList<ChequeListStatus> paidStatuses()
{
    return {{"Radio_ViewAll", u"همه"_s, ChequeCodes::kEveryStatus, u"گزارش همه چک های پرداختی "_s, u"ViewAll"_s,
             u"همه چک ها"_s},
            {"Radio_ViewCash", u"پاس شده"_s, ChequeCodes::Collected, u"گزارش چک های پرداختی پاس شده"_s, u"ViewCash"_s,
             u"پاس شده"_s},
            {"Radio_ViewAvailable", u"پاس نشده"_s, ChequeCodes::WithCashBox, u"گزارش چک های پرداختی پاس نشده"_s,
             u"ViewAvailable"_s, u"پاس نشده"_s},
            {"Radio_ViewReturn", u"برگشت شده"_s, ChequeCodes::Bounced, u"گزارش چک های پرداخت برگشت شده"_s,
             u"ViewReturn"_s, u"برگشت شده"_s, true}};
}

// The detail flag changes the class name, the filters and the caption for printing an operation;
// the rest is the same for both received lists.
ChequeListVariant receivedVariant(bool detail)
{
    ChequeListVariant v;
    // Set before the columns are built, since columnsOf further down reads it.
    v.side = ChequeCodes::kReceivedKind;
    v.detail = detail;
    v.formNUpMenu = 4040200;
    v.dataSetCode = 30;
    v.className = detail ? u"TForm_ReportInpChekTafsili"_s : u"TForm_ReportInpChek"_s;
    v.title = u"نمايش همه چک هاي دريافتي با وضعيت"_s;
    v.rightsColumn = u"StrChechInp"_s;
    v.statuses = receivedStatuses();
    v.docRadio = "Radio_DateInp";
    v.docCaption = u"تاريخ دريافت"_s;
    v.docFrom = "MaskDate_Inp01";
    v.docTo = "MaskDate_Inp02";
    v.dueRadio = "Radio_DateWork";
    v.dueCaption = u"تاريخ سررسيد"_s;
    v.dueFrom = "MaskDate_Work01";
    v.dueTo = "MaskDate_Work02";
    v.docPrintRange = u"تاریخ دریافت از  :  "_s;
    v.docExportRange = u"تاریخ دریافت: "_s;
    const QString payer = u"  دريافت شده از    "_s;
    using Pick = ChequeListFilter::Pick;
    // The second filter picks a detail account, and its ledgerEdit repeats the idEdit of the first
    // filter, which ties the detail to the chosen account. Renaming that edit means changing both
    // strings. Members left out keep their defaults, and designated initializers must follow the
    // declaration order of ChequeListFilter.
    if (detail)
        v.filters = {{.groupTitle = payer,
                      .allRadio = "Radio_AllAcc",
                      .allCaption = u"همه"_s,
                      .chosenRadio = "Radio_SelAcc",
                      .chosenCaption = u"حساب"_s,
                      .nameEdit = "Ed_NameAcc4_GroupTafsili01",
                      .idEdit = "Ed_IDAcc4_GroupTafsili01",
                      .parameter = u"@Mn_IdAcc"_s,
                      .subAcc = 2,
                      .indexEdit = "Ed_ShakhAcc4_GroupTafsili"},
                     {.allRadio = "Radio_TafsiliAll",
                      .allCaption = u"همه"_s,
                      .chosenRadio = "Radio_TafsiliSel",
                      .chosenCaption = u"تفصیل"_s,
                      .nameEdit = "Ed_NameAcc4_Tafsili01",
                      .idEdit = "Ed_IdAcc4_Tafsili01",
                      .parameter = u"@Mn_IdTafsili"_s,
                      .pick = Pick::Detail,
                      .ledgerEdit = "Ed_IDAcc4_GroupTafsili01",
                      .groupName = "RzGroup_Tafsili"}};
    else
        v.filters = {{.groupTitle = payer,
                      .allRadio = "Radio_AllAcc",
                      .allCaption = u"همه"_s,
                      .chosenRadio = "Radio_SelAcc",
                      .chosenCaption = u"حساب خاص"_s,
                      .nameEdit = "Ed_Name",
                      .idEdit = "Ed_IdAcc",
                      .parameter = u"@Mn_IdAcc"_s,
                      .emptyMessage = u"حساب را مشخص نمایید"_s,
                      .indexEdit = "Ed_Shakh"}};
    v.columns = columnsOf(v.side);
    // The received side has a single account id for the grid's account items, Mn_IdAcc, where the
    // paid side has two.
    v.accountColumns = {{QString(), u"Mn_IdAcc"_s}};
    v.sheetPrefix = u"ReportCheck_Inp_"_s;
    v.lastOperationCaption = detail ? u"چاپ عملیات"_s : u"چاپ آخرین عملیات"_s;
    v.deletes = true;
    return v;
}

// Detail here changes the class name, the filters, the banks' ledger switch and the caption for
// printing an operation.
ChequeListVariant paidVariant(bool detail)
{
    ChequeListVariant v;
    v.side = ChequeCodes::kPaidKind;
    v.detail = detail;
    v.formNUpMenu = 4040100;
    v.dataSetCode = 20;
    v.className = detail ? u"TForm_ReportOutChekTafsili"_s : u"TForm_ReportOutChek"_s;
    v.title = u"نمايش همه چک هاي پرداختي با وضعيت"_s;
    v.rightsColumn = u"StrCheckOut"_s;
    v.statuses = paidStatuses();
    v.docRadio = "Radio_DateOut";
    v.docCaption = u"تاريخ پرداخت"_s;
    v.docFrom = "MaskDate_Out01";
    v.docTo = "MaskDate_Out02";
    v.dueRadio = "Radio_WorkDate";
    v.dueCaption = u"تاريخ سررسيد"_s;
    v.dueFrom = "MaskDate_Work01";
    v.dueTo = "MaskDate_Work02";
    v.docPrintRange = u"تاریخ پرداخت از  :  "_s;
    v.docExportRange = u"تاریخ پرداخت: "_s;
    const QString bank = u"  بانک چک    "_s;
    const QString receiver = u"  دريافت کننده    "_s;
    using Pick = ChequeListFilter::Pick;
    if (detail) {
        // Set for this variant alone. The bank is picked as a detail account, and its ledgerEdit
        // names an edit that is not the idEdit of any filter below, unlike in the received detail
        // list.
        v.banksLedger = true;
        // The bank's choice goes to @Mn_IdTafsili here, but to @Mn_IdAcc in the plain list. The
        // receiver is split over two filters under the same group title, the account in @Row_IdAcc
        // and the detail in @Row_IdTafsili; the latter names no ledger edit.
        v.filters = {{.groupTitle = bank,
                      .allRadio = "Radio_BankAll",
                      .allCaption = u"همه"_s,
                      .chosenRadio = "Radio_BankSel",
                      .chosenCaption = u"بانک"_s,
                      .nameEdit = "Ed_Bank",
                      .idEdit = "Ed_IdBank",
                      .parameter = u"@Mn_IdTafsili"_s,
                      .pick = Pick::Detail,
                      .customList = 10,
                      .ledgerEdit = "Ed_IDAcc4_GroupTafsiliBank"},
                     {.groupTitle = receiver,
                      .allRadio = "Radio_AccAll",
                      .allCaption = u"همه"_s,
                      .chosenRadio = "Radio_AccSel",
                      .chosenCaption = u"حساب"_s,
                      .nameEdit = "Ed_NameAccRecive",
                      .idEdit = "Ed_IdAccRecive",
                      .parameter = u"@Row_IdAcc"_s,
                      .customList = 12,
                      .loadsOnChange = true},
                     {.groupTitle = receiver,
                      .allRadio = "Radio_TafsiliAll",
                      .allCaption = u"همه"_s,
                      .chosenRadio = "Radio_TafsiliSel",
                      .chosenCaption = u"تفصیل"_s,
                      .nameEdit = "Ed_NameTafsiliRecive",
                      .idEdit = "Ed_IdTafsiliRecive",
                      .parameter = u"@Row_IdTafsili"_s,
                      .pick = Pick::Detail,
                      .customList = 11}};
    } else {
        // Both filters pick accounts and carry a message for a missing choice, which the detail
        // filters lack. The customList numbers do not follow the filter's subject: 12 goes with
        // the bank here but with the receiver's account in the detail list.
        v.filters = {{.groupTitle = bank,
                      .allRadio = "Radio_BankAll",
                      .allCaption = u"همه"_s,
                      .chosenRadio = "Radio_BankSel",
                      .chosenCaption = u"بانک"_s,
                      .nameEdit = "Ed_Bank",
                      .idEdit = "Ed_IdBank",
                      .parameter = u"@Mn_IdAcc"_s,
                      .emptyMessage = u"بانک را مشخص نمایید"_s,
                      .customList = 12,
                      .loadsOnChange = true,
                      .role = ChequeListVariant::kBanksUnit},
                     {.groupTitle = receiver,
                      .allRadio = "Radio_AccAll",
                      .allCaption = u"همه"_s,
                      .chosenRadio = "Radio_AccSel",
                      .chosenCaption = u"حساب"_s,
                      .nameEdit = "Ed_Acc",
                      .idEdit = "Ed_IdAccRecive",
                      .parameter = u"@Row_IdAcc"_s,
                      .emptyMessage = u"حساب را مشخص نمایید"_s,
                      .customList = 11,
                      .loadsOnChange = true}};
    }
    v.columns = columnsOf(v.side);
    // Each pair joins a displayed column to the field holding its account id: the bank column
    // leads to Mn_IdAcc, the receiver column to Lv01_IdAcc. The column names must match the fields
    // used in columnsOf.
    v.accountColumns = {{u"Mn_Name"_s, u"Mn_IdAcc"_s}, {u"Lv01_Name"_s, u"Lv01_IdAcc"_s}};
    v.sheetPrefix = u"ReportCheck_Out_"_s;
    v.lastOperationCaption = detail ? u"چاپ عملیات"_s : u"چاپ آخرین عملیات"_s;
    // Printing a leaf is switched on for the paid side only, as deleting is for the received side
    // only.
    v.printsLeaf = true;
    return v;
}

} // namespace

const ChequeListVariant &ChequeListVariant::received(bool detail)
{
    // Function-local statics are initialized once, even with several threads calling, and last
    // until the program ends, so a form may keep the reference. The first call builds both
    // variants, whichever one is asked for.
    static const ChequeListVariant plain = receivedVariant(false);
    static const ChequeListVariant withDetails = receivedVariant(true);
    return detail ? withDetails : plain;
}

const ChequeListVariant &ChequeListVariant::paid(bool detail)
{
    static const ChequeListVariant plain = paidVariant(false);
    static const ChequeListVariant withDetails = paidVariant(true);
    return detail ? withDetails : plain;
}

// A status the list does not know reads as every status.
const ChequeListStatus &ChequeListVariant::statusOf(int status) const
{
    // The first match wins, and the returned reference points into this variant's own list, so it
    // is valid only as long as the variant is.
    for (const ChequeListStatus &s : statuses)
        if (s.status == status)
            return s;
    // Needs a non-empty list, which both builders provide. For example, InCollection asked of a
    // paid variant matches none of its four entries and yields Radio_ViewAll.
    return statuses.first();
}
