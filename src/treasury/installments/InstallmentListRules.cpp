/*
 * Translates between the installment list's filter and lines on one side and the stored procedure,
 * the spreadsheet and the payment dialog on the other. The functions keep no state: fillParameters
 * writes a filter into the procedure's parameters, and handOverOf reads one loaded line back by
 * field name. The helpers in the unnamed namespace let a missing column read as an empty value.
 */
#include "treasury/installments/InstallmentListRules.h"

#include "platform/data/MemoryTable.h"
#include "platform/data/ProcParams.h"
#include "treasury/cheques/PaidChequeReportTexts.h"

using namespace Qt::Literals::StringLiterals;

namespace InstallmentListRules {

namespace {

// A field of the line; an absent field reads as empty.
QVariant field(const MemoryTable &lines, int pos, const QString &name)
{
    const int at = lines.fieldIndex(name);
    return at < 0 ? QVariant() : lines.valueAt(pos, at);
}

qint64 whole(const MemoryTable &lines, int pos, const QString &name)
{
    return MemoryTable::wholeNumberOf(field(lines, pos, name));
}

QString text(const MemoryTable &lines, int pos, const QString &name)
{
    return field(lines, pos, name).toString();
}

} // namespace

QString rightsColumnOf(int kind)
{
    return kind == kPaidKind ? u"StrCheckOut"_s : u"StrChechInp"_s;
}

QString listProcedure()
{
    return u"AV_ViewAllDetailOfChek_Installments"_s;
}

void fillParameters(ProcParams &p, const Filter &f)
{
    p.set(u"@Mn_IdAcc"_s, f.account);
    p.set(u"@Row_IdAcc"_s, 0);
    p.set(u"@Mn_IdTafsili"_s, 0);
    p.set(u"@Row_IdTafsili"_s, 0);
    // The pair not chosen is sent as empty strings, so dates of an earlier load do not stay in
    // reused parameters: by due date from A to B, both @DocDate parameters are empty, @WorkDate01
    // is A and @WorkDate02 is B.
    p.set(u"@DocDate01"_s, f.byDueDate ? QString() : f.from);
    p.set(u"@DocDate02"_s, f.byDueDate ? QString() : f.to);
    p.set(u"@WorkDate01"_s, f.byDueDate ? f.from : QString());
    p.set(u"@WorkDate02"_s, f.byDueDate ? f.to : QString());
    p.set(u"@IdStatus"_s, f.status);
    p.set(u"@IDInput"_s, f.kind);
    p.set(u"@InpUnit_Code_In"_s, 0);
    p.set(u"@Id_InpUnit_In"_s, 0);
    p.set(u"@YearsID_In"_s, f.yearsId);
    p.set(u"@CommericalType_In"_s, 0);
}

// The list's spreadsheet is named as the paid cheques' list.
ExportNames exportNames(int status, bool byDueDate, const QString &from, const QString &to)
{
    // The paid cheques' helper takes the flag the other way round, true for the registration date,
    // hence the negation.
    const ReceivedChequeReportTexts::Export names =
        PaidChequeReportTexts::exportNames(u"ReportCheck_Out_"_s, status, !byDueDate, from, to);
    return {names.sheetName, names.statusText, names.rangeLine};
}

QString paidRowQuestion()
{
    return u"این ردیف قسط در وضعیت پرداخت شده است\n\nآیا پرداختی دیگری میخواهید ثبت نمایید"_s;
}

std::optional<InstallmentPaymentHandOver> handOverOf(const MemoryTable &lines, int pos, int kind, bool &askFirst)
{
    // Set before the early returns, so a refused line never reports a question to ask.
    askFirst = false;
    if (pos < 0 || pos >= lines.RecordCount())
        return std::nullopt;
    const qint64 account = whole(lines, pos, u"Mn_IdAcc"_s);
    const qint64 fee = whole(lines, pos, u"Fee"_s);
    if (account <= 0 || fee <= 0)
        return std::nullopt;
    askFirst = whole(lines, pos, u"Id_Status"_s) == kPaid;
    InstallmentPaymentHandOver h;
    // IDPluss_4WorkCheck is one above the id handed over: a value of 58 becomes ", 57".
    h.IDRow4_SelInstallment = u", "_s + QString::number(whole(lines, pos, u"IDPluss_4WorkCheck"_s) - 1);
    h.InpOut_Id4_WorkStuff = whole(lines, pos, u"IdMain"_s);
    h.InpOut_PaperNumber = text(lines, pos, u"PaperNum"_s);
    h.ID_InputDocMain = kind;
    // The list names the header's account Mn_NameAcc; older lists Mn_Name.
    h.InpOut_NameAcc4_GroupTafsili =
        lines.hasField(u"Mn_NameAcc"_s) ? text(lines, pos, u"Mn_NameAcc"_s) : text(lines, pos, u"Mn_Name"_s);
    h.InpOut_IDAcc4_GroupTafsili = account;
    h.InpOut_IdAcc4_Tafsili = whole(lines, pos, u"Mn_IdTafsili"_s);
    // 11 tells that the account comes with a detail account, 12 that it has none; an id of 0 or
    // below counts as none.
    h.InpOut_Ts4Tafsili_GroupTafsili = h.InpOut_IdAcc4_Tafsili > 0 ? 11 : 12;
    h.InpOut_ShakhTafsili = text(lines, pos, u"Mn_shakhesTafsili"_s);
    h.InpOut_NameAcc4_Tafsili = text(lines, pos, u"Mn_NameTafsili"_s);
    h.InpOut_DescTafsili = text(lines, pos, u"Mn_AccDesc"_s);
    h.DocDate4_WorkStuff = text(lines, pos, u"DocDate"_s);
    h.DocDate2_WorkDate = text(lines, pos, u"WorkDate"_s);
    h.InpOut_4Explan = u"پرداخت قسط_ "_s + text(lines, pos, u"Lv01_Explanation"_s);
    h.InpOut_Fee_Final = fee;
    h.FeeFinalLastWorkInEditMode = fee;
    return h;
}

} // namespace InstallmentListRules
