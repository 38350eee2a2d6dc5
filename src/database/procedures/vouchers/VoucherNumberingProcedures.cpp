#include "database/procedures/NonNullText.h"
#include "database/procedures/vouchers/VoucherProcedureAreas.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kVouchers = 0;
constexpr int kSaleInvoices = 6;
constexpr int kPurchaseInvoices = 7;

// Two workstations numbering the same period queue here: the row stays
// locked until the numbering commits, so the second one numbers what the
// first left, never a mix of both.
void lockNumbering(Database &db, int years)
{
    const QVariantMap p{{u"series"_s, u"FinalNumbering"_s}, {u"years"_s, years}};
    db.exec(u"INSERT INTO DocNumber (SeriesName, YearsID, LastNum) VALUES (:series, :years, 0) "
            "ON CONFLICT (SeriesName, YearsID) DO NOTHING"_s,
            p);
    db.exec(u"UPDATE DocNumber SET LastNum = LastNum + 1 WHERE SeriesName = :series AND YearsID = :years"_s, p);
}

// Final numbers from the start number over the range, in date order and,
// within a day, in the order the documents were entered: consecutive, with
// neither gaps nor repeats. Vouchers count when live; invoices by kind.
// Documents outside the range keep their numbers.
DataSet auUpDateDecisiveNum(ProcedureContext &c)
{
    const int kind = c.integer(u"@InpUnitCode"_s);
    const int years = c.integer(u"@YearsID_In"_s);
    if (kind != kVouchers && kind != kSaleInvoices && kind != kPurchaseInvoices)
        return DataSet::expr1(0);
    const QString start = nonNullText(c.text(u"@StartDate"_s)).trimmed();
    const QString end = nonNullText(c.text(u"@EndDate"_s)).trimmed();
    if (start.isEmpty() || end.isEmpty() || start > end)
        return DataSet::expr1(0);
    lockNumbering(c.db(), years);
    const QString table = kind == kVouchers ? u"MainDoc"_s : u"MainWorkOnStuff"_s;
    const QString which = kind == kVouchers ? u"Ts4StatusDoc = 11"_s : u"ID_Input = :kind"_s;
    QVariantMap p{{u"first"_s, qMax(c.integer(u"@StartNum"_s), 1)},
                  {u"years"_s, years},
                  {u"start"_s, start},
                  {u"end"_s, end}};
    if (kind != kVouchers)
        p.insert(u"kind"_s, kind);
    c.db().exec(u"UPDATE %1 SET DecisiveNum = x.n + :first - 1 FROM (SELECT id, ROW_NUMBER() OVER "
                "(ORDER BY DocDate, id) AS n FROM %1 WHERE YearsID = :years AND %2 AND DocDate >= :start "
                "AND DocDate <= :end) x WHERE %1.id = x.id"_s
                    .arg(table, which),
                p);
    return DataSet::expr1(1);
}

} // namespace

void registerVoucherNumberingProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AU_UpDateDecisiveNum"_s,
                 {u"@InpUnitCode"_s, u"@StartNum"_s, u"@StartDate"_s, u"@EndDate"_s, u"@YearsID_In"_s},
                 auUpDateDecisiveNum);
}
