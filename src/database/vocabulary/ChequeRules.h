#pragma once

#include "database/vocabulary/ChequeCodes.h"

#include <QString>
#include <QtGlobal>

// The rules of a cheque's life, as pure functions: which operation may move
// a cheque from which status, who is debited and who credited, the status
// and holder the cheque takes, the texts of the voucher pair and the cost
// centre and project of each row. The operation forms of both sides and the
// reports apply them; nothing here reads the database.
class ChequeRules
{
public:
    // The operations, as the forms choose them. 134 and 234 are the two
    // collection variants, both saved as kind 34.
    enum Operation : int {
        BackToCashBox = 30,
        ToCollection = 32,
        Endorse = 33,
        Collect = 34,
        Bounce = 35,
        ReturnToPayer = 36,
        CollectDirectly = 134,
        CollectFromCollection = 234,
        PaidBackFromPassed = 20,
        Pass = 24,
        ReturnedByPayee = 25,
    };

    // What a posting needs of one cheque, as the picker showed it.
    struct Cheque
    {
        int status = ChequeCodes::WithCashBox;
        int commercialType = ChequeCodes::Commercial;
        qint64 accLast = 0;     // Id_AccLast
        qint64 headerAcc = 0;   // Mn_IdAcc: the payer (received) or the drawing bank (paid)
        qint64 rowAcc = 0;      // Lv01_IdAcc: the payee of a paid cheque
    };

    // The accounts the user's automatic-account settings give the roles a
    // posting may read; 0 where none is set.
    struct RoleAccounts
    {
        qint64 notes = 0;        // the notes account of the cheque's side and type
        qint64 collection = 0;   // role 4
        qint64 bounced = 0;      // role 5
    };

    enum class Refusal { None, Status, NoAccount };

    // Where an operation is entered: the operation forms, over cheques the
    // picker offered, or the group panel of a cheque list, over cheques
    // ticked in the list. The panel's collection takes cheques at the cash
    // box and in collection alike, its bounce every status before a bounce,
    // and its return to the payer every status but a return.
    enum class Entry { Form, Group };

    struct Posting
    {
        Refusal refusal = Refusal::None;
        qint64 debit = 0;
        qint64 credit = 0;
        int newStatus = 0;
        qint64 newHolder = 0;
        bool ok() const { return refusal == Refusal::None; }
    };

    // The kind an operation is saved under (34 for both collection variants).
    static int savedKind(int operation);
    // The status filter of the picker (0 none, 111 every status but 1).
    static int pickerStatus(int operation);
    static bool allowedFrom(int operation, int status, Entry entry = Entry::Form);
    // True for the received-cheque operations.
    static bool isReceived(int operation);

    // The account a received cheque leaves: by its status before the operation.
    static qint64 receivedHolder(const Cheque &cheque, const RoleAccounts &roles);
    // The account a paid cheque leaves.
    static qint64 paidLeaving(const Cheque &cheque, const RoleAccounts &roles);

    // formAccount: the account chosen in the operation form (the receiver,
    // the bank, the account that takes the money).
    static Posting posting(int operation, const Cheque &cheque, qint64 formAccount, const RoleAccounts &roles,
                           Entry entry = Entry::Form);
    // The same posting without the status test, for callers that decide
    // themselves which statuses an operation is taken from.
    static Posting transition(int operation, const Cheque &cheque, qint64 formAccount, const RoleAccounts &roles);

    // The parts a voucher row text is made of.
    struct TextParts
    {
        QString number;        // ChekNumber
        QString due;           // WorkDate
        QString bank;          // Lv01_AccDesc
        QString headerDesc;    // Mn_AccDesc
        QString headerName;    // Mn_Name
        QString name;          // the counter-account name (counterName)
        QString explanation;   // the form's explanation
    };
    // The counter-account name of a received operation's texts: the form's
    // account name, with its description in parentheses for 32, 33 and 34;
    // the cheque's holder for 34 on a cheque in collection; the payer for 36.
    static QString counterName(int operation, int status, const QString &formName, const QString &formDesc,
                               const QString &nameAccLast, const QString &payerName, const QString &payerDesc);
    static QString debitText(int operation, const TextParts &parts);
    static QString creditText(int operation, const TextParts &parts);

    // Cost centre and project of a voucher row; 0 is none.
    struct Dimensions
    {
        qint64 cost = 0;
        qint64 project = 0;
    };
    // What the operation form chose, and whether its account carries each
    // dimension.
    struct FormDimensions
    {
        qint64 cost = 0;
        qint64 project = 0;
        bool accountHasCost = false;
        bool accountHasProject = false;
    };
    // What the cheque carries, with the flags of its header account and of
    // its holder (11 when the account carries that dimension).
    struct ChequeDimensions
    {
        qint64 cost = 0;
        qint64 project = 0;
        int headerCostFlag = 0;
        int headerProjectFlag = 0;
        int holderCostFlag = 0;
        int holderProjectFlag = 0;
    };
    static Dimensions debitDimensions(int operation, const FormDimensions &form, const ChequeDimensions &cheque);
    static Dimensions creditDimensions(int operation, const FormDimensions &form, const ChequeDimensions &cheque);
    // What a received operation writes into the cheque's own columns; -1
    // keeps the cheque's value.
    static Dimensions chequeDimensionsAfter(int operation, const FormDimensions &form);

private:
    static QString chequePart(const TextParts &p, bool debit);
    static QString explanationPart(const TextParts &p);
};
