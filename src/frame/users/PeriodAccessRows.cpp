/*
 * Loads the period-access rows, shows those of active periods, flips the permission of the current
 * row in memory and writes the rows back on save. Both toggling and saving compare a row's UserID
 * with the logged-in user and pass over a match.
 */
#include "frame/users/PeriodAccessRows.h"

#include "hub/HubEnvironment.h"
#include "hub/users/PeriodAccess.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int kActivePeriod = 1;
}

int PeriodAccessRows::loggedInUser() const
{
    return m_env.details().UserID;
}

void PeriodAccessRows::load()
{
    // The earlier filter holds a column index from the previous load, so it goes before new rows
    // arrive.
    m_table.clearFilter();
    m_table.load(PeriodAccess(m_env).allRows());
    const int active = m_table.fieldIndex(u"IntYearsWorkAble"_s);
    // If the column is absent no filter is set and all loaded rows show.
    if (active >= 0)
        m_table.setFilter([active](const MemoryTable &t, int record) {
            return t.recordWhole(record, active) == kActivePeriod;
        });
    m_table.First();
}

bool PeriodAccessRows::toggleCurrent()
{
    if (m_table.IsEmpty() || m_table.RecNo() < 1 || m_table.value(u"UserID"_s).toInt() == loggedInUser())
        return false;
    // Any value other than kMay counts as denied, so the switch turns it into allowed.
    const bool allowed = m_table.value(u"IntWorkAble"_s).toInt() == PeriodAccess::kMay;
    m_table.Edit();
    m_table.setValue(u"IntWorkAble"_s, allowed ? PeriodAccess::kMayNot : PeriodAccess::kMay);
    // The displayed word must change together with the number, since save() sends the number
    // alone.
    m_table.setValue(u"StrWorkAble"_s, allowed ? u"خیر"_s : u"بله"_s);
    m_table.Post();
    return true;
}

void PeriodAccessRows::save()
{
    if (m_table.IsEmpty())
        return;
    const PeriodAccess access(m_env);
    for (int recNo = 1; recNo <= m_table.RecordCount(); ++recNo) {
        m_table.setRecNo(recNo);
        if (m_table.value(u"UserID"_s).toInt() == loggedInUser())
            continue;
        // Rows are written whether or not they were switched.
        access.write(m_table.value(u"ID"_s).toLongLong(), m_table.value(u"IntWorkAble"_s).toInt());
    }
    load();
}
