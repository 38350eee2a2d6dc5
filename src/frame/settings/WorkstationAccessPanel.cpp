/*
 * Shows the access state of the company secrets and a list of waiting workstations, and approves
 * the selected one. refresh() rebuilds both from CompanySecrets; approveCurrent() acts on the
 * current item, refreshes, and then puts its outcome in the same label that refresh() fills with
 * the state.
 */
#include "frame/settings/WorkstationAccessPanel.h"

#include "hub/company/CompanySecrets.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

WorkstationAccessPanel::WorkstationAccessPanel(std::shared_ptr<CompanySecrets> secrets,
                                               std::function<QString()> approver, QWidget *parent)
    : QWidget(parent), m_secrets(std::move(secrets)), m_approver(std::move(approver))
{
    auto *layout = new QVBoxLayout(this);
    m_state = new QLabel(this);
    m_state->setObjectName(u"Label_SecretsState"_s);
    m_state->setWordWrap(true);
    layout->addWidget(m_state);
    layout->addWidget(new QLabel(u"ایستگاه های کاری در انتظار تایید :"_s, this));
    m_waiting = new QListWidget(this);
    m_waiting->setObjectName(u"List_WaitingWorkstations"_s);
    layout->addWidget(m_waiting, 1);
    m_approve = new QPushButton(u"تایید دسترسی ایستگاه کاری"_s, this);
    m_approve->setObjectName(u"Bit_ApproveWorkstation"_s);
    // Keeps Enter in a surrounding dialog from triggering an approval by way of an auto-default
    // button.
    m_approve->setAutoDefault(false);
    layout->addWidget(m_approve, 0, Qt::AlignLeading);
    connect(m_approve, &QPushButton::clicked, this, &WorkstationAccessPanel::approveCurrent);
}

void WorkstationAccessPanel::refresh()
{
    m_waiting->clear();
    // Without a secrets object the panel stays empty, and approveCurrent() does nothing.
    if (!m_secrets) {
        m_state->clear();
        return;
    }
    m_state->setText(m_secrets->accessState());
    for (const CompanySecrets::Workstation &w : m_secrets->waiting()) {
        // The host and the id are left-to-right runs inside the Persian list.
        auto *item = new QListWidgetItem(u"\u2066"_s + w.hostName + u"  "_s + w.id + u"\u2069"_s, m_waiting);
        // The id and the host travel as item data, so approval need not take apart the displayed
        // text with its direction marks.
        item->setData(Qt::UserRole, w.id);
        item->setData(Qt::UserRole + 1, w.hostName);
    }
    // Selects the first row so that the button has an item to work on straight after a refresh.
    if (m_waiting->count() > 0)
        m_waiting->setCurrentRow(0);
}

void WorkstationAccessPanel::showProblem(const QString &text)
{
    m_state->setText(text);
}

void WorkstationAccessPanel::approveCurrent()
{
    const QListWidgetItem *item = m_waiting->currentItem();
    if (!m_secrets || !item)
        return;
    // Copied out before anything else, because refresh() clears the list and deletes the item,
    // while the closing message still needs the host.
    const QString host = item->data(Qt::UserRole + 1).toString();
    try {
        m_secrets->approve(item->data(Qt::UserRole).toString(), m_approver ? m_approver() : QString());
    } catch (const CompanySecrets::Refused &e) {
        // refresh() must come first: it writes the access state into the label and would otherwise
        // wipe out the reason for the refusal. Exceptions other than Refused pass on to the
        // caller.
        refresh();
        showProblem(e.text());
        return;
    }
    refresh();
    showProblem(u"ایستگاه کاری «\u2066%1\u2069» تایید شد و از این پس رمزهای شرکت را باز می کند"_s.arg(host));
}
