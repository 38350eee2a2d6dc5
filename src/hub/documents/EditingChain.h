#pragma once

#include <QtGlobal>

class DataSet;
class DBGridEh;
class MemoryTable;
class QObject;

// PRO_CreateConfig_DataAdaptor_4SaveDoc: the one place that wires the
// editing chain of a form whose rows are edited in memory and written when
// the user saves,
//
//     data set (procedure) -> memory table (cached updates) -> grid's data source -> grid
//
// on the form's own objects or on new ones owned by the form. It may be
// called again on the same objects: every call rewires the whole chain.
class EditingChain
{
public:
    // Ado_LockType: 1 to 5 set the data set's lock type; any other value
    // (0, 6) keeps it. DBGrid_4Work may be null: the chain ends at the table.
    // False when an object could not be created; nothing is changed then.
    static bool PRO_CreateConfig_DataAdaptor_4SaveDoc(DataSet *&DataSet_4Work, MemoryTable *&MemTable_4Work,
                                                      DBGridEh *DBGrid_4Work, QObject *FormObj,
                                                      bool TsCreate_DataObject, bool TsCreate_MemObject,
                                                      quint16 Ado_LockType);
};
