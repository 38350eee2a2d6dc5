#pragma once

#include "upkeep/FiscalPeriodList.h"
#include "upkeep/PeriodFormLinks.h"
#include "upkeep/StayOnTopDialog.h"
#include "platform/data/MemoryTable.h"

#include <QPointer>

class DBGridEh;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;
struct GridColumn;
class TForm_Pro;

// What the switching and the enabling form share: the company name, the
// current period's line, the grid of the periods, the progress bar and the
// buttons "تغییر" and "بستن Esc". Double-clicking a period does what
// "تغییر" does.
class PeriodGridForm : public StayOnTopDialog
{
    Q_OBJECT

public:
    PeriodGridForm(TForm_Pro &pro, PeriodFormLinks links, QWidget *mainForm, QWidget *parent);

protected:
    void buildUi(const QList<GridColumn> &columns, const QString &note);
    // Reads the periods with the operation code into the grid; a failure is
    // logged and leaves the grid empty.
    void loadPeriods(int workId);
    // The selected period; null when none is selected.
    std::optional<FiscalPeriod> selected() const;
    void setWorking(bool working);
    void advance(int mark);
    // "دوره مالی شماره n از start تا end" of the current period.
    QString currentPeriodLine() const;
    virtual void change() = 0;

    TForm_Pro &m_pro;
    PeriodFormLinks m_links;
    QPointer<QWidget> m_mainForm;
    MemoryTable m_rows;
    DBGridEh *m_grid = nullptr;
    QLabel *m_company = nullptr;
    QLineEdit *m_years = nullptr;
    QProgressBar *m_bar = nullptr;
    QWidget *m_panel = nullptr;
};
