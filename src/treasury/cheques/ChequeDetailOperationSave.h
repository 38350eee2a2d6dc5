#pragma once

#include <QString>
#include <QtGlobal>

struct DocumentEngineContext;

// What a detail-account operation document hands its save: the operation
// kind (received 30, 32 to 36; paid 20, 24, 25), its header and its account
// with the detail account.
struct ChequeDetailOperationHeader
{
    int kind = 24;
    QString date;
    QString paperNum;
    qint64 account = 0;
    qint64 tafsili = 0;
    QString accountText;   // AccDesc of the header
    QString explanation;
};

// Saves a cheque operation of the detail-account mode through the document
// engine, in its one transaction: the voucher header, the operation header,
// and then the database's cheque-operation procedure, which moves the listed
// cheques and posts their rows. A refusal of the procedure (a cheque another
// workstation moved, a missing automatic account) fails the save, names the
// cheque and leaves nothing stored.
class ChequeDetailOperationSave
{
public:
    explicit ChequeDetailOperationSave(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // idList: the cheque-line ids, each followed by a comma, however many.
    bool save(const ChequeDetailOperationHeader &header, const QString &idList);

    qint64 headerId() const { return m_headerId; }
    qint64 voucherId() const { return m_voucherId; }
    QString failure() const { return m_failure; }

private:
    bool writeRows(const QString &idList);

    DocumentEngineContext &m_ctx;
    qint64 m_headerId = 0;
    qint64 m_voucherId = 0;
    QString m_failure;
};
