/*
 * Implements one filter box whose state is a pair of radios, a visible name and a hidden id. Focus
 * and keys on the name edit lead to the picker, and its answer fills both edits; the report then
 * reads only the id. Listeners can follow the hidden edit's text to learn of a new choice.
 */
#include "reports/goods/TradePartyFilter.h"

#include "reports/common/ReportControls.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

using ReportControls::namedRadio;

// Backspace, Delete, F3, the digit and letter keys and any typed character
// open the picker.
bool opensPicker(const QKeyEvent *key)
{
    // The range test goes by key code, so Ctrl with a letter opens the picker as well. The text
    // test adds characters outside that range, such as Persian letters, while Space, Tab and Enter
    // trim to nothing and pass through.
    const int k = key->key();
    return k == Qt::Key_Backspace || k == Qt::Key_Delete || k == Qt::Key_F3 || (k >= Qt::Key_0 && k <= Qt::Key_Z)
           || (!key->text().trimmed().isEmpty() && key->text().at(0).isPrint());
}

} // namespace

TradePartyFilter::TradePartyFilter(const QString &title, const QString &chosenCaption, const Names &names,
                                   QWidget *parent)
    : QObject(parent), m_box(new QGroupBox(title, parent))
{
    auto *column = new QVBoxLayout(m_box);
    auto *radios = new QHBoxLayout;
    m_all = namedRadio(names.all, u"همه"_s, m_box);
    m_chosen = namedRadio(names.chosen, chosenCaption, m_box);
    radios->addWidget(m_all);
    radios->addWidget(m_chosen);
    column->addLayout(radios);
    m_name = ReportControls::namedEdit(names.name, m_box);
    m_name->setReadOnly(true);
    // A longer name is cut to 40 characters on display; the id is unaffected.
    m_name->setMaxLength(40);
    column->addWidget(m_name);
    m_id = ReportControls::namedEdit(names.id, m_box);
    m_id->hide();
    m_name->installEventFilter(this);
    // Tied to clicked, not toggled, so ticking this radio by setChecked would leave the old name
    // and id in place.
    connect(m_all, &QRadioButton::clicked, this, [this] {
        m_name->clear();
        m_id->clear();
        emit allClicked();
    });
}

void TradePartyFilter::chooseAll()
{
    m_all->click();
}

void TradePartyFilter::choose(const Picked &picked)
{
    // The id comes last, so whoever listens to its textChanged finds the radio and the name
    // already set. Choosing the same id again emits no change.
    m_chosen->setChecked(true);
    m_name->setText(picked.name);
    m_id->setText(QString::number(picked.id));
}

qint64 TradePartyFilter::passedId() const
{
    return m_all->isChecked() ? 0 : m_id->text().trimmed().toLongLong();
}

bool TradePartyFilter::holds() const
{
    // Tells apart what passedId merges: the second radio with an empty id also passes 0, but does
    // not hold.
    return m_all->isChecked() || !m_id->text().trimmed().isEmpty();
}

void TradePartyFilter::pick(const QString &keyText)
{
    if (!m_picker)
        return;
    // A picker that returns nothing leaves the name and id as they were.
    if (const std::optional<Picked> picked = m_picker(keyText))
        choose(*picked);
}

bool TradePartyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_name)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Focus alone ticks the radio, so the filter does not hold until an id is picked.
        m_chosen->setChecked(true);
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!opensPicker(key))
            break;
        pick(key->text().trimmed());
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
