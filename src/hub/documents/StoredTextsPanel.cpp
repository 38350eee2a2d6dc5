/*
 * Shows a list of texts over an entry form and hands its keys to the template keys, which work on
 * the list and the document's rows together. open and openOwn fill the same in-memory list, and
 * m_own remembers which of them did, since only a stored list is written back. Key presses, double
 * clicks and focus changes arrive through one event filter. Whichever way the focus goes out, the
 * panel ends in leave, which saves, closes the list, hides and then signals.
 */
#include "hub/documents/StoredTextsPanel.h"

#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/TemplateGridControls.h"
#include "hub/documents/TemplateGridKeys.h"
#include "hub/helpers/TmpDescriptions.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSearchLength = 50;

// The Windows code the template keys are told in; 0 for keys they do not
// handle.
int keyCodeOf(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Up: return 38;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_F8: return 119;
    default: return 0;
    }
}

} // namespace

StoredTextsPanel::StoredTextsPanel(bool withSearch, QWidget *parent) : QFrame(parent)
{
    setObjectName(u"Panel_TmpDesc"_s);
    setFrameShape(QFrame::Panel);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    if (withSearch) {
        Edit_TmpDesc = new QLineEdit(this);
        Edit_TmpDesc->setObjectName(u"Edit_TmpDesc"_s);
        Edit_TmpDesc->setMaxLength(kSearchLength);
        Edit_TmpDesc->installEventFilter(this);
        connect(Edit_TmpDesc, &QLineEdit::textChanged, this, &StoredTextsPanel::filterBy);
        layout->addWidget(Edit_TmpDesc);
    }
    DBGrid_TmpDesc = new DBGridEh(this);
    DBGrid_TmpDesc->setObjectName(u"DBGrid_TmpDesc"_s);
    DBGrid_TmpDesc->installEventFilter(this);
    // Mouse events go to the viewport and not to the grid itself, so the double click needs this
    // second filter.
    DBGrid_TmpDesc->viewport()->installEventFilter(this);
    layout->addWidget(DBGrid_TmpDesc);
    layout->addLayout(keyHelp(this));
    resize(380, 280);
    hide();
}

StoredTextsPanel::~StoredTextsPanel() = default;

QLayout *StoredTextsPanel::keyHelp(QWidget *parent)
{
    auto *help = new QHBoxLayout();
    for (const QString &text : {u"ردیف جديد = Insert"_s, u"بازگشت = Esc"_s, u"پاک کردن پيش شرح = F8"_s,
                                u"انتخاب رديف = Enter"_s})
        help->addWidget(new QLabel(text, parent));
    return help;
}

bool StoredTextsPanel::open(DocumentEngineContext &ctx, const Target &target, int decisive)
{
    // The context, and the grid and rows in the target, are kept as pointers and used again by the
    // keys and the write-back, so they must outlive the open panel.
    m_ctx = &ctx;
    m_target = target;
    DataSet texts;
    try {
        texts = ctx.caller.call(u"AV_TmpDesc"_s, {{u"@InpUnitCode_In"_s, TmpDescriptions::descriptionFamily(target.kind)},
                                                  {u"@Decisive_In"_s, decisive}});
    } catch (const std::exception &e) {
        if (ctx.prompts.reportError)
            ctx.prompts.reportError(&e, true, u"AV_TmpDesc"_s, u"PRO_ConfigTmpDesc_ShowPanel"_s);
        return false;
    }
    m_own = false;
    m_list.load(texts);
    showList(u"name"_s, false);
    return true;
}

bool StoredTextsPanel::openOwn(DocumentEngineContext &ctx, const Target &target, const MemoryTable &source)
{
    const int id = source.fieldIndex(u"id"_s);
    const int text = source.fieldIndex(target.field);
    if (!source.Active() || source.IsEmpty() || text < 0)
        return false;
    m_ctx = &ctx;
    m_target = target;
    m_own = true;
    DataSet texts({u"id"_s, target.field});
    for (int pos = 0; pos < source.RecordCount(); ++pos)
        texts.appendRow({id >= 0 ? source.valueAt(pos, id) : QVariant(pos), source.valueAt(pos, text)});
    m_list.load(texts);
    // Column 0 is the id: rows with ids 9, 4 and 7 are listed as 4, 7, 9. Without an id column the
    // row positions stand in and keep the source order.
    m_list.sortBy({{0, Qt::AscendingOrder}});
    showList(target.field, true);
    return true;
}

void StoredTextsPanel::showList(const QString &field, bool readOnly)
{
    // The list has just been loaded afresh, so the text remembered from the last opening must not
    // make the first search count as a narrowing one.
    m_filtered.clear();
    GridColumn c;
    c.FieldName = field;
    c.Title = u"شرح"_s;
    c.Width = width() - 30;
    c.ReadOnly = readOnly;
    DBGrid_TmpDesc->setGridColumns({c});
    DBGrid_TmpDesc->setTable(&m_list);
    DBGrid_TmpDesc->setCurrentField(field);
    m_list.First();
    // Centres the panel over the grid, 20 pixels below its top: a grid 900 wide and a panel 380
    // wide give 450 - 190 = 260 from the grid's left edge. mapTo needs the parent to be an
    // ancestor of the grid, hence the test.
    if (m_target.grid && parentWidget() && parentWidget()->isAncestorOf(m_target.grid))
        move(m_target.grid->mapTo(parentWidget(), QPoint(m_target.grid->width() / 2 - width() / 2, 20)));
    raise();
    show();
    if (Edit_TmpDesc) {
        Edit_TmpDesc->clear();
        Edit_TmpDesc->setFocus();
    } else {
        DBGrid_TmpDesc->setFocus();
    }
}

// The texts holding what was typed, in any letter case; a longer text only
// narrows the rows shown.
void StoredTextsPanel::filterBy(const QString &text)
{
    const QString typed = text.toCaseFolded();
    if (typed.isEmpty()) {
        m_list.clearFilter();
    } else {
        const int name = m_list.fieldIndex(u"name"_s);
        // A row that contains "bank" also contains "ba", so going from "ba" to "bank" only has to
        // look at the rows still shown. Going back to "b" is not narrowing, because hidden rows
        // may match again.
        const bool narrowing = !m_filtered.isEmpty() && typed.startsWith(m_filtered);
        m_list.setFilter([name, typed](const MemoryTable &t, int record) {
            return t.recordText(record, name).contains(typed);
        },
                         narrowing);
    }
    m_filtered = typed;
    m_list.First();
}

bool StoredTextsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid_TmpDesc->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // A double click takes the text as Enter does.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        return panelKey(&enter, false);
    }
    const bool search = Edit_TmpDesc && watched == Edit_TmpDesc;
    if (!search && watched != DBGrid_TmpDesc)
        return QFrame::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress)
        return panelKey(static_cast<QKeyEvent *>(event), search);
    if (event->type() == QEvent::FocusOut) {
        // Focus leaving for another window (a box, a menu) is no leave.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, &StoredTextsPanel::leaveUnlessFocusStays);
    }
    return QFrame::eventFilter(watched, event);
}

// Keys of the search edit and the list go to the template keys; typing in
// the search edit stays there, and Insert and F8 act on the list only.
bool StoredTextsPanel::panelKey(QKeyEvent *event, bool fromSearch)
{
    int key = keyCodeOf(event->key());
    // False lets the widget handle the key itself; this is how ordinary typing, and Insert and
    // Delete within the search edit, keep working.
    if (key == 0 || (fromSearch && (key == 45 || key == 119)) || !m_ctx)
        return false;
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    // Only on the first row or with no row current; further down the list the key goes on to the
    // template keys.
    if (fromSearch && key == 40 && m_list.RecNo() <= 1) {
        // From the search edit Down enters the list on its first row.
        m_list.First();
        DBGrid_TmpDesc->setFocus();
        return true;
    }
    if (key == 45 && m_list.IsEmpty() && !m_own) {
        // An empty list has no current column to add under.
        m_list.Append();
        // writeBack sends both columns along with the new text. The name is left for the user to
        // type, and a row whose name stays empty is dropped there.
        m_list.setValue(u"InpUnit_Code"_s, TemplateGridKeys::inpUnitCodeOf(m_target.kind));
        m_list.setValue(u"Decisive"_s, 1);
        m_list.Post();
        DBGrid_TmpDesc->setCurrentField(u"name"_s);
        return true;
    }
    TemplateGridControls t;
    t.DBGrid4_MainWork = m_target.grid;
    t.DBGrid4_TmpWork = DBGrid_TmpDesc;
    t.MemTable4_MainWork = m_target.rows;
    t.MemTable4_TmpWork = &m_list;
    t.FieldName4_MainWork = m_target.field;
    t.ID4_InputDoc = m_target.kind;
    // 2 marks the document's own texts and 1 a stored list.
    t.TS4_ConstTmpTb = m_own ? 2 : 1;
    t.Edit4_TmpDesc = Edit_TmpDesc;
    t.TS4_StateThisCol4EditRowDesc = m_target.stayOnColumn;
    TemplateGridKeys(m_ctx->prompts).PRO_KeyDown_InDBGridTmp_SaveDoc(t, key, event->modifiers());
    // The template keys may have moved the focus out of the panel, so it is closed at once. A
    // check still queued from FocusOut then finds it hidden, and leave does nothing.
    leaveUnlessFocusStays();
    return true;
}

void StoredTextsPanel::leaveUnlessFocusStays()
{
    // Focus on any child, such as moving between the search edit and the list, keeps the panel
    // open; no focus widget at all counts as leaving.
    if (QWidget *now = QApplication::focusWidget(); now && isAncestorOf(now))
        return;
    leave();
}

void StoredTextsPanel::leave()
{
    if (isHidden())
        return;
    // Must come before the list is closed, since the write-back reads its rows and their recorded
    // changes.
    if (!m_own)
        writeBack();
    m_list.clearFilter();
    m_list.Close();
    hide();
    // Sent last, when the list is closed and the panel hidden, so a receiver does not meet a
    // half-closed panel.
    emit left();
}

// What the user added, changed or removed in the list is kept, whatever
// becomes of the document; a text left empty is removed.
void StoredTextsPanel::writeBack()
{
    if (!m_ctx || !m_list.Active())
        return;
    ProcedureCaller &caller = m_ctx->caller;
    try {
        // A text still being edited is posted first so that it is among the changes sent.
        if (m_list.state() != MemoryTable::State::Browse)
            m_list.Post();
        // With a search still active the walk would miss the rows it hides, and empty texts among
        // them would stay.
        m_list.clearFilter();
        for (m_list.First(); !m_list.Eof();) {
            if (m_list.value(u"name"_s).toString().trimmed().isEmpty())
                m_list.Delete();
            else
                m_list.Next();
        }
        // Each recorded change becomes one call: an added text goes with id 0 and work 1, a
        // changed one with its old id and work 2, a removed one with its old id and work 3.
        m_list.ApplyUpdates(m_ctx->db, [&caller](const MemoryTable::Change &change) {
            const bool removed = change.state == MemoryTable::RowState::Deleted;
            const bool added = change.state == MemoryTable::RowState::Inserted;
            caller.call(u"AU_TmpDesc"_s, {{u"@Id_In"_s, added ? QVariant(0) : change.oldValue(u"id"_s)},
                                          {u"@Name_In"_s, change.newValue(u"name"_s).toString().trimmed()},
                                          {u"@InpUnit_Code_In"_s, change.newValue(u"InpUnit_Code"_s)},
                                          {u"@Decisive_In"_s, change.newValue(u"Decisive"_s)},
                                          {u"@Work_In"_s, removed ? 3 : added ? 1 : 2}});
        });
    } catch (const std::exception &e) {
        // The error is reported and goes no further, so leave still closes the list and hides the
        // panel.
        if (m_ctx->prompts.reportError)
            m_ctx->prompts.reportError(&e, true, QString(), u"DBGrid_TmpDescExit"_s);
    }
}
