/*
 * Keeps the settlement of one invoice consistent while it is edited: each means has a table of
 * lines, and the totals, the unsettled part and the account balance are derived from those tables
 * by PRO_CalculateFee. The document kinds are set first, since the automatic accounts, the empty
 * lines and the cheque checks depend on the cheque kind. Amount edits hold their means to a single
 * line on its automatic account, while the grid methods work on one row at a time. Stored lines
 * that are taken out leave their ids in removedLineIds, which the save reads later.
 */
#include "treasury/settlement/SettlementModel.h"

#include "platform/data/DataSet.h"
#include "platform/widgets/DisplayFormat.h"
#include "shared/SolarDateProcedures.h"
#include "treasury/settlement/SettlementBalance.h"
#include "treasury/settlement/SettlementKinds.h"
#include "treasury/settlement/SettlementLineRules.h"

using namespace Qt::Literals::StringLiterals;

// Runs before readAutoAccounts, emptyLine and the cheque checks, which all compare
// ID_InputDoc_4Check. startShowing calls it too, so the kinds follow the invoice kind held at that
// moment.
void SettlementModel::setKinds()
{
    const SettlementKinds k = SettlementKinds::of(invoiceKind());
    Details4Doc.ID_InputDoc_41Cash = k.ID_InputDoc_41Cash;
    Details4Doc.ID_InputDoc_4Check = k.ID_InputDoc_4Check;
    Details4Doc.ID_InputDoc_4Bank = k.ID_InputDoc_4Bank;
    Details4Doc.ID_InputDoc_4Other = k.ID_InputDoc_4Other;
    Details4Doc.ID_InputDoc_4Installment = k.ID_InputDoc_4Installment;
}

void SettlementModel::removeLine(QList<SettlementLine> &table, int index)
{
    if (index < 0 || index >= table.size())
        return;
    // A line with no id was never stored, so it leaves no trace; a stored one must be noted before
    // removeAt, after which its id is gone.
    if (table.at(index).id > 0)
        removedLineIds << table.at(index).id;
    table.removeAt(index);
}

qint64 SettlementModel::sumOf(const QList<SettlementLine> &table)
{
    qint64 sum = 0;
    for (const SettlementLine &line : table)
        sum += line.Fee;
    return sum;
}

QList<SettlementLine> &SettlementModel::tableOf(Means means)
{
    switch (means) {
    case Means::Cash: return MemTable_4Work1_InCash;
    case Means::Bank: return MemTable_4Work_InBank;
    case Means::Cheque: return MemTable_4Work_InChec;
    case Means::Other: break;
    }
    // Other is answered after the switch, so that every path returns a table. Installments are not
    // a means here and are reached through their own member.
    return MemTable_4Work_InOther;
}

void SettlementModel::startShowing(SolarDateProcedures &dates)
{
    TPaymentWorkStuffDetails &h = PaymentWorkStuffDetails;
    setKinds();
    accountCaption = h.AccName + u" - "_s + h.Edt_4DescName;
    MaskDate4_WorkDoc = DocDate4_WorkStuff;
    // The balance is first worked out without any settlement. PRO_CalculateFee later starts from
    // this value and never changes it, so repeated calculations do not add up.
    h.Fee4FinalRemain4Acc =
        SettlementBalance::withInvoice(h.Label4_ViewAccFee, h.FeeFinalLastWorkInEditMode, h.Fee_Final, invoiceKind());
    h.FeeFinalRemainAcc4FinalPayment = h.Fee4FinalRemain4Acc;
    // Nothing counts as paid yet, so the unsettled part and the proposed installment amount both
    // start at the whole invoice. Lines that are already loaded count from the next
    // PRO_CalculateFee.
    h.Fee_Remain4Payment = h.Fee_Final;
    Edit_InstallmentFee = DisplayFormat::groupThousands(h.Fee_Final);
    Ed_InstallmentCount = u"0"_s;
    Ed_InstallmentProfitCent = u"0"_s;
    MaskEdit_Installment = dates.PRO_Date_IncMonth(DocDate4_WorkStuff, 1);
}

// Needs setKinds to have run, because the cheque account is found by the cheque kind. Everything
// is reset first, so a second call does not add to the counts of the first, and a list without the
// unit or account column leaves no automatic accounts.
void SettlementModel::readAutoAccounts(const DataSet &accAuto)
{
    TDetails4Doc &d = Details4Doc;
    d.IDAcc4_AutoCash = d.IDAcc4_AutoBankCard = d.IDAcc4_AutoOtherAcc = 0;
    d.NameAcc4_AutoCash.clear();
    d.NameAcc4_AutoBankCard.clear();
    d.NameAcc4_AutoOtherAcc.clear();
    d.RowCount_4BankCard = d.RowCount_4OtherAcc = 0;
    d.ID_AccAuto4_WorkCheck = 0;
    const int unitAt = accAuto.fieldIndex(u"Id_Unit"_s);
    const int accAt = accAuto.fieldIndex(u"Id_Acc"_s);
    // Either column name is accepted for the account name; with neither, the names stay empty and
    // the accounts are still read.
    const int nameAt = accAuto.hasField(u"AccName"_s) ? accAuto.fieldIndex(u"AccName"_s) : accAuto.fieldIndex(u"NameAcc"_s);
    if (unitAt < 0 || accAt < 0)
        return;
    for (const QVariantList &row : accAuto.allRows()) {
        const int unit = row.at(unitAt).toInt();
        const qint64 acc = row.at(accAt).toLongLong();
        const QString name = nameAt < 0 ? QString() : row.at(nameAt).toString();
        // Counts the usable accounts of a unit and keeps the first. Rows for unit 1153 with
        // accounts 0, 70 and 71 give a count of 2 and account 70, so cardGridOpens is true and the
        // card edit takes no amounts.
        const auto count = [acc, &name](int &rows, qint64 &first, QString &firstName) {
            if (acc <= 0)
                return;
            if (rows++ == 0) {
                first = acc;
                firstName = name;
            }
        };
        if (unit == 1 && d.IDAcc4_AutoCash == 0) {
            d.IDAcc4_AutoCash = acc;
            d.NameAcc4_AutoCash = name;
        } else if (unit == 1111) {
            count(d.RowCount_4OtherAcc, d.IDAcc4_AutoOtherAcc, d.NameAcc4_AutoOtherAcc);
        } else if (unit == 1153) {
            count(d.RowCount_4BankCard, d.IDAcc4_AutoBankCard, d.NameAcc4_AutoBankCard);
        }
        // Tested apart from the chain above, so a row already used for another unit can still
        // supply the cheque account. The first nonzero account wins.
        if (unit != 0 && unit == d.ID_InputDoc_4Check && d.ID_AccAuto4_WorkCheck == 0)
            d.ID_AccAuto4_WorkCheck = acc;
    }
}

// To be called after any change to a line's amount, as the totals are not kept up to date by
// themselves. Installments are a plan and do not count as paid.
qint64 SettlementModel::PRO_CalculateFee()
{
    TPaymentWorkStuffDetails &h = PaymentWorkStuffDetails;
    h.SumInpFee4Cash = sumOf(MemTable_4Work1_InCash);
    h.SumInpFee4Bank = sumOf(MemTable_4Work_InBank);
    h.SumInpFee4Check = sumOf(MemTable_4Work_InChec);
    h.SumInpFee4Othe = sumOf(MemTable_4Work_InOther);
    const qint64 paid = h.SumInpFee4Cash + h.SumInpFee4Bank + h.SumInpFee4Check + h.SumInpFee4Othe;
    h.Fee_Remain4Payment = SettlementBalance::unsettled(h.Fee_Final, paid);
    h.FeeFinalRemainAcc4FinalPayment = SettlementBalance::withSettlement(h.Fee4FinalRemain4Acc, paid, invoiceKind());
    // The proposed installment amount follows the unsettled part only while there is no real plan:
    // no row, or a single row of amount 0. Once a plan has amounts, the edit keeps what it was
    // worked out from.
    if (MemTable4_Installment.size() <= 1
        && (MemTable4_Installment.isEmpty() || MemTable4_Installment.first().Fee == 0))
        Edit_InstallmentFee = DisplayFormat::groupThousands(h.Fee_Remain4Payment);
    return h.Fee_Remain4Payment;
}

namespace {

// What a means' single line takes over: account, name and document id. The zero defaults stand for
// a means without an automatic account.
struct AutoLine
{
    qint64 account = 0;
    QString name;
    qint64 header = 0;
};

// One line on the means' automatic account, reusing a stored line.
void setSingleLine(SettlementModel &m, QList<SettlementLine> &table, const AutoLine &auto_, qint64 fee)
{
    SettlementLine line;
    // Starting from the first line keeps its id and the fields not set below, so a stored line is
    // changed instead of being replaced by a new one.
    if (!table.isEmpty())
        line = table.first();
    // Surplus lines go from the end, so the first stays in place, and through removeLine, so that
    // stored ones are noted for the save.
    while (table.size() > 1)
        m.removeLine(table, int(table.size()) - 1);
    line.WorkDate = m.today;
    line.Id_Main = auto_.header;
    line.Id_Acc = auto_.account;
    line.AccDesc = auto_.name;
    line.Fee = fee;
    line.CommericalType = 1;
    line.Id_Status = 1;
    // The table's address tells the cash table from the others; only cash lines also have the
    // account as their last holder.
    if (&table == &m.MemTable_4Work1_InCash)
        line.Id_AccLast = auto_.account;
    if (table.isEmpty())
        table << line;
    else
        table.first() = line;
}

AutoLine autoLineOf(const SettlementModel &m, SettlementModel::Means means)
{
    const TDetails4Doc &d = m.Details4Doc;
    switch (means) {
    case SettlementModel::Means::Cash: return {d.IDAcc4_AutoCash, d.NameAcc4_AutoCash, d.IDMain_41Cash};
    case SettlementModel::Means::Bank: return {d.IDAcc4_AutoBankCard, d.NameAcc4_AutoBankCard, d.IDMain_4Bank};
    case SettlementModel::Means::Other: return {d.IDAcc4_AutoOtherAcc, d.NameAcc4_AutoOtherAcc, d.IDMain_4Other};
    case SettlementModel::Means::Cheque: break;
    }
    return {};
}

} // namespace

void SettlementModel::leaveAmountEdit(Means means, const QString &text)
{
    if (means == Means::Cheque || (means == Means::Bank && !cardEditTakesAmounts())
        || (means == Means::Other && !otherEditTakesAmounts()))
        return;
    QList<SettlementLine> &table = tableOf(means);
    const std::optional<qint64> fee = DisplayFormat::parseInteger(DisplayFormat::plainNumberText(text));
    // Text that is not a number empties the means just as blank text does. A parsed 0 is an amount
    // and keeps a line of 0.
    if (text.trimmed().isEmpty() || !fee) {
        while (!table.isEmpty())
            removeLine(table, int(table.size()) - 1);
    } else {
        setSingleLine(*this, table, autoLineOf(*this, means), *fee);
    }
    PRO_CalculateFee();
}

void SettlementModel::transferIntoEdit(Means means, bool settleAccount)
{
    if (means == Means::Cheque || (means == Means::Bank && !cardEditTakesAmounts())
        || (means == Means::Other && !otherEditTakesAmounts()))
        return;
    QList<SettlementLine> &table = tableOf(means);
    // Worked out without the means' own line.
    const QList<SettlementLine> kept = table;
    // Cleared directly and not through removeLine, because the lines come back below and their ids
    // must not be noted as removed. With 300 in cash and 200 by card, a transfer into cash is
    // worked out with 200 paid, not 500.
    table.clear();
    const qint64 unsettled = PRO_CalculateFee();
    const qint64 fee = settleAccount
                           ? SettlementBalance::settlingAmount(PaymentWorkStuffDetails.FeeFinalRemainAcc4FinalPayment,
                                                               invoiceKind())
                           : unsettled;
    table = kept;
    setSingleLine(*this, table, autoLineOf(*this, means), fee);
    // The calculation above ran with the means' table empty, so the totals must be worked out
    // again with the new line in place.
    PRO_CalculateFee();
}

bool SettlementModel::PRO_SetRemain_2Fee(Means means, int row, bool settleAccount)
{
    QList<SettlementLine> &table = tableOf(means);
    if (row < 0 || row >= table.size())
        return false;
    SettlementLine &line = table[row];
    const bool paidCheques = Details4Doc.ID_InputDoc_4Check == 2;
    // A line has to say where its money is before it takes an amount: an account for most means,
    // the bank account for a paid cheque, the cheque number for a received one.
    const bool hasAccount = means != Means::Cheque ? line.Id_Acc != 0
                            : paidCheques          ? line.IDAcc_Main != 0
                                                   : !line.ChekNumber.trimmed().isEmpty();
    if (!hasAccount)
        return false;
    // The line's present amount is counted as paid here, unlike in transferIntoEdit, so the result
    // is what is still missing and is added to the line.
    const qint64 unsettled = PRO_CalculateFee();
    if (settleAccount) {
        const qint64 value =
            SettlementBalance::settlingAmount(PaymentWorkStuffDetails.FeeFinalRemainAcc4FinalPayment, invoiceKind());
        line.Fee = value == 0 ? 0 : line.Fee + value;
    } else {
        line.Fee += unsettled;
    }
    PRO_CalculateFee();
    return true;
}

SettlementLine SettlementModel::emptyLine(Means means) const
{
    const TDetails4Doc &d = Details4Doc;
    const bool paidCheque = means == Means::Cheque && d.ID_InputDoc_4Check == 2;
    SettlementLine line;
    line.WorkDate = means == Means::Cheque ? u"0000/00/00"_s : today;
    switch (means) {
    case Means::Cash:
        line.Id_Main = d.IDMain_41Cash;
        line.Id_AccLast = d.IDAcc4_AutoCash;
        break;
    case Means::Bank:
        line.Id_Main = d.IDMain_4Bank;
        break;
    case Means::Cheque:
        // Each paid cheque becomes a document of its own when saved, so it starts with 0 here,
        // while received cheques share one document.
        line.Id_Main = paidCheque ? 0 : d.IDMain_4Check;
        line.Id_AccLast = d.ID_AccAuto4_WorkCheck;
        break;
    case Means::Other:
        line.Id_Main = d.IDMain_4Other;
        break;
    }
    line.CommericalType = 1;
    line.Id_Status = 1;
    return line;
}

void SettlementModel::addEmptyInstallmentIfNone()
{
    if (!MemTable4_Installment.isEmpty())
        return;
    SettlementLine line;
    line.WorkDate = today;
    line.Id_Main = Details4Doc.IDMain_4Installment;
    line.CommericalType = 1;
    // Status 1 lets storeInstallments fill in the row's account, type and last work date when the
    // plan is saved.
    line.Id_Status = 1;
    MemTable4_Installment << line;
}

void SettlementModel::addEmptyLineIfNone(Means means)
{
    QList<SettlementLine> &table = tableOf(means);
    if (table.isEmpty())
        table << emptyLine(means);
}

SettlementModel::LineStep SettlementModel::PRO_Go2_FinalWorkRow(Means means, int row, bool showErrors)
{
    using Table = SettlementLineRules::Table;
    QList<SettlementLine> &table = tableOf(means);
    if (row < 0 || row >= table.size())
        return {};
    const Table kind = means == Means::Cash    ? Table::Cash
                       : means == Means::Bank  ? Table::Bank
                       : means == Means::Other ? Table::Other
                       : Details4Doc.ID_InputDoc_4Check == 2 ? Table::PaidCheques
                                                             : Table::ReceivedCheques;
    if (!SettlementLineRules::isComplete(kind, table.at(row))) {
        if (showErrors)
            return {false, row, SettlementLineRules::incompleteMessage(kind)};
        removeLine(table, row);
        // The row that slid into the gap takes the cursor, or the new last row when the end was
        // deleted: row 2 of three gives 1. Deleting the sole line gives -1, meaning no row is
        // left.
        return {false, int(qMin<qsizetype>(row, table.size() - 1)), {}};
    }
    // Appending before the answer makes row + 1 a valid row even when the cursor leaves the last
    // line.
    if (row == table.size() - 1)
        table << emptyLine(means);
    PRO_CalculateFee();
    return {true, row + 1, {}};
}
