/*
 * Works on the cheque rows of a paid-cheque grid through a MemoryTable that the caller owns.
 * fillFromSheets appends rows in bulk, anyCleared and commercialType read rows by position, and
 * the remaining public methods read or edit the current row. The questions about the current row
 * answer false when there is none, while useReceiver and useReceiverTafsili make no such test and
 * need a current row. A change of receiver passes through useReceiverTafsili to empty the detail
 * account as well.
 */
#include "treasury/cheques/PaidEntryRows.h"

#include "database/vocabulary/ChequeCodes.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/MemoryTable.h"
#include "treasury/cheques/ChequeLineCentres.h"
#include "treasury/cheques/PaidEntryRules.h"
#include "treasury/cheques/ReceivedEntryRules.h"

#include <QScopeGuard>

using namespace Qt::Literals::StringLiterals;

namespace {

// Equal to kTakesTafsili only in number: this one is compared with CheckBookStatus, the other with
// Ts4Tafsili.
constexpr int kUsableLeaf = 11;
constexpr int kCleared = 4;
constexpr int kTakesTafsili = 11;

} // namespace

qint64 PaidEntryRows::whole(const QString &field) const
{
    return MemoryTable::wholeNumberOf(m_table.value(field));
}

int PaidEntryRows::fillFromSheets(const DataSet &sheets, qint64 notesAccount, int commercialType)
{
    const int status = sheets.fieldIndex(u"CheckBookStatus"_s);
    const int leaf = sheets.fieldIndex(u"IDRowCheck"_s);
    const int serial = sheets.fieldIndex(u"SerialCheck"_s);
    const int sayyad = sheets.fieldIndex(u"SayyadNum"_s);
    // A new line: every field empty but these.
    QVariantList line(m_table.FieldCount());
    // A missing column throws while the template line is being prepared, before any row reaches
    // the table.
    const auto fieldOf = [this](const QString &field) {
        const int f = m_table.fieldIndex(field);
        if (f < 0)
            throw DbError(u"No field "_s + field);
        return f;
    };
    // Returns a reference into line, so each assignment below fills the template itself.
    const auto at = [&fieldOf, &line](const QString &field) -> QVariant & { return line[fieldOf(field)]; };
    at(u"Id_Main"_s) = 0;
    at(u"WorkDate"_s) = u"0000/00/00"_s;
    at(u"Id_Acc"_s) = 0;
    at(u"IDTafsili"_s) = 0;
    at(u"Shakhes"_s) = 0;
    at(u"AccDesc"_s) = QString();
    at(u"Fee"_s) = 0;
    at(u"Explanation"_s) = QString();
    at(u"Id_Status"_s) = int(ChequeCodes::WithCashBox);
    at(u"InpUnit_Code"_s) = 0;
    at(u"Id_InpUnit"_s) = 0;
    at(u"Id_AccLast"_s) = notesAccount;
    at(u"CommericalType"_s) = commercialType;
    // Each line is a copy of that one with the leaf's own fields set.
    const QList<int> own{fieldOf(u"IDPluss_4WorkCheck"_s), fieldOf(u"IdCheckBook"_s), fieldOf(u"ChekNumber"_s),
                         fieldOf(u"SayyadNum"_s)};
    // One flat list with four values per leaf, in the order of own. The two must stay in step,
    // since the answer is the size divided by the number of own fields: three usable leaves give
    // 12 values and the answer 3.
    QVariantList values;
    values.reserve(sheets.RecordCount() * own.size());
    for (const QVariantList &sheet : sheets.allRows()) {
        if (sheet.at(status).toInt() != kUsableLeaf)
            continue;
        const qint64 id = sheet.at(leaf).toLongLong();
        // The leaf's id goes in twice, as it is in IDPluss_4WorkCheck and negated in IdCheckBook:
        // leaf 57 gives 57 and -57.
        values << id << -id << sheet.at(serial).toString() << sheet.at(sayyad).toString();
    }
    // The grid hears the new rows as one reset, not one signal a row.
    m_table.DisableControls();
    // The guard switches the controls back on even if appending throws; otherwise the grid would
    // stay cut off from its table.
    const auto quiet = qScopeGuard([this] { m_table.EnableControls(); });
    m_table.appendCopies(line, own, values);
    m_table.First();
    return int(values.size() / own.size());
}

void PaidEntryRows::useReceiver(const Receiver &receiver)
{
    // Has to be worked out before Id_Acc is overwritten, or no change would ever be seen.
    const bool changed = whole(u"Id_Acc"_s) != receiver.id;
    m_table.Edit();
    m_table.setValue(u"Id_Acc"_s, receiver.id);
    m_table.setValue(u"Shakhes"_s, receiver.index);
    m_table.setValue(u"AccDesc"_s, receiver.name);
    m_table.setValue(u"nameacc"_s, receiver.name);
    m_table.setValue(u"Ts4Tafsili"_s, receiver.tafsiliSwitch);
    m_table.setValue(u"CostCentral"_s, receiver.costSwitch);
    m_table.setValue(u"ProjectCentral"_s, receiver.projectSwitch);
    // The row is in edit state here, so the detail fields join this edit and the Post below stores
    // everything together. The empty Tafsili has id 0, which makes currentHasTafsili answer false.
    if (changed)
        useReceiverTafsili({});
    m_table.Post();
    // Picking the same receiver again keeps the row's cost centre and project.
    if (!changed)
        return;
    ChequeLineCentres centres(m_table);
    centres.clear(ChequeLineCentres::kCostCentre);
    centres.clear(ChequeLineCentres::kProject);
}

void PaidEntryRows::useReceiverTafsili(const Tafsili &tafsili)
{
    // Only an edit opened here is posted here, so a call from inside useReceiver does not end that
    // method's edit early.
    const bool editing = m_table.state() != MemoryTable::State::Browse;
    if (!editing)
        m_table.Edit();
    m_table.setValue(u"IDTafsili"_s, tafsili.id);
    m_table.setValue(u"CodeTafsili"_s, tafsili.code);
    m_table.setValue(u"NameTafsili"_s, tafsili.name);
    if (!editing)
        m_table.Post();
}

bool PaidEntryRows::currentTakesTafsili() const
{
    return m_table.RecNo() >= 1 && whole(u"Ts4Tafsili"_s) == kTakesTafsili;
}

bool PaidEntryRows::currentHasTafsili() const
{
    return m_table.RecNo() >= 1 && whole(u"IDTafsili"_s) > 0;
}

bool PaidEntryRows::currentHasReceiver() const
{
    // A receiver needs a name as well as an id; a name of blanks counts as none.
    return m_table.RecNo() >= 1 && whole(u"Id_Acc"_s) != 0
           && !m_table.value(u"AccDesc"_s).toString().trimmed().isEmpty();
}

bool PaidEntryRows::currentIsComplete() const
{
    return m_table.RecNo() >= 1
           && PaidEntryRules::isComplete(whole(u"Id_Acc"_s), m_table.value(u"AccDesc"_s).toString(),
                                         m_table.value(u"ChekNumber"_s).toString(), whole(u"Fee"_s));
}

bool PaidEntryRows::currentIsCleared() const
{
    return m_table.RecNo() >= 1 && whole(u"Id_Status"_s) == kCleared;
}

bool PaidEntryRows::anyCleared() const
{
    const int f = m_table.fieldIndex(u"Id_Status"_s);
    // Without the status column f is negative, the loop never starts and the answer is false.
    for (int pos = 0; f >= 0 && pos < m_table.RecordCount(); ++pos) {
        if (MemoryTable::wholeNumberOf(m_table.valueAt(pos, f)) == kCleared)
            return true;
    }
    return false;
}

int PaidEntryRows::commercialType() const
{
    const int f = m_table.fieldIndex(u"CommericalType"_s);
    // A table that lacks the column also answers 0.
    return m_table.IsEmpty() || f < 0 ? 0 : int(MemoryTable::wholeNumberOf(m_table.valueAt(0, f)));
}

void PaidEntryRows::thousandsOnCurrent()
{
    if (m_table.RecNo() < 1 || currentIsCleared())
        return;
    const qint64 fee = whole(u"Fee"_s);
    const qint64 grown = ReceivedEntryRules::thousandsKey(fee);
    // An amount the key leaves as it is opens no edit and posts nothing.
    if (grown == fee)
        return;
    m_table.Edit();
    m_table.setValue(u"Fee"_s, grown);
    m_table.Post();
}
