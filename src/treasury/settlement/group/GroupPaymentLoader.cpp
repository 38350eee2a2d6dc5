/*
 * Fills a GroupPaymentModel from stored procedures, starting from the hand-over already in it.
 * load clears the old lines and ids, settles which document is being edited, then reads the cheque
 * holder, the group list, the earlier settlement lines and, in installment mode, the selected
 * installments. Each procedure call made here catches its own failure and reports it through
 * logFailure, so the remaining lists are still read. Empty lines and totals come last because they
 * depend on what was loaded.
 */
#include "treasury/settlement/group/GroupPaymentLoader.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DisplayFormat.h"
#include "shared/ServicePrompts.h"
#include "treasury/settlement/InstallmentPlan.h"
#include "treasury/settlement/SettlementLoader.h"
#include "treasury/settlement/group/GroupPaymentModel.h"

using namespace Qt::Literals::StringLiterals;

namespace {

GroupPaymentRow groupRowOf(const DataSet &set, const QVariantList &row)
{
    // Values are found by column name, so the order of columns in the result does not matter.
    const auto at = [&set, &row](const char *column) { return row.at(set.fieldIndex(QString::fromLatin1(column))); };
    GroupPaymentRow r;
    r.Id_Unit = at("Id_Unit").toInt();
    r.Id_Acc = at("Id_Acc").toLongLong();
    r.IDTafsili = at("IDTafsili").toLongLong();
    r.NameAcc = at("NameAcc").toString();
    r.NameTafsili = at("NameTafsili").toString();
    r.Fee = at("Fee").toLongLong();
    r.Explanation = at("Explanation").toString();
    r.IdCostCentral = at("IdCostCentral").toLongLong();
    r.IdProjectCentral = at("IdProjectCentral").toLongLong();
    r.IDMainChek = at("IDMainChek").toLongLong();
    r.IDRowChekLv01 = at("IDRowChekLv01").toLongLong();
    r.MainChekID_Input = at("MainChekID_Input").toInt();
    r.ID_Doc = at("ID_Doc").toLongLong();
    r.PcPosResultIntCode = at("PcPosResultIntCode").toInt();
    return r;
}

} // namespace

void GroupPaymentLoader::logFailure(const std::exception &e, const QString &list) const
{
    // The report hook is optional; without it a failed list is simply left empty or at zero.
    if (m_prompts.reportError)
        m_prompts.reportError(&e, false, list, u"Bit_CashConfig"_s);
}

void GroupPaymentLoader::load(GroupPaymentModel &m)
{
    // A reference, so the ids zeroed below change the model's own hand-over and not a copy.
    TPaymentGroupHandOver &h = m.handOver;
    m.TS4_NotGoToSaveWork_EnableAllKey = true;
    // These must be zero before loadMeans, which adopts a header id only while the stored one is
    // still 0.
    m.IDMain4_Cash = m.IDMain4_Bank = m.IDMain4_Check = m.IDMain4_Other = m.IDMain4_Installment = 0;
    m.paymentGroup.clear();
    m.cheques.clear();
    m.others.clear();
    m.plan.clear();
    m.selectedInstallments.clear();
    m.removedLineIds.clear();
    // A new document or an installment payment has no earlier save to edit. Zeroing the ids makes
    // the group list load for document 0 and keeps loadMeans from running.
    if (h.Ts_4NewDoc || m.kinds.isInstallment()) {
        h.IDMainWorkStuff_WorkStuff2Payment = 0;
        h.IDMnDoc_4UseInSave = 0;
    }
    readChequeHolder(m);
    m.RowCount_4OtherAcc = countOtherAccounts();
    // Taken after the reset above, so a stale id from the hand-over is not used.
    const qint64 document = h.IDMainWorkStuff_WorkStuff2Payment;
    loadGroupList(m, document);
    if (!h.Ts_4NewDoc && document > 0)
        loadMeans(m, document);
    if (m.kinds.isInstallment())
        loadSelectedInstallments(m);
    // Has to follow all the loads, since whether a list is empty is known only then; the fee
    // calculation then runs over the finished lists.
    m.addEmptyLinesIfNone();
    m.PRO_CalculateFee();
}

// The holder a new cheque line takes: the user's automatic account of the
// mode's cheque kind. A mode without kinds has no such account (unit 0 would
// answer the first binding of any unit).
void GroupPaymentLoader::readChequeHolder(GroupPaymentModel &m) const
{
    // Without an account source the default is used as well. All five fields are overwritten
    // either way, so the holder of a previous load does not remain.
    const AutoAccount a = m.kinds.cheque != 0 && m_source.accAuto ? m_source.accAuto(m.kinds.cheque) : AutoAccount{};
    m.InpOut_IDAcc4_AutoGroupTafsili = a.account;
    m.InpOut_IDAcc4_AutoTafsili = a.detail;
    m.InpOut_Ts4Tafsili_AutoGroupTafsili = a.ts4Tafsili;
    m.InpOut_NameAcc4_AutoGroupTafsili = a.accountName;
    m.InpOut_NameAcc4_AutoTafsili = a.detailName;
}

// The user's automatic accounts of unit 1111 that name an account.
int GroupPaymentLoader::countOtherAccounts() const
{
    try {
        // The procedure is called with unit 0 and the user's id; the unit is picked out in the
        // loop below.
        const DataSet rows = m_caller.call(u"AV_AccAuto"_s, {{u"@ID_In"_s, 0},
                                                             {u"@IdAcc_In"_s, 0},
                                                             {u"@IdUnit_In"_s, 0},
                                                             {u"@IdUser_In"_s, m_source.user}});
        const int unitAt = rows.fieldIndex(u"Id_Unit"_s);
        const int accAt = rows.fieldIndex(u"Id_Acc"_s);
        int count = 0;
        // A result lacking either column counts as no accounts instead of being an error.
        if (unitAt < 0 || accAt < 0)
            return count;
        // For example, rows of unit 1111 with accounts 25 and 0 plus one row of another unit count
        // as 1.
        for (const QVariantList &row : rows.allRows())
            if (row.at(unitAt).toInt() == 1111 && row.at(accAt).toLongLong() > 0)
                ++count;
        return count;
    } catch (const std::exception &e) {
        logFailure(e, u"حساب های دیگر"_s);
        return 0;
    }
}

void GroupPaymentLoader::loadGroupList(GroupPaymentModel &m, qint64 document)
{
    try {
        const DataSet rows = m_caller.call(u"AV_AccAuto2PaymentGroup"_s, {{u"@UserID_In"_s, m_source.user},
                                                                         {u"@InpUnit_Code_In"_s, m.kinds.groupListKind},
                                                                         {u"@Id_InpUnit_In"_s, document}});
        for (const QVariantList &row : rows.allRows())
            m.paymentGroup << groupRowOf(rows, row);
    } catch (const std::exception &e) {
        // Drops rows added before the failure, so the list is either complete or empty.
        m.paymentGroup.clear();
        logFailure(e, u"پیاده سازی نقد/بانک"_s);
    }
}

// The cheque, other-account and plan lines of the document's earlier save;
// a paid cheque is a document of its own, the others share one header each.
void GroupPaymentLoader::loadMeans(GroupPaymentModel &m, qint64 document)
{
    // Declared outside the try block because the rows are sorted into lists after the call has
    // succeeded; on failure the lists stay as load cleared them.
    DataSet lines;
    try {
        lines = m_caller.call(u"AV_InvoiceSettlement"_s,
                              {{u"@InpUnitCode"_s, m.kinds.mode}, {u"@IdInpUnit"_s, document}});
    } catch (const std::exception &e) {
        logFailure(e, u"پیاده سازی چک"_s);
        return;
    }
    const int kindAt = lines.fieldIndex(u"ID_Input"_s);
    const int profitAt = lines.fieldIndex(u"ProfitCent"_s);
    long double profit = 0;
    for (const QVariantList &row : lines.allRows()) {
        const int kind = row.at(kindAt).toInt();
        const SettlementLine line = SettlementLoader::lineOf(lines, row);
        // Adds the line to its list and takes the header id from the first line that has one. Two
        // other-account lines with Id_Main 40 leave IDMain4_Other at 40. With ownDocument set, the
        // shared header stays 0 and each line keeps its own Id_Main.
        const auto take = [&line](QList<SettlementLine> &table, qint64 &header, bool ownDocument) {
            if (header == 0 && !ownDocument)
                header = line.Id_Main;
            table << line;
        };
        if (kind == m.kinds.cheque)
            take(m.cheques, m.IDMain4_Check, m.kinds.paysCheques());
        else if (kind == m.kinds.other)
            take(m.others, m.IDMain4_Other, false);
        else if (kind == m.kinds.installment && m.kinds.hasPlan()) {
            take(m.plan, m.IDMain4_Installment, false);
            // Each plan line overwrites the percentage, so the last one read supplies it for the
            // whole plan.
            profit = static_cast<long double>(row.at(profitAt).toDouble());
        }
    }
    // The plan's edit texts are not stored as such but rebuilt from its lines: the count is the
    // number of lines and the start date that of the first line returned. The principal is worked
    // back from the sum of the lines, the percentage and the count, rounding toward zero.
    if (!m.plan.isEmpty()) {
        const int count = int(m.plan.size());
        m.Ed_InstallmentProfitCent = InstallmentPlan::percentText(profit);
        m.Ed_InstallmentCount = QString::number(count);
        m.MaskEdit_Installment = m.plan.first().WorkDate;
        m.Edit_InstallmentFee = DisplayFormat::groupThousands(InstallmentPlan::principalOf(
            GroupPaymentModel::sumOf(m.plan), profit, count, InstallmentPlan::Rounding::TowardZero));
    }
}

void GroupPaymentLoader::loadSelectedInstallments(GroupPaymentModel &m)
{
    try {
        // The zero ids leave the choice of rows to the selected-installment value and the year.
        const DataSet rows = m_caller.call(u"AC_ConfigChekLv01"_s, {{u"@IdMain"_s, 0},
                                                                   {u"@InpUnitCode"_s, 0},
                                                                   {u"@IdInpUnit"_s, 0},
                                                                   {u"@IDRow_4Sel"_s, m.handOver.IDRow4_SelInstallment},
                                                                   {u"@YearsID_In"_s, m_source.years}});
        // A column absent from the result gives an invalid QVariant, which reads as 0 or an empty
        // text, so the line is still built.
        const auto at = [&rows](const QVariantList &row, const QString &column) {
            const int i = rows.fieldIndex(column);
            return i < 0 ? QVariant() : row.at(i);
        };
        for (const QVariantList &row : rows.allRows()) {
            SettlementLine l;
            l.id = at(row, u"ID"_s).toLongLong();
            l.Id_Main = at(row, u"Id_Main"_s).toLongLong();
            l.WorkDate = at(row, u"WorkDate"_s).toString();
            l.Id_Acc = at(row, u"Id_Acc"_s).toLongLong();
            l.Fee = at(row, u"Fee"_s).toLongLong();
            l.Id_Status = at(row, u"Id_Status"_s).toInt();
            l.Explanation = at(row, u"Explanation"_s).toString();
            l.DateLastWork = at(row, u"DateLastWork"_s).toString();
            l.Str_Status = at(row, u"Str_Status"_s).toString();
            l.AccDesc = at(row, u"nameacc"_s).toString();
            // The nameacc text has priority; AccDesc is read only when that is empty or its column
            // is absent.
            if (l.AccDesc.isEmpty())
                l.AccDesc = at(row, u"AccDesc"_s).toString();
            m.selectedInstallments << l;
        }
    } catch (const std::exception &e) {
        // As with the group list, a partial selection is discarded, so no payment is built on only
        // some of the installments.
        m.selectedInstallments.clear();
        logFailure(e, u"نمایش اقساط"_s);
    }
}
