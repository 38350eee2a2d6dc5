#pragma once

#include <QString>
#include <QVariantMap>
#include <QtGlobal>

struct DocumentEngineContext;

// The lookups behind PgUp and PgDn on an entry form (PRO_ReviewDoc): the
// document of the kind next to the shown one in the current fiscal period.
class DocumentBrowser
{
public:
    static constexpr int kPgUp = 33;
    static constexpr int kPgDn = 34;

    explicit DocumentBrowser(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // The id to show after the key; 0 when nothing was found. A form showing
    // no document (IDDoc_4Work 0) starts from the end of the kind, a voucher
    // form from the end of the form's date.
    qint64 PRO_ReviewDoc(const QString &TableName, int ID_DocInput, qint64 IDDoc_4Work, const QString &MaskDate,
                         int Key);

private:
    struct Filter
    {
        QString table;
        QString where;        // fiscal period, live vouchers, kind
        QVariantMap params;
    };
    bool filterOf(const QString &tableName, int kind, Filter &filter) const;
    qint64 scalarOr0(const QString &sql, const QVariantMap &params);

    DocumentEngineContext &m_ctx;
};
