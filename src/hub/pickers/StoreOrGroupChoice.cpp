/*
 * Offers a store or a goods group, each as a radio button beside a read-only edit. Clicks and keys
 * on an edit arrive in eventFilter, which opens the matching picker or emits moveOn. The picker's
 * outcome is read from shared state: the flag in m_hub tells whether a row was taken, and
 * m_records holds it. Choosing only emits the key; the name gets into the edit through setStore or
 * setGroup.
 */
#include "hub/pickers/StoreOrGroupChoice.h"

#include "hub/accounts/AccountHub.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

bool opensPicker(const QKeyEvent *key)
{
    // Any modifier but the keypad's rules the key out, so Ctrl+C or Shift+A does not open a
    // picker.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    const int k = key->key();
    // The range from 0 to Z also covers the signs coded between 9 and A, such as ; and =. The last
    // test accepts every keypad key, + included.
    return k == Qt::Key_Backspace || k == Qt::Key_Delete || k == Qt::Key_F3 || (k >= Qt::Key_0 && k <= Qt::Key_Z) ||
           (key->modifiers() & Qt::KeypadModifier);
}

} // namespace

StoreOrGroupChoice::StoreOrGroupChoice(const QString &title, AccountHub &hub, HubRecords &records,
                                       HubPickers *pickers, QWidget *parent)
    : QGroupBox(title, parent), m_hub(hub), m_records(records), m_pickers(pickers)
{
    setObjectName(u"GroupBox_StoreOrGroup"_s);
    auto *grid = new QGridLayout(this);
    m_byStore = new QRadioButton(u"انبار کالا"_s, this);
    m_byStore->setObjectName(u"Radio_Store"_s);
    // Radio buttons with the same parent exclude each other, so checking one here or later
    // unchecks the other.
    m_byStore->setChecked(true);
    m_byGroup = new QRadioButton(u"سرگروه کالا"_s, this);
    m_byGroup->setObjectName(u"Radio_Group"_s);
    m_storeName = new QLineEdit(this);
    m_storeName->setObjectName(u"Ed_Store"_s);
    m_groupName = new QLineEdit(this);
    m_groupName->setObjectName(u"Ed_UpStuff"_s);
    grid->addWidget(m_byStore, 0, 0);
    grid->addWidget(m_storeName, 0, 1);
    grid->addWidget(m_byGroup, 1, 0);
    grid->addWidget(m_groupName, 1, 1);
    for (QLineEdit *edit : {m_storeName, m_groupName}) {
        // Nothing can be typed into the edits; their keys serve as commands through the filter.
        edit->setReadOnly(true);
        edit->installEventFilter(this);
    }
}

// Changes object names only; eventFilter compares pointers and is not affected.
void StoreOrGroupChoice::setEditNames(const QString &storeEdit, const QString &groupEdit)
{
    m_storeName->setObjectName(storeEdit);
    m_groupName->setObjectName(groupEdit);
}

bool StoreOrGroupChoice::byStore() const
{
    return m_byStore->isChecked();
}

bool StoreOrGroupChoice::byGroup() const
{
    return m_byGroup->isChecked();
}

void StoreOrGroupChoice::setStore(const QString &name)
{
    m_byStore->setChecked(true);
    m_storeName->setText(name);
}

void StoreOrGroupChoice::setGroup(const QString &name)
{
    m_byGroup->setChecked(true);
    m_groupName->setText(name);
}

// The radio stays as it is, so chosen() turns false if the store is the checked side.
void StoreOrGroupChoice::clearStore()
{
    m_storeName->clear();
}

void StoreOrGroupChoice::clearGroup()
{
    m_groupName->clear();
}

bool StoreOrGroupChoice::chosen() const
{
    // Only the checked side counts: with a store named but the group checked and empty, nothing is
    // chosen.
    return !(byStore() ? m_storeName : m_groupName)->text().isEmpty();
}

void StoreOrGroupChoice::chooseStore()
{
    // Checked before the picker test, so the side switches even without pickers and stays switched
    // when no row is taken.
    m_byStore->setChecked(true);
    if (!m_pickers)
        return;
    // Below the store edit.
    const QPoint below = m_storeName->mapToGlobal(QPoint(0, m_storeName->height()));
    // The flag and the record are read straight after this call, so the picker must have finished
    // when it returns.
    m_pickers->PRO_View_Store(below.x(), below.y(), 0);
    if (m_hub.SelectNewRow_From_ViewForms)
        emit storeChosen(m_records.stores.Main1Store.KeyNum);
}

// Any level, any parent, goods and services, active rows only, no average,
// no dates, one choice.
void StoreOrGroupChoice::chooseGroup()
{
    m_byGroup->setChecked(true);
    if (!m_pickers)
        return;
    // Fields not set here keep the zeros and empty texts of StuffPickerShow. The position is
    // fixed, while the store picker's follows its edit.
    StuffPickerShow r;
    r.Left_In = 10;
    r.Top_In = 50;
    r.SubStuff_4View = 2;
    r.VisableRow_4View = 1;
    r.RemainStuff_4View = 2;
    m_pickers->PRO_Views_Stuff(r);
    if (m_hub.SelectNewRow_From_ViewForms)
        emit groupChosen(m_records.goods.Main1Stuff.IDStuff);
}

bool StoreOrGroupChoice::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit)
        return QGroupBox::eventFilter(watched, event);
    // The filter is installed on the two edits only, so an edit other than m_storeName is the
    // group's.
    const bool store = edit == m_storeName;
    switch (event->type()) {
    // Reaching an edit with Tab also selects its side; the event then goes on to the edit.
    case QEvent::FocusIn:
        (store ? m_byStore : m_byGroup)->setChecked(true);
        break;
    // Any mouse button opens the picker, and the edit does not receive the press.
    case QEvent::MouseButtonPress:
        store ? chooseStore() : chooseGroup();
        return true;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on a filled edit moves on, and on an empty one opens the picker. Backspace on a
        // filled edit opens the picker too, instead of erasing.
        if (enter && !edit->text().isEmpty()) {
            emit moveOn();
            return true;
        }
        if (enter || opensPicker(key)) {
            store ? chooseStore() : chooseGroup();
            return true;
        }
        // Other keys, such as Tab, go on to the edit, which keeps focus movement working.
        break;
    }
    default:
        break;
    }
    return QGroupBox::eventFilter(watched, event);
}

QString StoreOrGroupChoice::chosenCaption() const
{
    // Empty when neither radio is checked.
    return byStore() ? m_byStore->text() : byGroup() ? m_byGroup->text() : QString();
}

QString StoreOrGroupChoice::chosenName() const
{
    return byStore() ? m_storeName->text() : byGroup() ? m_groupName->text() : QString();
}
