/*
 * Moves invoice rows and addition lines between a MemoryTable and plain structs, guided by two
 * lists that bind column names to struct members. Reading fills the members whose column exists
 * and leaves the others at their defaults. Writing compares first and sets just the columns that
 * are marked as written and differ from the cell. Rows are matched by position, so a list for
 * writeRows must keep the order readRows gave it; lines are matched by row id, so writeLines can
 * delete and append as well as update.
 */
#include "invoices/arithmetic/InvoiceTables.h"

#include "platform/data/MemoryTable.h"

#include <QSet>
#include <type_traits>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// A column bound to a member of the record type.
template <typename Record>
struct Binding
{
    QString name;
    // bind sets one of these four pointers according to the member's type and leaves the others
    // null; the functions below test them in turn to find the type.
    qint64 Record::*whole = nullptr;
    qint32 Record::*small = nullptr;
    double Record::*real = nullptr;
    QString Record::*text = nullptr;
    bool written = false;   // the arithmetic computes or resets it
};

// The branch is chosen at compile time. A type other than the three number types is taken as text,
// so a member that is not a QString fails to compile.
template <typename Record, typename T>
Binding<Record> bind(const QString &name, T Record::*member, bool written = false)
{
    Binding<Record> b{name};
    if constexpr (std::is_same_v<T, qint64>)
        b.whole = member;
    else if constexpr (std::is_same_v<T, qint32>)
        b.small = member;
    else if constexpr (std::is_same_v<T, double>)
        b.real = member;
    else
        b.text = member;
    b.written = written;
    return b;
}

// Columns without the final true, such as Fee, ValueUnit01 and Tax01, are read but never written
// back, so a recalculation cannot alter them. A new result column needs the flag, or its value
// stays in the struct.
const QList<Binding<InvoiceRow>> &rowBindings()
{
    using R = InvoiceRow;
    static const QList<Binding<R>> list{
        bind(u"Id_Stuff"_s, &R::Id_Stuff),
        bind(u"ValueUnit01"_s, &R::ValueUnit01),
        bind(u"RespectUnit"_s, &R::RespectUnit),
        bind(u"ValueUnit02"_s, &R::ValueUnit02, true),
        bind(u"Fee"_s, &R::Fee),
        bind(u"Discount02"_s, &R::Discount02, true),
        bind(u"Discount01"_s, &R::Discount01, true),
        bind(u"Discount03"_s, &R::Discount03, true),
        bind(u"Tax02"_s, &R::Tax02, true),
        bind(u"Tax01"_s, &R::Tax01),
        bind(u"Toll02"_s, &R::Toll02, true),
        bind(u"SellerCent"_s, &R::SellerCent, true),
        bind(u"FeeAVG"_s, &R::FeeAVG),
        bind(u"FeeLastBuy"_s, &R::FeeLastBuy),
        bind(u"ID4_StuffService"_s, &R::ID4_StuffService),
        bind(u"FeeTrueRow"_s, &R::FeeTrueRow, true),
        bind(u"FeeDisCount"_s, &R::FeeDisCount, true),
        bind(u"FinalFeeRow_OnlyWithDisCount"_s, &R::FinalFeeRow_OnlyWithDisCount, true),
        bind(u"FeeTax"_s, &R::FeeTax, true),
        bind(u"FinalFeeRow"_s, &R::FinalFeeRow, true),
        bind(u"FeeSallerCent"_s, &R::FeeSallerCent, true),
        bind(u"FeeAVG2Value"_s, &R::FeeAVG2Value, true),
        bind(u"ProfitLosses_LastBuy_Fee"_s, &R::ProfitLosses_LastBuy_Fee, true),
        bind(u"ProfitLosses_LastBuy_Cent"_s, &R::ProfitLosses_LastBuy_Cent, true),
        bind(u"ProfitLosses_AVG_Fee"_s, &R::ProfitLosses_AVG_Fee, true),
        bind(u"ProfitLosses_AVG_Cent"_s, &R::ProfitLosses_AVG_Cent, true),
    };
    return list;
}

// All line columns are marked as written, because an appended line gets its content from the
// struct alone. The row id is no column here; readLines sets it separately.
const QList<Binding<InvoiceAdditionLine>> &lineBindings()
{
    using L = InvoiceAdditionLine;
    static const QList<Binding<L>> list{
        bind(u"Id_Acc"_s, &L::Id_Acc, true),
        bind(u"Shakhes"_s, &L::Shakhes, true),
        bind(u"NameAcc"_s, &L::NameAcc, true),
        bind(u"RowDesc"_s, &L::RowDesc, true),
        bind(u"PlusCent"_s, &L::PlusCent, true),
        bind(u"PlusFee"_s, &L::PlusFee, true),
        bind(u"MinusCent"_s, &L::MinusCent, true),
        bind(u"MinusFee"_s, &L::MinusFee, true),
        bind(u"Fee_CentPlus"_s, &L::Fee_CentPlus, true),
        bind(u"Fee_CentMinus"_s, &L::Fee_CentMinus, true),
        bind(u"AllFeePluss"_s, &L::AllFeePluss, true),
        bind(u"AllFeeMinus"_s, &L::AllFeeMinus, true),
        bind(u"Ts4Tafsili"_s, &L::Ts4Tafsili, true),
        bind(u"IdTafsili"_s, &L::IdTafsili, true),
        bind(u"NameTafsili"_s, &L::NameTafsili, true),
        bind(u"shakhesTafsili"_s, &L::shakhesTafsili, true),
        bind(u"Id_Acc02"_s, &L::Id_Acc02, true),
        bind(u"Shakhes02"_s, &L::Shakhes02, true),
        bind(u"NameAcc02"_s, &L::NameAcc02, true),
        bind(u"Ts4Tafsili02"_s, &L::Ts4Tafsili02, true),
        bind(u"IdTafsili02"_s, &L::IdTafsili02, true),
        bind(u"NameTafsili02"_s, &L::NameTafsili02, true),
        bind(u"shakhesTafsili02"_s, &L::shakhesTafsili02, true),
    };
    return list;
}

// The result runs parallel to bindings, so the same index serves both lists, and a negative entry
// marks a column the table lacks. Looking the names up once spares a search for each row.
template <typename Record>
QVector<int> indexesOf(const MemoryTable &table, const QList<Binding<Record>> &bindings)
{
    QVector<int> at;
    at.reserve(bindings.size());
    for (const Binding<Record> &b : bindings)
        at << table.fieldIndex(b.name);
    return at;
}

// Text in a number column (a cell typed but not yet converted) reads as
// the number it holds, or 0.
template <typename Record>
void readInto(Record &r, const Binding<Record> &b, const QVariant &v)
{
    if (b.text) {
        r.*b.text = v.toString();
        return;
    }
    // A null number leaves the struct's default in place: an empty ID4_StuffService still reads as
    // 1, not 0.
    if (v.isNull())
        return;
    if (b.whole)
        r.*b.whole = MemoryTable::wholeNumberOf(v);
    else if (b.small)
        r.*b.small = qint32(MemoryTable::wholeNumberOf(v));
    else if (b.real)
        r.*b.real = MemoryTable::realNumberOf(v);
}

template <typename Record>
Record readAt(const MemoryTable &table, int position, const QList<Binding<Record>> &bindings, const QVector<int> &at)
{
    Record r;
    for (int i = 0; i < bindings.size(); ++i)
        if (at.at(i) >= 0)
            readInto(r, bindings.at(i), table.valueAt(position, at.at(i)));
    return r;
}

template <typename Record>
QVariant valueOf(const Record &r, const Binding<Record> &b)
{
    if (b.whole)
        return QVariant::fromValue<qint64>(r.*b.whole);
    // 32-bit members are widened, so whole numbers reach the table as 64-bit values whatever the
    // member's size.
    if (b.small)
        return QVariant::fromValue<qint64>(r.*b.small);
    if (b.real)
        return r.*b.real;
    return r.*b.text;
}

template <typename Record>
bool differs(const Record &r, const Binding<Record> &b, const QVariant &current)
{
    // A null cell counts as different even from 0 or an empty text, so a computed FeeTax of 0
    // replaces the null.
    if (current.isNull())
        return true;
    if (b.whole)
        return MemoryTable::wholeNumberOf(current) != r.*b.whole;
    if (b.small)
        return MemoryTable::wholeNumberOf(current) != r.*b.small;
    if (b.real)
        return MemoryTable::realNumberOf(current) != r.*b.real;
    return current.toString() != r.*b.text;
}

using Changes = QList<std::pair<int, QVariant>>;

// The bound values that differ from the table's row at position, by field.
template <typename Record>
Changes changesOf(const MemoryTable &table, int position, const Record &r, const QList<Binding<Record>> &bindings,
                  const QVector<int> &at)
{
    Changes out;
    for (int i = 0; i < bindings.size(); ++i) {
        const Binding<Record> &b = bindings.at(i);
        if (b.written && at.at(i) >= 0 && differs(r, b, table.valueAt(position, at.at(i))))
            out.append({at.at(i), valueOf(r, b)});
    }
    return out;
}

// Adds the store key (the plain form's) to the changes when the row at
// position holds another store.
void addStore(Changes &changes, const MemoryTable &table, int position, int field, std::optional<int> storeKey)
{
    // Without a key, or in a table without the store column, the changes stay as they are.
    if (!storeKey || field < 0)
        return;
    const QVariant &current = table.valueAt(position, field);
    if (current.isNull() || MemoryTable::wholeNumberOf(current) != *storeKey)
        changes.append({field, *storeKey});
}

// Writes the changes into the table's current row.
void setCurrent(MemoryTable &table, const Changes &changes)
{
    for (const auto &[field, value] : changes)
        table.setValue(table.fieldNames().at(field), value);
}

// Writes the bound values that differ into the table's current row.
template <typename Record>
void writeCurrent(MemoryTable &table, const Record &r, const QList<Binding<Record>> &bindings, const QVector<int> &at)
{
    // Compares with the row under the cursor, so the caller must have moved to or appended the
    // right row first.
    setCurrent(table, changesOf(table, table.RecNo() - 1, r, bindings, at));
}

void postPending(MemoryTable &table)
{
    if (table.state() == MemoryTable::State::Edit || table.state() == MemoryTable::State::Insert)
        table.Post();
}

void writeStore(MemoryTable &table, int field, std::optional<int> storeKey)
{
    Changes store;
    addStore(store, table, table.RecNo() - 1, field, storeKey);
    setCurrent(table, store);
}

} // namespace

QVector<InvoiceRow> InvoiceTables::readRows(const MemoryTable &rows)
{
    QVector<InvoiceRow> out;
    if (!rows.Active())
        return out;
    const QVector<int> at = indexesOf(rows, rowBindings());
    out.reserve(rows.RecordCount());
    for (int p = 0; p < rows.RecordCount(); ++p)
        out << readAt(rows, p, rowBindings(), at);
    return out;
}

// The position counts from 0 and is not checked here; the caller makes sure that the row exists.
InvoiceRow InvoiceTables::readRow(const MemoryTable &rows, int position)
{
    return readAt(rows, position, rowBindings(), indexesOf(rows, rowBindings()));
}

void InvoiceTables::writeRow(MemoryTable &rows, int position, const InvoiceRow &row, std::optional<int> storeKey)
{
    // The values are set through the current row, so the cursor moves to the target and back:
    // position 4 is record 5.
    const int current = rows.RecNo();
    if (current != position + 1)
        rows.setRecNo(position + 1);
    writeCurrent(rows, row, rowBindings(), indexesOf(rows, rowBindings()));
    writeStore(rows, rows.fieldIndex(u"IDStore"_s), storeKey);
    // Posts before the cursor returns, so the changes are stored while their row is still the
    // current one.
    postPending(rows);
    if (current != position + 1)
        rows.setRecNo(current);
}

void InvoiceTables::writeRows(MemoryTable &rows, const QVector<InvoiceRow> &values, std::optional<int> storeKey)
{
    if (!rows.Active() || rows.IsEmpty())
        return;
    const QVector<int> at = indexesOf(rows, rowBindings());
    const int store = rows.fieldIndex(u"IDStore"_s);
    const int current = rows.RecNo();
    rows.DisableControls();
    // A pending edit is stored first, so the comparison below works on posted values.
    postPending(rows);
    // Each row is written in place, without moving to it.
    for (int p = 0; p < values.size() && p < rows.RecordCount(); ++p) {
        Changes changes = changesOf(rows, p, values.at(p), rowBindings(), at);
        // The store key joins the same list, so setValuesAt receives all changes of the row in one
        // call.
        addStore(changes, rows, p, store, storeKey);
        rows.setValuesAt(p, changes);
    }
    rows.setRecNo(current);
    rows.EnableControls();
}

QVector<InvoiceAdditionLine> InvoiceTables::readLines(const MemoryTable &lines)
{
    QVector<InvoiceAdditionLine> out;
    if (!lines.Active())
        return out;
    const QVector<int> at = indexesOf(lines, lineBindings());
    for (int p = 0; p < lines.RecordCount(); ++p) {
        InvoiceAdditionLine line = readAt(lines, p, lineBindings(), at);
        // Ties the copy to its table row, so that writeLines finds it again after other lines were
        // deleted.
        line.rowId = lines.rowIdAt(p);
        out << line;
    }
    return out;
}

// Takes values as the complete list of lines: table lines missing from it are deleted, and those
// with row id 0 are appended. With rows 7, 8 and 9 in the table and values holding 7, 9 and 0, row
// 8 goes, 7 and 9 are updated and one line is added. Kept lines stay in their table order.
void InvoiceTables::writeLines(MemoryTable &lines, const QVector<InvoiceAdditionLine> &values)
{
    if (!lines.Active())
        return;
    postPending(lines);
    // Remembers the cursor's line by id, since positions shift with deletions; 0 stands for an
    // empty table.
    const quint64 current = lines.IsEmpty() ? 0 : lines.rowIdAt(lines.RecNo() - 1);
    const QVector<int> at = indexesOf(lines, lineBindings());
    QSet<quint64> kept;
    for (const InvoiceAdditionLine &line : values)
        if (line.rowId != 0)
            kept.insert(line.rowId);
    lines.DisableControls();
    // Runs backwards, so a deletion does not shift the positions still to be visited.
    for (int p = lines.RecordCount() - 1; p >= 0; --p) {
        if (!kept.contains(lines.rowIdAt(p))) {
            lines.setRecNo(p + 1);
            lines.Delete();
        }
    }
    for (const InvoiceAdditionLine &line : values) {
        if (line.rowId != 0) {
            // Looked up again for each line, after the deletions. An id that the table does not
            // hold is skipped, not appended as a new line.
            const int p = lines.positionOfRowId(line.rowId);
            if (p < 0)
                continue;
            lines.setRecNo(p + 1);
        } else {
            lines.Append();
            // Id_Main is not among the bound columns, so a new line gets its 0 here, where the
            // table has that field.
            if (lines.hasField(u"Id_Main"_s))
                lines.setValue(u"Id_Main"_s, 0);
        }
        writeCurrent(lines, line, lineBindings(), at);
        // Each line is posted before the next one moves the cursor.
        postPending(lines);
    }
    // The cursor stays on its line while the line is kept.
    if (const int p = current != 0 ? lines.positionOfRowId(current) : -1; p >= 0)
        lines.setRecNo(p + 1);
    lines.EnableControls();
}
