/*
 * Builds or rebuilds the link from a data set through a memory table to a grid. It creates the
 * objects asked for, then closes, configures and joins them; it opens nothing, so loading the rows
 * is left to the caller.
 */
#include "hub/documents/EditingChain.h"

#include "hub/catalogue/OwnedDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"

bool EditingChain::PRO_CreateConfig_DataAdaptor_4SaveDoc(DataSet *&DataSet_4Work, MemoryTable *&MemTable_4Work,
                                                         DBGridEh *DBGrid_4Work, QObject *FormObj,
                                                         bool TsCreate_DataObject, bool TsCreate_MemObject,
                                                         quint16 Ado_LockType)
{
    if ((TsCreate_DataObject || TsCreate_MemObject) && !FormObj)
        return false;
    // The caller gets the address of a member inside the OwnedDataSet, so it must not delete it.
    if (TsCreate_DataObject)
        DataSet_4Work = &(new OwnedDataSet(FormObj))->dataSet;
    if (TsCreate_MemObject)
        MemTable_4Work = new MemoryTable(FormObj);
    if (!DataSet_4Work || !MemTable_4Work)
        return false;

    // Both are closed before lock type, filter and source change, so a repeated call does not
    // rewire over open rows.
    DataSet_4Work->Close();
    if (Ado_LockType >= 1 && Ado_LockType <= 5)
        DataSet_4Work->setLockType(DataSet::LockType(Ado_LockType));
    MemTable_4Work->Close();
    MemTable_4Work->clearFilter();
    MemTable_4Work->setDataSet(DataSet_4Work);
    if (DBGrid_4Work)
        DBGrid_4Work->setTable(MemTable_4Work);
    return true;
}
