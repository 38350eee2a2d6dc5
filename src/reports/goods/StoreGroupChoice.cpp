/*
 * Lets the user choose a store or a goods group through a picker and reports the choice to the
 * owning form. A click or key in a name box reaches eventFilter(), which calls pickStore() or
 * pickGroup(); these write the name and the hidden id, and the change of the id emits changed().
 * The form then calls take() to read the side whose radio button is checked. Because the signal
 * fires while the pick is still being written, the id has to be written last.
 */
#include "reports/goods/StoreGroupChoice.h"

#include "reports/common/ReportControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

QRadioButton *namedRadio(const char *name, const QString &caption, QWidget *parent)
{
    auto *radio = new QRadioButton(caption, parent);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

// The keys that open a picker from its box: Backspace, Enter, Delete,
// digits and letters, the numeric pad and F3.
bool opensPicker(const QKeyEvent *key)
{
    const int k = key->key();
    if (k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Delete || k == Qt::Key_F3)
        return true;
    // With this modifier the key opens the picker whatever its text is, so the signs of the
    // numeric pad do so too.
    if (key->modifiers() & Qt::KeypadModifier)
        return true;
    return !key->text().isEmpty() && key->text().at(0).isLetterOrNumber();
}

} // namespace

StoreGroupChoice::StoreGroupChoice(StockReportServices services, std::function<int()> activity, QWidget *parent)
    : QObject(parent), m_services(std::move(services)), m_activity(std::move(activity))
{
    m_box = new QGroupBox(u"  انبار یا سرگروه    "_s, parent);
    m_box->setObjectName(u"Group_StoreStuff"_s);
    auto *lines = new QGridLayout(m_box);
    Radio_Store = namedRadio("Radio_Store", u"انبار کالا"_s, m_box);
    Radio_Stuff = namedRadio("Radio_Stuff", u"سرگروه کالا"_s, m_box);
    Ed_Store = ReportControls::namedEdit("Ed_Store", m_box);
    Ed_UpStuff = ReportControls::namedEdit("Ed_UpStuff", m_box);
    // The names are shown but never typed: the boxes are read-only, and this object sees their
    // events first and turns them into picks.
    for (QLineEdit *e : {Ed_Store, Ed_UpStuff}) {
        e->setReadOnly(true);
        e->installEventFilter(this);
    }
    lines->addWidget(Radio_Store, 0, 0);
    lines->addWidget(Ed_Store, 0, 1);
    lines->addWidget(Radio_Stuff, 1, 0);
    lines->addWidget(Ed_UpStuff, 1, 1);
    Ed_StoreID = ReportControls::namedEdit("Ed_StoreID", parent);
    Ed_StuffID = ReportControls::namedEdit("Ed_StuffID", parent);
    Ed_StuffLv = ReportControls::namedEdit("Ed_StuffLv", parent);
    // Only the two ids announce a change; the level and the names are written silently. Picking
    // the id already held leaves the text as it was, so changed() is not emitted.
    connect(Ed_StoreID, &QLineEdit::textChanged, this, &StoreGroupChoice::changed);
    connect(Ed_StuffID, &QLineEdit::textChanged, this, &StoreGroupChoice::changed);
    Radio_Store->setChecked(true);
}

QList<QWidget *> StoreGroupChoice::carriers() const
{
    return {Ed_StoreID, Ed_StuffID, Ed_StuffLv};
}

void StoreGroupChoice::reset()
{
    Radio_Store->setChecked(true);
    for (QLineEdit *e : {Ed_Store, Ed_StoreID, Ed_UpStuff, Ed_StuffID, Ed_StuffLv}) {
        // Without the blocker, clearing an id would emit changed() and run the report in the
        // middle of the reset.
        const QSignalBlocker quiet(e);
        e->clear();
    }
}

StoreGroupChoice::Chosen StoreGroupChoice::take()
{
    Chosen c;
    // An empty store id converts to 0, which callers read as nothing chosen. Clearing the group
    // name emits nothing, so calling take() from a changed() handler does not loop.
    if (Radio_Store->isChecked()) {
        Ed_UpStuff->clear();
        c.id = Ed_StoreID->text().trimmed().toLongLong();
    } else if (!Ed_StuffID->text().trimmed().isEmpty()) {
        // Reached only with a group id present; otherwise the store name stays and the result
        // keeps level 0 and id 0.
        Ed_Store->clear();
        c.level = Ed_StuffLv->text().trimmed().toInt();
        c.id = Ed_StuffID->text().trimmed().toLongLong();
    }
    return c;
}

bool StoreGroupChoice::storeChecked() const
{
    return Radio_Store->isChecked();
}

QString StoreGroupChoice::storeName() const
{
    return Ed_Store->text();
}

QString StoreGroupChoice::groupName() const
{
    return Ed_UpStuff->text();
}

void StoreGroupChoice::pickStore(const QString &keyText)
{
    // Checked before the picker opens, so take() reads the right side when the id changes; the
    // side stays checked even if nothing is picked.
    Radio_Store->setChecked(true);
    if (!m_services.pickStore)
        return;
    // The lower left corner of the box in screen coordinates, so the picker is placed right under
    // it.
    const QPoint at = Ed_Store->mapToGlobal(QPoint(0, Ed_Store->height()));
    if (const std::optional<StockReportServices::Picked> picked = m_services.pickStore(at, keyText)) {
        Ed_Store->setText(picked->name);
        Ed_StoreID->setText(QString::number(picked->id));
    }
}

void StoreGroupChoice::pickGroup(const QString &keyText)
{
    Radio_Stuff->setChecked(true);
    if (!m_services.pickGroup)
        return;
    // Without an activity function the picker is asked for active goods only.
    if (const std::optional<StockReportServices::Picked> picked =
            m_services.pickGroup(m_activity ? m_activity() : 1, keyText)) {
        // The level must be in place before the id: setting the id runs the changed() handlers at
        // once, and take() would pair the new id with the old level.
        Ed_StuffLv->setText(QString::number(picked->level));
        Ed_UpStuff->setText(picked->name);
        Ed_StuffID->setText(QString::number(picked->id));
    }
}

bool StoreGroupChoice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Ed_Store && watched != Ed_UpStuff)
        return QObject::eventFilter(watched, event);
    const bool store = watched == Ed_Store;
    switch (event->type()) {
    case QEvent::FocusIn:
        (store ? Radio_Store : Radio_Stuff)->setChecked(true);
        // The event goes on to the box, which still has to take the focus itself.
        return false;
    case QEvent::MouseButtonPress:
        store ? pickStore(QString()) : pickGroup(QString());
        return true;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shortcuts with Ctrl or Alt, and keys such as Tab that open no picker, pass through to
        // their normal handling.
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || !opensPicker(key))
            return false;
        // The typed character becomes the picker's starting text: the key 7 passes "7", while F3
        // passes an empty text.
        store ? pickStore(key->text().trimmed()) : pickGroup(key->text().trimmed());
        return true;
    }
    default:
        return false;
    }
}
