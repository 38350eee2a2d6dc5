/*
 * Reads and writes the cost centre and project columns on the current row of a grid's table. The
 * group number selects a column suffix, and "Id", "Code" or "Name" is put before it, so both
 * dimensions share one code path. pick checks the company setting and the line's switch, opens the
 * picker and stores the choice through use.
 */
#include "treasury/cheques/ChequeLineCentres.h"

#include "hub/accounts/AccountHub.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString suffixOf(int group)
{
    // Every group but 7 gives the project suffix, so the 0 that groupOf answers for other columns
    // must be filtered out before calling use, clear, has or pick.
    return group == ChequeLineCentres::kCostCentre ? u"CostCentral"_s : u"ProjectCentral"_s;
}

} // namespace

int ChequeLineCentres::groupOf(const QString &field)
{
    if (field == u"CodeCostCentral"_s || field == u"NameCostCentral"_s)
        return kCostCentre;
    if (field == u"CodeProjectCentral"_s || field == u"NameProjectCentral"_s)
        return kProject;
    return 0;
}

void ChequeLineCentres::use(int group, qint64 id, qint64 code, const QString &name)
{
    const QString p = suffixOf(group);
    // The three values are written in one Edit and Post, so the row is posted with id, code and
    // name that belong together.
    m_t.Edit();
    m_t.setValue(u"Id"_s + p, id);
    m_t.setValue(u"Code"_s + p, code);
    m_t.setValue(u"Name"_s + p, name);
    m_t.Post();
}

void ChequeLineCentres::clear(int group)
{
    const QString p = suffixOf(group);
    m_t.Edit();
    m_t.setValue(u"Id"_s + p, 0);
    m_t.setValue(u"Code"_s + p, 0);
    m_t.setValue(u"Name"_s + p, QString());
    m_t.setValue(u"shakhes"_s + p, 0);
    m_t.Post();
}

bool ChequeLineCentres::has(int group) const
{
    return MemoryTable::wholeNumberOf(m_t.value(u"Id"_s + suffixOf(group))) > 0;
}

bool ChequeLineCentres::pick(int group, AccountHub &hub, HubPickers &pickers, HubRecords &records, int x, int y)
{
    constexpr int kOn = 11;
    const bool cost = group == kCostCentre;
    const int forced = cost ? hub.Setting4_Acc.IdGroup7_Ts4ForceUseInAccDoc : hub.Setting4_Acc.IdGroup6_Ts4ForceUseInAccDoc;
    const qint64 takes = MemoryTable::wholeNumberOf(m_t.value(cost ? u"CostCentral"_s : u"ProjectCentral"_s));
    // With the setting at 11 and the line's switch at 0, no picker opens. With both at 11 it
    // opens, and with any other setting the switch is not considered.
    if (forced == kOn && takes != kOn)
        return false;
    pickers.PRO_Views_MainWorkCentral(x, y, group, 1, 0, 0, 1, 0, kOn);
    // The picker answers through shared state: this flag tells whether a row was chosen, and the
    // hub's records hold that row. Both are read straight after the call, before another picker
    // can change them.
    if (!hub.SelectNewRow_From_ViewForms)
        return false;
    const TMain1WorkCentral &chosen = records.detailAccounts.Main1WorkCentral;
    use(group, chosen.Id, chosen.CodeAcc, chosen.NameAcc);
    return true;
}
