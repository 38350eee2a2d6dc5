#pragma once

#include <QString>
#include <QVector>

class MemoryTable;

// The figures of the bill list that need no screen.
class BillListRules
{
public:
    enum class Mode { None = 0, Id = 1, Product = 2, Date = 3 };

    // The second footer row over the ticked rows (row positions of the
    // list): their count, the sum of their quantities and the sum of their
    // row costs (costField, read as whole rials) grouped by thousands; all
    // empty when no row is ticked.
    struct SelectionFooters
    {
        QString count;
        QString quantity;
        QString cost;
    };
    static SelectionFooters selectionFooters(const MemoryTable &rows, const QVector<int> &ticked,
                                             const QString &costField = QStringLiteral("SumFee4Row"),
                                             const QString &quantityField = QStringLiteral("ValueUnit01"));

    // The message a view without its search value shows; empty when the
    // mode has its value.
    static QString missingValueMessage(Mode mode, const QString &id, const QString &productId, const QString &date);

    // The export's sheet name and its detail row for the mode.
    struct ExportNames
    {
        QString sheet;
        QString detail;
    };
    // prefix and productCaption: the list's sheet name start and its goods
    // radio's caption.
    static ExportNames exportNames(Mode mode, const QString &id, const QString &productCode,
                                   const QString &productName, const QString &date,
                                   const QString &prefix = QStringLiteral("MaterialStuff_"),
                                   const QString &productCaption = QString());
};
