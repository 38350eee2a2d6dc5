#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QtGlobal>
#include <optional>

class BooksBook;
class Database;

// The walk's own moving-average pass over the stock of the live documents
// of the book: every goods row of an invoice, store receipt or issue, count,
// transfer and production, in the order the kardex walks them (date,
// header, rows before made goods before components, row), each valued by
// its kind's rule from the row's own quantity and fee. Quantities are
// ten-thousandths of the first unit, values whole rials.
//
// - A purchase row comes in at what its voucher's goods value holds of it:
//   its total with its discount put back and its tax taken off, each
//   truncated as the invoice arithmetic truncates it. Plain store receipts
//   come in at quantity × fee; sales returns and posting store receipts at
//   the running average.
// - Sales and store issues go out at the average; purchase returns at
//   quantity × fee.
// - A count brings a surplus in and takes a shortage out at quantity × fee
//   (a fee below zero at nothing).
// - A transfer's source row leaves at the average, its destination row
//   comes in at the value the source row left at.
// - A production brings its made goods in and takes its components out at
//   quantity × fee, the fee with its four decimals; a separation takes its
//   goods out at the average and brings the parts in at their shares of it.
// - quantity × fee is worked exactly and rounded once: half to the even
//   rial for a count, production and separation, toward zero for a
//   purchase return, as its voucher rounds; half away from zero
//   for the others. A value at the average is the
//   remaining value × quantity ÷ remaining quantity, rounded half away from
//   zero; at zero or negative stock it is 0.
class BooksStockReference
{
public:
    struct Position
    {
        qint64 quantity = 0;
        qint64 value = 0;
    };

    BooksStockReference(Database &db, const BooksBook &book, int years);
    // The pass up to a moment: the movements walked before the rows of a
    // document of that date and header (a new one: after every other of its
    // date), leaving out the document itself.
    BooksStockReference(Database &db, const BooksBook &book, int years, const QString &date, qint64 header);

    // A separation's value shared among its parts as the pass shares it,
    // each part weighed by its quantity (ten-thousandths) × fee
    // (ten-thousandths of a rial).
    struct Weight
    {
        qint64 quantity = 0;
        qint64 fee = 0;
    };
    static QList<qint64> sharesOf(qint64 value, const QList<Weight> &parts);

    // The average unit cost left, to four decimals; 0 at zero or negative stock.
    double averageOf(qint64 goods) const;

    Position of(qint64 goods) const { return m_positions.value(goods); }
    qint64 quantityIn(qint64 goods, qint64 store) const { return m_storeQuantity.value({goods, store}); }
    QList<qint64> storesOf(qint64 goods) const;
    // The movements of a goods item, one a kardex row.
    int movementsOf(qint64 goods) const { return m_movements.value(goods); }
    // What the goods rows of one goods document moved at: the sum of their
    // values (the rows of a store receipt or issue post this).
    qint64 valueOf(qint64 header) const { return m_documentValue.value(header); }
    // What the goods rows of one goods document changed the stock's value
    // by: receipts in, issues out.
    qint64 changeOf(qint64 header) const { return m_documentChange.value(header); }
    // What one production or separation (a header of MainMadeStuff)
    // changed the stock's value by: its made goods or parts in, its
    // components or separated goods out.
    qint64 producedChangeOf(qint64 header) const { return m_producedChange.value(header); }
    // What each of a production's made rows came in at, in the order of
    // the rows: its voucher posts one pair a row.
    QList<qint64> madeValuesOf(qint64 header) const { return m_madeValues.value(header).values(); }
    // The stock a goods document's row left its goods item with; absent
    // for a row the pass does not hold.
    std::optional<Position> after(qint64 header, qint64 row) const
    {
        const auto it = m_after.constFind({header, row});
        return it == m_after.cend() ? std::nullopt : std::optional<Position>(*it);
    }

private:
    struct Movement;
    void read(Database &db, const BooksBook &book, int years, QList<Movement> &out) const;
    void walk(QList<Movement> &movements);

    QHash<qint64, Position> m_positions;
    QHash<QPair<qint64, qint64>, qint64> m_storeQuantity;
    QHash<qint64, int> m_movements;
    QHash<qint64, qint64> m_documentValue;
    QHash<qint64, qint64> m_documentChange;
    QHash<qint64, qint64> m_producedChange;
    QHash<qint64, QMap<qint64, qint64>> m_madeValues;   // by header, then made row
    QHash<QPair<qint64, qint64>, Position> m_after;
};
