/*
 * Edits goods in a memory table and writes the changed rows back one by one. The setters keep a
 * coded column and its display text in step. save() tests the user's right first, then posts the
 * open row, and checks each row's code just before its update. A missing right answers false,
 * while a bad code or a database error leaves as an exception for the caller.
 */
#include "goods/GoodsBulkEdit.h"

#include "goods/GoodsCodeScheme.h"
#include "hub/stock/StockServices.h"
#include "hub/users/RightsSource.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

QString GoodsBulkEdit::stuffServiceText(int value)
{
    // Any value but 2 reads as goods; setCoded() lets only 1 and 2 reach the rows.
    return value == 2 ? u"خدمات"_s : u"کالا"_s;
}

QString GoodsBulkEdit::visableRowText(int value)
{
    return value == 2 ? u"غیرفعال"_s : u"فعال"_s;
}

void GoodsBulkEdit::setCoded(MemoryTable &rows, const QString &field, const QString &textField, int value,
                             const QString &text)
{
    if ((value != 1 && value != 2) || !rows.Active() || rows.IsEmpty())
        return;
    // A row already being edited is not opened again; its other pending values are posted along
    // with these two.
    if (rows.state() == MemoryTable::State::Browse)
        rows.Edit();
    rows.setValue(field, value);
    rows.setValue(textField, text);
    rows.Post();
}

void GoodsBulkEdit::setStuffService(MemoryTable &rows, int value)
{
    setCoded(rows, u"ID_StuffService"_s, u"StrStuffService"_s, value, stuffServiceText(value));
}

void GoodsBulkEdit::setVisableRow(MemoryTable &rows, int value)
{
    setCoded(rows, u"VisableRow"_s, u"StrVisableRow"_s, value, visableRowText(value));
}

bool GoodsBulkEdit::maySave() const
{
    // The user is asked for at each call, so the test follows whoever is current then.
    return m_rights.PRO_GetStatusOneCol_OfTableK(m_user(), StockServices::kRightsColumn, kEditRight) == 1;
}

void GoodsBulkEdit::requireCodeInRange(const MemoryTable::Change &c)
{
    // The multi-store tree (no store key) bounds no codes, as its editor.
    const quint16 store = quint16(MemoryTable::wholeNumberOf(c.oldValue(u"StoreKeyNum"_s)));
    if (store == 0)
        return;
    // Level, parent and former code come from the stored values; only the code under test is the
    // new one.
    const int level = int(MemoryTable::wholeNumberOf(c.oldValue(u"Lv_Stuff"_s)));
    const qint64 code = MemoryTable::wholeNumberOf(c.newValue(u"code"_s));
    const auto stored = [&c](const QString &field) { return quint32(MemoryTable::wholeNumberOf(c.oldValue(field))); };
    // The bounds are tested on the 64-bit value before it is narrowed: as quint32, -1 would become
    // 4294967295 and 4294967297 would become 1.
    if (code < 0 || code > qint64(GoodsCodeScheme::kLastStoredCode)
        || !GoodsCodeScheme::acceptsCode(level, store, stored(u"ParentCode"_s), stored(u"code"_s), quint32(code)))
        throw DbError(GoodsCodeScheme::outOfRangeText(level) + u": "_s + QString::number(code));
}

bool GoodsBulkEdit::save(MemoryTable &rows, CompanyConnection &company) const
{
    if (!maySave())
        return false;
    // An open edit is not yet among the changes, so it is posted before they are applied.
    if (rows.state() != MemoryTable::State::Browse)
        rows.Post();
    rows.ApplyUpdates(company, [&company](const MemoryTable::Change &c) {
        // The list makes and removes no goods: only changed rows are written.
        if (c.state != MemoryTable::RowState::Modified)
            return;
        requireCodeInRange(c);
        // The old id finds the stored row. Each field name below doubles as its parameter name,
        // "code" going out as "@code".
        ProcParams params{{u"@id"_s, c.oldValue(u"id"_s)}};
        for (const char *field :
             {"Shakhes", "name", "code", "ID_StuffService", "VisableRow", "Desc01", "Desc02", "Desc03"})
            params.set(u"@"_s + QString::fromLatin1(field), c.newValue(QString::fromLatin1(field)));
        company.call(u"AC_ConfigMainStuff_Update"_s, params);
    });
    return true;
}
