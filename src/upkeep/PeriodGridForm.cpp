/*
 * Builds the window shared by the period forms and keeps its grid, buttons and progress bar
 * working on one table of periods. loadPeriods() fills m_rows, the grid shows that same table, and
 * selected() reads the table's current record back as a FiscalPeriod. The constructor creates no
 * widgets, so buildUi() has to run before setWorking() or advance() touch them.
 */
#include "upkeep/PeriodGridForm.h"

#include "platform/data/DataSet.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/SteppedProgress.h"
#include "shared/TForm_Pro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

PeriodGridForm::PeriodGridForm(TForm_Pro &pro, PeriodFormLinks links, QWidget *mainForm, QWidget *parent)
    : StayOnTopDialog(parent), m_pro(pro), m_links(std::move(links)), m_mainForm(mainForm)
{
}

void PeriodGridForm::buildUi(const QList<GridColumn> &columns, const QString &note)
{
    auto *layout = new QVBoxLayout(this);
    m_company = new QLabel(this);
    m_company->setObjectName(u"Label_Co"_s);
    layout->addWidget(m_company);
    m_years = new QLineEdit(this);
    m_years->setObjectName(u"Ed_Years"_s);
    m_years->setReadOnly(true);
    layout->addWidget(m_years);
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Years"_s);
    // The grid keeps working on m_rows itself, so loadPeriods() only has to reload the table.
    m_grid->setTable(&m_rows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setGridColumns(columns);
    // The lambda calls the virtual change() at click time, so the derived form's own version runs.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { change(); });
    layout->addWidget(m_grid, 1);
    if (!note.isEmpty()) {
        auto *noteLabel = new QLabel(note, this);
        noteLabel->setObjectName(u"Label_Note"_s);
        noteLabel->setWordWrap(true);
        layout->addWidget(noteLabel);
    }
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(u"ProgressBar1"_s);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    layout->addWidget(m_bar);
    m_panel = new QWidget(this);
    m_panel->setObjectName(u"Panel_Buttons"_s);
    QHBoxLayout *row = buttonRow(m_panel, u"تغییر"_s, u"BitBtn_Change"_s, [this] { change(); });
    m_panel->setLayout(row);
    row->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
    resize(520, 420);
}

void PeriodGridForm::loadPeriods(int workId)
{
    try {
        m_rows.load(m_links.periods(workId));
    } catch (const std::exception &e) {
        // Loading an empty set drops the rows of an earlier load, so selected() cannot answer with
        // a period from before the failure.
        m_rows.load(DataSet());
        m_links.log(u"AV_YearsTb"_s, QString::fromUtf8(e.what()));
    }
    // Puts the cursor on the first period, so that selected() has a record to read before the user
    // clicks one.
    if (!m_rows.IsEmpty())
        m_rows.First();
}

std::optional<FiscalPeriod> PeriodGridForm::selected() const
{
    // Closed table, empty table and no current record are all ruled out before the fields are
    // read.
    if (!m_rows.Active() || m_rows.IsEmpty() || m_rows.RecNo() <= 0)
        return std::nullopt;
    FiscalPeriod p;
    p.id = m_rows.value(u"id"_s).toLongLong();
    p.number = m_rows.value(u"YearsID"_s).toInt();
    p.start = m_rows.value(u"StartD"_s).toString().trimmed();
    p.end = m_rows.value(u"FinishD"_s).toString().trimmed();
    // Only the value 1 counts as enabled; a null field converts to 0 and so reads as disabled.
    p.enabled = m_rows.value(u"IntWorkAble"_s).toInt() == 1;
    return p;
}

void PeriodGridForm::setWorking(bool working)
{
    // The grid is disabled along with the buttons because a double-click starts change() too,
    // which could otherwise begin again while one is still running.
    m_grid->setEnabled(!working);
    m_panel->setEnabled(!working);
}

void PeriodGridForm::advance(int mark)
{
    // The pause comes from the links, so whoever hands them in sets the pace of the bar.
    SteppedProgress::advance(m_bar, mark, m_links.stepPause);
}

QString PeriodGridForm::currentPeriodLine() const
{
    const TAppDetail &app = m_pro.DetailsApp;
    return u"دوره مالی شماره "_s + QString::number(app.YearsShowingID) + u" از "_s + app.Date4_StartThisYears
           + u" تا "_s + app.Date4_EndThisYears;
}
