/*
 * Answers from one static column table and two code-to-result mappings, keeping no other state. A
 * clicked field name goes through cellOfField to a cell, and amountOf turns that cell and the
 * current balances into an amount. An empty optional means no cell, no new amount or no special
 * colours.
 */
#include "treasury/settlement/group/GroupActionCells.h"

#include "treasury/settlement/SettlementBalance.h"

using namespace Qt::Literals::StringLiterals;

const QList<GroupActionCells::Column> &GroupActionCells::columns()
{
    static const QList<Column> all{{Cell::RemainWorkStuff, u"RemainWorkStuff"_s, u"مبلغ|از مانده فاکتور"_s},
                                   {Cell::RemainAcc, u"RemainAcc"_s, u"مبلغ|از مانده حساب"_s},
                                   {Cell::ZeroFee, u"ZeroFee"_s, u"مبلغ|صفر"_s},
                                   {Cell::PcPos, u"PcPos"_s, u"مبلغ|به کارت خوان"_s}};
    return all;
}

std::optional<GroupActionCells::Cell> GroupActionCells::cellOfField(const QString &field)
{
    for (const Column &c : columns())
        if (c.field.compare(field, Qt::CaseInsensitive) == 0)
            return c.cell;
    return std::nullopt;
}

std::optional<qint64> GroupActionCells::amountOf(Cell cell, int mode, qint64 remaining, qint64 balanceAfter)
{
    switch (cell) {
    case Cell::RemainWorkStuff:
        // An overpaid invoice gives 0: a remaining of -500 becomes 0, while 500 stays 500.
        return qMax<qint64>(remaining, 0);
    case Cell::RemainAcc:
        if (mode == 6 || mode == 16 || mode == 7 || mode == 15)
            return SettlementBalance::settlingAmount(balanceAfter, mode);
        return std::nullopt;
    case Cell::ZeroFee:
        // Zero is a real amount to write, unlike the empty answer of the terminal's cell.
        return 0;
    case Cell::PcPos:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<GroupActionCells::Colours> GroupActionCells::coloursOf(int resultCode)
{
    if (resultCode == kPaidByTerminal)
        return Colours{Qt::white, QColor(0x00, 0xFF, 0x00)};
    if (resultCode == kNotPaid)
        return Colours{Qt::white, QColor(0xFF, 0x00, 0xFF)};
    // kSetByHand ends here too, so a hand-set amount gets no colours.
    return std::nullopt;
}
