/*
 * Lets the user copy the accounts, the goods or both into another company, from a window with two
 * tick boxes and a company frame. The frame works on m_target, which Bit_WorkClick() then hands to
 * CompanyCopyRun together with the procedure name, its parameters and the question. The run uses
 * Connection4_LocalWork as its target connection, the same one closeEvent() closes.
 */
#include "upkeep/TForm_AccStuffBetweenComp.h"

#include "hub/HubEnvironment.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "upkeep/CompanyCopyFrame.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Value sent to the procedure for a ticked box; an unticked one sends 0.
constexpr int kOn = 11;

} // namespace

// Serves as the box's text and again in the question before the run, so both name the same effect.
const QString TForm_AccStuffBetweenComp::kAccountsCaption =
    u"همه حساب های شرکت دوم پاک شود و همه حساب های این شرکت در شرکت دوم ساخته شود"_s;
const QString TForm_AccStuffBetweenComp::kGoodsCaption =
    u"همه کالاهای شرکت دوم پاک شود و همه کالاهای این شرکت در شرکت دوم ساخته شود"_s;

// m_target is built from m_s.env, so m_s must stay declared before it in the class, and env must
// not be null.
TForm_AccStuffBetweenComp::TForm_AccStuffBetweenComp(Services services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_s(std::move(services)), m_target(m_s.env->pro())
{
    setObjectName(className());
    setWindowTitle(u"جابجایی حساب و کالا"_s);
    setLayoutDirection(Qt::RightToLeft);
    // Set before the frame is built on this target.
    m_target.companyConnection = &m_s.env->connection();
    auto *box = new QVBoxLayout(this);
    RzCheck_Acc = new QCheckBox(kAccountsCaption, this);
    RzCheck_Acc->setObjectName(u"RzCheck_Acc"_s);
    RzCheck_Stuff = new QCheckBox(kGoodsCaption, this);
    RzCheck_Stuff->setObjectName(u"RzCheck_Stuff"_s);
    box->addWidget(RzCheck_Acc);
    box->addWidget(RzCheck_Stuff);
    // The target's first period: no date chooses it.
    m_frame = new CompanyCopyFrame(m_target, [] { return QString(); }, this);
    box->addWidget(m_frame);
    auto *buttons = new QHBoxLayout;
    auto *work = new QPushButton(u"انجام جابجایی "_s, this);
    work->setObjectName(u"Bit_Work"_s);
    connect(work, &QPushButton::clicked, this, [this] { Bit_WorkClick(); });
    auto *exit = new QPushButton(u"بستن Esc"_s, this);
    exit->setObjectName(u"Bit_Exit"_s);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(work);
    buttons->addStretch(1);
    buttons->addWidget(exit);
    box->addLayout(buttons);
    box->addStretch(1);
    resize(720, 300);
}

void TForm_AccStuffBetweenComp::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimized
    // window; the frame is not started again then.
    if (!event->spontaneous())
        m_frame->start();
}

void TForm_AccStuffBetweenComp::closeEvent(QCloseEvent *event)
{
    m_s.env->pro().Connection4_LocalWork.close();
    QWidget::closeEvent(event);
}

void TForm_AccStuffBetweenComp::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TForm_AccStuffBetweenComp::Bit_WorkClick()
{
    const bool accounts = RzCheck_Acc->isChecked();
    const bool goods = RzCheck_Stuff->isChecked();
    // Nothing is asked or run while the target is not ready or neither box is ticked.
    if (!m_target.TS4CanDoWorking || (!accounts && !goods))
        return false;
    CompanyCopyRun::Copy copy;
    copy.selectedRows = 1;
    copy.procedure = u"AU_AccStuffBetweenComp"_s;
    copy.cleansUp = false;
    // The question grows by one paragraph per ticked box; with both ticked it holds the accounts
    // text, then the goods text.
    copy.question = u"آیا"_s;
    if (accounts)
        copy.question += u"\n\n"_s + kAccountsCaption;
    if (goods)
        copy.question += u"\n\n"_s + kGoodsCaption;
    copy.questionCaption = u"پاک"_s;
    copy.date = m_s.env->details().Tarikh_Main;
    copy.params.set(u"@Accounts_In"_s, accounts ? kOn : 0);
    copy.params.set(u"@Goods_In"_s, goods ? kOn : 0);
    // A copy, so that setting the target connection leaves the form's own services as they were
    // given.
    CompanyCopyRun::Services s = m_s.copy;
    s.target = &m_s.env->pro().Connection4_LocalWork;
    return CompanyCopyRun(m_target, s).run(copy);
}
