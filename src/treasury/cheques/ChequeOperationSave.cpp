/*
 * Stores one cheque operation as a document: its header, the new state of each cheque, the
 * movement rows and the voucher rows. save() checks the list and hands FinalSave a request with a
 * callback; FinalSave supplies the header and voucher ids, and the callback runs writeRows() with
 * them. There the cheques are read back and compared, then either a database procedure builds the
 * voucher or the postings are worked out, the cheques moved and the rows written here. m_headerId
 * and m_voucherId link these steps and are 0 after a failed save, while m_failure keeps the reason
 * where one was set.
 */
#include "treasury/cheques/ChequeOperationSave.h"

#include "treasury/cheques/ChequeVoucherRow.h"

#include "hub/documents/DatabaseVoucherBuilders.h"
#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/FinalSaveRequest.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QHash>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

// Names the cheque in refusals by its printed number, not its id, so the user can find it in the
// grid.
QString chequeNamed(const ChequeLine &line)
{
    return u"چک شماره  "_s + line.number.trimmed();
}

} // namespace

ChequeOperationSave::ChequeOperationSave(DocumentEngineContext &ctx, std::function<qint64(int role)> roleAccount)
    : m_ctx(ctx), m_roleAccount(std::move(roleAccount))
{
}

// A comma follows each id, the last one too: cheques 5 and 8 give "5,8,". An empty list gives an
// empty string.
QString ChequeOperationSave::idList(const QList<ChequeLine> &lines)
{
    QString list;
    for (const ChequeLine &line : lines)
        list += QString::number(line.id) + u","_s;
    return list;
}

// Fills a request for a new document with the values common to operations. The row writer is not
// set here: a caller has to assign PRO_SaveRowDoc before handing the request to FinalSave, as
// save() does.
FinalSaveRequest ChequeOperationSave::operationRequest(int kind, const QString &date, const QString &paperNum,
                                                      qint64 account, qint64 detailAccount,
                                                      const QString &accountText, const QString &explanation)
{
    FinalSaveRequest r;
    r.ID_Input = kind;
    r.Ts_NewDoc = true;
    r.MaskDate = date;
    r.Edt_PaperNum = paperNum;
    r.Edt_IDAcc = QString::number(account);
    r.Edt_DescName = accountText;
    r.Edt_Explan = explanation;
    r.IDTafsili_In = detailAccount;
    r.CommericalTypeCheck = 1;
    r.TS4_WorkOn_MemTable = false;
    r.TS4_GoTo_ManageObject = true;
    r.TS4GoTo_StatusObject_AfterSaveDoc = false;
    r.PrintAfterSave_In = 11;
    r.PrintCount_In = 1;
    r.OrderUse4_In = 11;
    r.WorkDate02_4In = u"1300/01/01"_s;
    r.DatePayment_4WorkStuff = u"1300/01/01"_s;
    return r;
}

bool ChequeOperationSave::save(const ChequeOperationHeader &header, const QList<ChequeLine> &lines)
{
    // Clears what an earlier call left, so a refusal below cannot be read together with old ids or
    // an old reason.
    m_failure.clear();
    m_headerId = 0;
    m_voucherId = 0;
    // Both tests come before FinalSave, so a refusal here writes nothing. An empty list fails
    // without a message; a repeated cheque is told.
    if (lines.isEmpty() || !eachPickedOnce(lines))
        return false;
    FinalSaveRequest r = operationRequest(ChequeRules::savedKind(header.operation), header.date, header.paperNum,
                                          header.account, header.detailAccount, header.accountDesc,
                                          header.explanation);
    // The callback holds references to locals and to the request itself. That works because it
    // runs inside the FinalSave call below, while they are alive, and it needs the reference to r
    // to see the ids filled in after this line. A copy of r would still have the values from
    // before the save.
    r.PRO_SaveRowDoc = [this, &header, &lines, &r]() {
        m_headerId = r.IdMain_4Work;
        m_voucherId = r.IDMnDoc_UseInSave;
        return writeRows(header, lines);
    };
    if (!FinalSave(m_ctx).PRO_SaveFinalLV_OtherSaveDoc(r)) {
        // The callback may already have stored ids; a document that failed must not leave them for
        // headerId() to return.
        m_headerId = 0;
        m_voucherId = 0;
        return false;
    }
    m_headerId = r.IdMain_4Work;
    m_voucherId = r.IDMnDoc_UseInSave;
    return true;
}

// Its result is false in every case, so a check can refuse and leave in one statement. The reason
// is kept in m_failure even when there is no prompt to show it.
bool ChequeOperationSave::refuse(const QString &text)
{
    m_failure = text;
    if (m_ctx.prompts.message)
        m_ctx.prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
    return false;
}

// A cheque picked twice into one operation would be moved twice: the
// operation is refused before anything is written.
bool ChequeOperationSave::eachPickedOnce(const QList<ChequeLine> &lines)
{
    QSet<qint64> picked;
    for (const ChequeLine &line : lines) {
        // With ids 5, 8, 5 the third line is the one refused, since 5 is already in the set.
        if (picked.contains(line.id))
            return refuse(chequeNamed(line) + u" دو بار در این عملیات انتخاب شده است"_s + u"\r"_s
                          + u"عملیات ذخیره نشد"_s);
        picked.insert(line.id);
    }
    return true;
}

// The cheques as the database holds them now, read through the cheque-row
// set, must be the ones the picker showed.
bool ChequeOperationSave::readBackAsPicked(const QList<ChequeLine> &lines)
{
    // One call fetches the whole list, and the answer is then indexed by id, so its row order does
    // not matter.
    const DataSet stored = m_ctx.caller.call(u"AC_ConfigChekLv01"_s, {{u"@IdMain"_s, 0},
                                                                     {u"@InpUnitCode"_s, 0},
                                                                     {u"@IdInpUnit"_s, 0},
                                                                     {u"@IDRow_4Sel"_s, idList(lines)},
                                                                     {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}});
    QHash<qint64, ChequeLine> byId;
    const int id = stored.fieldIndex(u"ID"_s);
    for (const QVariantList &row : stored.allRows()) {
        const ChequeLine now = ChequeLine::fromRow([&stored, &row](const QString &column) {
            const int i = stored.fieldIndex(column);
            // A column the set does not carry reads as an invalid QVariant, not as an error.
            return i < 0 ? QVariant() : row.at(i);
        });
        byId.insert(row.at(id).toLongLong(), now);
    }
    for (const ChequeLine &line : lines) {
        const auto now = byId.constFind(line.id);
        if (now == byId.cend())
            return refuse(chequeNamed(line) + u" پیدا نشد"_s + u"\r"_s + u"عملیات ذخیره نشد"_s);
        // The status and the last account are what the posting is worked out from and what
        // moveCheques() sends as the old state. Other columns are not compared.
        if (now->status != line.status || now->accLast != line.accLast)
            return refuse(chequeNamed(line) + u" پس از انتخاب تغییر وضعیت داده است"_s + u"\r"_s
                          + u"عملیات ذخیره نشد"_s);
    }
    return true;
}

bool ChequeOperationSave::writeRows(const ChequeOperationHeader &header, const QList<ChequeLine> &lines)
{
    // The callback in save() sets both ids just before this call. Rows without a header or a
    // voucher to belong to are not written.
    if (m_headerId <= 0 || m_voucherId <= 0)
        return false;
    if (!readBackAsPicked(lines))
        return false;
    // Chosen after the read-back, so that check covers both ways. On this way the postings, moves
    // and rows below are skipped and left to the procedure.
    if (header.writer == ChequeOperationHeader::Writer::Database)
        return writeThroughDatabase(lines);
    const int side = ChequeRules::isReceived(header.operation) ? ChequeCodes::kReceivedKind : ChequeCodes::kPaidKind;
    const qint64 collection = m_roleAccount(ChequeCodes::InCollectionAccount);
    const qint64 bounced = m_roleAccount(ChequeCodes::BouncedCheques);
    // The notes account depends on the side and the commercial type, and the side is fixed for the
    // operation. Ten cheques of two types therefore take two lookups, not ten.
    QHash<int, qint64> notesOf;   // by commercial type
    // All postings are worked out before the first cheque moves, so a refusal on the last line
    // comes while none of them has been moved yet.
    QList<ChequeRules::Posting> postings;
    postings.reserve(lines.size());
    for (const ChequeLine &line : lines) {
        auto notes = notesOf.constFind(line.commercialType);
        if (notes == notesOf.cend())
            notes = notesOf.insert(line.commercialType,
                                   m_roleAccount(ChequeCodes::notesRole(side, line.commercialType)));
        const ChequeRules::RoleAccounts roles{*notes, collection, bounced};
        const ChequeRules::Posting p =
            ChequeRules::posting(header.operation, line.cheque(), header.account, roles, header.entry);
        if (p.refusal == ChequeRules::Refusal::Status)
            return refuse(chequeNamed(line) + u" در این وضعیت برای این عملیات مجاز نیست"_s);
        if (p.refusal == ChequeRules::Refusal::NoAccount)
            return refuse(u"حساب های سند "_s + chequeNamed(line) + u" مشخص نیست"_s + u"\r"_s
                          + u"حساب های خودکار چک را تعریف نمایید"_s);
        postings << p;
    }
    // Moving comes first because it is the step that can still find a cheque changed by someone
    // else. The movement and voucher rows follow only when every cheque has moved; a database
    // error in them is not caught here.
    if (!moveCheques(header, lines, postings))
        return false;
    writeMovementRows(header, lines);
    writeVoucherRows(header, lines, postings);
    return true;
}

// The procedure takes the operation's kind and account from the header and
// the whole id list at once; its failure fails the document.
bool ChequeOperationSave::writeThroughDatabase(const QList<ChequeLine> &lines)
{
    constexpr int kYes = 11;
    constexpr int kNo = 10;
    try {
        DatabaseVoucherBuilders(m_ctx).Pro_CreateDocFromMainCheck_Lv02(int(m_headerId), idList(lines), kYes, kNo, kNo);
    } catch (const std::exception &) {
        // The reason goes into m_failure without a prompt, unlike in refuse().
        m_failure = u"سند عملیات چک ساخته نشد"_s;
        return false;
    }
    return true;
}

// A cheque moves only while it still stands where the picker showed it:
// all of them in one call, the first (in grid order) that did not move
// fails the operation.
bool ChequeOperationSave::moveCheques(const ChequeOperationHeader &header, const QList<ChequeLine> &lines,
                                      const QList<ChequeRules::Posting> &postings)
{
    // Taken from the operation alone, so the same cost centre and project go to every cheque in
    // the list.
    const ChequeRules::Dimensions kept = ChequeRules::chequeDimensionsAfter(header.operation, header.dimensions);
    // appendRow() below fills these columns by position, so both lists must change together. The
    // two Old_ columns carry the state the picker showed, which the cheque must still have in
    // order to move.
    DataSet moves({u"ID"_s, u"Id_Status"_s, u"Id_AccLast"_s, u"ID_AccLastTafsili"_s, u"DateLastWork"_s,
                   u"IdCostCentral"_s, u"IdProjectCentral"_s, u"Old_Id_Status"_s, u"Old_Id_AccLast"_s});
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ChequeLine &line = lines.at(i);
        moves.appendRow({line.id, postings.at(i).newStatus, postings.at(i).newHolder, 0, header.date, kept.cost,
                         kept.project, line.status, line.accLast});
    }
    const DataSet answer =
        m_ctx.caller.call(u"AU_UpDateRowChek_4OperationRows"_s, {{u"@Rows"_s, QVariant::fromValue(moves)}});
    QSet<qint64> moved;
    // The first column of the answer holds the ids of the cheques that moved.
    for (const QVariantList &row : answer.allRows())
        moved.insert(row.value(0).toLongLong());
    for (const ChequeLine &line : lines) {
        // remove() is false for an id that is not in the set: with cheques 5, 8 and 9 sent and 5
        // and 9 answered, cheque 8 is refused. Each answered id is used up by one line.
        if (!moved.remove(line.id))
            return refuse(chequeNamed(line) + u" را نمی توان تغییر داد؛ وضعیت آن در همین حال تغییر کرده است"_s
                          + u"\r"_s + u"عملیات ذخیره نشد"_s);
    }
    return true;
}

// Links each cheque to the new operation by one row with the header id and the cheque's id, all
// sent in one call. It relies on m_headerId being set.
void ChequeOperationSave::writeMovementRows(const ChequeOperationHeader &header, const QList<ChequeLine> &lines)
{
    DataSet rows({u"Id_Main"_s, u"Id_Source"_s, u"DocDate"_s, u"YearsID_In"_s});
    for (const ChequeLine &line : lines)
        rows.appendRow({m_headerId, line.id, header.date, int(m_ctx.app.YearsID)});
    m_ctx.caller.call(u"AC_ConfigChekLv02_InsertRows"_s, {{u"@Rows"_s, QVariant::fromValue(rows)}});
}

// Each cheque's pair, debit first, in grid order.
void ChequeOperationSave::writeVoucherRows(const ChequeOperationHeader &header, const QList<ChequeLine> &lines,
                                           const QList<ChequeRules::Posting> &postings)
{
    QList<ChequeVoucherRow> rows;
    rows.reserve(2 * lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ChequeLine &line = lines.at(i);
        const ChequeRules::Posting &p = postings.at(i);
        // The name is left empty at first and filled by the next statement, because it depends on
        // the operation and on the cheque's status before the move.
        ChequeRules::TextParts parts{line.number, line.due, line.bank, line.headerDesc, line.headerName, QString(),
                                     header.explanation};
        parts.name = ChequeRules::counterName(header.operation, line.status, header.accountName, header.accountDesc,
                                              line.nameAccLast, line.headerName, line.headerDesc);
        // The full amount goes once to each side, so the voucher balances cheque by cheque:
        // amounts of 100 and 250 give four rows, 100 debit, 100 credit, 250 debit and 250 credit.
        rows << voucherRow(header, p.debit, ChequeRules::debitText(header.operation, parts), line.fee, 0,
                           ChequeRules::debitDimensions(header.operation, header.dimensions, line.dimensions));
        rows << voucherRow(header, p.credit, ChequeRules::creditText(header.operation, parts), 0, line.fee,
                           ChequeRules::creditDimensions(header.operation, header.dimensions, line.dimensions));
    }
    ChequeVoucherRow::insertMany(m_ctx.caller, rows);
}

// Callers pass the amount on one side and 0 on the other. The source kind is the same savedKind()
// that the request was saved under, and with the header id it ties the row back to its operation.
ChequeVoucherRow ChequeOperationSave::voucherRow(const ChequeOperationHeader &header, qint64 account,
                                                 const QString &text, qint64 debit, qint64 credit,
                                                 const ChequeRules::Dimensions &d) const
{
    ChequeVoucherRow row;
    row.voucher = m_voucherId;
    row.account = account;
    row.text = text;
    row.debit = debit;
    row.credit = credit;
    row.sourceKind = ChequeRules::savedKind(header.operation);
    row.sourceId = m_headerId;
    row.cost = d.cost;
    row.project = d.project;
    row.user = m_ctx.app.UserID;
    return row;
}
