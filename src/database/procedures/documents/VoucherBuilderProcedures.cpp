#include "database/procedures/documents/AutoPosting.h"
#include "database/vocabulary/DocumentKinds.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/money/Money.h"

namespace {

constexpr int kNo = 10;
constexpr int kYes = 11;

QString p(const char *name)
{
    return QString::fromLatin1(name);
}

AutoPosting::Account accountOf(const DataSet &row, const char *acc, const char *tafsili)
{
    return {row.value(p(acc)).toLongLong(), row.value(p(tafsili)).toLongLong()};
}

bool isReceipt(int kind)
{
    return kind == 3 || kind == 1101 || kind == 1151;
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
    return explanation.trimmed().isEmpty() ? title : title + p(" - ") + explanation.trimmed();
}

DataSet chequeHeader(Database &db, qint64 id)
{
    return db.query(p("SELECT id, ID_Input, ID_Doc, Id_Acc, IDTafsili, Id_WorkUser FROM MainChek WHERE id = :id"),
                    {{p("id"), id}});
}

AutoPosting postingFor(Database &db, const DataSet &head)
{
    return AutoPosting(db, {head.value(p("ID_Doc")).toLongLong(), head.value(p("ID_Input")).toInt(),
                            head.value(p("id")).toLongLong(), head.value(p("Id_WorkUser")).toInt()});
}

// The cheque header a builder posts for, with the voucher rows it posted
// before taken out. False when there is nothing to post: no such header, no
// voucher, or the user keeps this kind off the voucher.
bool startChequePosting(ProcedureContext &c, DataSet &head)
{
    head = chequeHeader(c.db(), c.int64(p("@IdMain_In")));
    if (head.IsEmpty() || head.value(p("ID_Doc")).toLongLong() <= 0)
        return false;
    postingFor(c.db(), head).clear();
    return c.integer(p("@SaveDoc4Work")) != kNo;
}

// One pair of rows per line: our side (the cheques' account, the cash box or
// bank) against the counterparty. Receipts debit our side.
void postChequeLine(AutoPosting &post, int kind, const AutoPosting::Account &own,
                    const AutoPosting::Account &counter, const DataSet &line, bool onlyOwnSide)
{
    const qint64 fee = line.value(p("Fee")).toLongLong();
    if (fee == 0)
        return;
    const QString desc = rowDesc(kind, line.value(p("Explanation")).toString());
    if (isReceipt(kind)) {
        post.debit(own, fee, desc);
        if (!onlyOwnSide)
            post.credit(counter, fee, desc);
    } else {
        if (!onlyOwnSide)
            post.debit(counter, fee, desc);
        post.credit(own, fee, desc);
    }
}

DataSet aaCreateDocFromMainCheck(ProcedureContext &c)
{
    DataSet head;
    if (!startChequePosting(c, head))
        return DataSet::expr1(0);
    AutoPosting post = postingFor(c.db(), head);
    const int kind = head.value(p("ID_Input")).toInt();
    const int user = head.value(p("Id_WorkUser")).toInt();
    const bool cheque = kind == 2 || kind == 3;
    const AutoPosting::Account header = accountOf(head, "Id_Acc", "IDTafsili");
    const AutoPosting::Account own =
        (cheque || header.acc <= 0) ? AutoPosting::boundAccount(c.db(), user, ownRoleOf(kind)) : header;
    DataSet lines = c.db().query(p("SELECT ID, Id_Acc, IDTafsili, Fee, Explanation FROM RowChekLv01 "
                                   "WHERE Id_Main = :id ORDER BY ID"),
                                 {{p("id"), head.value(p("id"))}});
    const bool onlyOwn = c.integer(p("@OnlyAutoAcc2Doc")) == kYes;
    for (lines.First(); !lines.Eof(); lines.Next())
        postChequeLine(post, kind, own, cheque ? header : accountOf(lines, "Id_Acc", "IDTafsili"), lines, onlyOwn);
    return DataSet::expr1(0);
}

// An operation on cheques already entered moves each listed cheque from the
// account that holds it to the operation's account.
DataSet aaCreateDocFromMainCheckLv02(ProcedureContext &c)
{
    DataSet head;
    if (!startChequePosting(c, head))
        return DataSet::expr1(0);
    AutoPosting post = postingFor(c.db(), head);
    const int kind = head.value(p("ID_Input")).toInt();
    const AutoPosting::Account target = accountOf(head, "Id_Acc", "IDTafsili");
    const AutoPosting::Account received = AutoPosting::boundAccount(c.db(), head.value(p("Id_WorkUser")).toInt(), 3);
    for (const QString &item : c.text(p("@IDRowCheck_Lv01")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const DataSet cheque = c.db().query(p("SELECT Fee, Id_AccLast, ID_AccLastTafsili, Explanation FROM "
                                              "RowChekLv01 WHERE ID = :id"),
                                            {{p("id"), item.trimmed().toLongLong()}});
        if (cheque.IsEmpty())
            continue;
        const AutoPosting::Account holder = accountOf(cheque, "Id_AccLast", "ID_AccLastTafsili");
        const qint64 fee = cheque.value(p("Fee")).toLongLong();
        const QString desc = rowDesc(kind, cheque.value(p("Explanation")).toString());
        post.debit(target, fee, desc);
        if (c.integer(p("@OnlyAutoAcc2Doc")) != kYes)
            post.credit(holder.acc > 0 ? holder : received, fee, desc);
    }
    return DataSet::expr1(0);
}

QString invoiceTooLarge()
{
    return QStringLiteral("مبلغ ردیف ها یا جمع فاکتور از حدی که برنامه نگه می دارد بیشتر است");
}

// One row's quantity times fee, exactly, with the fraction dropped as the
// invoice arithmetic does.
qint64 rowAmount(const DataSet &row)
{
    const auto quantity = Decimal::fromDouble(row.value(p("ValueUnit01")).toDouble());
    const auto gross = quantity ? Money::times(*quantity, row.value(p("Fee")).toLongLong(), Rounding::Rule::TowardZero)
                                : std::nullopt;
    return Money::require(gross ? Money::subtract(*gross, row.value(p("DisCount03")).toLongLong()) : std::nullopt,
                          invoiceTooLarge());
}

// Amount of an invoice: the rows' quantity times fee, less row and header
// discounts, plus the header tax. A figure past 64 bits refuses the invoice.
qint64 invoiceAmount(Database &db, const DataSet &head)
{
    DataSet rows = db.query(p("SELECT ValueUnit01, Fee, DisCount03 FROM RowWorkOnStuff WHERE Id_Main = :id"),
                            {{p("id"), head.value(p("id"))}});
    Money::Sum amount;
    for (rows.First(); !rows.Eof(); rows.Next())
        amount.add(rowAmount(rows));
    amount.add(Money::require(Money::subtract(0, head.value(p("Discount01")).toLongLong()), invoiceTooLarge()));
    amount.add(head.value(p("Tax01")).toLongLong());
    return Money::require(amount.value(), invoiceTooLarge());
}

bool isSaleKind(int kind)
{
    return kind == 6 || kind == 15 || (kind >= 60 && kind <= 65);
}

bool isPurchaseKind(int kind)
{
    return kind == 7 || kind == 16 || (kind >= 70 && kind <= 75);
}

// A sale debits the customer and credits the sales account of the kind; a
// purchase the reverse; returns (15, 16) turn their invoice round.
DataSet aaCreateDocFromWorkStuff(ProcedureContext &c)
{
    const DataSet head = c.db().query(p("SELECT id, ID_Input, ID_Doc, Id_Acc, IDTafsili, Id_EditUser, Discount01, "
                                        "Tax01, Explanation FROM MainWorkOnStuff WHERE id = :id"),
                                      {{p("id"), c.int64(p("@IdMain_In"))}});
    if (head.IsEmpty() || head.value(p("ID_Doc")).toLongLong() <= 0)
        return DataSet::expr1(0);
    const int kind = head.value(p("ID_Input")).toInt();
    const int user = head.value(p("Id_EditUser")).toInt();
    AutoPosting post(c.db(), {head.value(p("ID_Doc")).toLongLong(), kind, head.value(p("id")).toLongLong(), user});
    post.clear();
    const qint64 amount = invoiceAmount(c.db(), head);
    if ((!isSaleKind(kind) && !isPurchaseKind(kind)) || amount <= 0)
        return DataSet::expr1(0);
    AutoPosting::Account party = accountOf(head, "Id_Acc", "IDTafsili");
    if (party.acc <= 0)
        party = AutoPosting::boundAccount(c.db(), user, isSaleKind(kind) ? 157 : 156);
    const AutoPosting::Account own = AutoPosting::boundAccount(c.db(), user, kind);
    const QString desc = rowDesc(kind, head.value(p("Explanation")).toString());
    const bool partyDebit = kind == 6 || kind == 16 || (kind >= 60 && kind <= 65);
    post.debit(partyDebit ? party : own, amount, desc);
    post.credit(partyDebit ? own : party, amount, desc);
    return DataSet::expr1(0);
}

} // namespace

void registerVoucherBuilderProcedures(ProcedureRegistry &registry)
{
    registry.add(p("AA_CreateDocFromMainCheck"),
                 {p("@IdMain_In"), p("@SaveDoc4Work"), p("@OnlyAutoAcc2Doc"), p("@OnlyWorkAcc2Doc")},
                 aaCreateDocFromMainCheck);
    registry.add(p("AA_CreateDocFromMainCheck_Lv02"),
                 {p("@IdMain_In"), p("@IDRowCheck_Lv01"), p("@SaveDoc4Work"), p("@OnlyAutoAcc2Doc"),
                  p("@OnlyWorkAcc2Doc")},
                 aaCreateDocFromMainCheckLv02);
    registry.add(p("AA_CreateDocFromWorkStuff"), {p("@IdMain_In")}, aaCreateDocFromWorkStuff);
}
