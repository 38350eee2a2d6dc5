#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

// The four action cells of every row of the group list: what a click sets
// the row's amount to and the code it leaves, and the colours a row's code
// draws its amount and explanation in.
class GroupActionCells
{
public:
    enum class Cell { RemainWorkStuff, RemainAcc, ZeroFee, PcPos };

    static constexpr int kPaidByTerminal = 100;
    static constexpr int kNotPaid = 666;
    static constexpr int kSetByHand = 6666;

    struct Column
    {
        Cell cell;
        QString field;
        QString title;   // two-level title, levels split by "|"
    };
    static const QList<Column> &columns();
    static std::optional<Cell> cellOfField(const QString &field);

    // The amount a click on a cell leaves in the row; none when the cell
    // leaves it as it is (the terminal's cell, and "از مانده حساب" outside
    // the invoice modes). remaining: what is still due with the row's amount
    // counted; balanceAfter: the counterpart's balance after the payments
    // (positive credit).
    static std::optional<qint64> amountOf(Cell cell, int mode, qint64 remaining, qint64 balanceAfter);

    struct Colours
    {
        QColor text;
        QColor background;
    };
    static std::optional<Colours> coloursOf(int resultCode);
};
