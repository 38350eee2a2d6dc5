/*
 * Writes goods documents as plain header and row inserts, asks the stock procedures to recompute
 * from them, and reads the results back as text or numbers a test can compare. Writing and
 * recomputing are separate steps: after document(), addLine() or remove() the kardex and stock
 * figures stay stale until one of the recompute or repost methods runs. State lives in the
 * database, and a document's id is what ties the steps together.
 */
#pragma once

#include "database/vocabulary/MovingAverageCost.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/Database.h"

#include <QStringList>

// Goods documents written straight into a company's tables, and the stock
// procedures run over them, for the tests of the stock recomputation.
class StockLedger
{
public:
    // Shared by the headers written, the procedure calls and the stock readers, so they all speak
    // of the same period.
    static constexpr int kYears = 1;

    // Tests fill this by position, so the field order matters: {kOil, 2, 0, 99} is 2 of oil at fee
    // 0 with sellerCent 99.
    struct Line
    {
        qint64 goods;
        // May be negative: a count's row of -1 takes a shortage of one out of stock.
        double quantity;
        qint64 fee = 0;
        // 99 marks the destination row of a transfer, which brings goods in; the source row keeps
        // 0.
        double sellerCent = 0;
        double quantity02 = 0;
    };

    StockLedger(Database &db, ProcedureCaller &procedures) : m_db(db), m_procedures(procedures) {}

    qint64 document(int kind, const QString &date, const QList<Line> &lines)
    {
        const qint64 id = m_db.insert(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) "
                                                     "VALUES (:kind, :date, :years)"),
                                      {{QStringLiteral("kind"), kind},
                                       {QStringLiteral("date"), date},
                                       {QStringLiteral("years"), kYears}},
                                      QStringLiteral("id"));
        for (const Line &l : lines)
            addLine(id, l);
        return id;
    }

    void addLine(qint64 document, const Line &l)
    {
        m_db.exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, ValueUnit02, Fee, "
                                 "SellerCent) VALUES (:m, :s, :q, :q2, :f, :c)"),
                  {{QStringLiteral("m"), document},
                   {QStringLiteral("s"), l.goods},
                   {QStringLiteral("q"), l.quantity},
                   {QStringLiteral("q2"), l.quantity02},
                   {QStringLiteral("f"), l.fee},
                   {QStringLiteral("c"), l.sellerCent}});
    }

    // The id stays useful afterwards: passing it to recomputeDocument() brings the deleted
    // document's goods back to where they stand without it.
    void remove(qint64 document)
    {
        // Rows go before their header, so a failure between the two leaves no row without one.
        m_db.exec(QStringLiteral("DELETE FROM RowWorkOnStuff WHERE Id_Main = :d"), {{QStringLiteral("d"), document}});
        m_db.exec(QStringLiteral("DELETE FROM MainWorkOnStuff WHERE id = :d"), {{QStringLiteral("d"), document}});
    }

    // The save of a goods document: its goods from their first changed date.
    void recomputeDocument(qint64 document)
    {
        m_procedures.call(QStringLiteral("AU_UpDateRemainStuff"), params(0, document));
    }

    // Every goods item from the period's start.
    void repostAll() { m_procedures.call(QStringLiteral("AU_UpDateRemainStuff"), params(0, 0)); }

    // Every goods item from the date.
    void repostFrom(const QString &date)
    {
        // Goods 0 and document 0 select everything; only the start of the wide default range is
        // replaced.
        ProcParams p = params(0, 0);
        p.set(QStringLiteral("@StartDate"), date);
        m_procedures.call(QStringLiteral("AU_UpDateRemainStuff"), p);
    }

    // The list is goods ids parted by commas, or the word MadeStuff, in which case document is the
    // id of a production header.
    void recomputeList(const QString &list, qint64 document)
    {
        m_procedures.call(QStringLiteral("AU_UpDateRemainStuff_4Custom"),
                          {{QStringLiteral("@IdStuff"), list},
                           {QStringLiteral("@IdWorkStuff"), document},
                           {QStringLiteral("@WhatUnit"), 0},
                           {QStringLiteral("@TS4_AVGFee"), 1},
                           {QStringLiteral("@YearsID_In"), kYears}});
    }

    // The kardex of every goods item as text, in walking order.
    QStringList kardex()
    {
        // Quantities here are stored times 10,000, so 10 pieces read 100000. The full sort key,
        // down to SameKeyNo, keeps two readings comparable line by line.
        const DataSet rows = m_db.query(QStringLiteral(
            "SELECT Id_Stuff, DocDate, IdMain, SourceKind, WorkRowid, ID_Input, IDStore, CostRule, InpQty, OutQty, "
            "Qty02, OwnFee, InpRowFee, OutRowFee, RemainQty, RemainQty02, RemainRowFee, AvgFee, PairRowid, "
            "SameKeyNo FROM StuffKardex ORDER BY Id_Stuff, DocDate, IdMain, SourceKind, WorkRowid, SameKeyNo"));
        return asText(rows);
    }

    // Each row as one text, its cells between bars.
    static QStringList asText(const DataSet &rows)
    {
        QStringList out;
        for (const QVariantList &row : rows.allRows()) {
            QStringList cells;
            for (const QVariant &v : row)
                cells << v.toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // The current stock figures of every goods item as text, by goods.
    QStringList stock()
    {
        const DataSet rows = m_db.query(QStringLiteral(
            "SELECT Id_Stuff, NowStoreUnit01, NowStoreUnit02, AvgFee FROM DetailStuff4Variable WHERE YearsID = :y "
            "ORDER BY Id_Stuff"),
            {{QStringLiteral("y"), kYears}});
        QStringList out;
        for (const QVariantList &row : rows.allRows()) {
            QStringList cells;
            // Going through double at 15 digits gives 5 and 5.0 the same text, and hides noise
            // such as 0.30000000000000004, printed as 0.3.
            for (const QVariant &v : row)
                cells << QString::number(v.toDouble(), 'g', 15);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // Current stock (first unit) and average cost of the goods item.
    QPair<double, double> now(qint64 goods)
    {
        const DataSet row = m_db.query(QStringLiteral("SELECT NowStoreUnit01, AvgFee FROM DetailStuff4Variable "
                                                      "WHERE Id_Stuff = :g AND YearsID = :y"),
                                       {{QStringLiteral("g"), goods}, {QStringLiteral("y"), kYears}});
        // An item without a stock row reads the same as one at zero stock and zero cost.
        if (row.IsEmpty())
            return {0, 0};
        return {row.value(QStringLiteral("NowStoreUnit01")).toDouble(), row.value(QStringLiteral("AvgFee")).toDouble()};
    }

private:
    // Document 0 means no particular document. The dates are zero-padded year/month/day text, so
    // they sort as dates, and the default range spans every date the tests use.
    static ProcParams params(qint64 goods, qint64 document)
    {
        return {{QStringLiteral("@IdStuff"), goods},
                {QStringLiteral("@StartDate"), QStringLiteral("1300/01/01")},
                {QStringLiteral("@EndDate"), QStringLiteral("1500/01/01")},
                {QStringLiteral("@IdWorkStuff"), document},
                {QStringLiteral("@WhatUnit"), 0},
                {QStringLiteral("@TS4_AVGFee"), 1},
                {QStringLiteral("@YearsID_In"), kYears}};
    }

    // Both are borrowed and must outlive the ledger.
    Database &m_db;
    ProcedureCaller &m_procedures;
};
