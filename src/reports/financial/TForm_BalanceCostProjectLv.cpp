/*
 * A balance report over a tree of centres, cost or project, built by specialising the account
 * trial balance form. The base constructor takes captions, columns and level names from variant(),
 * and the overrides swap in the centre's own tree lookup, picker, procedure parameters, titles and
 * printing. IdGroup4_In is the shared state: the radio buttons set it through chooseGroup, and
 * params, the picker and the headings read it. Changing the group or a level drops the chosen
 * centres and closes the report, so the result on screen does not outlive the settings it came
 * from.
 */
#include "reports/financial/TForm_BalanceCostProjectLv.h"

#include "platform/widgets/DBGridEh.h"
#include "reports/financial/TrialBalanceLayout.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kManyCentres = 11;
constexpr int kUseInReport = 12;

// Four debit and credit pairs, in the same order as the four group captions given to columnsOf in
// variant(); a change of order here has to be matched there.
QStringList centreAmountFields()
{
    return {u"OpenedDoc_Bed"_s, u"OpenedDoc_Bes"_s, u"RemainThisTime4Bed"_s, u"RemainThisTime4Bes"_s,
            u"PeriodBed"_s,     u"PeriodBes"_s,     u"RemainAllBed"_s,       u"RemainAllBes"_s};
}

// The length of this list sets the depth offered: five names give levels 1 to 5 in both combo
// boxes and in the deeper-level menu.
const QStringList kLevelNames{u"یک"_s, u"دو"_s, u"سه"_s, u"چهار"_s, u"پنج"_s};

} // namespace

// Evaluated as an argument of the base constructor, before this object's own members exist, so it
// may rest on constants only.
TForm_BalanceAccLv::Variant TForm_BalanceCostProjectLv::variant()
{
    Variant v;
    v.objectName = u"Form_BalanceCostProjectFinal"_s;
    v.caption = u"وضعیت مانده مراکز هزینه یا پروژه"_s;
    v.formNUpMenu = kCentreStatus;
    v.layoutTopic = kCentreStatus;
    v.columns = TrialBalanceLayout::columnsOf(
        u"مرکز"_s, {u"افتتاحيه"_s, u"تا ابتدای دوره"_s, u"گردش طی دوره"_s, u"مانده"_s}, centreAmountFields());
    v.columns[0].Title = u"مرکز|شماره"_s;
    v.columnChoices = {u"دو ستونی"_s, u"چهار ستونی"_s};
    v.chosenCaption = u"مراکز خاص سطح"_s;
    v.workedCaption = u"فقط ردیف های گردش دار"_s;
    v.remainCaption = u"فقط ردیف های مانده دار"_s;
    v.descendCaption = u"تراز زیرردیف های این ردیف  = 2کلیک"_s;
    for (const QString &name : kLevelNames)
        v.levelNames << u"سطح "_s + name;
    return v;
}

// The base is initialised before m_centres, so services.trial is copied out before the rest of
// services is moved from.
TForm_BalanceCostProjectLv::TForm_BalanceCostProjectLv(CentreBalanceServices services, QWidget *parent)
    : TForm_BalanceAccLv(services.trial, variant(), parent), m_centres(std::move(services))
{
    buildGroupBox();
    // A level the user picks drops the choice and the result; the walk sets
    // the levels itself and keeps its choice.
    for (QComboBox *level : {RzCombo_LvAcc, RzCombo4_LvAcc4SelectAcc})
        connect(level, &QComboBox::activated, this, [this] {
            // QComboBox emits activated for user picks only, not for setCurrentIndex, which is
            // what keeps the walk's own level changes out of here.
            clearChoice();
            closeReport();
        });
    // The items this report keeps out of sight: the centre editor and the
    // seasonal report have no action here.
    for (QAction *a : PopupM_TreeAcc->actions()) {
        // Actions are matched by object name, so one renamed in the base menu would silently keep
        // its account wording and stay visible.
        if (a->objectName() == u"N_EditAcc"_s) {
            a->setText(u"ویرایش مرکز Ctrl+F2"_s);
            a->setVisible(false);
            a->setEnabled(false);
        } else if (a->objectName() == u"N_SeasonalReport"_s) {
            a->setVisible(false);
            a->setEnabled(false);
        } else if (a->objectName() == u"N_ReportAcc"_s) {
            a->setText(u"گزارش اسناد این مرکز Ctrl+F5"_s);
        }
    }
}

TForm_BalanceCostProjectLv::~TForm_BalanceCostProjectLv() = default;

void TForm_BalanceCostProjectLv::buildGroupBox()
{
    auto *box = new QGroupBox(u"نوع مرکز"_s, Panel_Work);
    auto *row = new QHBoxLayout(box);
    // Being children of box, the two buttons form their own exclusive group, apart from
    // Radio_AllAcc and Radio_SelectAcc.
    Radio_CostCentral = new QRadioButton(u"هزینه"_s, box);
    Radio_CostCentral->setObjectName(u"Radio_CostCentral"_s);
    Radio_ProjectCentral = new QRadioButton(u"پروژه"_s, box);
    Radio_ProjectCentral->setObjectName(u"Radio_ProjectCentral"_s);
    row->addWidget(Radio_CostCentral);
    row->addWidget(Radio_ProjectCentral);
    // clicked fires for the user and for click(), but not for setChecked, so chooseGroup can set
    // the button without calling itself again.
    connect(Radio_CostCentral, &QRadioButton::clicked, this, [this] { chooseGroup(kCostCentres); });
    connect(Radio_ProjectCentral, &QRadioButton::clicked, this, [this] { chooseGroup(kProjects); });
    if (auto *panel = qobject_cast<QBoxLayout *>(Panel_Work->layout()))
        panel->insertWidget(0, box);
}

// The form code chooses the key of the size (in the trial balance's
// showing) and of the grid layout.
void TForm_BalanceCostProjectLv::prepare()
{
    TForm_BalanceAccLv::prepare();
    setLayoutTopic(formCodePassed(kCentreStatus));
    // Each click() runs chooseGroup in full. The cost click comes last, so the form starts on cost
    // centres with all centres selected and no choice left from the base's prepare.
    Radio_ProjectCentral->click();
    Radio_CostCentral->click();
}

void TForm_BalanceCostProjectLv::chooseGroup(int group)
{
    // A value other than kProjects falls back to cost centres.
    IdGroup4_In = group == kProjects ? kProjects : kCostCentres;
    (IdGroup4_In == kProjects ? Radio_ProjectCentral : Radio_CostCentral)->setChecked(true);
    Ed_Free->clear();
    clearChoice();
    closeReport();
    Radio_AllAcc->setChecked(true);
}

void TForm_BalanceCostProjectLv::fillLevels()
{
    for (QComboBox *list : {RzCombo_LvAcc, RzCombo4_LvAcc4SelectAcc}) {
        // Cleared first, so a repeated call does not double the entries. Item data is the 1-based
        // level: index 0 carries 1.
        list->clear();
        for (int level = 1; level <= int(kLevelNames.size()); ++level)
            list->addItem(kLevelNames.at(level - 1), level);
    }
}

ProcParams TForm_BalanceCostProjectLv::params() const
{
    ProcParams p = TForm_BalanceAccLv::params();
    p.set(u"@IdGroup_In"_s, IdGroup4_In);
    return p;
}

QStringList TForm_BalanceCostProjectLv::amountFields() const
{
    // The same list the columns are built from, which keeps the grid and its amount fields in
    // step.
    return centreAmountFields();
}

QStringList TForm_BalanceCostProjectLv::turnoverFields() const
{
    // Opening amounts count as turnover beside those of the period; before-period and closing
    // amounts are left out.
    return {u"PeriodBed"_s, u"PeriodBes"_s, u"OpenedDoc_Bed"_s, u"OpenedDoc_Bes"_s};
}

TForm_BalanceAccLv::Node TForm_BalanceCostProjectLv::nodeOf(qint64 id) const
{
    // Without a lookup function the default Node goes back, with found false.
    if (!m_centres.centre)
        return {};
    const ReportCentre c = m_centres.centre(id);
    // Filled by position, so it must follow the order of Node's fields; swapping the two flags
    // would still compile. Both come from one value, so they are never true together.
    return {c.found, c.sub == ReportCentre::kHasChildren, c.sub == ReportCentre::kFinal, c.level, c.up, c.name};
}

void TForm_BalanceCostProjectLv::chooseAccounts(int key, const QString &keyText)
{
    Q_UNUSED(keyText)
    if (!m_centres.lookup)
        return;
    // Set only once a picker is known to exist, so without one the form stays in its present mode.
    Radio_SelectAcc->setChecked(true);
    LookupEdits edits;
    edits.FormObj = this;
    edits.Ed_Id = Ed_IdAccSelect;
    edits.Ed_Shak = Ed_Free;
    edits.Ed_CodeAccIn = Ed_Free;
    edits.Ed_Name = Ed_NameSelectAcc;
    edits.NextObj = Ed_NameSelectAcc;
    HubPickers::WorkCentralLookup l;
    l.IdGroup4_In = quint16(IdGroup4_In);
    l.VisableRow_In = 0;
    // The level is the index plus one, matching the item data of fillLevels: the third entry,
    // index 2, asks for level 3.
    l.LVAcc_4Show = qint16(RzCombo4_LvAcc4SelectAcc->currentIndex() + 1);
    l.TS4InsertAccDet2EditObject = true;
    l.TS4MultiSelected_In = kManyCentres;
    l.Ts4_UseInDoc = kUseInReport;
    l.Key_Inp = key;
    m_centres.lookup(edits, l);
}

void TForm_BalanceCostProjectLv::openTurnover()
{
    // A zero or negative id opens nothing.
    const qint64 id = rowWhole(u"IdAcc"_s);
    if (id <= 0 || !services().route)
        return;
    FormRequest request;
    request.SenderObj = this;
    request.ID_Form4Show = kCentreTurnover;
    request.IDObject_4Work = int(id);
    request.StartDate_4Work = MaskEdit01->text();
    request.EndDate_4Work = MaskEdit02->text();
    request.ID4_WorkType = 0;
    // The target form's code travels twice, as the number in ID_Form4Show and as text in this
    // pair; keep both the same.
    request.pairs.set(0, u"Ed_FormNUpMenu"_s, QString::number(kCentreTurnover));
    services().route(request);
}

QString TForm_BalanceCostProjectLv::groupWord() const
{
    return IdGroup4_In == kProjects ? u"پروژه"_s : u"هزینه"_s;
}

QString TForm_BalanceCostProjectLv::title() const
{
    TrialBalanceLayout::TitleParts parts;
    // The texts for both modes are filled in whatever the radio button says; this flag tells which
    // mode applies.
    parts.all = Radio_AllAcc->isChecked();
    parts.levelText = RzCombo_LvAcc->currentText();
    parts.chosenLevelText = RzCombo4_LvAcc4SelectAcc->currentText();
    parts.chosenNames = Ed_NameSelectAcc->text();
    parts.allSuffix = u" -همه مراکز"_s;
    parts.chosenLead = u" از مراکز "_s;
    return TrialBalanceLayout::titleOf(parts);
}

QString TForm_BalanceCostProjectLv::exportHeading() const
{
    // title() does not name the group, so the export puts it in front; print passes it as a
    // separate argument for the same reason.
    return u"مراکز "_s + groupWord() + u" "_s + title();
}

void TForm_BalanceCostProjectLv::print(bool design)
{
    if (!hasRows() || !m_centres.print)
        return;
    // The column choice is sent 1-based: two columns is index 0 and goes as 1, four columns goes
    // as 2.
    m_centres.print(reportTable(), MaskEdit01->text(), MaskEdit02->text(), title(),
                    RzCombo_ColShow->currentIndex() + 1, design, u"وضعیت مانده مراکز "_s + groupWord());
}
