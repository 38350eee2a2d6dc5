/*
 * Finds the neighbouring number or date of an invoice within one kind and period. The handler
 * settles a starting value, then asks for the smallest value above it or the largest below it.
 */
#include "InvoiceStepProcedures.h"

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kByNumber = 1;
constexpr int kUp = 1;

QString answerOf(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

DataSet avStepOfWorkStuff(ProcedureContext &c)
{
    const bool byNumber = c.integer(u"@Field_In"_s) == kByNumber;
    const QString column = byNumber ? u"Id_WokInput"_s : u"DocDate"_s;
    QVariantMap p{{u"years"_s, c.int64(u"@YearsID_In"_s)}, {u"kind"_s, c.integer(u"@Kind_In"_s)}};
    const QString scope = u" FROM MainWorkOnStuff WHERE YearsID = :years AND ID_Input = :kind"_s;
    QString from = c.text(u"@Value_In"_s).trimmed();
    // A number that does not parse reads as 0 and so counts as empty; a date counts as empty below
    // ten characters.
    const bool empty = byNumber ? from.toLongLong() <= 0 : from.size() < 10;
    if (empty)
        from = answerOf(c.db().scalar(u"SELECT MAX("_s + column + u")"_s + scope, p));
    DataSet out({u"Value"_s});
    // MAX over no rows is null, so a kind without invoices hands the caller's own value back.
    if (from.isEmpty()) {
        out.appendRow({c.text(u"@Value_In"_s)});
        return out;
    }
    const bool up = c.integer(u"@Direction_In"_s) == kUp;
    // Bound as a number, so that 10 lies above 9, which a text comparison would reverse.
    if (byNumber)
        p.insert(u"value"_s, from.toLongLong());
    else
        p.insert(u"value"_s, from);
    const QString found = answerOf(c.db().scalar(u"SELECT %1(%2)"_s.arg(up ? u"MIN"_s : u"MAX"_s, column) + scope
                                                     + u" AND %1 %2 :value"_s.arg(column, up ? u">"_s : u"<"_s),
                                                 p));
    // With numbers 3, 7 and 9, up from 7 gives 9 and up from 9 stays at 9; down from an empty
    // value starts at 9 and gives 7.
    out.appendRow({found.isEmpty() ? from : found});
    return out;
}

} // namespace

void registerInvoiceStepProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_StepOfWorkStuff"_s, {u"@Kind_In"_s, u"@Field_In"_s, u"@Direction_In"_s, u"@Value_In"_s,
                                           u"@YearsID_In"_s},
                 avStepOfWorkStuff);
}
