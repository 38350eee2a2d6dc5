#include "treasury/settlement/SettlementModel.h"

#include "treasury/settlement/SettlementKinds.h"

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
