#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcParams.h"
#include "reports/common/ReportFooters.h"
#include "reports/common/ReportFormServices.h"
#include "reports/common/RunningBalance.h"

#include <QHash>
#include <QList>
#include <QSize>
#include <QWidget>
#include <functional>

class DBGridEh;
class DataSet;
class HubEnvironment;
class QLineEdit;
class QVBoxLayout;
struct GridColumn;
struct HeaderLookupTarget;

// The window every report of the financial and goods reports builds on. A
// report configures it: its menu code and layout topic, its grids (columns
// bound by field name, titles of up to three levels, a tick column for the
// selection), the footers it fills, the running balance, and its keys.
//
// The base holds what every report does alike:
// - the hidden edits the report opener writes (Ed_IDObject, Ed_WorkType,
//   Ed_IDInput_4Form, Ed_FormNUpMenu, MaskEdit1, MaskEdit2) on a panel that
//   is never shown;
// - the ready state: TS4_CanView is 22 while the form prepares and 11 once
//   it is ready, and the report runs its query only at 11; TS4_CanReSize
//   lets the resize rule run;
// - one memory table behind all its grids, opened from a procedure with
//   the error box, the running balance recomputed in the order shown after
//   every open and every re-sort, the closing balance and the selection
//   footers;
// - the form's size and its grids' layouts kept per company database;
// - the default date range and the spreadsheet export.
class ReportForm : public QWidget
{
    Q_OBJECT
public:
    struct Design
    {
        int formNUpMenu = 0;     // the key of the form's size and position
        int layoutTopic = 0;     // the grid layout file's topic (255 "_RepAccCustom.ini" …)
        QSize size;              // the designed client area
        QSize least;             // the resize rule's least size
    };

    ~ReportForm() override;

    qint16 canView() const { return TS4_CanView; }
    MemoryTable &reportTable() { return m_table; }
    const MemoryTable &reportTable() const { return m_table; }
    const ReportFormServices &services() const { return m_services; }
    // Ctrl+A and Ctrl+D of the menus: every row of every report grid ticked,
    // or none.
    void selectAllRows();
    void deselectAllRows();

protected:
    ReportForm(ReportFormServices services, const Design &design, QWidget *parent);

    // The steps of the first showing, between the ready state 22 and 11;
    // the form's size is restored after them.
    virtual void prepare() = 0;
    // On closing, before the size and layouts are saved.
    virtual void finish() {}
    // The rows as the report shows them, from the rows the procedure
    // answered: where a report works out fields of its own on each row as
    // it is read. Every open of the table goes through it.
    virtual DataSet completedRows(DataSet rows) const { return rows; }

    QVBoxLayout *reportLayout() const { return m_layout; }
    HubEnvironment *env() const { return m_services.env; }

    // The values the opener wrote.
    qint64 objectPassed() const;
    QString passedStart() const;
    QString passedEnd() const;
    // The form code the opener wrote (Ed_IDInput_4Form), or the fallback
    // when that edit holds no number.
    int formCodePassed(int fallback) const;
    // The work type the opener wrote (Ed_WorkType); 0 when it holds no number.
    int workTypePassed() const;
    // The key the form's size is kept under, where the form code chooses it.
    void setFormNUpMenu(int key) { m_design.formNUpMenu = key; }
    // The topic its grid layouts are kept under, where the form code
    // chooses it (read when the form is shown and closed).
    void setLayoutTopic(int topic) { m_design.layoutTopic = topic; }

    // A grid over the report table, read-only, with a tick column first,
    // two footer rows, a filter row and a search panel. Its balance and
    // selection footers are filled as the footers say.
    DBGridEh *addReportGrid(const char *name, const QList<GridColumn> &columns, const ReportFooters &footers = {});
    // A report grid whose rows are never ticked: no tick column, and the
    // selection keys do nothing in it.
    void withoutTicks(DBGridEh *grid);
    const QList<DBGridEh *> &grids() const { return m_grids; }
    // A grid like those above over another table the form holds (a second
    // result set): its layout is kept with the others, its footers and
    // selection are the form's own to fill, and closeReport leaves its
    // table alone.
    DBGridEh *addGridOver(MemoryTable &table, const char *name, const QList<GridColumn> &columns);
    // Opens such a table from a procedure as openReport does (the error box,
    // or only logged); answers whether it is open.
    bool openTable(MemoryTable &table, const QString &procedure, const ProcParams &params, bool errorBox = true);
    // The running balance written into every row (credit minus debit in the
    // order shown); without it the table is shown as read.
    void setRunningBalance(const RunningBalance::Fields &fields);
    // The closing footers compare the grand totals (RunningBalance::net)
    // instead of showing the last row's balance: for a balance that starts
    // again per group.
    void setClosingFromTotals(bool on) { m_closingFromTotals = on; }
    // The date edits the opener writes (MaskEdit1, MaskEdit2), for a report
    // that shows them in its own panel.
    QLineEdit *startEdit() const { return MaskEdit1; }
    QLineEdit *endEdit() const { return MaskEdit2; }

    // Closes the table (failures logged without a box), empties the footers
    // the form fills and the selections.
    void closeReport();
    // Opens the table from the procedure; a failure shows the error box (or
    // is only logged) and leaves it closed. Answers whether it is open.
    bool openReport(const QString &procedure, const ProcParams &params, bool errorBox = true);
    // The user's right of that column of the rights table.
    bool mayReport(const QString &rightsColumn, int right) const;
    // Whether the report table (or another table of the report) is open
    // with at least one row.
    bool hasRows() const { return hasRows(m_table); }
    static bool hasRows(const MemoryTable &table) { return table.Active() && !table.IsEmpty(); }
    // A whole number of the report table's current row; 0 without rows or
    // without such a field.
    qint64 rowWhole(const QString &field) const;

    // The hub's account picker for the target's edits (PRO_ShowAcc over the
    // engine context of the services), its search begun with the typed key;
    // multiple lets the user pick several accounts into the id edit.
    void showAccountPicker(const HeaderLookupTarget &target, quint16 subAccounts, int key, const QString &keyText,
                           quint16 listProcedure, bool multiple, int periodSelector = 0);

    // A row of the form's command buttons, each named, left to right in the
    // reading order, with the rest of the row empty.
    struct Button
    {
        const char *name;
        QString caption;
        std::function<void()> run;
    };
    QWidget *buttonPanel(const QList<Button> &buttons);

    // Keys of the form, with the modifiers they need.
    void addKey(int key, Qt::KeyboardModifiers modifiers, std::function<void()> run);

    // The report's default dates from the user's day offsets and the last
    // document date of the kind in the current period.
    QString defaultStart(qint16 startDays, int kind) const;
    QString defaultEnd(qint16 endDays, int kind) const;

    // The grid's visible columns into a workbook under the sheet name with
    // two heading lines; the file written, empty when none was.
    QString exportGrid(DBGridEh *grid, const QString &sheet, const QString &heading, const QString &details);

    // Errors of the calls the form makes itself.
    void reportError(const std::exception &error, bool showBox, const QString &english) const;

    // The selection keys every report grid shares: Ctrl+A ticks every
    // row, Ctrl+D none, Space the current row on or off. A form's own
    // filter passes the grid's keys it does not take on to this one.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    qint16 TS4_CanView = 22;
    qint16 TS4_CanReSize = 22;

private:
    QWidget *buildHiddenPanel();
    DBGridEh *gridOver(MemoryTable &table, const char *name, const QList<GridColumn> &columns);
    void applyBalance();
    void fillClosingFooters(qint64 closing);
    void fillSelectionFooters(DBGridEh *grid);
    void clearFooters(DBGridEh *grid);
    void applyResizeRule();
    static bool selectionKey(DBGridEh *grid, const QKeyEvent *key);

    ReportFormServices m_services;
    Design m_design;
    MemoryTable m_table;
    QVBoxLayout *m_layout = nullptr;
    QWidget *Panel_Hidden = nullptr;
    QLineEdit *Ed_IDObject = nullptr;
    QLineEdit *MaskEdit1 = nullptr;
    QLineEdit *MaskEdit2 = nullptr;
    QLineEdit *Ed_IDInput_4Form = nullptr;
    QList<DBGridEh *> m_grids;
    QList<DBGridEh *> m_untickable;
    QHash<DBGridEh *, ReportFooters> m_footers;
    RunningBalance::Fields m_balance;
    bool m_withBalance = false;
    bool m_closingFromTotals = false;
    bool m_balancing = false;
    bool m_setUp = false;
    struct Key
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<void()> run;
    };
    QList<Key> m_keys;
};
