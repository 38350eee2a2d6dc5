/*
 * Looks up the template for a code and writes its procedure, parameters, time-out and connection
 * into a data set. PRO_CreateConfig_DataSP and create() differ only in where the data set comes
 * from; both end in configure(), which sends its failures through reportMissing().
 */
#include "hub/catalogue/DataSetCatalogue.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogueTable.h"
#include "hub/catalogue/OwnedDataSet.h"
#include "platform/data/ProcedureRegistry.h"

#include <exception>

bool DataSetCatalogue::PRO_CreateConfig_DataSP(QObject *FormObj, int ID_InputDoc, DataSet *&DataSP_4Work,
                                               bool TsCreate_Object)
{
    if (TsCreate_Object) {
        try {
            // If this throws, DataSP_4Work keeps its old pointer. If configure() fails later, it
            // already points to the new data set.
            DataSP_4Work = &(new OwnedDataSet(FormObj))->dataSet;
        } catch (const std::exception &e) {
            m_env.reportError(&e, false, QStringLiteral("Cannot create a data set for code %1").arg(ID_InputDoc),
                              QStringLiteral("PRO_CreateConfig_DataSP"));
            return false;
        }
    }
    if (!DataSP_4Work)
        return false;
    return configure(ID_InputDoc, *DataSP_4Work);
}

bool DataSetCatalogue::configure(int code, DataSet &target) const
{
    const DataSetTemplate *row = DataSetCatalogueTable::instance().find(code);
    // An unknown code returns before the target is touched.
    if (!row)
        return reportMissing(code, row);
    target.Close();
    target.setProcedure(row->procedure);
    // Parameters of an earlier code would otherwise remain beside the new ones.
    target.Parameters().clear();
    for (const CatalogueParam &p : row->params)
        target.Parameters().add(p.name, p.emptyValue());
    target.setCommandTimeout(kCommandTimeoutSeconds);
    target.setCaller(&m_env.connection());
    // Checked last, so on this failure the target already carries the new procedure and
    // parameters.
    if (!row->isFreeCommand() && !m_env.registry().contains(row->procedure))
        return reportMissing(code, row);
    return true;
}

DataSet *DataSetCatalogue::create(QObject *owner, int code) const
{
    auto *holder = new OwnedDataSet(owner);
    if (configure(code, holder->dataSet))
        return &holder->dataSet;
    // Deleted at once, since the owner would otherwise keep a data set that nobody received.
    delete holder;
    return nullptr;
}

// A form asking for a code nobody can serve must not fail silently: the
// report names the code, and the procedure when the code is known.
bool DataSetCatalogue::reportMissing(int code, const DataSetTemplate *row) const
{
    const QString what = row
        ? QStringLiteral("Data-set code %1: procedure %2 is not registered").arg(code).arg(row->procedure)
        : QStringLiteral("Data-set code %1 is not in the catalogue").arg(code);
    m_env.reportError(nullptr, false, what, QStringLiteral("PRO_CreateConfig_DataSP:%1").arg(code));
    return false;
}
