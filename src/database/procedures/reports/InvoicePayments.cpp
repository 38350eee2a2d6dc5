/*
 * Builds the payment report from three reads: the invoice headers, the payable amounts of headers
 * that store none, and the settlement sums by invoice. headerQuery assembles the SQL together with
 * its bound values, and run joins the three results in memory by invoice id. Paid sorts the
 * settlement amounts into cash, bank, cheque and other, with each addition passed through
 * Money::require. The rows are put in order at the end, because the header query itself has no
 * ORDER BY.
 */
#include "database/procedures/reports/InvoicePayments.h"

#include "database/procedures/DirectQuery.h"
#include "database/procedures/DateOrderedRows.h"
#include "database/procedures/NonNullText.h"
#include "database/procedures/invoices/InvoicePayable.h"
#include "database/vocabulary/InvoiceListTexts.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"
#include "platform/money/Money.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

// The settlement documents' kinds that are means of payment, both sides.
constexpr const char *kMeansKinds = "(1101, 1102, 1151, 1152, 1153, 3, 2, 1111, 1112)";

// The header's own columns under the names of the report's rows; the
// names, status and amounts are added after them.
const char *const kHeaderColumns =
    "SELECT w.id AS IdMain, w.Id_WokInput, w.DecisiveNum, w.DocDate, w.PaperNum, w.Id_Acc, "
    "COALESCE(a.nameacc, '') AS NameAcc, COALESCE(a.shakhes, 0) AS shakhesAcc, w.AccDesc, w.ID_Doc, w.WorkDate, "
    "w.Discount01 AS Mn_Discount01, w.Discount02 AS Mn_Discount02, w.Tax01 AS Mn_Tax01, w.Tax02 AS Mn_Tax02, "
    "w.Explanation AS Mn_Explanation, w.CarNumber, w.Transferee AS transferee, w.IDSaller, "
    "COALESCE(s.nameacc, '') AS NameSaller, w.ID4Distribution, COALESCE(d.nameacc, '') AS NameDistribution, "
    "w.ID4DriverCar, CASE WHEN w.DriverCarName <> '' THEN w.DriverCarName ELSE COALESCE(v.nameacc, '') END "
    "AS NameDriverCar, w.Id_CreateUser, w.Id_EditUser, w.ID_Input, w.Ts4Print, w.Id_Status AS Id_status, "
    "w.YearsID, 0 AS Id_Order, w.CreateDate, w.EditDate, w.Id_Acc02, w.AccDesc02, w.IdReference, w.WorkDate02, "
    "w.DestinationCityID, w.DestinationName, w.DestinationTel, w.DestinationEcoCode, w.DestinationPostcode, "
    "w.DestinationMelicode, w.DestinationAddress, w.PaymentTypeBuy, w.PaymentTypeSale, "
    "COALESCE(uc.UserName, '') AS UNameCreateUser, COALESCE(ue.UserName, '') AS UNameEditUser, "
    "w.Id_CreateUser AS Id_CreateUser_1, COALESCE(uc.WorkName, '') AS WNameCreateUser, "
    "w.Id_EditUser AS Id_EditUser_1, COALESCE(ue.WorkName, '') AS WNameEditUser, w.ID4_UnYr, "
    "w.TaxReferenceNumber, w.TaxUId, w.TaxID, w.TaxReferenceStatus, w.Date4Print, w.Time4Print, w.IDUser4Print, "
    "COALESCE(up.UserName, '') AS UName4Print, w.CreateDate AS SolarCreate, w.EditDate AS SolarEdit, w.OrderUse, "
    "w.FeePayable "
    "FROM MainWorkOnStuff w "
    "LEFT JOIN MainAcc a ON a.id = w.Id_Acc AND w.Id_Acc > 0 "
    "LEFT JOIN MainAcc s ON s.id = w.IDSaller AND w.IDSaller > 0 "
    "LEFT JOIN MainAcc v ON v.id = w.ID4DriverCar AND w.ID4DriverCar > 0 "
    "LEFT JOIN MainAcc d ON d.id = w.ID4Distribution AND w.ID4Distribution > 0 "
    "LEFT JOIN TableK uc ON uc.ID = w.Id_CreateUser AND w.Id_CreateUser > 0 "
    "LEFT JOIN TableK ue ON ue.ID = w.Id_EditUser AND w.Id_EditUser > 0 "
    "LEFT JOIN TableK up ON up.ID = w.IDUser4Print AND w.IDUser4Print > 0 "
    "WHERE w.YearsID = :years AND w.ID_Input = :kind";

// The columns the report adds after the header's, in this order. The tax
// and delivery state texts stay empty: no list of this report shows them.
QStringList addedColumns()
{
    return {u"StatusStr"_s,    u"WorkName"_s,     u"StrTaxReferenceStatus"_s, u"StrOrderUse"_s,
            u"FeePure"_s,      u"AllPayment"_s,   u"AllSum4Check"_s,          u"AllSum4Cash"_s,
            u"AllSum4Other"_s, u"AllSum4Bank"_s};
}

// Adds a condition and its bound value together, or neither when the value is 0, so the SQL and
// the parameters stay in step. The placeholder inside the condition must carry the same name as
// the one given here.
void narrowBy(QString &sql, QVariantMap &params, const QString &condition, const QString &name, qint64 value)
{
    if (value == 0)
        return;
    sql += u" AND "_s + condition;
    params.insert(name, value);
}

// The text counterpart of narrowBy: a null or blank text adds no condition, and the trimmed text
// is what gets bound.
void narrowFrom(QString &sql, QVariantMap &params, const QString &condition, const QString &name,
                const QString &value)
{
    const QString text = nonNullText(value).trimmed();
    if (text.isEmpty())
        return;
    sql += u" AND "_s + condition;
    params.insert(name, text);
}

QString headerQuery(const ProcedureContext &c, QVariantMap &params)
{
    // The base text ends in a WHERE with the period and the kind, which is why each narrowing can
    // simply begin with AND.
    QString sql = QString::fromUtf8(kHeaderColumns);
    // This assignment replaces whatever params held, so it has to come before the narrowing calls
    // that insert into it.
    params = {{u"years"_s, c.int64(u"@YearsID_In"_s)}, {u"kind"_s, c.int64(u"@IDInput_In"_s)}};
    narrowFrom(sql, params, u"w.DocDate >= :d1"_s, u"d1"_s, c.text(u"@DocDate01"_s));
    narrowFrom(sql, params, u"w.DocDate <= :d2"_s, u"d2"_s, c.text(u"@DocDate02"_s));
    narrowFrom(sql, params, u"w.WorkDate >= :w1"_s, u"w1"_s, c.text(u"@WorkDate01"_s));
    narrowFrom(sql, params, u"w.WorkDate <= :w2"_s, u"w2"_s, c.text(u"@WorkDate02"_s));
    narrowBy(sql, params, u"w.id = :main"_s, u"main"_s, c.int64(u"@IdMain"_s));
    narrowBy(sql, params, u"w.Id_Acc = :acc"_s, u"acc"_s, c.int64(u"@IdAcc_In"_s));
    narrowBy(sql, params, u"w.IDSaller = :saller"_s, u"saller"_s, c.int64(u"@IDSaller"_s));
    narrowBy(sql, params, u"w.Ts4Print = :printed"_s, u"printed"_s, c.int64(u"@Ts4Print_In"_s));
    narrowBy(sql, params, u"w.Id_Status = :status"_s, u"status"_s, c.int64(u"@IdStatus_In"_s));
    narrowBy(sql, params, u"w.Id_CreateUser = :creator"_s, u"creator"_s, c.int64(u"@IdCreateUser_In"_s));
    return sql;
}

// What the settlement documents paid against the invoices of the kind, by
// invoice; read for the kind at once, which the source index serves.
QHash<qint64, InvoicePayments::Paid> paidOf(Database &db, qint64 kind)
{
    QHash<qint64, InvoicePayments::Paid> paid;
    // Grouping by document kind as well as invoice lets add choose the means of payment. An
    // invoice with 300 under kind 1101 and 200 under 1102 gives two lines, which both go to cash
    // and make 500.
    const DataSet lines = db.query(
        u"SELECT r.Id_InpUnit, m.ID_Input, SUM(r.Fee) FROM RowChekLv01 r JOIN MainChek m ON m.id = r.Id_Main "
          "WHERE r.InpUnit_Code = :kind AND r.Id_InpUnit > 0 AND m.ID_Input IN "_s
            + QString::fromLatin1(kMeansKinds) + u" GROUP BY r.Id_InpUnit, m.ID_Input"_s,
        {{u"kind"_s, kind}});
    // The subscript creates a zero Paid at an invoice's first line, and later lines add to it.
    for (const QVariantList &l : lines.allRows())
        paid[l.at(0).toLongLong()].add(l.at(1).toInt(), l.at(2).toLongLong());
    return paid;
}

} // namespace

qint64 InvoicePayments::Paid::total() const
{
    // Cash 500, bank 200, cheque 100 and other 0 come to 700, with each partial sum checked on the
    // way.
    qint64 out = Money::require(Money::add(cash, bank));
    out = Money::require(Money::add(out, cheque));
    return Money::require(Money::add(out, other));
}

void InvoicePayments::Paid::add(int documentKind, qint64 amount)
{
    qint64 *means = nullptr;
    // These cases and the list in kMeansKinds name the same kinds and must change together. A kind
    // added only here is never read from the database, and one added only there is read and then
    // dropped by the default.
    switch (documentKind) {
    case 1101:
    case 1102: means = &cash; break;
    case 1151:
    case 1152:
    case 1153: means = &bank; break;
    case 2:
    case 3: means = &cheque; break;
    case 1111:
    case 1112: means = &other; break;
    default: return;
    }
    *means = Money::require(Money::add(*means, amount));
}

DataSet InvoicePayments::run(const ProcedureContext &c)
{
    QVariantMap params;
    // The parameters are filled by headerQuery inside this call; params is bound by reference, so
    // it sees them.
    DataSet heads = DirectQuery::read(m_db, headerQuery(c, params), params);
    const int payableAt = heads.fieldIndex(u"FeePayable"_s);
    // Only a null amount is worked out again. A stored 0 counts as a stored amount and is reported
    // as it is.
    QList<qint64> unstored;
    for (const QVariantList &h : heads.allRows())
        if (h.at(payableAt).isNull())
            unstored << h.at(0).toLongLong();
    // The missing amounts are worked out in one call for the whole list, not row by row.
    const QHash<qint64, qint64> worked = InvoicePayable::of(m_db, unstored);
    const QHash<qint64, Paid> paid = paidOf(m_db, c.int64(u"@IDInput_In"_s));

    QStringList columns = heads.fieldNames();
    // The stored amount leaves the names here and each row below; both removals must stay, or
    // names and values would shift against each other.
    columns.removeAt(payableAt);
    // These positions are read from the header set before its rows are moved out. They stay valid
    // after FeePayable is removed because it is the last column selected, so nothing before it
    // moves.
    const int statusAt = heads.fieldIndex(u"Id_status"_s);
    const int kindAt = heads.fieldIndex(u"ID_Input"_s);
    const int dateAt = heads.fieldIndex(u"DocDate"_s);
    const int numberAt = heads.fieldIndex(u"Id_WokInput"_s);
    const QStringList added = addedColumns();
    // Each row is made over into the answer's in place, its stored amount
    // giving way to the added columns.
    QVector<QVariantList> rows = std::move(heads).allRows();
    for (QVariantList &row : rows) {
        const qint64 id = row.at(0).toLongLong();
        // The amount has to be read before the removal two steps down, which takes its column out
        // of the row.
        const qint64 fee = row.at(payableAt).isNull() ? worked.value(id) : row.at(payableAt).toLongLong();
        // An invoice nothing was paid against gets a default Paid, hence zeros in the payment
        // columns.
        const Paid p = paid.value(id);
        row.removeAt(payableAt);
        row.reserve(row.size() + added.size());
        // The values follow addedColumns one for one: status, kind name, two empty texts, payable,
        // total paid, cheque, cash, other, bank. A column added in one place must be added in the
        // other at the same position.
        row << InvoiceListTexts::settlementText(row.at(statusAt).toInt())
            << InvoiceListTexts::kindName(row.at(kindAt).toInt()) << QString() << QString() << fee << p.total()
            << p.cheque << p.cash << p.other << p.bank;
    }
    // Sorts by date, then invoice number, then the id in column 0.
    DateOrderedRows::sort(m_db, rows, dateAt, numberAt, 0);
    return DataSet(columns + added, std::move(rows));
}
