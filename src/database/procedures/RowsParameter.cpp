/*
 * Unpacks the data set in @Rows and calls each once a row, in order, with a context holding that
 * row's parameters on the same database and procedure.
 */
#include "database/procedures/RowsParameter.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcParams.h"
#include "platform/data/ProcedureContext.h"

using namespace Qt::Literals::StringLiterals;

void RowsParameter::forEach(ProcedureContext &c, const std::function<void(ProcedureContext &row)> &each)
{
    const DataSet rows = c.param(u"@Rows"_s).value<DataSet>();
    QStringList declared;
    for (const QString &field : rows.fieldNames())
        declared << u"@"_s + field;
    for (const QVariantList &values : rows.allRows()) {
        ProcParams params;
        // The test is isValid(), not isNull(), so that a typed null is still passed on. A left-out
        // value stays among the declared names.
        for (qsizetype i = 0; i < values.size() && i < declared.size(); ++i)
            if (values.at(i).isValid())
                params.add(declared.at(i), values.at(i));
        ProcedureContext row(c.db(), c.procedure(), declared, params);
        each(row);
    }
}
