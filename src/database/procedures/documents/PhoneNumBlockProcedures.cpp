#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "database/vocabulary/PhoneNumBlockWork.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

DataSet rowsOf(ProcedureContext &c, const QString &number)
{
    return c.db().query(u"SELECT ID, PhoneNumber FROM PhoneNumBlock WHERE (:id > 0 AND ID = :id) "
                          "OR (:id <= 0 AND PhoneNumber = :number) ORDER BY ID"_s,
                        {{u"id"_s, c.int64(u"@ID_In"_s)}, {u"number"_s, number}});
}

// The blocked-number list. The caller hands the number in its kept form; it
// is normalised once more here so that no other spelling reaches the table.
// Adding a number already listed changes nothing and answers its row.
DataSet acAvPhoneNumBlock(ProcedureContext &c)
{
    const QString number = PhoneNumBlockWork::normalised(c.text(u"@PhoneNumber_In"_s));
    switch (c.integer(u"@IDWork"_s)) {
    case PhoneNumBlockWork::Read:
        return rowsOf(c, number);
    case PhoneNumBlockWork::WholeList:
        return c.db().query(u"SELECT ID, PhoneNumber FROM PhoneNumBlock ORDER BY ID"_s);
    case PhoneNumBlockWork::Remove:
        c.db().exec(u"DELETE FROM PhoneNumBlock WHERE PhoneNumber = :number"_s, {{u"number"_s, number}});
        return DataSet();
    case PhoneNumBlockWork::Add:
        if (number != u"0"_s)
            c.db().exec(u"INSERT INTO PhoneNumBlock (PhoneNumber) SELECT :number WHERE NOT EXISTS "
                          "(SELECT 1 FROM PhoneNumBlock WHERE PhoneNumber = :number)"_s,
                        {{u"number"_s, number}});
        return rowsOf(c, number);
    default:
        return DataSet();
    }
}

} // namespace

void registerPhoneNumBlockProcedures(ProcedureRegistry &registry)
{
    registry.add(u"ACAv_PhoneNumBlock"_s, {u"@ID_In"_s, u"@PhoneNumber_In"_s, u"@IDWork"_s}, acAvPhoneNumBlock);
}
