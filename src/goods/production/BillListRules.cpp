/*
 * Works out the footer texts, prompts and export names of a bill list from its arguments alone,
 * with no stored state. The search mode steers two of the methods: missingValueMessage tests
 * whether the mode has its value, and exportNames builds a sheet name and detail line from the
 * value searched for. selectionFooters stands apart and sums the ticked rows of a table.
 */
#include "goods/production/BillListRules.h"

#include "platform/data/MemoryTable.h"
#include "platform/money/Money.h"
#include "shared/TextNumberProcedures.h"

using namespace Qt::Literals::StringLiterals;

BillListRules::SelectionFooters BillListRules::selectionFooters(const MemoryTable &rows, const QVector<int> &ticked,
                                                               const QString &costField, const QString &quantityField)
{
    if (ticked.isEmpty())
        return {};
    // A field the table lacks has a negative index and counts as 0, so the other footers still
    // fill.
    const int quantity = rows.fieldIndex(quantityField);
    const int cost = rows.fieldIndex(costField);
    const double quantities = quantity < 0 ? 0.0 : rows.sumReal(quantity, &ticked);
    const qint64 costs = cost < 0 ? 0 : Money::require(rows.sumWhole(cost, &ticked));
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
    return {QString::number(ticked.size()), QString::number(quantities, 'g', 15),
            TextNumberProcedures::PRO_Bakhsh_Text(QString::number(costs))};
}

QString BillListRules::missingValueMessage(Mode mode, const QString &id, const QString &productId,
                                           const QString &date)
{
    switch (mode) {
    case Mode::Id:
        return id.trimmed().isEmpty() ? u"شماره را وارد نمایید"_s : QString();
    case Mode::Product:
        return productId.trimmed().isEmpty() ? u"کالا را وارد نمایید"_s : QString();
    case Mode::Date:
        // Tests the length alone: 1402/1/5 has 8 characters and brings the message, 1402/01/05
        // passes.
        return date.trimmed().size() < 10 ? u"تاريخ را وارد نمایید"_s : QString();
    case Mode::None:
        break;
    }
    return {};
}

BillListRules::ExportNames BillListRules::exportNames(Mode mode, const QString &id, const QString &productCode,
                                                      const QString &productName, const QString &date,
                                                      const QString &prefix, const QString &productCaption)
{
    switch (mode) {
    case Mode::Product:
        return {prefix + u"Shakhes"_s + productCode,
                (productCaption.isEmpty() ? u"کالا برای ساخت"_s : productCaption) + u": "_s + productName};
    case Mode::Date:
        return {prefix + u"Date"_s + date, u"تاريخ"_s + u": "_s + date};
    // Mode::None lands here as well as Mode::Id.
    default:
        return {prefix + u"ID"_s + id, u"شناسه"_s + u": "_s + id};
    }
}
