/*
 * Reads the goods rows of a list of invoices with one grouped query, giving one line per goods
 * item with both quantities summed.
 */
#include "database/procedures/reports/LoadingGoods.h"

#include "database/procedures/DirectQuery.h"
#include "database/procedures/IdListBinding.h"
#include "platform/data/Database.h"

using namespace Qt::Literals::StringLiterals;

DataSet LoadingGoods::of(const QString &invoiceIds) const
{
    const IdListBinding invoices = IdListBinding::of(invoiceIds, IdListBinding::Reading::Strict);
    // An empty list would leave "IN ()" in the SQL. The column names repeat the query's aliases in
    // the same order, so they must change together.
    if (invoices.isEmpty())
        return DataSet({u"Id_Stuff"_s, u"StuffShakhes"_s, u"StuffCode"_s, u"StuffName"_s, u"Unit02Sum"_s,
                        u"Unit02Name"_s, u"Unit01Sum"_s, u"Unit01Name"_s});
    // Left joins keep a goods item whose master or unit record is absent, showing 0 or empty text;
    // rows without a goods id are left out.
    return DirectQuery::read(
        m_db,
        u"SELECT r.Id_Stuff, COALESCE(MAX(g.shakhes), 0) AS StuffShakhes, COALESCE(MAX(g.code), 0) AS StuffCode, "
          "COALESCE(MAX(g.name), '') AS StuffName, SUM(r.ValueUnit02) AS Unit02Sum, "
          "COALESCE(MAX(u2.name), '') AS Unit02Name, SUM(r.ValueUnit01) AS Unit01Sum, "
          "COALESCE(MAX(u1.name), '') AS Unit01Name "
          "FROM RowWorkOnStuff r "
          "LEFT JOIN MainStuff g ON g.id = r.Id_Stuff "
          "LEFT JOIN StuffUnit u1 ON u1.id = r.Id_Unit01 "
          "LEFT JOIN StuffUnit u2 ON u2.id = r.Id_Unit02 "
          "WHERE r.Id_Main IN ("_s
            + invoices.placeholders
            + u") AND r.Id_Stuff > 0 "
              "GROUP BY r.Id_Stuff ORDER BY MAX(g.shakhes), r.Id_Stuff"_s,
        invoices.values);
}
