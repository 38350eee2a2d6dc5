#pragma once

#include <QString>
#include <QVariantMap>
#include <QtGlobal>

class Database;

// What holds on to a floating detail account or a cost object, asked before
// it may leave the program or a fiscal period. Answers the refusal codes of
// the delete operations: 11 sub-items, 22 voucher rows, 33 invoices and goods
// documents, 44 cheques, 55 (detail accounts only) the counterparty of an
// automatic-voucher account; 0 when nothing holds on to it.
class AnalysisUsage
{
public:
    static AnalysisUsage detailAccount(Database &db, qint64 id) { return AnalysisUsage(db, id, true); }
    static AnalysisUsage workCentral(Database &db, qint64 id) { return AnalysisUsage(db, id, false); }

    // period 0: voucher rows of any period.
    int refusal(int period = 0) const;

private:
    AnalysisUsage(Database &db, qint64 id, bool detail) : m_db(db), m_id(id), m_detail(detail) {}

    bool anyRow(const QString &table, const QString &condition) const;
    bool hasChildren() const;
    bool hasVoucherRows(int period) const;
    bool hasInvoices() const;
    bool hasCheques() const;
    bool isAutoCounterparty() const;
    // The RowDoc, MainWorkOnStuff or RowChekLv01 columns that name this kind
    // of item, as one condition on :item.
    QString columnsCondition(const QString &alias, const QStringList &detailColumns) const;

    Database &m_db;
    qint64 m_id;
    bool m_detail;
};
