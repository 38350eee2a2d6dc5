/*
 * Turns one invoice filter into SQL conditions with bound values and answers it in two forms: full
 * rows for a list on screen, or just the amounts of each invoice. Both forms take their calculated
 * figures from InvoicePayable, derive the discount from them and prefer the stored payable amount.
 * The full list runs one header query, gathers the ids and accounts it met, looks up figures,
 * balances and user names for them together, and then puts the rows together by column position.
 * The amounts form finds the span of matching ids first and may split it among several readers.
 */
#include "database/procedures/invoices/InvoiceHeaderList.h"

#include "database/procedures/DirectQuery.h"
#include "database/procedures/KeyedLookup.h"
#include "database/procedures/PrintLog.h"
#include "database/procedures/SnapshotReaders.h"
#include "database/procedures/invoices/InvoicePayable.h"
#include "database/vocabulary/InvoiceListTexts.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/money/Money.h"

#include <QSet>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {


// The tax system's state of an invoice as the tax procedures store it.
QString taxStatusText(int status)
{
    // A state with no text of its own shows as its bare number, so an unfamiliar code still
    // appears in the list instead of a blank.
    switch (status) {
    case 0: return u"ارسال نشده"_s;
    case 1: return u"تایید شده"_s;
    case 2: return u"رد شده"_s;
    case 3: return u"در انتظار پاسخ"_s;
    case 666: return u"ابطال شده"_s;
    case 6661: return u"اصلاح شده"_s;
    default: return QString::number(status);
    }
}

// Every discount of an invoice, its rows' and its page's: what takes the
// rows' gross amount, with the tax, additions and deductions, to the payable
// amount. Each row's total is worked out from its unrounded net amount, so
// its whole discount can differ by a rial from its discounts rounded one by
// one; this one keeps gross - discount + tax - deductions + additions equal
// to the payable amount.
qint64 discountOf(const StoredInvoiceFigures &f)
{
    // With gross 1000, tax 90, additions 20, deductions 10 and payable 1050, the steps give 1090,
    // 1110, 1100 and then a discount of 50; back again, 1000 - 50 + 90 - 10 + 20 is 1050.
    qint64 out = Money::require(Money::add(f.gross, f.tax));
    out = Money::require(Money::add(out, f.pluss));
    out = Money::require(Money::subtract(out, f.minus));
    return Money::require(Money::subtract(out, f.payable));
}

// Adds one condition unless the value is 0, which stands for "not filtered". The condition must
// hold the placeholder called name, because the value is bound under that name.
void narrowBy(QString &sql, QVariantMap &params, const QString &condition, const QString &name, qint64 value)
{
    if (value == 0)
        return;
    sql += u" AND "_s + condition;
    params.insert(name, value);
}

// An empty list leaves the column unfiltered rather than matching nothing. The bound names must
// differ from those already in params: inserting a map replaces the values of equal keys, and an
// earlier condition would then compare with the wrong ids.
void narrowTo(QString &sql, QVariantMap &params, const QString &column, const IdListBinding &ids)
{
    if (ids.isEmpty())
        return;
    sql += u" AND "_s + column + u" IN ("_s + ids.placeholders + u")"_s;
    params.insert(ids.values);
}

// read() takes these columns by position, 0 for w.id up to 51 for the marketer's detail account
// name, so a column put in the middle shifts the ones after it. The text ends inside the WHERE
// clause, ready for conditions that begin with AND.
QString selectHeaders()
{
    // The left joins keep an invoice whose account, marketer or driver is not set. FeePayable goes
    // without COALESCE on purpose of the reader: NULL means no stored amount, which read() must
    // tell from a stored 0. A driver name written on the invoice wins over the name of the
    // driver's account.
    return u"SELECT w.id, w.ID_Input, w.DecisiveNum, w.Id_WokInput, w.PaperNum, w.DocDate, w.WorkDate, w.WorkDate02, "
           "w.ID_Doc, w.Id_Acc, COALESCE(a.nameacc, ''), w.FeePayable, w.Ts4Print, w.IDUser4Print, w.Date4Print, "
           "w.Time4Print, w.Explanation, w.IDSaller, COALESCE(s.nameacc, ''), "
           "CASE WHEN w.DriverCarName <> '' THEN w.DriverCarName ELSE COALESCE(v.nameacc, '') END, "
           "COALESCE(d.nameacc, ''), w.CreateDate, w.EditDate, w.Id_CreateUser, w.Id_Status, w.CarNumber, "
           "w.Transferee, w.IdReference, w.OrderUse, w.IDTafsili, w.AccDesc, w.Id_Acc02, w.AccDesc02, "
           "w.ID4Distribution, w.ID4DriverCar, w.IdCostCentral, w.IdProjectCentral, "
           "w.TaxID, w.TaxReferenceNumber, w.TaxReferenceStatus, w.TaxResult, w.TaxShortResult, "
           "COALESCE((SELECT MAX(c.Id_WokInput) FROM MainWorkOnStuff c WHERE c.IdReference = w.id "
           "AND c.ID_Input = 666), 0), "
           "COALESCE(da.AccStatusType, 0), COALESCE(da.MelliCode, ''), COALESCE(da.PostCode, ''), "
           "COALESCE(t.AccStatusType, 0), COALESCE(t.MelliCode, ''), COALESCE(t.PostCode, ''), "
           "COALESCE(t.nameacc, ''), w.IDTafsiliSaller, COALESCE(ts.nameacc, '') "
           "FROM MainWorkOnStuff w "
           "LEFT JOIN MainAcc a ON a.id = w.Id_Acc AND w.Id_Acc > 0 "
           "LEFT JOIN MainAcc s ON s.id = w.IDSaller AND w.IDSaller > 0 "
           "LEFT JOIN MainAcc v ON v.id = w.ID4DriverCar AND w.ID4DriverCar > 0 "
           "LEFT JOIN MainAcc d ON d.id = w.ID4Distribution AND w.ID4Distribution > 0 "
           "LEFT JOIN DetailAcc da ON da.Id_Acc = w.Id_Acc AND w.Id_Acc > 0 "
           "LEFT JOIN MainTafsili t ON t.ID = w.IDTafsili AND w.IDTafsili > 0 "
           "LEFT JOIN MainTafsili ts ON ts.ID = w.IDTafsiliSaller AND w.IDTafsiliSaller > 0 "
           "WHERE w.YearsID = :years"_s;
}

// The names stand in the order in which read() appends its sixty values; a column added or moved
// here needs the same change there, or values land under the wrong names.
QStringList listColumns()
{
    return {u"IdMain"_s,         u"ID_Input"_s,         u"WorkName"_s,        u"DecisiveNum"_s,
            u"Id_WokInput"_s,    u"PaperNum"_s,         u"DocDate"_s,         u"WorkDate"_s,
            u"WorkDate02"_s,     u"ID_Doc"_s,           u"Id_Acc"_s,          u"NameAcc"_s,
            u"FeePure"_s,        u"Ts4Print"_s,         u"UName4Print"_s,     u"DateTime4Print"_s,
            u"Mn_Explanation"_s, u"IDSaller"_s,         u"NameSaller"_s,      u"NameDriverCar"_s,
            u"NameDistribution"_s, u"SolarCreate"_s,    u"SolarEdit"_s,       u"Id_CreateUser"_s,
            u"UNameCreateUser"_s, u"Id_status"_s,       u"StatusStr"_s,       u"CarNumber"_s,
            u"transferee"_s,     u"RemainFee_Acc"_s,    u"RemainStr_Acc"_s,   u"IdReference"_s,
            u"OrderUse"_s,       u"IDTafsili"_s,        u"AccDesc"_s,         u"Id_Acc02"_s,
            u"AccDesc02"_s,      u"ID4Distribution"_s,  u"ID4DriverCar"_s,    u"IdCostCentral"_s,
            u"IdProjectCentral"_s, u"SumFeeTrueRow"_s,  u"SumFeeDisCount"_s,  u"SumFeeTax"_s,
            u"AllFeeMinus"_s,    u"AllFeePluss"_s,      u"FeeSallerCent"_s,   u"SumFeeToll_Row"_s,
            u"TaxID"_s,          u"TaxReferenceNumber"_s, u"TaxReferenceStatus"_s, u"StrTaxReferenceStatus"_s,
            u"TaxResult"_s,      u"TaxShortResult"_s,   u"CancelId_WokInput"_s, u"AccStatusType"_s,
            u"MelliCode"_s,      u"PostCode"_s,         u"SalerMelliCode"_s,  u"IDTafsiliSaller"_s};
}

// Takes the Employer row with the lowest id and gives an empty text when there is none.
QString sellerTaxId(Database &db)
{
    const DataSet employer = db.query(u"SELECT EconomyID FROM Employer ORDER BY id"_s);
    return employer.allRows().isEmpty() ? QString() : employer.allRows().first().first().toString().trimmed();
}

} // namespace

// Gives a list's bound values new names, so that several lists can share one statement. The values
// are looked up as id0, id1 and so on; with the prefix "acc", two of them become acc0 and acc1
// with the placeholders ":acc0, :acc1". Without this the counterparty, marketer and kind lists
// would overwrite each other in params.
IdListBinding InvoiceHeaderList::boundAs(const IdListBinding &list, const QString &prefix)
{
    IdListBinding out;
    QStringList marks;
    for (int i = 0; i < list.values.size(); ++i) {
        const QString name = prefix + QString::number(i);
        marks << u":"_s + name;
        out.values.insert(name, list.values.value(u"id%1"_s.arg(i)));
    }
    out.placeholders = marks.join(u", "_s);
    return out;
}

namespace {

// The conditions of the filter after "WHERE w.YearsID = :years", their
// values put in params.
QString conditionsOf(const InvoiceHeaderList::Filter &f, QVariantMap &params)
{
    QString sql;
    params.insert(u"years"_s, f.years);
    // One number that is not 0 is enough to put the document dates aside, and both ends are then
    // applied as given. A caller after the single number 25 passes 25 twice; 25 with 0 asks for
    // numbers from 25 up to 0 and matches nothing.
    if (f.firstNumber != 0 || f.lastNumber != 0) {
        sql += u" AND w.Id_WokInput >= :n1 AND w.Id_WokInput <= :n2"_s;
        params.insert(u"n1"_s, f.firstNumber);
        params.insert(u"n2"_s, f.lastNumber);
    } else {
        // The name serves both as placeholder and as key in params, so the two cannot drift apart.
        // A blank date leaves its side of the range open.
        for (const auto &[name, value, op] :
             {std::tuple{u"d1"_s, f.from, u" >= "_s}, std::tuple{u"d2"_s, f.to, u" <= "_s}})
            if (!value.trimmed().isEmpty()) {
                sql += u" AND w.DocDate"_s + op + u":"_s + name;
                params.insert(name, value.trimmed());
            }
    }
    // Unlike the document dates, the work dates narrow the result beside a number range too.
    for (const auto &[name, value, op] :
         {std::tuple{u"w1"_s, f.workFrom, u" >= "_s}, std::tuple{u"w2"_s, f.workTo, u" <= "_s}})
        if (!value.trimmed().isEmpty()) {
            sql += u" AND w.WorkDate"_s + op + u":"_s + name;
            params.insert(name, value.trimmed());
        }
    // With detail accounts the ids in the counterparty and marketer lists are compared with the
    // detail account columns, so the caller must fill those lists with ids of the matching sort.
    narrowTo(sql, params, f.detailAccounts ? u"w.IDTafsili"_s : u"w.Id_Acc"_s, InvoiceHeaderList::boundAs(f.counterparties, u"acc"_s));
    narrowTo(sql, params, f.detailAccounts ? u"w.IDTafsiliSaller"_s : u"w.IDSaller"_s,
             InvoiceHeaderList::boundAs(f.marketers, u"saller"_s));
    narrowTo(sql, params, u"w.ID_Input"_s, InvoiceHeaderList::boundAs(f.kinds, u"kind"_s));
    narrowBy(sql, params, u"w.id = :main"_s, u"main"_s, f.idMain);
    narrowBy(sql, params, u"w.Ts4Print = :printed"_s, u"printed"_s, f.printed);
    narrowBy(sql, params, u"w.Id_Status = :status"_s, u"status"_s, f.status);
    // A subselect instead of a join keeps an invoice to one result row even when several of its
    // rows hold the same goods.
    narrowBy(sql, params, u"w.id IN (SELECT r.Id_Main FROM RowWorkOnStuff r WHERE r.Id_Stuff = :goods)"_s,
             u"goods"_s, f.goods);
    return sql;
}

} // namespace

// The headers in the number range when either number is not 0, else in the
// date range; narrowed by kind, counterparty, marketer, print counter and
// settlement state where those are given. Sorted by date and number. The
// payable amount is the stored one, worked out again with the invoice
// arithmetic where it is not stored; the counterparty's balance is its
// balance in the period's live vouchers. With detail accounts the
// counterparty's name and national details are its detail account's.
DataSet InvoiceHeaderList::read(Database &db, const Filter &f)
{
    QVariantMap params;
    // conditionsOf() also fills params, including the :years that the header text already uses, so
    // it has to run before the query does.
    QString sql = selectHeaders() + conditionsOf(f, params);
    // The id comes last to give invoices of the same date and number a fixed order.
    sql += u" ORDER BY w.DocDate, w.Id_WokInput, w.id"_s;
    const DataSet read = DirectQuery::read(db, sql, params);

    // Accounts are gathered in a set, so an account with many invoices is asked for once; ids of 0
    // or below name no account and are left out.
    QList<qint64> listed;
    QSet<qint64> accounts;
    for (const QVariantList &row : read.allRows()) {
        listed << row.at(0).toLongLong();
        if (row.at(9).toLongLong() > 0)
            accounts.insert(row.at(9).toLongLong());
    }
    const QHash<qint64, StoredInvoiceFigures> figures = InvoicePayable::figuresOf(db, listed);
    // The balance is debit minus credit, so a positive one means the account owes. An account
    // without matching voucher rows gets 0 through COALESCE.
    const KeyedLookup balances(
        db,
        u"SELECT k.id, CAST(COALESCE((SELECT SUM(r.RialBed - r.RialBes) FROM RowDoc r JOIN MainDoc m "
          "ON m.id = r.Id_Main WHERE r.Id_Acc = k.id AND m.YearsID = :years AND m.Ts4StatusDoc = 11), 0) AS BIGINT) "
          "FROM k"_s,
        {{u"years"_s, f.years}}, accounts);
    const QHash<qint64, QString> users = PrintLog::userNames(db);
    const QString seller = read.allRows().isEmpty() ? QString() : sellerTaxId(db);

    DataSet out(listColumns());
    for (const QVariantList &r : read.allRows()) {
        const qint64 id = r.at(0).toLongLong();
        const StoredInvoiceFigures fig = figures.value(id);
        // An account that was not looked up yields an empty list here, whose missing first value
        // reads as 0 and shows as a settled balance.
        const qint64 balance = balances.valuesOf(r.at(9).toLongLong()).value(0).toLongLong();
        const int status = r.at(24).toInt();
        const bool detail = f.detailAccounts;
        // An invoice without a named detail account falls back to the main account's name; the
        // marketer below follows the same rule.
        const QString party = detail && !r.at(49).toString().isEmpty() ? r.at(49).toString() : r.at(10).toString();
        const QString marketer = detail && !r.at(51).toString().isEmpty() ? r.at(51).toString() : r.at(18).toString();
        const int taxStatus = r.at(39).toInt();
        // The balance is shown without its sign, the side going into the text after it: -500
        // becomes 500 with the creditor's word. The national details follow the detail flag alone,
        // with no fallback to the main account such as the names have.
        out.appendRow({id, r.at(1), InvoiceListTexts::kindName(r.at(1).toInt()), r.at(2), r.at(3), r.at(4), r.at(5), r.at(6),
                       r.at(7), r.at(8), r.at(9), party,
                       r.at(11).isNull() ? fig.payable : r.at(11).toLongLong(), r.at(12),
                       users.value(r.at(13).toLongLong()), PrintLog::printedAt(r.at(14).toString(), r.at(15).toString()),
                       r.at(16), r.at(17), marketer, r.at(19), r.at(20), r.at(21), r.at(22), r.at(23),
                       users.value(r.at(23).toLongLong()), status, InvoiceListTexts::settlementText(status), r.at(25), r.at(26),
                       balance < 0 ? -balance : balance,
                       balance > 0 ? u"بدهکار"_s : balance < 0 ? u"بستانکار"_s : u"بی حساب"_s, r.at(27), r.at(28),
                       r.at(29), r.at(30), r.at(31), r.at(32), r.at(33), r.at(34), r.at(35), r.at(36), fig.gross,
                       discountOf(fig), fig.tax, fig.minus, fig.pluss, fig.seller, qint64(0),
                       r.at(37), r.at(38), taxStatus, taxStatusText(taxStatus), r.at(40), r.at(41), r.at(42),
                       detail ? r.at(46) : r.at(43), detail ? r.at(47) : r.at(44), detail ? r.at(48) : r.at(45),
                       seller, r.at(50)});
    }
    return out;
}

namespace {

// The headers of one share of ids with their amounts.
QList<InvoiceHeaderList::Amounts> amountsOfShare(Database &db, const QString &conditions, QVariantMap params,
                                                 qint64 first, qint64 last)
{
    // params is this share's own copy, so shares running side by side can each set their bounds
    // without disturbing one another.
    params.insert(u"first"_s, first);
    params.insert(u"last"_s, last);
    // The same text and values serve both queries below, so the figures and the headers cover the
    // same invoices.
    const QString chosen = u"FROM MainWorkOnStuff w WHERE w.YearsID = :years"_s + conditions
                           + u" AND w.id >= :first AND w.id <= :last"_s;
    const QHash<qint64, StoredInvoiceFigures> figures =
        InvoicePayable::figuresOf(db, u"SELECT w.id "_s + chosen, params);
    // No order is asked for, so the headers of a share come as the database returns them.
    const DataSet heads = db.query(u"SELECT w.id, w.Id_Acc, COALESCE((SELECT a.nameacc FROM MainAcc a "
                                   "WHERE a.id = w.Id_Acc AND w.Id_Acc > 0), ''), w.FeePayable "_s
                                       + chosen,
                                   params);
    QList<InvoiceHeaderList::Amounts> out;
    out.reserve(heads.RecordCount());
    for (const QVariantList &h : heads.allRows()) {
        const StoredInvoiceFigures fig = figures.value(h.at(0).toLongLong());
        // Additions stand before deductions here, the other way round from the columns of read().
        out.append({h.at(0).toLongLong(), h.at(1).toLongLong(), h.at(2).toString(),
                    {fig.gross, discountOf(fig), fig.tax, fig.pluss, fig.minus,
                     h.at(3).isNull() ? fig.payable : h.at(3).toLongLong()}});
    }
    return out;
}

} // namespace

// The headers go in shares of their ids, read beside the caller's
// transaction when it has written nothing, the invoice arithmetic of one
// share worked out while the others are read.
QList<InvoiceHeaderList::Amounts> InvoiceHeaderList::amountsOf(Database &db, const Filter &f)
{
    constexpr int kShares = 8;
    QVariantMap params;
    const QString conditions = conditionsOf(f, params);
    const QVariantList span =
        db.query(u"SELECT MIN(w.id), MAX(w.id) FROM MainWorkOnStuff w WHERE w.YearsID = :years"_s + conditions, params)
            .allRows()
            .value(0);
    // MIN and MAX answer one row even when no invoice matches, with NULL in it; that is the sign
    // of an empty result.
    if (span.value(0).isNull())
        return {};
    const qint64 first = span.value(0).toLongLong();
    const qint64 last = span.value(1).toLongLong();
    // A span too narrow to be worth splitting, or a database the extra readers cannot read beside,
    // is read in one piece on the caller's own connection.
    if (!SnapshotReaders::readable(db) || last - first < kShares)
        return amountsOfShare(db, conditions, params, first, last);
    // Dividing and adding 1 makes eight shares reach past the last id. For ids 1 to 100, 99 / 8 +
    // 1 is 13, so the shares run 1 to 13, 14 to 26 and on to 92 to 104. Shares follow ids, not
    // counts, so gaps can leave some of them nearly empty.
    const qint64 width = (last - first) / kShares + 1;
    // The slots exist before the readers start and each share writes to its own, so the vector
    // does not grow while they run and needs no lock.
    std::vector<QList<Amounts>> shares(kShares);
    SnapshotReaders(db).run(kShares, [&](int share, Database &reader) {
        shares[size_t(share)] =
            amountsOfShare(reader, conditions, params, first + share * width, first + (share + 1) * width - 1);
    });
    // Joining the slots by share number keeps the id ranges ascending, whichever reader finished
    // first.
    QList<Amounts> out;
    for (QList<Amounts> &share : shares)
        out.append(std::move(share));
    return out;
}
