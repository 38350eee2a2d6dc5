/*
 * Edits and sums a sheet's lines directly in the memory table it is given and keeps no copy of
 * them. The edits act on the table's current row, so the caller must place the table on the right
 * line first, while the counts and sums read the rows by index. Account, amount and detail-account
 * edits open the row, set its values and post it; cost centre and project changes go through
 * ChequeLineCentres.
 */
#include "treasury/cash/CashSheetLines.h"

#include "treasury/cheques/ChequeLineCentres.h"

#include "platform/data/MemoryTable.h"

#include <QtNumeric>

using namespace Qt::Literals::StringLiterals;

namespace {

// The largest amount still multiplied: 999,999,999 gives 999,999,999,000, far inside the range of
// qint64.
constexpr qint64 kThousandsLimit = 999999999;

} // namespace

qint64 CashSheetLines::whole(const QString &field) const
{
    return MemoryTable::wholeNumberOf(m_t.value(field));
}

void CashSheetLines::post()
{
    if (m_t.state() != MemoryTable::State::Browse)
        m_t.Post();
}

void CashSheetLines::appendBlank(int kind, qint64 sheetId, const QString &today)
{
    // A row still being edited is posted before the new one is appended and becomes current.
    post();
    m_t.Append();
    m_t.setValue(u"WorkDate"_s, today);
    m_t.setValue(u"Id_Main"_s, sheetId);
    // These columns are zeroed only where the table has them, so a table without one of them is
    // accepted too.
    for (const char *zero : {"Id_Acc", "Shakhes", "Fee", "Id_AccLast", "Id_InpUnit", "RemainFee", "IDTafsili",
                             "IdCostCentral", "IdProjectCentral"})
        if (m_t.fieldIndex(QString::fromLatin1(zero)) >= 0)
            m_t.setValue(QString::fromLatin1(zero), 0);
    m_t.setValue(u"Id_Status"_s, 1);
    m_t.setValue(u"CommericalType"_s, 1);
    m_t.setValue(u"InpUnit_Code"_s, kind);
    if (m_t.fieldIndex(u"RemainStr"_s) >= 0)
        m_t.setValue(u"RemainStr"_s, QString());
    m_t.Post();
}

bool CashSheetLines::currentIsValid() const
{
    return !m_t.IsEmpty() && whole(u"Id_Acc"_s) > 0 && whole(u"Fee"_s) > 0;
}

bool CashSheetLines::currentIsLast() const
{
    return m_t.RecNo() >= m_t.RecordCount();
}

bool CashSheetLines::anyMadeElsewhere() const
{
    const int at = m_t.fieldIndex(u"Id_InpUnit"_s);
    for (int row = 0; row < m_t.RecordCount(); ++row)
        if (MemoryTable::wholeNumberOf(m_t.valueAt(row, at)) > 0)
            return true;
    return false;
}

int CashSheetLines::count() const
{
    const int at = m_t.fieldIndex(u"Fee"_s);
    int n = 0;
    for (int row = 0; row < m_t.RecordCount(); ++row)
        n += MemoryTable::wholeNumberOf(m_t.valueAt(row, at)) > 0 ? 1 : 0;
    return n;
}

qint64 CashSheetLines::total() const
{
    const int at = m_t.fieldIndex(u"Fee"_s);
    qint64 sum = 0;
    // A sum beyond qint64 gives 0 for the whole total instead of a wrapped number.
    for (int row = 0; row < m_t.RecordCount(); ++row)
        if (qAddOverflow(sum, MemoryTable::wholeNumberOf(m_t.valueAt(row, at)), &sum))
            return 0;
    return sum;
}

void CashSheetLines::thousandsOnCurrent()
{
    post();
    const qint64 fee = whole(u"Fee"_s);
    if (fee > kThousandsLimit)
        return;
    m_t.Edit();
    // An amount of 250 becomes 250,000; three presses reach 250,000,000,000, which is over the
    // limit, so a fourth changes nothing.
    m_t.setValue(u"Fee"_s, fee * 1000);
    m_t.Post();
}

void CashSheetLines::balanceIntoAmount()
{
    m_t.Edit();
    m_t.setValue(u"Fee"_s, whole(u"RemainFee"_s));
    m_t.Post();
}

void CashSheetLines::useAccount(const Account &account, bool detailMode, qint64 balance)
{
    // Compared before the new id is written, because afterwards the two would be equal.
    const bool changed = whole(u"Id_Acc"_s) != account.id;
    m_t.Edit();
    m_t.setValue(u"Id_Acc"_s, account.id);
    m_t.setValue(u"Shakhes"_s, account.index);
    m_t.setValue(u"AccDesc"_s, account.name);
    m_t.setValue(u"nameacc"_s, account.name);
    m_t.setValue(u"Ts4Tafsili"_s, account.tafsiliSwitch);
    m_t.setValue(u"CostCentral"_s, account.costSwitch);
    m_t.setValue(u"ProjectCentral"_s, account.projectSwitch);
    if (!detailMode) {
        // A balance of -1,500 is kept as 1,500 with the side "بس", so the sign survives only in
        // RemainStr.
        m_t.setValue(u"RemainFee"_s, balance < 0 ? -balance : balance);
        m_t.setValue(u"RemainStr"_s, sideOf(balance));
    }
    m_t.Post();
    // Choosing the same account again stops here and keeps what was already chosen on the line.
    if (!changed)
        return;
    if (detailMode) {
        m_t.Edit();
        m_t.setValue(u"IDTafsili"_s, 0);
        m_t.setValue(u"CodeTafsili"_s, 0);
        m_t.setValue(u"NameTafsili"_s, QString());
        m_t.Post();
    } else {
        clearCentre(7);
        clearCentre(6);
    }
}

void CashSheetLines::useTafsili(qint64 id, qint64 code, const QString &name)
{
    m_t.Edit();
    m_t.setValue(u"IDTafsili"_s, id);
    m_t.setValue(u"CodeTafsili"_s, code);
    m_t.setValue(u"NameTafsili"_s, name);
    m_t.Post();
}

void CashSheetLines::useCentre(int group, qint64 id, qint64 code, const QString &name)
{
    ChequeLineCentres(m_t).use(group, id, code, name);
}

void CashSheetLines::clearCentre(int group)
{
    ChequeLineCentres(m_t).clear(group);
}

bool CashSheetLines::hasCentre(int group) const
{
    return ChequeLineCentres(m_t).has(group);
}

QString CashSheetLines::sideOf(qint64 balance)
{
    if (balance > 0)
        return u"بد"_s;
    if (balance < 0)
        return u"بس"_s;
    return u"--"_s;
}
