/*
 * Carries out the goods tree's commands on stores and goods, which share one tree and are told
 * apart by Lv_Stuff 0 for a store. Each changing command checks the user's right first, then calls
 * the stock services, with the multi-store flag choosing between two sets of goods calls. The bulk
 * commands go through the ticked rows one by one, collect those whose write returned 0 and report
 * them together at the end.
 */
#include "goods/GoodsTreeCommands.h"

#include "database/vocabulary/GoodsTreeCodes.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/stock/StockServices.h"
#include "hub/users/RightsSource.h"
#include "platform/widgets/MsgDlgTypes.h"

using namespace Qt::Literals::StringLiterals;

bool GoodsTreeCommands::hasRight(quint16 right) const
{
    // The user is fetched on each check, and only a status of 1 grants the right.
    return m_rights.PRO_GetStatusOneCol_OfTableK(m_user(), StockServices::kRightsColumn, right) == 1;
}

bool GoodsTreeCommands::mayCreateBelow(qint64 id) const
{
    // A negative id is raised to 0 before the cast, since -1 would become 4294967295. Only the
    // answer 11 means yes.
    return m_stock.PRO_TS4ShowFrmInsertEdit1Stuff(true, quint32(qMax<qint64>(0, id)), 1) == 11;
}

GoodsTreeCommands::EditorChoice GoodsTreeCommands::chooseEditor(bool create, bool below, const Row &current)
{
    const bool store = current.Lv_Stuff == 0;
    // A store is edited by its code, goods by their ID.
    if (!create)
        return {!store, quint32(qMax<qint64>(0, store ? current.code : current.ID))};
    // Below a store comes a goods item with the store's ID as parent; beside it comes another
    // store, which needs no parent.
    if (store)
        return below ? EditorChoice{true, quint32(current.ID)} : EditorChoice{false, 0};
    // A group head of the one-store tree stores no parent: its sibling
    // hangs under the store the tree shows it under.
    const qint64 parent = current.ID_Up > 0 ? current.ID_Up : current.IDUp_New;
    return {true, quint32(qMax<qint64>(0, below ? current.ID : parent))};
}

qint64 GoodsTreeCommands::createOrEdit(bool create, bool below, quint16 stuffOrService, const Row &current)
{
    if (!hasRight(create ? kCreateRight : kEditRight))
        return 0;
    const EditorChoice choice = chooseEditor(create, below, current);
    // An edit needs an existing record, while a create may go on with id 0.
    if (!create && choice.id == 0)
        return 0;
    if (!choice.goodsEditor) {
        const quint32 key = m_stock.PRO_ShowFrm_InsertEdit1Store(create, choice.id);
        // Store keys are shifted by kStoreBase so that they cannot be taken for goods ids in the
        // tree; 0 still means nothing was saved.
        return key == 0 ? 0 : GoodsTreeCodes::kStoreBase + key;
    }
    return m_multiStore ? m_stock.PRO_ShowFrm_InsertEditNew1Stuff(create, choice.id, stuffOrService)
                        : m_stock.PRO_ShowFrm_InsertEdit1Stuff(create, choice.id, stuffOrService);
}

bool GoodsTreeCommands::remove(const Row &row)
{
    if (!hasRight(kDeleteRight))
        return false;
    if (row.Lv_Stuff == 0)
        return m_stock.PRO_Del1StoreWithKeyNum(int(row.code));
    return m_stock.PRO_Del1StuffWithID(quint32(row.ID));
}

quint32 GoodsTreeCommands::write(qint64 id, qint64 parent, int visible, quint16 work)
{
    // The work code names the change: an activity change passes parent 0, a move passes visible 0.
    if (m_multiStore)
        return m_stock.PRO_UpDateMainStuffNew(quint32(id), 0, 0, 0, QString(), 0, quint32(parent), 0, QString(),
                                              quint16(visible), QString(), QString(), QString(), 0, work);
    return m_stock.PRO_UpDateMainStuff(quint32(id), 0, 0, 0, QString(), 0, quint32(parent), 0, 0, quint16(visible),
                                       QString(), QString(), QString(), 0, work);
}

void GoodsTreeCommands::reportRefused(const QList<Row> &refused, const QString &heading)
{
    if (refused.isEmpty())
        return;
    QString text = heading;
    for (const Row &row : refused)
        text += u"\r"_s + row.FullName + u"  :  "_s + QString::number(row.code);
    m_prompts.tell(text, u"خطا"_s, u"بازگشت"_s, mtWarning);
}

GoodsTreeCommands::Outcome GoodsTreeCommands::setActivity(const QList<Row> &ticked, int visible)
{
    if (ticked.isEmpty() || !hasRight(kEditRight))
        return {};
    const bool activate = visible == 1;
    if (!m_prompts.ask(activate ? u"کالاهای انتخاب شده فعال شود"_s : u"کالاهای انتخاب شده غیرفعال شود"_s,
                       activate ? u"فعال سازی"_s : u"غیرفعال سازی"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true))
        return {};
    Outcome outcome;
    for (const Row &row : ticked) {
        // Set before the skip below, so the last ticked row is the one to select even when it
        // needed no write.
        outcome.selectIdNew = row.IdNew;
        // Only rows in the other state are written.
        if (row.VisableRow != (activate ? 2 : 1))
            continue;
        // When activating, a row with VisableRow 2 is written with visible 1. A refusal does not
        // stop the remaining rows.
        if (write(row.IdNew, 0, visible, GoodsTreeCodes::kActivity) == 0)
            outcome.refused << row;
    }
    reportRefused(outcome.refused, activate ? u"این ردیف ها فعال نشد:"_s : u"این ردیف ها غیرفعال نشد:"_s);
    return outcome;
}

GoodsTreeCommands::Outcome GoodsTreeCommands::moveUnder(const Row &target, const QList<Row> &ticked)
{
    if (ticked.isEmpty() || target.IdNew <= 0 || !hasRight(kEditRight)
        || !m_stock.PRO_TS4CanCreateOrInsertSubStuff(quint32(target.IdNew)))
        return {};
    Outcome outcome;
    outcome.selectIdNew = target.IdNew;
    for (const Row &row : ticked) {
        // Stores, whose IdNew starts at kStoreBase, are not moved, and the target cannot go under
        // itself; such rows are passed over without being reported as refused.
        if (row.IdNew >= GoodsTreeCodes::kStoreBase || row.IdNew == target.IdNew)
            continue;
        if (write(row.IdNew, target.IdNew, 0, GoodsTreeCodes::kEditOrMove) == 0)
            outcome.refused << row;
    }
    reportRefused(outcome.refused, u"این ردیف ها منتقل نشد؛ مقصد در شاخه خود ردیف است یا شاخه از عمیق ترین سطح کالا پایین تر می رود:"_s);
    return outcome;
}
