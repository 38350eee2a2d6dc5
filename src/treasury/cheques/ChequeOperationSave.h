#pragma once

#include "treasury/cheques/ChequeLine.h"
#include "treasury/cheques/ChequeVoucherRow.h"

#include <QList>
#include <QString>
#include <functional>

struct DocumentEngineContext;
struct FinalSaveRequest;

// What the operation form hands the save of a cheque operation.
struct ChequeOperationHeader
{
    int operation = ChequeRules::CollectDirectly;   // received: 30, 32, 33, 35, 36, 134, 234; paid: 20, 24, 25
    QString date;
    QString paperNum;
    qint64 account = 0;        // Ed_IdAcc; 0 for 36
    QString accountName;       // Ed_Name
    QString accountDesc;       // Ed_DescAcc
    QString explanation;
    ChequeRules::FormDimensions dimensions;
    // The operation forms' cheques, or those ticked in a list's panel.
    ChequeRules::Entry entry = ChequeRules::Entry::Form;
    // Rows: the save writes each cheque's move, movement row and voucher
    // pair itself. Database: the company's cheque procedure writes them
    // for the whole id list, with the detail account of every account that
    // takes one (the detail-account companies).
    enum class Writer { Rows, Database };
    Writer writer = Writer::Rows;
    qint64 detailAccount = 0;  // the floating detail account of `account`
};

// Saves one cheque operation, of either side, through the document engine, all of
// it in the engine's one transaction: the voucher header, the operation
// header of its kind, and for every cheque in grid order its new status,
// holder and date, one movement row and the debit and credit voucher rows.
// Each cheque must still have, in the database, the status and holder the
// picker showed, and must allow the operation from there; otherwise the
// operation fails naming the cheque and nothing of it is stored.
class ChequeOperationSave
{
public:
    // roleAccount: the user's automatic account of a role, 0 when none.
    // The notes account of a cheque is that of the operation's side.
    ChequeOperationSave(DocumentEngineContext &ctx, std::function<qint64(int role)> roleAccount);

    // True when the operation is stored; its header and voucher ids are then
    // set. A refusal is shown through the engine's boxes and kept in failure().
    bool save(const ChequeOperationHeader &header, const QList<ChequeLine> &lines);

    qint64 headerId() const { return m_headerId; }
    qint64 voucherId() const { return m_voucherId; }
    QString failure() const { return m_failure; }

    // The engine's request for a new operation document of a kind: its date,
    // paper number, account with its detail account and texts, no memory
    // table, commercial type 1 and the print after the save.
    static FinalSaveRequest operationRequest(int kind, const QString &date, const QString &paperNum, qint64 account,
                                             qint64 detailAccount, const QString &accountText,
                                             const QString &explanation);

    // The ids of the cheques, each followed by a comma, as the cheque-row
    // set takes them (however many there are).
    static QString idList(const QList<ChequeLine> &lines);

private:
    bool writeRows(const ChequeOperationHeader &header, const QList<ChequeLine> &lines);
    bool writeThroughDatabase(const QList<ChequeLine> &lines);
    bool eachPickedOnce(const QList<ChequeLine> &lines);
    bool readBackAsPicked(const QList<ChequeLine> &lines);
    bool moveCheques(const ChequeOperationHeader &header, const QList<ChequeLine> &lines,
                     const QList<ChequeRules::Posting> &postings);
    void writeMovementRows(const ChequeOperationHeader &header, const QList<ChequeLine> &lines);
    void writeVoucherRows(const ChequeOperationHeader &header, const QList<ChequeLine> &lines,
                          const QList<ChequeRules::Posting> &postings);
    ChequeVoucherRow voucherRow(const ChequeOperationHeader &header, qint64 account, const QString &text,
                                qint64 debit, qint64 credit, const ChequeRules::Dimensions &d) const;
    bool refuse(const QString &text);

    DocumentEngineContext &m_ctx;
    std::function<qint64(int role)> m_roleAccount;
    qint64 m_headerId = 0;
    qint64 m_voucherId = 0;
    QString m_failure;
};
