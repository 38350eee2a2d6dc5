#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

struct DocumentEngineContext;

// The voucher rows of a production (source kind 67002, source id the
// production): each pair debits the made-goods account of a store and
// credits its buy account with the same amount. Both production forms post
// through here.
class MadeStuffVoucher
{
public:
    // A store and its two posting accounts, read by its key.
    struct Store
    {
        qint64 key = 0;
        QString name;
        qint64 buy = 0;
        qint64 made = 0;
        bool complete() const { return buy >= 1 && made >= 1; }
        // The store's name, or its key when it has none.
        QString shownName() const;
    };

    explicit MadeStuffVoucher(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    Store storeOf(qint64 key) const;
    // The pairs of an earlier save of the production, wherever they are.
    void removeEarlier(qint64 idMain) const;
    // "کالای ساخته شده -ش: " + id, then " -" + the paper number and " -" +
    // the explanation when they are given.
    static QString describe(qint64 idMain, const QString &paperNum, const QString &explanation);
    // One pair of the voucher: the debit carries the cost centre and
    // project.
    struct Pair
    {
        Store store;
        qint64 amount = 0;
        QString text;
        qint64 costCentre = 0;
        qint64 project = 0;
    };

    // A made row as the save stored it, costed at its components.
    struct MadeRow
    {
        qint64 storeKey = 0;
        double quantity = 0;
        double fee = 0;
        QString description;
        qint64 costCentre = 0;
        qint64 project = 0;
    };
    QList<MadeRow> storedRowsOf(qint64 idMain) const;

    // One pair into the voucher.
    void post(qint64 voucher, qint64 idMain, const Store &store, qint64 amount, const QString &text,
              qint64 costCentre = 0, qint64 project = 0) const;
    // The pairs into the voucher in one bulk write, each debit before its
    // credit, in the list's order; a pair below zero (components that left
    // stock at a value below zero) is turned round.
    void postAll(qint64 voucher, qint64 idMain, const QList<Pair> &pairs) const;

private:
    DocumentEngineContext &m_ctx;
};
