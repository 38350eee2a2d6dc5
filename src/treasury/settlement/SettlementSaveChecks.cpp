/*
 * Makes the settlement's line tables fit to store and decides whether the save may go on.
 * linesReady changes the tables in place (empty lines out, dates and accounts filled in) and then
 * leaves the four sums in the hand-over. totalsAccepted compares those sums with the invoice
 * amount, so it has to run second. Nothing is undone here when a check returns false, so the
 * tables may already be partly tidied by then.
 */
#include "treasury/settlement/SettlementSaveChecks.h"

#include "platform/widgets/DisplayFormat.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/ServicePrompts.h"
#include "shared/SolarDateProcedures.h"
#include "treasury/settlement/SettlementLineRules.h"
#include "treasury/settlement/SettlementModel.h"

using namespace Qt::Literals::StringLiterals;
using Table = SettlementLineRules::Table;

namespace {

bool isBlank(const SettlementLine &line)
{
    // Either half missing makes the line empty: account 5 with amount 0 counts as blank, and so
    // does amount 500 without an account.
    return line.Id_Acc == 0 || line.Fee == 0;
}

} // namespace

// The lines as the save stores them: empty lines dropped, a new invoice's
// lines dated with it, cheques and installment dates checked.
bool SettlementSaveChecks::linesReady(SettlementModel &m)
{
    TPaymentWorkStuffDetails &h = m.PaymentWorkStuffDetails;
    // Runs before any table is touched, so this stop leaves the model as it was.
    for (const SettlementLine &line : std::as_const(m.MemTable_4Work_InBank)) {
        if (SettlementLineRules::cardUnpaid(line)) {
            if (m_prompts.message)
                m_prompts.message(SettlementLineRules::cardUnpaidMessage(), u"خطا"_s, u"بازگشت"_s, mtError);
            return false;
        }
    }
    const bool isNew = h.Ts_4NewDoc;
    const QString invoiceDate = m.DocDate4_WorkStuff;
    const auto tidy = [&m, isNew, &invoiceDate](QList<SettlementLine> &table) {
        // Goes backwards so that removing row i does not shift the rows still to be visited.
        for (int i = table.size() - 1; i >= 0; --i)
            if (isBlank(table.at(i)))
                m.removeLine(table, i);
        // Lines of an invoice stored earlier keep their own dates.
        if (isNew)
            for (SettlementLine &line : table)
                line.DateLastWork = invoiceDate;
    };
    tidy(m.MemTable_4Work1_InCash);

    QList<SettlementLine> &cheques = m.MemTable_4Work_InChec;
    const Table chequeTable =
        m.Details4Doc.ID_InputDoc_4Check == 2 ? Table::PaidCheques : Table::ReceivedCheques;
    if (isNew)
        for (SettlementLine &line : cheques)
            line.DateLastWork = invoiceDate;
    // After a removal the scan starts again at row 0. The complete lines before it are passed once
    // more and get the same values again.
    for (int i = 0; i < cheques.size();) {
        SettlementLine &line = cheques[i];
        if (SettlementLineRules::isComplete(chequeTable, line)) {
            // A received cheque still at status 1 gets the automatic cheque account and the
            // invoice's date even when the invoice is not new.
            if (chequeTable == Table::ReceivedCheques && line.Id_Status == 1) {
                line.Id_AccLast = m.Details4Doc.ID_AccAuto4_WorkCheck;
                line.CommericalType = 1;
                line.DateLastWork = invoiceDate;
            }
            ++i;
            continue;
        }
        // An incomplete cheque that is already stored stops the save, while one without an id is
        // dropped without a message.
        if (!isNew && line.id >= 1) {
            if (m_prompts.message)
                m_prompts.message(SettlementLineRules::badChequeMessage(), u"خطا"_s, u"برگشت"_s, mtError);
            return false;
        }
        m.removeLine(cheques, i);
        i = 0;
    }
    tidy(m.MemTable_4Work_InBank);
    tidy(m.MemTable_4Work_InOther);
    // Checked after the incomplete cheques are gone, so only lines that will be stored can stop
    // the save.
    for (const SettlementLine &line : std::as_const(cheques))
        if (!m_dates.PRO_Ts_Tarikh(QString(), line.WorkDate, false, false, false, true, false))
            return false;

    // The installment rows: dates checked, empty rows dropped, open rows
    // made the invoice account's.
    QList<SettlementLine> &plan = m.MemTable4_Installment;
    // An empty row (the plan's starting row) is dropped below, whatever its date.
    for (const SettlementLine &row : std::as_const(plan))
        if (row.Fee != 0 && !m_dates.PRO_Ts_Tarikh(QString(), row.WorkDate, false, false, false, true, false))
            return false;
    for (int i = plan.size() - 1; i >= 0; --i)
        if (plan.at(i).Fee == 0)
            m.removeLine(plan, i);
    for (SettlementLine &row : plan) {
        // Rows at another status keep the account and date they have.
        if (row.Id_Status != 1)
            continue;
        row.AccDesc = m.accountCaption;
        row.Id_AccLast = h.invoiceAccount();
        row.CommericalType = 1;
        row.DateLastWork = invoiceDate;
    }
    // Summed after the removals, so that dropped lines do not count. The installment rows are not
    // part of these sums.
    h.SumInpFee4Cash = SettlementModel::sumOf(m.MemTable_4Work1_InCash);
    h.SumInpFee4Bank = SettlementModel::sumOf(m.MemTable_4Work_InBank);
    h.SumInpFee4Check = SettlementModel::sumOf(cheques);
    h.SumInpFee4Othe = SettlementModel::sumOf(m.MemTable_4Work_InOther);
    return true;
}

// The question when the settled total is not the invoice amount.
bool SettlementSaveChecks::totalsAccepted(SettlementModel &m)
{
    const TPaymentWorkStuffDetails &h = m.PaymentWorkStuffDetails;
    const qint64 paid = h.SumInpFee4Cash + h.SumInpFee4Bank + h.SumInpFee4Check + h.SumInpFee4Othe;
    // The question comes only with the value 11 and differing amounts. Without a question prompt
    // the difference is accepted.
    if (h.TS4_ShowErrorFalseFeePayment != 11 || paid == h.Fee_Final || !m_prompts.question)
        return true;
    const QString text = u"مبلغ فاکتور: "_s + DisplayFormat::groupThousands(h.Fee_Final) + u"\r\r"_s
                         + u"جمع مبلغ پرداختی: "_s + DisplayFormat::groupThousands(paid) + u"\r\r"_s
                         + u"مبلغ فاکتور با مبلغ پرداختی اختلاف دارد"_s + u"\r\r"_s + u"فاکتور ذخیره شود"_s;
    return m_prompts.question(text, u"هشدار"_s, u"خیر"_s, u"بله"_s, mtWarning, 0) == mrOk;
}
