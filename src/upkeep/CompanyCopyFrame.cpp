/*
 * Shows and drives the choice of the second company. The frame keeps no result of its own: a test
 * writes into the CompanyCopyTarget it shares with the owning form, and showTarget() copies the
 * target's fields to the edits and the label. Choosing another company or calling untest() resets
 * the target, so what is shown stays in step with what a copy would use.
 */
#include "upkeep/CompanyCopyFrame.h"

#include "upkeep/CompanyCopyTarget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

QLineEdit *shownEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

CompanyCopyFrame::CompanyCopyFrame(CompanyCopyTarget &target, std::function<QString()> referenceDate, QWidget *parent)
    : QGroupBox(u"      مشخصات شرکت دوم  "_s, parent), m_target(target), m_referenceDate(std::move(referenceDate))
{
    setObjectName(u"GroupBox_Comp2"_s);
    RzCombo_CompID = new QComboBox(this);
    RzCombo_CompID->setObjectName(u"RzCombo_CompID"_s);
    Ed_CompName = shownEdit(u"Ed_CompName"_s, this);
    Ed_YearsTB = shownEdit(u"Ed_YearsTB"_s, this);
    Ed_UserTB = shownEdit(u"Ed_UserTB"_s, this);
    BitBtn_TSDB = new QPushButton(CompanyCopyTarget::kUntestedText, this);
    BitBtn_TSDB->setObjectName(u"BitBtn_TSDB"_s);
    Label_TSDB = new QLabel(CompanyCopyTarget::kUntestedText, this);
    Label_TSDB->setObjectName(u"Label_TSDB"_s);
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(u"شرکت"_s, this), 0, 0);
    grid->addWidget(RzCombo_CompID, 0, 1);
    grid->addWidget(Ed_CompName, 0, 2, 1, 2);
    grid->addWidget(new QLabel(u"دوره"_s, this), 1, 0);
    grid->addWidget(Ed_YearsTB, 1, 1);
    grid->addWidget(new QLabel(u"کاربر"_s, this), 1, 2);
    grid->addWidget(Ed_UserTB, 1, 3);
    grid->addWidget(BitBtn_TSDB, 0, 4);
    grid->addWidget(Label_TSDB, 1, 4);
    // A test holds for one company only, so any change of the combo discards it and the button
    // must be pressed again.
    connect(RzCombo_CompID, &QComboBox::currentIndexChanged, this, [this] { untest(); });
    connect(BitBtn_TSDB, &QPushButton::clicked, this, [this] { BitBtn_TSDBClick(); });
}

void CompanyCopyFrame::start()
{
    // Lifts the lock CompanyCopyRun checks first, so a newly shown form can copy.
    m_target.TS4CanDoWorking = true;
    // Filling the combo and clearing its choice would emit index changes, each resetting the
    // target; the signals stay blocked until return, and the one untest() below does that work.
    const QSignalBlocker quiet(RzCombo_CompID);
    m_target.fillCompanies(RzCombo_CompID);
    untest();
}

void CompanyCopyFrame::untest()
{
    m_target.reset();
    showTarget();
}

void CompanyCopyFrame::BitBtn_TSDBClick()
{
    // With nothing chosen an empty id is passed, on which test() stops right after its reset. The
    // reference date is asked for at the click, so it is the date in force now.
    m_target.test(RzCombo_CompID->currentIndex() < 0 ? QString() : RzCombo_CompID->currentText(),
                  m_referenceDate ? m_referenceDate() : QString());
    showTarget();
}

void CompanyCopyFrame::showTarget()
{
    Ed_CompName->setText(m_target.companyName);
    Ed_YearsTB->setText(m_target.periodText);
    Ed_UserTB->setText(m_target.userName);
    // The label follows the company check alone; the period and user edits may still be empty when
    // the target has no matching rows.
    Label_TSDB->setText(m_target.TS4ConnectDB ? CompanyCopyTarget::kConnectedText : CompanyCopyTarget::kUntestedText);
}
