/*
 * Saves the laboratory item names through the shared name-list routine, handing it this list's own
 * blank-row filter and a writer that turns each change it is given into one procedure call
 * carrying id, name and work number.
 */
#include "goods/LabItemNames.h"

#include "hub/documents/NameListSave.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

void LabItemNames::dropBlankRows(MemoryTable &rows)
{
    NameListSave::dropBlankNames(rows, u"ItemName"_s);
}

void LabItemNames::save(MemoryTable &rows, CompanyConnection &company)
{
    NameListSave::save(rows, company, dropBlankRows, [](CompanyConnection &c, const NameListSave::Write &w) {
        c.call(u"AA_CreateEdit_LabItemName"_s, {{u"@ID_In"_s, w.id},
                                                 {u"@ItemName_In"_s, w.change.newValue(u"ItemName"_s)},
                                                 {u"@WorkID"_s, w.work}});
    });
}
