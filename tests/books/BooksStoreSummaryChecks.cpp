/*
 * Compares the program's store summary reports with the stock worked out independently by
 * BooksStockReference. For each store it calls both summary procedures and checks every returned
 * row twice: its closing against the reference, then its own opening, receipts and issues against
 * that closing. Differences are appended to the caller's list as text, and the check carries on,
 * so one run can report several.
 */
#include "BooksBook.h"
#include "BooksChecks.h"
#include "BooksCompany.h"
#include "BooksStockReference.h"

#include "database/vocabulary/MovingAverageCost.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Turns a reported quantity into an integer, so that the comparisons below can be exact instead of
// allowing for a tolerance.
qint64 units(const DataSet &rows, const QString &field)
{
    return MovingAverageCost::quantityOf(rows.value(field).toDouble());
}

qint64 rials(const DataSet &rows, const QString &field)
{
    return rows.value(field).toLongLong();
}

} // namespace

// Each store's summaries over the whole period, as moved and net of the
// returns, close every goods item at the stock the walk's own moving
// average leaves it with, and open + in − out = close in both.
void BooksChecks::storeSummariesCloseAtTheStock(QStringList &out)
{
    // Built once, ahead of the loops, since it reads and walks all the book's live documents and
    // does not depend on the store or the procedure.
    const BooksStockReference reference(m_company.db(), m_book, BooksCompany::kYears);
    for (int store : m_company.storeKeys()) {
        for (const QString &procedure :
             {u"AV_RepSumAnyValuedFeeInWorkStore"_s, u"AV_RepSumAnyValuedFeeInWorkStorePure"_s}) {
            DataSet rows = m_company.connection().call(procedure, {{u"@SubStuff"_s, 1},
                                                                   {u"@LvStuff"_s, 0},
                                                                   {u"@IdUpStuff"_s, store},
                                                                   {u"@StartDate"_s, QString()},
                                                                   {u"@EndDate"_s, u"9999/99/99"_s},
                                                                   {u"@ID4_TypeFee"_s, 1},
                                                                   {u"@VisableRow_In"_s, 0},
                                                                   {u"@YearsID_In"_s, BooksCompany::kYears}});
            for (rows.First(); !rows.Eof(); rows.Next()) {
                const qint64 goods = rows.value(u"Id"_s).toLongLong();
                const qint64 closing = units(rows, u"RemainUnit01"_s), value = rials(rows, u"SumFeeRemain"_s);
                // This position covers the goods item across all stores, so comparing it with one
                // store's closing relies on each item being kept in a single store.
                const BooksStockReference::Position expected = reference.of(goods);
                if (closing != expected.quantity || value != expected.value)
                    out << u"%1 of store %2 closes goods %3 at %4 worth %5, the documents' moving average at %6 "
                           "worth %7"_s.arg(procedure)
                               .arg(store)
                               .arg(goods)
                               .arg(closing)
                               .arg(value)
                               .arg(expected.quantity)
                               .arg(expected.value);
                // Uses the report's own columns only, so it can fail even where the closing agrees
                // with the reference. Quantity and value are tested separately: an opening of 10
                // units with 5 in and 3 out must close at 12, and the rials must add up in the
                // same way.
                if (units(rows, u"FirstStore"_s) + units(rows, u"SumInpUnit"_s) - units(rows, u"SumOutUnit"_s) != closing
                    || rials(rows, u"SumFirstFee"_s) + rials(rows, u"SumInpFee"_s) - rials(rows, u"SumOutFee"_s)
                           != value)
                    out << u"%1 of store %2: goods %3 does not open, move and close alike"_s.arg(procedure)
                               .arg(store)
                               .arg(goods);
            }
        }
    }
}
