/*
 * Builds two pop-up menus of document kinds and carries out the copy when an item is triggered.
 * Both menus share one filling routine, which stores the kind in each item and connects it to the
 * given handler. The copy-from path asks for a document and hands its id to the operation kept on
 * the item. The copy-to path reads the current row of the remembered list, checks the limit and
 * the user's right, and then leaves the copying to a hook.
 */
#include "hub/documents/GoodsDocumentCopy.h"

#include "hub/documents/DocumentEngineContext.h"
#include "hub/users/RightsColumn.h"
#include "hub/users/RightsSource.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QAction>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

// Lets the std::function travel inside a QVariant, which is how it is stored as a property of a
// menu item.
Q_DECLARE_METATYPE(GoodsDocumentCopy::CopyOperation)

namespace {

// The property of a copy-from item that holds its form's copy operation.
constexpr char kCopyOperation[] = "PRO_InsertCopyRowWorkStuff2Grid_ImportMainForm";

} // namespace

bool GoodsDocumentCopy::fillMenu(const QString &prefix, QMenu *menu, void (GoodsDocumentCopy::*handler)(QAction *))
{
    const QList<KindButton> buttons = m_hooks.kindButtons ? m_hooks.kindButtons() : QList<KindButton>();
    // The size counts hidden buttons too: two buttons with one hidden still give a menu, of one
    // item.
    if (buttons.size() < 2 || !menu)
        return false;
    menu->clear();
    for (const KindButton &button : buttons) {
        if (!button.shown)
            continue;
        QAction *item = menu->addAction(prefix + button.caption);
        item->setData(button.tag);
        item->setProperty("ImageIndex", button.imageIndex);
        // The lambda holds this object, so the object has to outlive the menu's items. Clearing
        // the menu deletes the items it owns and their connections with them.
        QObject::connect(item, &QAction::triggered, menu, [this, item, handler] { (this->*handler)(item); });
    }
    return true;
}

// The items keep the form's operation themselves: one slot for the whole
// program would copy into whichever form built its menu last.
void GoodsDocumentCopy::PRO_Itme4PopupMenuCopyFromWorkStuff(const QString &Str4Caption,
                                                            CopyOperation PRO_4CopyWorkStuffInMainForm,
                                                            QMenu *PopupMenu4CopyWorkStuff)
{
    if (!fillMenu(Str4Caption, PopupMenu4CopyWorkStuff, &GoodsDocumentCopy::PRO_CopyFromWorkStuffInPopupItem))
        return;
    const QVariant operation = QVariant::fromValue(PRO_4CopyWorkStuffInMainForm);
    // The menu was cleared before filling, so these are just the items made for this form.
    for (QAction *item : PopupMenu4CopyWorkStuff->actions())
        item->setProperty(kCopyOperation, operation);
}

void GoodsDocumentCopy::PRO_CopyFromWorkStuffInPopupItem(QAction *Sender)
{
    if (!Sender || !m_hooks.pickDocument)
        return;
    const auto copyInto = Sender->property(kCopyOperation).value<CopyOperation>();
    // An item without the property yields an empty function, and the picker is then not opened.
    if (!copyInto)
        return;
    const qint64 picked = m_hooks.pickDocument(Sender->data().toInt());
    if (picked > 0)
        copyInto(quint32(picked));
}

void GoodsDocumentCopy::PRO_Itme4PopupMenuCopy2WorkStuff(const QString &Str4Caption, DataSet *DataSP4_Copy2WorkStuff,
                                                         QMenu *PopupMenu4CopyWorkStuff)
{
    const QList<KindButton> buttons = m_hooks.kindButtons ? m_hooks.kindButtons() : QList<KindButton>();
    // Tested here as well as in fillMenu, so that too short a group leaves the remembered list
    // unchanged.
    if (buttons.size() < 2)
        return;
    m_copyToSource = DataSP4_Copy2WorkStuff;
    fillMenu(Str4Caption, PopupMenu4CopyWorkStuff, &GoodsDocumentCopy::PRO_Copy2WorkStuffInPopupItem);
}

void GoodsDocumentCopy::PRO_Copy2WorkStuffInPopupItem(QAction *Sender)
{
    // The list is read when the item is triggered, not when the menu is built, so the row current
    // at that moment is the one copied.
    if (!Sender || !m_copyToSource || !m_copyToSource->Active() || m_copyToSource->IsEmpty())
        return;
    const qint64 source = m_copyToSource->value(u"IdMain"_s).toLongLong();
    if (source == 0)
        return;
    const int sourceKind = m_copyToSource->value(u"ID_Input"_s).toInt();
    int made = 0;
    try {
        made = m_ctx.caller
                   .call(u"AV_MainWorkOnStuffWithIdReference"_s,
                         {{u"@IdReference_In"_s, source}, {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}})
                   .RecordCount();
    } catch (const std::exception &e) {
        // Without the count the limit cannot be checked, so a failed call ends the copy.
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, false, QString(), u"PRO_Copy2WorkStuffInPopupItem"_s);
        return;
    }
    const int limit = m_hooks.copyLimit ? m_hooks.copyLimit(sourceKind) : 0;
    // A limit of 0, or no hook, means no limit. With a limit of 2, one earlier copy lets this one
    // through and two refuse it.
    if (limit > 0 && made >= limit) {
        if (m_ctx.prompts.message)
            m_ctx.prompts.message(u"این عملیات به  :  "_s + QString::number(made)
                                      + u"  عملیات دیگر انتقال داده شده است"_s + u"\r\r"_s
                                      + u"نمیتوانید این انتقال را انجام دهید"_s,
                                  u"محدودیت تعداد انتقال"_s, u"برگشت"_s, mtError);
        return;
    }
    // For these four source kinds the last argument of the edit hook goes out as 0, for other
    // kinds as kCopy.
    const bool rowOnly = sourceKind == 6 || sourceKind == 7 || sourceKind == 15 || sourceKind == 16;
    PRO_Copy4WorkStuff(Sender->data().toInt(), int(source), rowOnly);
}

void GoodsDocumentCopy::PRO_Copy4WorkStuff(int InpUnitCode_4Copy, int IdMnInpUnit_4Copy,
                                           bool TS4CopyWorkStuffRowOnly_In)
{
    if (m_hooks.clearSqlMemo)
        m_hooks.clearSqlMemo();
    quint32 kind = quint32(InpUnitCode_4Copy);
    const QString column = RightsColumn::PRO_ColName_4TsAccessUser(kind);
    // A missing rights source refuses just as a status other than 1 does, and without a message.
    // The memo hook has already run by then.
    if (!m_ctx.rights || m_ctx.rights->PRO_GetStatusOneCol_OfTableK(m_ctx.app.UserID, column, 1) != 1)
        return;
    if (m_hooks.editCopyWorkStuff)
        m_hooks.editCopyWorkStuff(IdMnInpUnit_4Copy, InpUnitCode_4Copy, 0, kCopy,
                                  TS4CopyWorkStuffRowOnly_In ? 0 : kCopy);
}
