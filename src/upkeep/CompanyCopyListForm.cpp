/*
 * Carries the common life of a list whose ticked rows are copied to another company. A derived
 * form builds the frame, grid and new-date controls first, because showing the window uses them
 * all without checking. Each show resets the date, the sums and the tested target and restores the
 * layout; closing saves the layout and closes the rows and the auxiliary connection. In between,
 * ticks refresh the footer sums, and runCopy() settles the copy date and hands over to
 * CompanyCopyRun.
 */
#include "upkeep/CompanyCopyListForm.h"

#include "hub/HubEnvironment.h"
#include "hub/settings/FormSettings.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/TickedFooterSums.h"
#include "shared/TForm_Pro.h"
#include "upkeep/CompanyCopyFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

CompanyCopyListForm::CompanyCopyListForm(HubEnvironment &env, Design design, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_env(env), m_design(std::move(design)),
      m_target(env.pro())
{
    setLayoutDirection(Qt::RightToLeft);
    // fillCompanies() reads the company list over this connection, so it has to be set before the
    // frame starts on the first show.
    m_target.companyConnection = &env.connection();
}

QLineEdit *CompanyCopyListForm::dateEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // Each 9 demands a digit and "_" marks a blank. The slashes belong to the text, so an
    // untouched edit reads "//", not an empty string.
    edit->setInputMask(u"9999/99/99;_"_s);
    edit->setMaximumWidth(110);
    return edit;
}

QPushButton *CompanyCopyListForm::button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

Qt::KeyboardModifiers CompanyCopyListForm::modifiersOf(const QKeyEvent *event)
{
    // Drops the other modifier bits, such as the keypad one, so Enter on the numeric keypad
    // compares equal to Enter with no modifier.
    return event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

CompanyCopyFrame *CompanyCopyListForm::buildFrame()
{
    // The date is passed as a function, since the test needs the value at the click and the date
    // controls need not exist yet.
    m_frame = new CompanyCopyFrame(m_target, [this] { return referenceDate(); }, this);
    return m_frame;
}

DBGridEh *CompanyCopyListForm::buildGrid(const QList<GridColumn> &columns)
{
    DBGrid_Main = new DBGridEh(this);
    DBGrid_Main->setObjectName(u"DBGrid_Main"_s);
    DBGrid_Main->setTable(&m_rows);
    DBGrid_Main->setFooterVisible(true);
    DBGrid_Main->setGridColumns(columns);
    DBGrid_Main->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(DBGrid_Main->dataModel(), &DataGridModel::ticksChanged, this, [this] { fillTickedSums(); });
    // This class has no eventFilter of its own, so events pass through untouched unless a derived
    // form overrides it.
    DBGrid_Main->installEventFilter(this);
    return DBGrid_Main;
}

void CompanyCopyListForm::buildNewDate(const QString &caption, QWidget *panel)
{
    RzCheckBox_DateWork = new QCheckBox(caption, panel);
    RzCheckBox_DateWork->setObjectName(u"RzCheckBox_DateWork"_s);
    connect(RzCheckBox_DateWork, &QCheckBox::toggled, this, [this] { newDateTicked(); });
    MaskEdit_DateWork = dateEdit(u"MaskEdit_DateWork"_s, panel);
    MaskEdit_DateWork->installEventFilter(this);
}

// Needs buildGrid() first: the grid owns the actions, and its ActionsContextMenu policy is what
// turns them into the right-click menu.
void CompanyCopyListForm::addGridActions(const QList<GridAction> &actions)
{
    for (const GridAction &a : actions) {
        auto *action = new QAction(a.text, DBGrid_Main);
        action->setObjectName(a.name);
        connect(action, &QAction::triggered, this, a.run);
        DBGrid_Main->addAction(action);
    }
}

void CompanyCopyListForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for instance after minimizing. Setting up
    // again there would throw away the user's ticks, date and tested company.
    if (event->spontaneous())
        return;
    const QString today = m_env.details().todayWithinPeriod();
    MaskEdit_DateWork->setText(today);
    {
        const QSignalBlocker quiet(RzCheckBox_DateWork);
        RzCheckBox_DateWork->setChecked(false);
    }
    setUp();
    clearTickedSums();
    m_frame->start();
    FormSettings(m_env, m_design.formCode, m_design.layoutOption).restore(this, DBGrid_Main);
}

void CompanyCopyListForm::closeEvent(QCloseEvent *event)
{
    clearTickedSums();
    FormSettings(m_env, m_design.formCode, m_design.layoutOption).save(this, DBGrid_Main);
    m_rows.Close();
    // The auxiliary connection belongs to the shared procedure object, so it is not left open on
    // the other company. The next show starts the frame again and asks for a new test.
    m_env.pro().Connection4_LocalWork.close();
    QWidget::closeEvent(event);
}

QString CompanyCopyListForm::referenceDate() const
{
    return RzCheckBox_DateWork->isChecked() ? MaskEdit_DateWork->text() : listedDate();
}

// The tested target holds the period found for the old reference date. If the listed date is
// 1402/12/29 and the new one 1403/01/05, that period may no longer fit, so the test is dropped;
// with equal dates it stays.
void CompanyCopyListForm::newDateTicked()
{
    if (RzCheckBox_DateWork->isChecked() && MaskEdit_DateWork->text() != listedDate())
        m_frame->untest();
}

bool CompanyCopyListForm::hasRows() const
{
    return m_rows.Active() && !m_rows.IsEmpty();
}

// Answers 0 when the list is closed or empty, so callers can take 0 as "no current row".
qint64 CompanyCopyListForm::currentWhole(const QString &field) const
{
    return hasRows() ? MemoryTable::wholeNumberOf(m_rows.value(field)) : 0;
}

void CompanyCopyListForm::tellError(const QString &text) const
{
    m_target.prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

void CompanyCopyListForm::clearTickedSums()
{
    DBGrid_Main->dataModel()->clearTickedFooterTexts();
}

void CompanyCopyListForm::fillTickedSums()
{
    DataGridModel *model = DBGrid_Main->dataModel();
    QVector<int> positions;
    // Record numbers count from 1 and the sums want positions from 0: ticked record 3 becomes
    // position 2.
    for (int recNo : model->tickedRecNos())
        positions << recNo - 1;
    const TickedFooterSums::Texts texts = TickedFooterSums::of(m_rows, positions, m_design.sumFields);
    model->setTickedFooterTextOf(m_design.idField, texts.count);
    // The sums come back in the order of sumFields, so one index serves both the field name and
    // its text.
    for (qsizetype i = 0; i < m_design.sumFields.size(); ++i)
        model->setTickedFooterTextOf(m_design.sumFields.at(i), texts.sums.at(i));
}

// Sorting makes the order follow the list, whatever order the model gives the ticks in.
QList<int> CompanyCopyListForm::tickedInOrder() const
{
    QList<int> ticked = DBGrid_Main->dataModel()->tickedRecNos();
    std::sort(ticked.begin(), ticked.end());
    return ticked;
}

bool CompanyCopyListForm::runCopy(CompanyCopyRun::Copy copy, const CompanyCopyRun::Services &services)
{
    // With no ticked row the date stays as given and CompanyCopyRun refuses the copy with its own
    // message. Otherwise the unticked case reads DocDate from the current record, so the caller
    // must leave the cursor on the last ticked row.
    if (copy.selectedRows > 0)
        copy.date = RzCheckBox_DateWork->isChecked() ? MaskEdit_DateWork->text()
                                                      : m_rows.FieldByName(u"DocDate"_s).AsString();
    CompanyCopyRun::Services s = services;
    s.target = &m_env.pro().Connection4_LocalWork;
    return CompanyCopyRun(m_target, s).run(copy);
}
