/*
 * Decides whether a settlement line is complete and fills a paid-cheque line from a bank's free
 * leaves. takeLeaf relies on leafIndexFor to choose the row, so the leaves must arrive already
 * sorted by serial.
 */
#include "treasury/settlement/SettlementLineRules.h"

#include "platform/data/DataSet.h"

using namespace Qt::Literals::StringLiterals;

bool SettlementLineRules::isComplete(Table table, const SettlementLine &line)
{
    // A fee of 0 or less makes a line of any table incomplete, whatever else is filled in.
    if (line.Fee <= 0)
        return false;
    switch (table) {
    case Table::PaidCheques:
        return line.IDAcc_Main != 0 && !line.ChekNumber.trimmed().isEmpty();
    case Table::ReceivedCheques:
        return !line.AccDesc.trimmed().isEmpty() && !line.ChekNumber.trimmed().isEmpty();
    default:
        return line.Id_Acc != 0;
    }
}

QString SettlementLineRules::incompleteMessage(Table table)
{
    switch (table) {
    case Table::Cash: return u"موارد نقدی را وارد نمایید"_s;
    case Table::Bank:
    case Table::Other: return u"موارد را وارد نمایید"_s;
    default: return u"جزئیات چک را وارد نمایید"_s;
    }
}

int SettlementLineRules::leafIndexFor(int linePosition, int freeLeaves)
{
    if (freeLeaves <= 0)
        return -1;
    // With 3 free leaves, position 1 gives index 1, position 4 gives 2, and a negative position
    // gives 0.
    return qMin(qMax(linePosition, 0), freeLeaves - 1);
}

bool SettlementLineRules::takeLeaf(SettlementLine &line, int linePosition, qint64 bank, qint64 bankIndex,
                                   const QString &bankName, const DataSet &freeLeaves)
{
    // Settled before any field is written, so a bank without leaves changes nothing.
    const int at = leafIndexFor(linePosition, freeLeaves.RecordCount());
    if (at < 0)
        return false;
    const QVector<QVariantList> rows = freeLeaves.allRows();
    const QVariantList &leaf = rows.at(at);
    line.IDAcc_Main = bank;
    line.ShakhesAcc_Main = bankIndex;
    line.AccDesc_Main = bankName;
    line.ChekNumber = leaf.at(freeLeaves.fieldIndex(u"SerialCheck"_s)).toString();
    line.IdCheckBook = leaf.at(freeLeaves.fieldIndex(u"Id"_s)).toLongLong();
    return true;
}
