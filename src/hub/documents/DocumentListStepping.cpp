/*
 * Finds the neighbouring value for a box of a document list. step settles the starting value,
 * filling an empty box with the highest one, and then asks the stored procedure for the next value
 * in the given direction.
 */
#include "hub/documents/DocumentListStepping.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDateLength = 10;

} // namespace

bool DocumentListStepping::isNumberBox(Box box)
{
    return box == Box::DocumentNumber || box == Box::VoucherNumber;
}

// A date counts as empty until all 10 characters are there, so a half-typed "1403/05/" is treated
// like a blank; elsewhere "0" is blank too.
bool DocumentListStepping::isEmptyBox(Box box, const QString &text)
{
    const QString t = text.trimmed();
    if (box == Box::Date)
        return t.size() < kDateLength;
    return t.isEmpty() || t == u"0"_s;
}

// An empty text means the procedure returned no row.
QString DocumentListStepping::find(Box box, Direction direction, const QString &from) const
{
    DataSet answer = m_caller.call(m_procedure, {{u"@ID_Input_In"_s, m_kind},
                                                                {u"@Field_In"_s, int(box)},
                                                                {u"@Direction_In"_s, int(direction)},
                                                                {u"@Value_In"_s, from},
                                                                {u"@YearsID_In"_s, m_yearsId}});
    if (answer.IsEmpty())
        return QString();
    answer.First();
    return answer.value(u"Value"_s).toString();
}

QString DocumentListStepping::highest(Box box, bool everAll) const
{
    const QString found = find(box, everAll ? Direction::HighestEver : Direction::Highest, QString());
    // The "0" lets step's number test pass when no document exists yet.
    return isNumberBox(box) && found.isEmpty() ? u"0"_s : found;
}

std::optional<QString> DocumentListStepping::step(Box box, Direction direction, const QString &boxText) const
{
    QString from = boxText.trimmed();
    if (isEmptyBox(box, from))
        from = highest(box, m_fillFromEveryPeriod);
    if (isNumberBox(box)) {
        bool ok = false;
        from.toLongLong(&ok);
        // Nothing is asked of the database for text that is not a whole number.
        if (!ok)
            return std::nullopt;
    }
    // A filled box keeps its own text here; only an empty one receives the highest value.
    if (direction == Direction::Highest || direction == Direction::HighestEver)
        return from;
    const QString next = find(box, direction, from);
    // At the end of the list the value stays where it was.
    return next.isEmpty() ? from : next;
}
