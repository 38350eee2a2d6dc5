/*
 * Turns the ticked rows of a grid into footer texts, from record numbers through table positions
 * to a count and sums.
 */
#include "reports/goods/TickedTotals.h"

#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "reports/goods/InvoiceHeaderReportRules.h"
#include "shared/TextNumberProcedures.h"

void TickedTotals::fill(DBGridEh *grid, const MemoryTable &table, const QString &countField,
                        const QStringList &summedFields)
{
    DataGridModel *model = grid->dataModel();
    // Cleared before the early return, so unticking the last row also removes the old totals.
    model->clearTickedFooterTexts();
    const QList<int> recNos = grid->selectedRecNos();
    if (recNos.isEmpty() || !table.Active())
        return;
    QList<int> positions;
    // Record numbers count from 1 and positions from 0: ticked rows 1 and 3 become 0 and 2.
    for (int recNo : recNos)
        positions << recNo - 1;
    const InvoiceHeaderReportRules::Totals totals = InvoiceHeaderReportRules::totalsOf(table, positions, summedFields);
    model->setTickedFooterTextOf(countField, QString::number(totals.count));
    // sums runs parallel to summedFields, so index i names both the column and its total.
    for (qsizetype i = 0; i < summedFields.size(); ++i)
        model->setTickedFooterTextOf(summedFields[i],
                                     TextNumberProcedures::PRO_Bakhsh_Text(QString::number(totals.sums[i])));
}
