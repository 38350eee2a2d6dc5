/*
 * Carries out the commands of a store list: each checks a right of the current user and then
 * leaves the opening, deleting or writing to StockServices. The user and the right are looked up
 * again at every command, so a change of either counts from the next one on.
 */
#include "goods/StoreListCommands.h"

#include "hub/accounts/AccountPrompts.h"
#include "hub/stock/StockServices.h"
#include "hub/users/RightsSource.h"
#include "platform/widgets/MsgDlgTypes.h"

using namespace Qt::Literals::StringLiterals;

// Only a status of exactly 1 grants the right.
bool StoreListCommands::hasRight(quint16 right) const
{
    return m_rights.PRO_GetStatusOneCol_OfTableK(m_user(), StockServices::kRightsColumn, right) == 1;
}

bool StoreListCommands::createOrEdit(bool newStore, qint32 key)
{
    if (!hasRight(newStore ? kCreateRight : kEditRight))
        return false;
    m_stock.PRO_ShowFrm_InsertEdit1Store(newStore, newStore ? 0 : quint32(qMax(0, key)));
    return true;
}

bool StoreListCommands::remove(qint32 key)
{
    if (!hasRight(kDeleteRight))
        return false;
    return m_stock.PRO_Del1StoreWithKeyNum(key);
}

bool StoreListCommands::setActivity(const QList<SelectedStore> &selected, int visible)
{
    if (selected.isEmpty() || !hasRight(kEditRight))
        return false;
    const bool activate = visible == 1;
    if (!m_prompts.ask(activate ? u"انبار انتخاب شده فعال شود"_s : u"انبار انتخاب شده غیرفعال شود"_s,
                       activate ? u"فعال سازی"_s : u"غیرفعال سازی"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true))
        return false;
    qint64 lastId = 0;
    for (const SelectedStore &store : selected) {
        // Noted before the skip, so a selection whose stores already have the wanted activity
        // still answers true although nothing was sent.
        lastId = store.IdNew;
        if (store.VisableRow == visible)
            continue;
        m_stock.PRO_UpDateMainStuff(quint32(store.IdNew), 0, 0, 0, QString(), 0, 0, 0, 0, quint16(visible), QString(),
                                    QString(), QString(), 0, kActivation);
    }
    return lastId != 0;
}
