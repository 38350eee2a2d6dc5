/*
 * Builds the shared screen of a repair that needs confirmation and decides when its work may
 * start. A derived form calls buildUi() once with its boxes and supplies runWork(), which the run
 * button reaches only when no work is running and every box is ticked. The derived form keeps
 * m_working itself; the button and mayClose() both read it. connectLocally() and setResult() are
 * there for the work to connect and to report in the one status label.
 */
#include "upkeep/ConfirmedRepairForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

QString connectionMessage(int number)
{
    return u"نرم افزار را با سیستم "_s + u"\"سرور\""_s + u" بروزرسانی نمایید - "_s + QString::number(number);
}

} // namespace

ConfirmedRepairForm::ConfirmedRepairForm(RepairFormLinks links, QWidget *parent)
    : StayOnTopDialog(parent), m_links(std::move(links))
{
}

void ConfirmedRepairForm::buildUi(const QList<Confirmation> &boxes, const QString &runCaption, const QString &runName)
{
    auto *layout = new QVBoxLayout(this);
    for (const Confirmation &c : boxes) {
        auto *box = new QCheckBox(c.caption, this);
        box->setObjectName(c.name);
        // As wide as its caption: a click beside the caption ticks nothing.
        layout->addWidget(box, 0, Qt::AlignLeading);
        m_boxes << box;
    }
    m_result = new QLabel(u"--"_s, this);
    m_result->setObjectName(u"Label_Result"_s);
    m_result->setWordWrap(true);
    layout->addWidget(m_result);
    // Both conditions are read at the moment of the press, so a box unticked since the last press
    // holds the work back.
    layout->addLayout(buttonRow(this, runCaption, runName, [this] {
        if (!m_working && allConfirmed())
            runWork();
    }));
    resize(640, 360);
}

void ConfirmedRepairForm::showEvent(QShowEvent *event)
{
    // Each showing starts unconfirmed and without the previous status, so ticks from an earlier
    // run cannot start another one.
    for (QCheckBox *box : m_boxes)
        box->setChecked(false);
    m_result->setText(u"--"_s);
    StayOnTopDialog::showEvent(event);
}

bool ConfirmedRepairForm::allConfirmed() const
{
    // With no boxes the loop finds nothing unticked and the answer is true.
    for (const QCheckBox *box : m_boxes)
        if (!box->isChecked())
            return false;
    return true;
}

bool ConfirmedRepairForm::connectLocally()
{
    // 301 means that reconnecting threw; 302 means that it returned but the link still reports no
    // connection. The caller gets false in both cases, with the message already shown.
    try {
        m_links.reconnect();
    } catch (const std::exception &) {
        setResult(connectionMessage(301));
        return false;
    }
    if (!m_links.connected()) {
        setResult(connectionMessage(302));
        return false;
    }
    return true;
}

void ConfirmedRepairForm::setResult(const QString &text)
{
    m_result->setText(text);
}

QString ConfirmedRepairForm::result() const
{
    return m_result->text();
}
