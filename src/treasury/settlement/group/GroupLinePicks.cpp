/*
 * Applies picker choices directly to the caller's SettlementLine and works out small grid rules,
 * with no state of its own. Paid cheques are handed to PaidChequeLeaves, while other lines are
 * written here. chooseAccount must come before the detail steps, because they read the account and
 * flag it stores.
 */
#include "treasury/settlement/group/GroupLinePicks.h"

#include "treasury/settlement/PaidChequeLeaves.h"
#include "treasury/settlement/SettlementLine.h"

#include <cmath>

namespace {

constexpr int kTakesDetail = 11;
constexpr qint64 kLargestToMultiply = 999999999;

} // namespace

bool GroupLinePicks::choosePaidChequeBank(ProcedureCaller &caller, const ServicePrompts &prompts,
                                          SettlementLine &line, int position, const Account &bank)
{
    return PaidChequeLeaves::pick(caller, prompts, line, position, bank.id, bank.shakhes, bank.name);
}

bool GroupLinePicks::chooseAccount(SettlementLine &line, const Account &account)
{
    // Picking the same account again keeps its detail account, cost centre and project; the
    // comparison must come before Id_Acc is overwritten.
    if (line.Id_Acc != account.id) {
        line.IdTafsili = 0;
        line.NameTafsili.clear();
        line.IdCostCentral = 0;
        line.IdProjectCentral = 0;
    }
    line.Id_Acc = account.id;
    line.Shakhes = account.shakhes;
    line.AccDesc = account.name;
    line.Ts4Tafsili = account.ts4Tafsili;
    return account.ts4Tafsili == kTakesDetail;
}

bool GroupLinePicks::detailPickerOpens(const SettlementLine &line)
{
    return line.Shakhes != 0 && line.Id_Acc != 0 && line.Ts4Tafsili == kTakesDetail;
}

bool GroupLinePicks::choosePaidChequeDetail(ProcedureCaller &caller, const ServicePrompts &prompts,
                                            SettlementLine &line, int position, const Detail &detail)
{
    // The bank was stored on the line earlier, so only the detail account comes from the picker.
    return PaidChequeLeaves::pick(caller, prompts, line, position, line.Id_Acc, line.Shakhes, detail.name, detail.id);
}

void GroupLinePicks::chooseDetail(SettlementLine &line, const Detail &detail)
{
    line.IdTafsili = detail.id;
    line.NameTafsili = detail.name;
}

QStringList GroupLinePicks::presetsMatching(const QStringList &presets, const QString &typed)
{
    QStringList out;
    const QString t = typed.trimmed();
    // Blank input matches every preset, and the presets keep their order.
    for (const QString &p : presets)
        if (t.isEmpty() || p.contains(t, Qt::CaseInsensitive))
            out << p;
    return out;
}

int GroupLinePicks::groupRowHeight(int gridHeight, int rows)
{
    // Ruling out zero rows here also protects the division below. With a height of 410 and 3 rows,
    // (410 - 110) / 3 gives 100.
    if (rows > 4 || rows <= 0)
        return 35;
    return int(std::lround(double(gridHeight - 110) / rows));
}

std::optional<qint64> GroupLinePicks::amountKey(QChar key, qint64 amount)
{
    if (key == u'+')
        return amount <= kLargestToMultiply ? amount * 1000 : amount;
    if (key == u'-')
        return 0;
    return std::nullopt;
}
