#include "database/procedures/documents/AutoPosting.h"
#include "database/vocabulary/CashSheetVoucherRows.h"
#include "database/vocabulary/ChequeCodes.h"
#include "database/vocabulary/ChequeEntryVoucherRows.h"
#include "database/vocabulary/DocumentKinds.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kNo = 10;
constexpr int kYes = 11;

AutoPosting::Account accountOf(const DataSet &row, const char *acc, const char *tafsili)
{
    return {row.value(QString::fromUtf8(acc)).toLongLong(), row.value(QString::fromUtf8(tafsili)).toLongLong()};
}

bool isReceipt(int kind)
{
    return kind == 3 || kind == 1101 || kind == 1151;
}

// The other-account documents post the counterparty's side as the header's
// account: a payment's (1112) is debited, a receipt's (1111) credited.
bool debitsHeader(int kind)
{
    return isReceipt(kind) || kind == 1112;
}

// Role of the side of a cheque or cash document that is ours: the cheque
// kinds post to their own role; cash goes to the cash box (1), bank
// transfers to the banks (1150).
int ownRoleOf(int kind)
{
    if (kind == 1101 || kind == 1102)
        return 1;
    if (kind == 1151 || kind == 1152)
        return 1150;
    return kind;
}

QString rowDesc(int kind, const QString &explanation)
{
    const QString title = DocumentKinds::voucherTitleOf(kind);
    return explanation.trimmed().isEmpty() ? title : title + u" - "_s + explanation.trimmed();
}

DataSet chequeHeader(Database &db, qint64 id)
{
    return db.query(u"SELECT id, ID_Input, ID_Doc, Id_Acc, IDTafsili, Id_WorkUser, CommericalType FROM MainChek "
                      "WHERE id = :id"_s,
                    {{u"id"_s, id}});
}

AutoPosting postingFor(Database &db, const DataSet &head)
{
    return AutoPosting(db, {head.value(u"ID_Doc"_s).toLongLong(), head.value(u"ID_Input"_s).toInt(),
                            head.value(u"id"_s).toLongLong(), head.value(u"Id_WorkUser"_s).toInt()});
}

// The cheque header a builder posts for, with the voucher rows it posted
// before taken out. False when there is nothing to post: no such header, no
// voucher, or the user keeps this kind off the voucher.
bool startChequePosting(ProcedureContext &c, DataSet &head)
{
    head = chequeHeader(c.db(), c.int64(u"@IdMain_In"_s));
    if (head.IsEmpty() || head.value(u"ID_Doc"_s).toLongLong() <= 0)
        return false;
    postingFor(c.db(), head).clear();
    return c.integer(u"@SaveDoc4Work"_s) != kNo;
}

// One pair of rows per line: our side (the cheques' account, the cash box or
// bank) against the counterparty. Receipts debit our side.
void postChequeLine(AutoPosting &post, int kind, const AutoPosting::Account &own,
                    const AutoPosting::Account &counter, const DataSet &line, bool onlyOwnSide)
{
    const qint64 fee = line.value(u"Fee"_s).toLongLong();
    if (fee == 0)
        return;
    const QString desc = rowDesc(kind, line.value(u"Explanation"_s).toString());
    if (debitsHeader(kind)) {
        post.debit(own, fee, desc);
        if (!onlyOwnSide)
            post.credit(counter, fee, desc);
    } else {
        if (!onlyOwnSide)
            post.debit(counter, fee, desc);
        post.credit(own, fee, desc);
    }
}

CashSheetVoucherRows::Sheet cashSheetOf(const DataSet &head)
{
    CashSheetVoucherRows::Sheet sheet;
    sheet.kind = head.value(u"ID_Input"_s).toInt();
    sheet.header = {head.value(u"Id_Acc"_s).toLongLong(), head.value(u"IDTafsili"_s).toLongLong()};
    sheet.headerName = head.value(u"HeaderName"_s).toString();
    sheet.paperNum = head.value(u"PaperNum"_s).toString();
    sheet.description = head.value(u"AccDesc"_s).toString();
    return sheet;
}

QList<CashSheetVoucherRows::Line> cashLinesOf(Database &db, qint64 sheet)
{
    const DataSet rows = db.query(u"SELECT ID, Id_Acc, IDTafsili, AccDesc, Fee, Explanation, IdCostCentral, "
                                    "IdProjectCentral FROM RowChekLv01 WHERE Id_Main = :id ORDER BY ID"_s,
                                  {{u"id"_s, sheet}});
    QList<CashSheetVoucherRows::Line> lines;
    for (const QVariantList &r : rows.allRows())
        lines << CashSheetVoucherRows::Line{r.at(0).toLongLong(), {r.at(1).toLongLong(), r.at(2).toLongLong()},
                                            r.at(3).toString(),   r.at(4).toLongLong(),
                                            r.at(5).toString(),   r.at(6).toLongLong(),
                                            r.at(7).toLongLong()};
    return lines;
}

// A cash or bank sheet posts into its own voucher or one it shares (an
// invoice's, with the other sheets of its payment): every earlier row of
// the sheet goes, those of lines removed since included, the other sheets'
// rows stay, and each line posts its pair
// with the header's detail account on the cash box or bank row and the
// line's on the counter-account row.
DataSet postCashSheet(ProcedureContext &c, qint64 id)
{
    const DataSet head = c.db().query(
        u"SELECT m.id, m.ID_Input, m.ID_Doc, m.Id_Acc, m.IDTafsili, m.Id_WorkUser, m.PaperNum, m.AccDesc, "
          "COALESCE(a.nameacc, '') AS HeaderName FROM MainChek m LEFT JOIN MainAcc a ON a.id = m.Id_Acc "
          "WHERE m.id = :id"_s,
        {{u"id"_s, id}});
    if (head.value(u"ID_Doc"_s).toLongLong() <= 0)
        return DataSet::expr1(0);
    AutoPosting post = postingFor(c.db(), head);
    post.clear();
    if (c.integer(u"@SaveDoc4Work"_s) == kNo)
        return DataSet::expr1(0);
    CashSheetVoucherRows::Sheet sheet = cashSheetOf(head);
    // A sheet saved without its cash box or bank posts to the user's own.
    if (sheet.header.acc <= 0) {
        const AutoPosting::Account own =
            AutoPosting::boundAccount(c.db(), head.value(u"Id_WorkUser"_s).toInt(), ownRoleOf(sheet.kind));
        sheet.header = {own.acc, own.tafsili};
    }
    const bool onlyOwn = c.integer(u"@OnlyAutoAcc2Doc"_s) == kYes;
    QList<AutoPosting::Row> rows;
    for (const CashSheetVoucherRows::Row &row : CashSheetVoucherRows::rowsOf(sheet, cashLinesOf(c.db(), id))) {
        if (onlyOwn && row.account.acc != sheet.header.acc)
            continue;
        rows.append({{row.account.acc, row.account.tafsili}, row.debit, row.credit, row.text, row.sourceId, row.cost,
                     row.project});
    }
    post.postAll(rows);
    return DataSet::expr1(0);
}

// The notes account of a cheque's side and commercial type, bound to the
// user with its detail account (the detail-account mode's binding first).
AutoPosting::Account notesAccountOf(Database &db, int user, int kind, int commercialType)
{
    return AutoPosting::detailModeAccount(db, user, ChequeCodes::notesRole(kind, commercialType));
}

// A paid (2) or received (3) cheque document posts the rows its plain entry
// form writes, every account with its detail account: the notes side on the
// notes account of each cheque's type — never on the account that holds the
// cheque by now, which its later operations posted — and the counterparty —
// a paid cheque's receiver, a received cheque's payer — with the line's cost
// centre and project. The bank or payer is named by its detail account when
// it has one.
DataSet postChequeEntry(ProcedureContext &c, qint64 id)
{
    const DataSet head = chequeHeader(c.db(), id);
    const qint64 voucher = head.value(u"ID_Doc"_s).toLongLong();
    if (voucher <= 0)
        return DataSet::expr1(0);
    const int kind = head.value(u"ID_Input"_s).toInt();
    // The rows the document posted before, from the builder or its entry
    // form, go: those of its header and its lines, and those of lines it no
    // longer has. A voucher shared with other documents keeps theirs.
    AutoPosting post = postingFor(c.db(), head);
    post.clear();
    if (c.integer(u"@SaveDoc4Work"_s) == kNo)
        return DataSet::expr1(0);
    const bool notesSideOnly = c.integer(u"@OnlyAutoAcc2Doc"_s) == kYes;
    const DataSet named = c.db().query(
        u"SELECT m.AccDesc, COALESCE(a.nameacc, '') AS AccName, COALESCE(t.nameacc, '') AS TafsiliName "
          "FROM MainChek m LEFT JOIN MainAcc a ON a.id = m.Id_Acc LEFT JOIN MainTafsili t ON t.ID = m.IDTafsili "
          "WHERE m.id = :id"_s,
        {{u"id"_s, head.value(u"id"_s)}});
    const QString tafsiliName = named.value(u"TafsiliName"_s).toString();
    const QString headerName = tafsiliName.isEmpty() ? named.value(u"AccName"_s).toString() : tafsiliName;
    const QString accountDesc = named.value(u"AccDesc"_s).toString();
    const ChequeEntryVoucherRows::Account header{head.value(u"Id_Acc"_s).toLongLong(),
                                                 head.value(u"IDTafsili"_s).toLongLong()};
    const int user = head.value(u"Id_WorkUser"_s).toInt();
    const int headerType = head.value(u"CommericalType"_s).toInt();
    const DataSet lines = c.db().query(
        u"SELECT ID, Fee, ChekNumber, WorkDate, AccDesc, Explanation, Id_Acc, IDTafsili, CommericalType, "
          "IdCostCentral, IdProjectCentral FROM RowChekLv01 WHERE Id_Main = :id ORDER BY ID"_s,
        {{u"id"_s, head.value(u"id"_s)}});
    const bool paid = kind == 2;
    QList<ChequeEntryVoucherRows::Cheque> cheques;
    for (const QVariantList &r : lines.allRows()) {
        ChequeEntryVoucherRows::Cheque ch;
        ch.id = r.at(0).toLongLong();
        ch.fee = r.at(1).toLongLong();
        const QString lineName = r.at(4).toString();
        ch.texts = {r.at(2).toString(),          r.at(3).toString(), paid ? headerName : lineName,
                    paid ? lineName : headerName, accountDesc,        r.at(5).toString()};
        ch.counter = paid ? ChequeEntryVoucherRows::Account{r.at(6).toLongLong(), r.at(7).toLongLong()} : header;
        const int type = r.at(8).toInt() > 0 ? r.at(8).toInt() : headerType;
        const AutoPosting::Account notes = notesAccountOf(c.db(), user, kind, type);
        ch.notes = {notes.acc, notes.tafsili};
        ch.cost = r.at(9).toLongLong();
        ch.project = r.at(10).toLongLong();
        cheques << ch;
    }
    const QList<ChequeEntryVoucherRows::Row> rows = paid ? ChequeEntryVoucherRows::paidRows(cheques, notesSideOnly)
                                                         : ChequeEntryVoucherRows::receivedRows(cheques, notesSideOnly);
    QList<AutoPosting::Row> posted;
    for (const ChequeEntryVoucherRows::Row &r : rows)
        posted.append({{r.account.acc, r.account.tafsili}, r.debit, r.credit, r.text, r.sourceId, r.cost, r.project});
    post.postAll(posted);
    return DataSet::expr1(0);
}

DataSet aaCreateDocFromMainCheck(ProcedureContext &c)
{
    const qint64 id = c.int64(u"@IdMain_In"_s);
    const int kind = c.db().scalar(u"SELECT ID_Input FROM MainChek WHERE id = :id"_s, {{u"id"_s, id}}).toInt();
    if (CashSheetVoucherRows::isCashSheet(kind))
        return postCashSheet(c, id);
    if (kind == 2 || kind == 3)
        return postChequeEntry(c, id);
    DataSet head;
    if (!startChequePosting(c, head))
        return DataSet::expr1(0);
    AutoPosting post = postingFor(c.db(), head);
    const bool onlyOwn = c.integer(u"@OnlyAutoAcc2Doc"_s) == kYes;
    const int user = head.value(u"Id_WorkUser"_s).toInt();
    const AutoPosting::Account header = accountOf(head, "Id_Acc", "IDTafsili");
    const AutoPosting::Account own = header.acc <= 0 ? AutoPosting::boundAccount(c.db(), user, ownRoleOf(kind)) : header;
    DataSet lines = c.db().query(u"SELECT ID, Id_Acc, IDTafsili, Fee, Explanation FROM RowChekLv01 "
                                   "WHERE Id_Main = :id ORDER BY ID"_s,
                                 {{u"id"_s, head.value(u"id"_s)}});
    for (lines.First(); !lines.Eof(); lines.Next())
        postChequeLine(post, kind, own, accountOf(lines, "Id_Acc", "IDTafsili"), lines, onlyOwn);
    return DataSet::expr1(0);
}

} // namespace

void registerVoucherBuilderProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_CreateDocFromMainCheck"_s,
                 {u"@IdMain_In"_s, u"@SaveDoc4Work"_s, u"@OnlyAutoAcc2Doc"_s, u"@OnlyWorkAcc2Doc"_s},
                 aaCreateDocFromMainCheck);
}
