/*
 * Applies one change to many rows of the goods grid and writes changed rows back through a stored
 * procedure. setUnit and setSameValue check their input, then hand a small function to forRows,
 * which moves the table's cursor from row to row. Those edits stay in the MemoryTable until save
 * checks the right, posts an open edit and has ApplyUpdates pass the changes to writeRow.
 */
#include "goods/GoodsDetailsWork.h"

#include "hub/stock/StockServices.h"
#include "hub/users/RightsSource.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Each name serves twice in writeRow, as the column read and, with @ in front, as the procedure's
// parameter, so it must match both.
const char *const kFigures[] = {"RespectUnit", "MinStoreUnit01", "MaxStoreUnit01", "ProfitCent",
                                "SellerCent",  "TaxCent",        "DiscountCent"};
const char *const kTexts[] = {"DescStuff", "NtswStuffID", "TaxStuffID", "IranCodeStuffID"};

void writeRow(CompanyConnection &company, const MemoryTable::Change &change)
{
    if (change.state != MemoryTable::RowState::Modified)
        return;   // the rows are the goods; none is added or removed here
    ProcParams params{{u"@ID_Stuff"_s, change.newValue(u"ID_Stuff"_s).toLongLong()},
                      {u"@id_stuffunit_01"_s, change.newValue(u"id_stuffunit_01"_s).toLongLong()},
                      {u"@id_stuffunit_02"_s, change.newValue(u"id_stuffunit_02"_s).toLongLong()},
                      {u"@Num4Tozin"_s, change.newValue(u"Num4Tozin"_s).toLongLong()}};
    for (const char *f : kFigures)
        params.set(u"@"_s + QLatin1String(f), change.newValue(QLatin1String(f)).toDouble());
    for (const char *t : kTexts)
        params.set(u"@"_s + QLatin1String(t), change.newValue(QLatin1String(t)).toString());
    company.call(u"AC_ConfigDetailStuff_Update"_s, params);
}

} // namespace

void GoodsDetailsWork::forRows(MemoryTable &rows, const QList<int> &recNos, const std::function<void()> &change)
{
    if (recNos.isEmpty()) {
        change();
        rows.Post();
        return;
    }
    // The change acts on the current record, so the cursor moves to each row in turn and is then
    // put back where it was.
    const int current = rows.RecNo();
    for (int recNo : recNos) {
        rows.setRecNo(recNo);
        change();
        rows.Post();
    }
    rows.setRecNo(current);
}

void GoodsDetailsWork::setUnit(MemoryTable &rows, const QList<int> &recNos, Unit unit, qint64 id,
                               const QString &name)
{
    if (id == 0 || !rows.Active() || rows.IsEmpty())
        return;
    const bool small = unit == Unit::Small;
    forRows(rows, recNos, [&] {
        rows.setValue(small ? u"id_stuffunit_01"_s : u"id_stuffunit_02"_s, id);
        rows.setValue(small ? u"Name_stuffunit_01"_s : u"Name_stuffunit_02"_s, name);
    });
}

bool GoodsDetailsWork::setSameValue(MemoryTable &rows, const QList<int> &recNos, const QString &field,
                                    const QString &answer)
{
    bool number = false;
    double value = answer.trimmed().toDouble(&number);
    // A number too large for a double also fails the conversion but leaves infinity in value, so
    // it is set to 0 here.
    if (!number)
        value = 0;
    if (value < 0 || !rows.Active() || rows.IsEmpty())
        return false;
    // A whole-number column gets the figure cut, not rounded: 2.7 is stored as 2.
    const bool whole = rows.isIntegerField(rows.fieldIndex(field));
    forRows(rows, recNos, [&] { rows.setValue(field, whole ? QVariant(qint64(value)) : QVariant(value)); });
    return true;
}

bool GoodsDetailsWork::maySave() const
{
    return m_rights.PRO_GetStatusOneCol_OfTableK(m_user(), StockServices::kRightsColumn, kEditRight) == 1;
}

bool GoodsDetailsWork::save(MemoryTable &rows, CompanyConnection &company) const
{
    if (!maySave())
        return false;
    // A row still being edited is posted first, so that its last entry is part of what is applied.
    if (rows.state() != MemoryTable::State::Browse)
        rows.Post();
    rows.ApplyUpdates(company, [&company](const MemoryTable::Change &c) { writeRow(company, c); });
    return true;
}
