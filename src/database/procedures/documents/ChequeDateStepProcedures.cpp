#include "database/procedures/NonNullText.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDateField = 4;

// PgUp and PgDn over the cheque, cash and bank documents of one kind in a
// fiscal period, by document date only (@Field_In 4): @Direction_In 0 the
// latest date, 1 the first date after @Value_In, 2 the last date before it,
// 3 the latest date over every period. The date is bound and compared as
// text. Answers Value, empty when nothing lies that way.
DataSet avStepMainChek(ProcedureContext &c)
{
    if (c.integer(u"@Field_In"_s) != kDateField)
        throw DbError(u"Cheque, cash and bank documents step by date only"_s);
    const int direction = c.integer(u"@Direction_In"_s);
    QVariantMap params{{u"kind"_s, c.integer(u"@ID_Input_In"_s)}};
    QString where = u"ID_Input = :kind"_s;
    if (direction != 3) {
        where += u" AND YearsID = :years"_s;
        params.insert(u"years"_s, c.integer(u"@YearsID_In"_s));
    }
    QString pick = u"MAX(DocDate)"_s;
    if (direction == 1 || direction == 2) {
        params.insert(u"value"_s, nonNullText(c.text(u"@Value_In"_s).trimmed()));
        where += direction == 1 ? u" AND DocDate > :value"_s : u" AND DocDate < :value"_s;
        pick = direction == 1 ? u"MIN(DocDate)"_s : u"MAX(DocDate)"_s;
    }
    const QVariant found = c.db().scalar(u"SELECT %1 FROM MainChek WHERE %2"_s.arg(pick, where), params);
    return DataSet({u"Value"_s}, {{found.isNull() ? QString() : found.toString()}});
}

} // namespace

void registerChequeDateStepProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_StepMainChek"_s,
                 {u"@ID_Input_In"_s, u"@Field_In"_s, u"@Direction_In"_s, u"@Value_In"_s, u"@YearsID_In"_s},
                 avStepMainChek);
}
