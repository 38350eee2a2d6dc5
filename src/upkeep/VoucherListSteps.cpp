/*
 * Moves from a voucher id or date to its neighbour within one fiscal period by asking the company
 * database. Both steps first settle a starting value, falling back on the period's latest one, and
 * then let neighbour make the move.
 */
#include "upkeep/VoucherListSteps.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// These numbers are sent to AV_NeighbourOfMainDoc as field and direction, so they must agree with
// that procedure.
constexpr int kById = 1;
constexpr int kByDate = 4;
constexpr int kUp = 1;
constexpr int kDown = 2;

} // namespace

QString VoucherListSteps::last(const QString &column)
{
    return m_company.call(u"AV_LastOfMainDoc"_s, {{u"@YearsID_In"_s, m_years}}).FieldByName(column).AsString();
}

QString VoucherListSteps::neighbour(int field, bool up, const QString &from)
{
    const QString found = m_company
                              .call(u"AV_NeighbourOfMainDoc"_s, {{u"@Field_In"_s, field},
                                                                  {u"@Direction_In"_s, up ? kUp : kDown},
                                                                  {u"@Value_In"_s, from},
                                                                  {u"@YearsID_In"_s, m_years}})
                              .FieldByName(u"Value"_s)
                              .AsString();
    // An empty answer means there is nothing further that way, so the starting value is kept.
    return found.isEmpty() ? from : found;
}

qint64 VoucherListSteps::stepId(qint64 id, bool up)
{
    // The latest id is a starting point, not the answer: with id 0 and a latest id of 57, the
    // result is the neighbour of 57, or 57 itself if it has none.
    const QString from = id > 0 ? QString::number(id) : last(u"MaxId"_s);
    return neighbour(kById, up, from).toLongLong();
}

QString VoucherListSteps::stepDate(const QString &date, bool up)
{
    // Just the length is checked: "1403/2/2" has 8 characters and gives way to the latest date,
    // while "1403/02/02" has 10 and is used.
    const QString from = date.trimmed().size() < 10 ? last(u"LastDate"_s) : date.trimmed();
    return neighbour(kByDate, up, from);
}
