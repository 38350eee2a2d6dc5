#pragma once

#include <QString>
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
    DocumentEngineContext &m_ctx;
};
