/*
 * Applies a user's stored item rows to the widgets and actions of several forms. Each entry point
 * opens the data set with its parameters, copies the rows into m_rows where it needs them, then
 * walks the form's children and matches them to rows by object name. readRow leaves the matched
 * row in m_item, which the apply methods of the main form read, so it must run right before them.
 * SettingItemRole decides which method a component goes to.
 */
#include "hub/settings/SettingItemAppliers.h"

#include "shared/TAppDetail.h"
#include "hub/HubEnvironment.h"
#include "hub/settings/SettingItemRole.h"
#include "platform/data/DataSet.h"
#include "platform/money/Rounding.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QWidget>
#include <algorithm>

using SettingItemRole::Role;

namespace {

const QString kMainSettingsForm = QStringLiteral("Form_SettingMainForm");
const QString kItemSettingsForm = QStringLiteral("Form_SettingItemMain");
const QString kReportBar = QStringLiteral("RzGroupBar_ReportAll");
const QString kDateTimePanel = QStringLiteral("RzPanel_DateTime");
const QString kDateTimePanel00 = QStringLiteral("RzPanel_DateTime_00");
const QString kItemDetailsPanel = QStringLiteral("RzPanel_ItemDetails");
const QString kChequePanel = QStringLiteral("Panel_ShowChek");
const QString kGoodsPanel = QStringLiteral("Panel_StuffDetails");

// The order of the casts matters: group boxes, buttons and labels are widgets too, so the plain
// QWidget case comes last or they would get a window title instead of their visible text.
void setCaption(QObject *component, const QString &caption)
{
    if (auto *action = qobject_cast<QAction *>(component))
        action->setText(caption);
    else if (auto *box = qobject_cast<QGroupBox *>(component))
        box->setTitle(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(component))
        button->setText(caption);
    else if (auto *label = qobject_cast<QLabel *>(component))
        label->setText(caption);
    else if (auto *widget = qobject_cast<QWidget *>(component))
        widget->setWindowTitle(caption);
}

void setVisible(QObject *component, bool visible)
{
    if (auto *action = qobject_cast<QAction *>(component))
        action->setVisible(visible);
    else if (auto *widget = qobject_cast<QWidget *>(component))
        widget->setVisible(visible);
}

// Items of a group: the actions it shows, in order.
QList<QAction *> groupItems(QWidget *group)
{
    return group->actions();
}

} // namespace

int SettingItemAppliers::captionSet() const
{
    return m_env.itemCaptionSet();
}

void SettingItemAppliers::openForUser(DataSet &ds, int userId)
{
    // The filter is cleared and the set closed before the parameters change, so the rows read next
    // belong to this user alone and none are held back by an old filter.
    ds.clearFilter();
    ds.Close();
    ds.Parameters().set(QStringLiteral("@ID_In"), 0);
    ds.Parameters().set(QStringLiteral("@ItemName_In"), QString());
    ds.Parameters().set(QStringLiteral("@ItemID_In"), 0);
    ds.Parameters().set(QStringLiteral("@UserID_In"), userId);
    ds.Open();
    ds.First();
    // The rows are copied, so the data set can be closed while m_rows stays usable.
    loadRows(ds);
}

void SettingItemAppliers::loadRows(const DataSet &ds)
{
    m_rows.clear();
    for (const QVariantList &row : ds.allRows())
        m_rows << TObjectApp_ItemDetails::fromRow(ds, row);
}

// Succeeds for exactly one row of that name, ignoring case; none or several count as not found. On
// failure just the two ids are reset and the other fields of m_item keep the previous match, so
// callers must test the result or IDRowItem before relying on them.
bool SettingItemAppliers::readRow(const QString &itemName)
{
    m_item.ItemID = 0;
    m_item.IDRowItem = 0;
    const TObjectApp_ItemDetails *match = nullptr;
    int count = 0;
    for (const TObjectApp_ItemDetails &r : m_rows) {
        if (r.ItemName.compare(itemName, Qt::CaseInsensitive) == 0) {
            match = &r;
            ++count;
        }
    }
    if (count != 1)
        return false;
    m_item = *match;
    return true;
}

// Unlike readRow, takes the first of several rows with the name. The pointer leads into m_rows and
// is invalid once the rows are loaded again.
const TObjectApp_ItemDetails *SettingItemAppliers::rowNamed(const QString &itemName) const
{
    for (const TObjectApp_ItemDetails &r : m_rows)
        if (r.ItemName.compare(itemName, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

// Finds the text anywhere in the name, not just at its start, and sorts by name ignoring case.
// Callers pick rows by position, so this order is part of the contract; rows of equal name keep
// their loaded order.
QList<TObjectApp_ItemDetails> SettingItemAppliers::rowsLike(const QString &text) const
{
    QList<TObjectApp_ItemDetails> out;
    for (const TObjectApp_ItemDetails &r : m_rows)
        if (r.ItemName.contains(text, Qt::CaseInsensitive))
            out << r;
    std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) {
        return a.ItemName.compare(b.ItemName, Qt::CaseInsensitive) < 0;
    });
    return out;
}

// ---- The main form --------------------------------------------------------

void SettingItemAppliers::PRO_ItemSetting_4MainForm(QWidget *FormIn, DataSet &DataSP_4SettingItem_In,
                                                    int UserID_4Work)
{
    Q_UNUSED(UserID_4Work);
    // The rows are those of the logged-in user, whatever user number the caller passes.
    openForUser(DataSP_4SettingItem_In, m_env.details().UserID);
    if (m_rows.isEmpty()) {
        // A user whose items were never set keeps the main form as designed;
        // hiding every item would leave no way even to log out.
        DataSP_4SettingItem_In.Close();
        return;
    }
    // Changed only when the loop meets the report bar, so applyPanel sees that bar's state only if
    // the bar comes earlier among the form's children.
    m_reportBarShown = true;
    // Collected before the main loop, because an action may be reached before its group.
    // applyGroup sets these actions by position; handled as menu items too, they would be shown or
    // hidden by their own names.
    QSet<QObject *> itemsOfGroups;
    for (QWidget *w : FormIn->findChildren<QWidget *>())
        if (SettingItemRole::of(w) == Role::Group)
            for (QAction *a : groupItems(w))
                itemsOfGroups.insert(a);
    for (QObject *component : FormIn->findChildren<QObject *>()) {
        const Role role = SettingItemRole::of(component);
        if (role == Role::Other || itemsOfGroups.contains(component))
            continue;
        const bool found = readRow(component->objectName());
        auto *widget = qobject_cast<QWidget *>(component);
        switch (role) {
        case Role::MenuItem: applyMenuItem(component, found); break;
        case Role::MonthCalendar: applyCalendar(widget); break;
        case Role::GroupBar: applyGroupBar(widget, found); break;
        case Role::Group: applyGroup(widget, found); break;
        case Role::Panel: applyPanel(FormIn, widget, found); break;
        default: break;
        }
    }
    DataSP_4SettingItem_In.Close();
}

void SettingItemAppliers::applyMenuItem(QObject *item, bool found)
{
    // found is tested first because m_item may still hold another item's row.
    setVisible(item, found && m_item.shown());
}

// The calendar shows when the date-and-time panel shows and the row two
// places after it says so.
void SettingItemAppliers::applyCalendar(QWidget *calendar)
{
    // The text also matches "RzPanel_DateTime_00", which sorts second, so index 2 is the next row
    // after that pair. With just the two rows the calendar stays hidden.
    const QList<TObjectApp_ItemDetails> rows = rowsLike(kDateTimePanel);
    calendar->hide();
    if (rows.isEmpty() || !rows.first().shown())
        return;
    calendar->setVisible(rows.size() > 2 && rows.at(2).shown());
}

void SettingItemAppliers::applyGroupBar(QWidget *bar, bool found)
{
    bar->hide();
    bar->resize(m_item.WidthLen, m_item.HeightLen);
    bar->setVisible(found && m_item.shown());
    // isHidden tells whether the bar itself was hidden; isVisible would also be false while the
    // form is not yet shown.
    if (bar->objectName() == kReportBar)
        m_reportBarShown = !bar->isHidden();
}

void SettingItemAppliers::applyGroup(QWidget *group, bool found)
{
    group->hide();
    if (!found)
        return;
    const int set = captionSet();
    // A null caption keeps the designed text, while an empty but non-null one blanks it.
    const QString caption = m_item.caption(set);
    if (!caption.isNull())
        setCaption(group, caption);
    group->setVisible(m_item.shown());
    // The group's own row comes first; its items' rows follow in name order.
    const QList<TObjectApp_ItemDetails> rows = rowsLike(group->objectName().trimmed());
    // Rows go to actions by position, not by name. With three rows, index 0 is the group's own,
    // indexes 1 and 2 go to the first two actions, and a third action stays hidden. Row names must
    // therefore sort in action order ("_10" comes before "_2"), and a foreign row containing the
    // group's name would shift the items.
    int next = 1;
    for (QAction *item : groupItems(group)) {
        item->setVisible(false);
        if (next >= rows.size())
            continue;
        const TObjectApp_ItemDetails &row = rows.at(next++);
        const QString itemCaption = row.caption(set);
        if (!itemCaption.isNull())
            item->setText(itemCaption);
        item->setVisible(row.shown());
    }
}

void SettingItemAppliers::applyPanel(QWidget *form, QWidget *panel, bool found)
{
    panel->hide();
    const QString name = panel->objectName();
    // The item-details panel stays hidden here whatever its row says.
    if (!found || name == kItemDetailsPanel)
        return;
    bool shown = m_item.shown();
    if (name == kDateTimePanel00) {
        const TObjectApp_ItemDetails *dateTime = rowNamed(kDateTimePanel);
        // This panel needs both its own row and the date-and-time panel's row to say shown.
        shown = shown && dateTime && dateTime->shown();
    }
    if (!shown)
        return;
    // The cheque panel is shown only together with the report bar, though it is still resized
    // below.
    panel->setVisible(!(name == kChequePanel && !m_reportBarShown));
    int width = panel->width();
    // On the main-settings form panels keep their own width, except the goods panel, which takes
    // two thirds of the stored one: 300 gives 600 / 3 = 200. The doubling is done in 64 bits so
    // that it cannot overflow.
    if (form->objectName() != kMainSettingsForm)
        width = m_item.WidthLen;
    else if (name == kGoodsPanel)
        width = int(Rounding::divide(2 * qint64(m_item.WidthLen), 3, Rounding::Rule::HalfEven));
    panel->resize(width, m_item.HeightLen);
}

// ---- The item-settings form -------------------------------------------------

void SettingItemAppliers::PRO_ItemAttrib_4MainForm(QWidget *FormIn, DataSet &DataSP_4SettingItem, int UserID_4Work)
{
    if (FormIn->objectName() != kItemSettingsForm)
        return;
    // User 0 stands for the logged-in user; another number loads that user's rows.
    openForUser(DataSP_4SettingItem, UserID_4Work == 0 ? m_env.details().UserID : UserID_4Work);
    const int set = captionSet();
    for (QCheckBox *box : FormIn->findChildren<QCheckBox *>()) {
        const TObjectApp_ItemDetails *row = rowNamed(box->objectName());
        // Outside sets 1 to 6 the boxes keep their designed texts. Within them, a box without a
        // row is blanked, and in either case it is unchecked.
        if (set >= 1 && set <= 6)
            box->setText(row ? row->caption(set) : QString());
        box->setChecked(row && row->shown());
    }
}

// ---- Units: printing and invoice forms ---------------------------------------

void SettingItemAppliers::PRO_ItemSetting_4WorkAllStuff(QWidget *FormIn, DataSet &DataSP_4SettingItem_In,
                                                        int UserID_4Work, quint32 InpUnitCode_In, quint32 ItemID_In)
{
    // Only opens the data set for the logged-in user, the unit and the item. The form is not
    // touched and m_rows is not filled, so a caller that needs the rows loads them itself, as
    // PRO_ItemSetting_4SaleStuff does.
    Q_UNUSED(FormIn);
    Q_UNUSED(UserID_4Work);
    DataSet &ds = DataSP_4SettingItem_In;
    ds.clearFilter();
    ds.Close();
    ds.Parameters().set(QStringLiteral("@UserID_In"), m_env.details().UserID);
    ds.Parameters().set(QStringLiteral("@InpUnitCode_In"), qint64(InpUnitCode_In));
    ds.Parameters().set(QStringLiteral("@ItemID_In"), qint64(ItemID_In));
    ds.Open();
    ds.First();
}

// Shows or hides the labels, group boxes and check boxes of a form by the rows for one unit and
// item. Framed labels and other widgets are left as they are.
void SettingItemAppliers::PRO_ItemSetting_4SaleStuff(QWidget *FormIn, DataSet &DataSP_4SettingItem_In,
                                                     int UserID_4Work, quint32 InpUnitCode_In, quint32 ItemID_In)
{
    PRO_ItemSetting_4WorkAllStuff(FormIn, DataSP_4SettingItem_In, UserID_4Work, InpUnitCode_In, ItemID_In);
    loadRows(DataSP_4SettingItem_In);
    for (QWidget *w : FormIn->findChildren<QWidget *>()) {
        const Role role = SettingItemRole::of(w);
        // The row's IDRowItem must exceed this limit. Frameless labels and non-flat group boxes
        // need at least 1, check boxes and flat group boxes at least 2, so a shown row with
        // IDRowItem 1 shows a label but hides a check box.
        int minimumRowId = 0;
        if (role == Role::Label && static_cast<QLabel *>(w)->frameShape() == QFrame::NoFrame)
            minimumRowId = 0;
        else if (role == Role::GroupBox && !static_cast<QGroupBox *>(w)->isFlat())
            minimumRowId = 0;
        else if (role == Role::CheckBox || role == Role::GroupBox)
            minimumRowId = 1;
        else
            continue;
        // The result can be ignored: a failed read sets IDRowItem to 0, which exceeds neither
        // limit, so the widget stays hidden.
        readRow(w->objectName());
        w->hide();
        w->setVisible(m_item.IDRowItem > minimumRowId && m_item.shown());
    }
}
