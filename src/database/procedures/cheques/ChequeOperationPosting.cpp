/*
 * Carries out one cheque operation in two phases: it reads the header, locks and reads the cheque
 * lines, and works out for each cheque its move and voucher pair, then writes them all in bulk.
 * Decisions on status, accounts, texts and cost centres are left to ChequeRules; the code here
 * feeds it the stored values and turns its answers into rows. The header must be read first,
 * because the role accounts, the dates and the voucher all depend on it. No transaction is opened
 * here, so keeping the locks and undoing a refused operation rest on the caller's transaction.
 */
#include "database/procedures/cheques/ChequeOperationPosting.h"

#include "database/procedures/IdListBinding.h"
#include "database/procedures/cheques/ChequeMovements.h"
#include "database/procedures/NonNullText.h"
#include "database/vocabulary/ChequeRules.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"

#include <QHash>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

// The cheque lines of the operation with what a posting reads of them: the
// cheque document's account (payer or drawing bank) and the holder, each with
// its detail account, name and cost-centre and project switches.
const char *const kChequeColumns =
    "SELECT Lv01.ID, Lv01.ChekNumber, Lv01.WorkDate, Lv01.AccDesc AS Lv01_AccDesc, Lv01.Fee, Lv01.Id_Status, "
    "Lv01.CommericalType, Lv01.Id_AccLast, Lv01.ID_AccLastTafsili, COALESCE(la.nameacc, '') AS Name_AccLast, "
    "Lv01.Id_Acc AS Lv01_IdAcc, Lv01.IDTafsili AS Lv01_IdTafsili, Mn.ID_Input AS Mn_Input, "
    "Mn.Id_Acc AS Mn_IdAcc, Mn.IDTafsili AS Mn_IdTafsili, COALESCE(ma.nameacc, '') AS Mn_Name, "
    "Mn.AccDesc AS Mn_AccDesc, Lv01.IdCostCentral, Lv01.IdProjectCentral, "
    "COALESCE(ma.CostCentral, 0) AS Mn_CostCentral, COALESCE(ma.ProjectCentral, 0) AS Mn_ProjectCentral, "
    "COALESCE(la.CostCentral, 0) AS AccLast_CostCentral, COALESCE(la.ProjectCentral, 0) AS AccLast_ProjectCentral "
    "FROM RowChekLv01 Lv01 JOIN MainChek Mn ON Mn.id = Lv01.Id_Main "
    "LEFT JOIN MainAcc ma ON ma.id = Mn.Id_Acc LEFT JOIN MainAcc la ON la.id = Lv01.Id_AccLast ";

// The accounts a posting may name. The cheque rules choose one of them for
// each side and for the new holder; they are handed to the rules as these
// marks so that the choice comes back with the detail account of each.
enum Slot : qint64 { NoSlot = 0, FormSlot, NotesSlot, CollectionSlot, BouncedSlot, HolderSlot, HeaderSlot, RowSlot };

QString chequeNamed(const QString &number)
{
    return u"چک شماره  "_s + number.trimmed();
}

// Collecting is one kind on the header but two operations in the rules, chosen per cheque by its
// status before the move. One header can therefore hold cheques of both sorts: one in collection
// becomes CollectFromCollection, one in another status CollectDirectly, which allowedFrom may
// still refuse.
int operationOf(int kind, int status)
{
    if (kind == ChequeRules::Collect)
        return status == ChequeCodes::InCollection ? ChequeRules::CollectFromCollection : ChequeRules::CollectDirectly;
    return kind;
}

// The kinds a header may carry; readHeader refuses others before a cheque is read.
// CollectFromCollection and CollectDirectly are not listed, as operationOf derives them from
// Collect.
bool isOperationKind(int kind)
{
    switch (kind) {
    case ChequeRules::PaidBackFromPassed:
    case ChequeRules::Pass:
    case ChequeRules::ReturnedByPayee:
    case ChequeRules::BackToCashBox:
    case ChequeRules::ToCollection:
    case ChequeRules::Endorse:
    case ChequeRules::Collect:
    case ChequeRules::Bounce:
    case ChequeRules::ReturnToPayer:
        return true;
    default:
        return false;
    }
}

} // namespace

// Only the id is kept; the other header fields hold their defaults until run() calls readHeader.
ChequeOperationPosting::ChequeOperationPosting(Database &db, qint64 headerId) : m_db(db)
{
    m_header.id = headerId;
}

void ChequeOperationPosting::readHeader()
{
    // The LEFT JOIN lets a header whose account has no MainAcc row still load, with an empty name.
    const DataSet head = m_db.query(
        u"SELECT m.ID_Input, m.ID_Doc, m.DocDate, m.Id_Acc, m.IDTafsili, m.AccDesc, m.Explanation, m.Id_WorkUser, "
          "m.YearsID, COALESCE(a.nameacc, '') AS AccName FROM MainChek m LEFT JOIN MainAcc a ON a.id = m.Id_Acc "
          "WHERE m.id = :id"_s,
        {{u"id"_s, m_header.id}});
    if (head.IsEmpty())
        throw DbError(u"سند عملیات چک پیدا نشد"_s);
    m_header.kind = head.value(u"ID_Input"_s).toInt();
    if (!isOperationKind(m_header.kind))
        throw DbError(u"نوع سند عملیات چک نادرست است"_s);
    m_header.voucher = head.value(u"ID_Doc"_s).toLongLong();
    m_header.date = head.value(u"DocDate"_s).toString();
    m_header.account = {head.value(u"Id_Acc"_s).toLongLong(), head.value(u"IDTafsili"_s).toLongLong()};
    m_header.accountName = head.value(u"AccName"_s).toString();
    m_header.accountDesc = head.value(u"AccDesc"_s).toString();
    m_header.explanation = head.value(u"Explanation"_s).toString();
    m_header.user = head.value(u"Id_WorkUser"_s).toInt();
    m_header.years = head.value(u"YearsID"_s).toLongLong();
}

// The user's account of a role with its detail account: the binding of the
// detail-account mode first, else the plain one.
AutoPosting::Account ChequeOperationPosting::roleAccount(int role)
{
    // The cache is keyed by role alone because one header has one user. That user comes from
    // readHeader, so a call before it would look up user 0 and keep the answer.
    const auto known = m_roles.constFind(role);
    if (known != m_roles.cend())
        return *known;
    const AutoPosting::Account account = AutoPosting::detailModeAccount(m_db, m_header.user, role);
    m_roles.insert(role, account);
    return account;
}

// The cheque lines are locked before they are read, so that what the
// operation sees of them stays so until it commits: PostgreSQL locks the
// rows; SQLite's first write takes the one writer lock of the database.
DataSet ChequeOperationPosting::lockedCheques(const QString &idList)
{
    const IdListBinding ids = IdListBinding::of(idList);
    if (ids.isEmpty())
        return {};
    // Locking in id order makes two operations that share cheques wait for each other instead of
    // deadlocking. OF Lv01 confines the lock to the cheque lines; PostgreSQL also refuses FOR
    // UPDATE on the nullable side of the LEFT JOINs.
    const QString where = u"WHERE Lv01.ID IN (%1)"_s.arg(ids.placeholders);
    if (m_db.dialect().isPostgres())
        return m_db.query(QString::fromUtf8(kChequeColumns) + where + u" ORDER BY Lv01.ID FOR UPDATE OF Lv01"_s,
                          ids.values);
    m_db.exec(u"UPDATE RowChekLv01 SET Id_Status = Id_Status WHERE ID IN (%1)"_s.arg(ids.placeholders), ids.values);
    return m_db.query(QString::fromUtf8(kChequeColumns) + where, ids.values);
}

void ChequeOperationPosting::run(const QString &idList, bool withVoucher)
{
    readHeader();
    const DataSet cheques = lockedCheques(idList);
    const int idColumn = cheques.fieldIndex(u"ID"_s);
    // The rows arrive in id order or in no stated order, so they are indexed by id to let the loop
    // below follow the caller's list.
    QHash<qint64, int> rowOf;
    const QVector<QVariantList> rows = cheques.allRows();
    for (int i = 0; i < rows.size(); ++i)
        rowOf.insert(rows.at(i).at(idColumn).toLongLong(), i);

    std::optional<AutoPosting> voucher;
    // A header without a voucher (0) still moves its cheques and writes their movements, but posts
    // nothing. The clearing comes before the cheques are checked, so a later refusal needs the
    // caller's rollback to undo it.
    if (withVoucher && m_header.voucher > 0) {
        voucher.emplace(m_db, AutoPosting::Posting{m_header.voucher, m_header.kind, m_header.id, m_header.user});
        voucher->clear();
    }
    // The cheques in the order of the list, each once.
    QSet<qint64> done;
    QList<Planned> planned;
    // Blank, non-numeric, non-positive and repeated parts are skipped: "12, 12,,9" plans cheque 12
    // and then cheque 9. A valid id without a row stops the operation instead.
    for (const QStringView part : QStringView(idList).split(u',')) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (!ok || id <= 0 || done.contains(id))
            continue;
        done.insert(id);
        const auto row = rowOf.constFind(id);
        if (row == rowOf.cend())
            throw DbError(u"چک ردیف  "_s + QString::number(id) + u" پیدا نشد"_s + u"\r"_s + u"عملیات ذخیره نشد"_s);
        // plan() reads its fields by name from the current row, so each cheque is handed over as a
        // DataSet of its own with a single row.
        planned << plan(DataSet(cheques.fieldNames(), QVector<QVariantList>{rows.at(*row)}));
    }
    // All cheques are planned before the first is moved, so a refusal of the last one comes before
    // any line has changed.
    write(planned, voucher ? &*voucher : nullptr);
}

// Every cheque moved in one statement (the first in the list that no
// longer stands as it was read stops the operation), then the movement
// rows and the voucher pairs, each in one bulk write.
void ChequeOperationPosting::write(const QList<Planned> &cheques, AutoPosting *voucher)
{
    ChequeMoves moves(m_db);
    for (const Planned &p : cheques)
        moves.add(p.move);
    // The lines that could be moved are already updated when the loop below finds one that was
    // not, so its exception must lead to a rollback. Movements and pairs are only collected in
    // that loop and are written once every cheque has passed.
    const QSet<qint64> moved = moves.apply();
    QList<ChequeMovements::Movement> movements;
    QList<AutoPosting::Row> pairs;
    for (const Planned &p : cheques) {
        if (!moved.contains(p.move.id))
            throw DbError(chequeNamed(p.number) + u" را نمی توان تغییر داد؛ وضعیت آن در همین حال تغییر کرده است"_s
                          + u"\r"_s + u"عملیات ذخیره نشد"_s);
        movements.append({m_header.id, p.move.id, m_header.date, m_header.years});
        pairs << p.debit << p.credit;
    }
    ChequeMovements::addMany(m_db, movements);
    if (voucher)
        voucher->postAll(pairs);
}

ChequeOperationPosting::Planned ChequeOperationPosting::plan(const DataSet &c)
{
    const auto whole = [&c](const char *column) { return c.value(QString::fromUtf8(column)).toLongLong(); };
    const auto text = [&c](const char *column) { return c.value(QString::fromUtf8(column)).toString(); };
    const QString number = text("ChekNumber");
    const int status = int(whole("Id_Status"));
    const int operation = operationOf(m_header.kind, status);
    const int side = ChequeRules::isReceived(operation) ? ChequeCodes::kReceivedKind : ChequeCodes::kPaidKind;
    const int document = int(whole("Mn_Input"));
    // Only a document of the opposite cheque kind is refused; a line whose document is of neither
    // kind passes and is judged by its status alone.
    if ((document == ChequeCodes::kPaidKind || document == ChequeCodes::kReceivedKind) && document != side)
        throw DbError(chequeNamed(number) + u" برای این عملیات نیست"_s + u"\r"_s + u"عملیات ذخیره نشد"_s);
    if (!ChequeRules::allowedFrom(operation, status, ChequeRules::Entry::Group))
        throw DbError(chequeNamed(number) + u" پس از انتخاب تغییر وضعیت داده است"_s + u"\r"_s
                      + u"عملیات ذخیره نشد"_s);

    const int type = int(whole("CommericalType"));
    // Turns a mark back into an account with its detail account. Role accounts are looked up only
    // when the rules choose them, so a missing binding matters only to operations that use it.
    const auto account = [&](Slot slot) -> AutoPosting::Account {
        switch (slot) {
        case FormSlot:
            return m_header.account;
        case NotesSlot:
            return roleAccount(ChequeCodes::notesRole(side, type));
        case CollectionSlot:
            return roleAccount(ChequeCodes::InCollectionAccount);
        case BouncedSlot:
            return roleAccount(ChequeCodes::BouncedCheques);
        case HolderSlot:
            return {whole("Id_AccLast"), whole("ID_AccLastTafsili")};
        case HeaderSlot:
            return {whole("Mn_IdAcc"), whole("Mn_IdTafsili")};
        case RowSlot:
            return {whole("Lv01_IdAcc"), whole("Lv01_IdTafsili")};
        default:
            return {};
        }
    };
    ChequeRules::Cheque marks;
    marks.status = status;
    marks.commercialType = type;
    // A line without a holder is given NoSlot, so the rules see 0 as they would for a real account
    // id. The document and row accounts are marked even when unset; the check after the transition
    // catches them if chosen.
    marks.accLast = whole("Id_AccLast") > 0 ? HolderSlot : NoSlot;
    marks.headerAcc = HeaderSlot;
    marks.rowAcc = RowSlot;
    // The rules see marks, not account ids. A debit of 5, for example, is HolderSlot and becomes
    // the line's Id_AccLast with ID_AccLastTafsili.
    const ChequeRules::Posting p =
        ChequeRules::transition(operation, marks, FormSlot, {NotesSlot, CollectionSlot, BouncedSlot});
    const AutoPosting::Account debit = account(Slot(p.debit));
    const AutoPosting::Account credit = account(Slot(p.credit));
    const AutoPosting::Account holder = account(Slot(p.newHolder));
    // The new holder is checked along with both sides, since a cheque moved to account 0 would
    // have no holder for its next operation.
    if (debit.acc <= 0 || credit.acc <= 0 || holder.acc <= 0)
        throw DbError(u"حساب های سند "_s + chequeNamed(number) + u" مشخص نیست"_s + u"\r"_s
                      + u"حساب های خودکار چک را تعریف نمایید"_s);

    // The operation has no dimensions to offer, so a default form is passed; a result below 0
    // makes the move keep the line's own cost centre or project.
    const ChequeRules::FormDimensions none;
    const ChequeRules::Dimensions kept = ChequeRules::chequeDimensionsAfter(operation, none);
    Planned planned;
    planned.number = number;
    // The status just read becomes the condition of the move. The -1 turns the holder test off,
    // leaving that status as the only thing compared.
    planned.move = {whole("ID"), p.newStatus, holder.acc, holder.tafsili, m_header.date, kept.cost, kept.project,
                    status, -1};
    ChequeRules::TextParts parts{number,           text("WorkDate"),     text("Lv01_AccDesc"),
                                 text("Mn_AccDesc"), text("Mn_Name"),      QString(),
                                 m_header.explanation};
    // The name is filled in last because it depends on the operation and on the status before the
    // move, not the new one.
    parts.name = ChequeRules::counterName(operation, status, m_header.accountName, m_header.accountDesc,
                                          text("Name_AccLast"), text("Mn_Name"), text("Mn_AccDesc"));
    // These are the line's cost centre and project with the switches of the document's account and
    // the present holder; a switch is 0 where the account has no MainAcc row.
    ChequeRules::ChequeDimensions dims;
    dims.cost = whole("IdCostCentral");
    dims.project = whole("IdProjectCentral");
    dims.headerCostFlag = int(whole("Mn_CostCentral"));
    dims.headerProjectFlag = int(whole("Mn_ProjectCentral"));
    dims.holderCostFlag = int(whole("AccLast_CostCentral"));
    dims.holderProjectFlag = int(whole("AccLast_ProjectCentral"));
    const qint64 fee = whole("Fee");
    const ChequeRules::Dimensions d = ChequeRules::debitDimensions(operation, none, dims);
    // Both rows carry the same fee, so each pair balances: a fee of 500 gives 500 and 0 here, 0
    // and 500 on the credit row. Dimensions are asked for separately because the two sides may
    // differ in them.
    planned.debit = {debit, fee, 0, ChequeRules::debitText(operation, parts), m_header.id, d.cost, d.project};
    const ChequeRules::Dimensions k = ChequeRules::creditDimensions(operation, none, dims);
    planned.credit = {credit, 0, fee, ChequeRules::creditText(operation, parts), m_header.id, k.cost, k.project};
    return planned;
}
