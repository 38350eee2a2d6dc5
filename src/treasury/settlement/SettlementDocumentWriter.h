#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <stdexcept>

struct DocumentEngineContext;
struct SettlementLine;

// A stage of a payment's save that cannot go on: the save rolls back and
// shows the text.
class SettlementStageFailed : public std::runtime_error
{
public:
    explicit SettlementStageFailed(const QString &text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// Writes the documents of a payment of an invoice or an installment: the
// headers (PRO_CreateEdit_MainChek) and lines of its means, the removal of
// a document or of lines taken out, and the leaves a paid-cheque document
// is written on. A header or line that is not stored throws
// SettlementStageFailed.
class SettlementDocumentWriter
{
public:
    struct Header
    {
        qint64 id = 0;              // 0 creates
        qint64 voucher = 0;
        QString date;
        QString paper;
        qint64 account = 0;
        qint64 tafsili = 0;
        QString accountDesc;
        QString explanation;
        int kind = 0;
        double profit = 0;
    };

    // What a refused header or line says.
    struct Failures
    {
        QString header = QStringLiteral("سند پرداخت ذخیره نشد");
        QString line = QStringLiteral("ردیف پرداخت ذخیره نشد");
    };

    explicit SettlementDocumentWriter(DocumentEngineContext &ctx);
    SettlementDocumentWriter(DocumentEngineContext &ctx, Failures failures);

    qint64 writeHeader(const Header &header);
    void writeLine(SettlementLine &line);
    // The whole document of a header, its voucher rows included; header 0.
    void deleteDocument(qint64 &header);
    // Lines taken out since they were loaded: a paid cheque goes with its
    // document and frees its leaf, a cheque that has moved on stops the
    // save, an installment row goes whatever its state.
    void removeLines(QList<qint64> &ids);
    // The leaves of bank (and detail account) that the lines of paid-cheque
    // document header are written on are recorded as its own; leaves it no
    // longer carries are freed.
    void recordLeaves(qint64 bank, qint64 bankTafsili, qint64 header);

private:
    DocumentEngineContext &m_ctx;
    Failures m_failures;
};
