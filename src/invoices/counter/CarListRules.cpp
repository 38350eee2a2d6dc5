/*
 * Keeps the rules of the car type and brand lists apart from their forms: the mapping between list
 * index and use code, the delete question and the two saves. Each save gives NameListSave a tidy
 * step for the rows and a writer that sends one change to the list's stored procedure.
 */
#include "invoices/counter/CarListRules.h"

#include "hub/documents/NameListSave.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

QStringList CarListRules::useTexts()
{
    return {u"سواری"_s, u"سنگین"_s};
}

int CarListRules::useOfIndex(int index)
{
    // Index 0 gives 10 and index 1 gives 20. An index of -1, no selection, gives 0, which
    // indexOfUse does not know.
    return index * 10 + 10;
}

int CarListRules::indexOfUse(int use)
{
    // The inverse of useOfIndex: 20 becomes (20 - 10) / 10 = 1.
    return use == kLight || use == kHeavy ? (use - 10) / 10 : -1;
}

QString CarListRules::useText(int use)
{
    // The index is tested first because QStringList::at must not be given -1.
    const int index = indexOfUse(use);
    return index < 0 ? QString() : useTexts().at(index);
}

QString CarListRules::deleteQuestion(const QString &name)
{
    return u"ردیف جدول به نام "_s + u"\r"_s + name + u"\r"_s + u"پاک شود"_s;
}

void CarListRules::saveTypes(MemoryTable &rows, CompanyConnection &company, int use)
{
    const auto tidy = [use](MemoryTable &list) {
        NameListSave::dropBlankNames(list, u"CarName"_s);
        for (list.First(); !list.Eof(); list.Next()) {
            // Only rows with another use are touched, so the stamp adds no needless changes to the
            // save. The writer below reads Type4Work from the row's new values, so the stamp has
            // to be posted before it runs.
            if (list.value(u"Type4Work"_s).toInt() != use) {
                list.setValue(u"Type4Work"_s, use);
                list.Post();
            }
        }
    };
    NameListSave::save(rows, company, tidy, [](CompanyConnection &c, const NameListSave::Write &w) {
        const MemoryTable::Change &row = w.change;
        c.call(u"AA_CreateEdit_CarType"_s, {{u"@ID_In"_s, w.id},
                                             {u"@CarName_In"_s, row.newValue(u"CarName"_s)},
                                             {u"@CarTonnage_In"_s, row.newValue(u"CarTonnage"_s)},
                                             {u"@CarLength_In"_s, row.newValue(u"CarLength"_s)},
                                             {u"@CarWidth_In"_s, row.newValue(u"CarWidth"_s)},
                                             {u"@CarHeight_In"_s, row.newValue(u"CarHeight"_s)},
                                             {u"@Type4Work_In"_s, row.newValue(u"Type4Work"_s)},
                                             {u"@IDWork"_s, w.work}});
    });
}

void CarListRules::saveBrands(MemoryTable &rows, CompanyConnection &company)
{
    // Brands have no use to stamp, so dropping blank names is the whole tidy step.
    const auto tidy = [](MemoryTable &list) { NameListSave::dropBlankNames(list, u"Brand"_s); };
    NameListSave::save(rows, company, tidy, [](CompanyConnection &c, const NameListSave::Write &w) {
        c.call(u"AA_CreateEdit_CarBrand"_s, {{u"@ID_In"_s, w.id},
                                              {u"@Brand_In"_s, w.change.newValue(u"Brand"_s)},
                                              {u"@IDWork"_s, w.work}});
    });
}
