/*
 * Holds the rules for editing a list of units in a MemoryTable. Rows are added, changed and tested
 * at the table's cursor, so the caller must place it on the right row first. save gives
 * NameListSave two functions, one that clears out nameless new rows and one that writes a single
 * change through the company connection.
 */
#include "goods/StuffUnitRows.h"

#include "hub/documents/NameListSave.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kUnused = 2;

} // namespace

QString StuffUnitRows::kindText(int kind)
{
    return kind == 2 ? u"تعدادی"_s : u"مقداری"_s;
}

// The row starts with an empty name, so complete refuses it until one is typed. Append has already
// opened the row, so setKind has no need to call Edit.
void StuffUnitRows::appendNew(MemoryTable &rows)
{
    rows.Last();
    rows.Append();
    rows.setValue(u"name"_s, QString());
    setKind(rows, 1);
    for (const char *field : {"NtswCode", "TaxCode", "IranCode"})
        rows.setValue(QString::fromLatin1(field), 0);
}

bool StuffUnitRows::complete(const MemoryTable &rows)
{
    return MemoryTable::wholeNumberOf(rows.value(u"WorkType"_s)) > 0
           && !rows.value(u"name"_s).toString().trimmed().isEmpty();
}

// A filled cell moves on; an empty one (or "0") may be left only in the
// tax-system and Iran-code columns; the last column always ends the row.
StuffUnitRows::EnterMove StuffUnitRows::onEnter(int column, const QString &cellText)
{
    if (column >= kLastColumn)
        return EnterMove::NextRow;
    const QString text = cellText.trimmed();
    if (!text.isEmpty() && text != u"0"_s)
        return EnterMove::NextColumn;
    // A "0" counts as empty because appendNew fills the code columns with it. Enter on "0" moves
    // on from column 2 but stays in column 3.
    return column == 2 || column == 4 ? EnterMove::NextColumn : EnterMove::Stay;
}

bool StuffUnitRows::removable(const MemoryTable &rows)
{
    // A row without a positive id is not saved yet, so its use mark is not consulted.
    if (MemoryTable::wholeNumberOf(rows.value(u"id"_s)) <= 0)
        return true;
    return MemoryTable::wholeNumberOf(rows.value(u"TSUsed_Int"_s)) == kUnused;
}

void StuffUnitRows::setKind(MemoryTable &rows, int kind)
{
    // Any kind other than 2 is stored as 1, so the number and its text agree. The row is left
    // open, and posting it is up to the caller.
    const int k = kind == 2 ? 2 : 1;
    if (rows.state() == MemoryTable::State::Browse)
        rows.Edit();
    rows.setValue(u"WorkType"_s, k);
    rows.setValue(u"WorkType_Str"_s, kindText(k));
}

// The id and the work number come from NameListSave, while the other values are the new ones of
// the cached change.
void StuffUnitRows::save(MemoryTable &rows, CompanyConnection &company)
{
    NameListSave::save(rows, company, dropNamelessNewRows, [](CompanyConnection &c, const NameListSave::Write &w) {
        c.call(u"AA_CreateEdit_StuffUnitRow"_s, {{u"@ID_In"_s, w.id},
                                                  {u"@Name_In"_s, w.change.newValue(u"name"_s)},
                                                  {u"@WorkType_In"_s, w.change.newValue(u"WorkType"_s)},
                                                  {u"@TaxCode_In"_s, w.change.newValue(u"TaxCode"_s)},
                                                  {u"@NtswCode_In"_s, w.change.newValue(u"NtswCode"_s)},
                                                  {u"@IranCode_In"_s, w.change.newValue(u"IranCode"_s)},
                                                  {u"@WorkID"_s, w.work}});
    });
}

// A new row left without a name is dropped; a saved unit emptied goes to
// the writer, which refuses it.
void StuffUnitRows::dropNamelessNewRows(MemoryTable &rows)
{
    rows.First();
    while (!rows.Eof()) {
        // Only a kept row moves the cursor on. After a delete the loop tests the row that is then
        // current, so two nameless rows in succession both go.
        if (MemoryTable::wholeNumberOf(rows.value(u"id"_s)) <= 0 && rows.value(u"name"_s).toString().trimmed().isEmpty())
            rows.Delete();
        else
            rows.Next();
    }
}
