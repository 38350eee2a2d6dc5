/*
 * Builds the small waiting window of a card payment and moves its gauge. The owner calls
 * startGauge once per wait and then step for each tick; the window has no timer of its own. The
 * cancel button is passed on as cancelClicked, and the owner decides what it means.
 */
#include "devices/terminals/PosProgressWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

QFont tahoma(int points)
{
    QFont font(u"Tahoma"_s, points);
    font.setBold(true);
    return font;
}

} // namespace

PosProgressWindow::PosProgressWindow(QWidget *owner) : QWidget(owner, Qt::SubWindow)
{
    setObjectName(u"frmPosProgress"_s);
    setWindowTitle(u"ارسال به پوز"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    resize(603, 250);
    auto *layout = new QVBoxLayout(this);
    lblMsg = new QLabel(u"در انتظار دریافت پاسخ از دستگاه پوز"_s, this);
    lblMsg->setObjectName(u"lblMsg"_s);
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setFont(tahoma(11));
    edtAmount = new QLineEdit(this);
    edtAmount->setObjectName(u"edtAmount"_s);
    edtAmount->setEnabled(false);
    edtAmount->setLayoutDirection(Qt::LeftToRight);
    edtAmount->setAlignment(Qt::AlignCenter);
    edtAmount->setFixedWidth(200);
    edtAmount->setFont(tahoma(12));
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(u"Gauge1"_s);
    Gauge1->setStyleSheet(u"QProgressBar::chunk { background: green; }"_s);
    btnCancel = new QPushButton(u"لغو"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnCancel->setFixedSize(105, 25);
    btnCancel->setFont(tahoma(11));
    connect(btnCancel, &QPushButton::clicked, this, &PosProgressWindow::cancelClicked);
    layout->addWidget(lblMsg);
    layout->addWidget(edtAmount, 0, Qt::AlignHCenter);
    layout->addWidget(Gauge1);
    layout->addWidget(btnCancel, 0, Qt::AlignHCenter);
    // An explicit hide keeps Qt from showing this child together with its owner; it appears only
    // when someone shows it.
    hide();
}

void PosProgressWindow::setAmountText(const QString &text)
{
    edtAmount->setText(text);
}

void PosProgressWindow::startGauge(int seconds)
{
    // The lower bound of 1 keeps the range valid: 0 seconds gives 1 to 1.
    Gauge1->setRange(1, qMax(seconds, 1));
    // Reset puts the value one below the minimum, here 0, so the first step lands on 1.
    Gauge1->reset();
}

void PosProgressWindow::step()
{
    // With 10 seconds the tenth step reaches 10, and later steps stay there.
    Gauge1->setValue(qMin(Gauge1->value() + 1, Gauge1->maximum()));
}

int PosProgressWindow::gaugeValue() const
{
    return qMax(Gauge1->value(), Gauge1->minimum() - 1);
}

int PosProgressWindow::gaugeMaximum() const
{
    return Gauge1->maximum();
}

int PosProgressWindow::gaugeMinimum() const
{
    return Gauge1->minimum();
}

void PosProgressWindow::closeEvent(QCloseEvent *event)
{
    // Ignoring the event stops Qt from closing the window itself, so it can be shown again. No
    // cancelClicked is sent on this way.
    event->ignore();
    hide();
}
