#pragma once

#include "platform/data/MemoryTable.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/GridColumn.h"
#include "platform/data/GroupPrintRun.h"
#include "printing/PrintListServices.h"

#include <QWidget>
#include <functional>

class DBGridEh;
class QBoxLayout;
class QLineEdit;
class QPushButton;

// The body the print lists share: a date range, a read-only grid over the
// list's rows, a command row, the grid's menu, its print, export and column
// search, and the group-print state. CanShow_Report is 22 while the form is
// being shown and 11 once it is ready; the list is read only at 11.
class PrintListForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint16 kShowing = 22;
    static constexpr qint16 kReady = 11;

    ~PrintListForm() override;

    // The stop button.
    void stopPrint() { m_run.stop(); }
    const GroupPrintRun &printRun() const { return m_run; }
    MemoryTable &rows() { return m_rows; }
    DBGridEh *grid() const { return m_grid; }
    void setExportChooser(GridExporter::FileChooser chooser) { m_exportChooser = std::move(chooser); }

protected:
    PrintListForm(PrintListServices services, QWidget *parent);

    // Each form builds its own panels around the grid.
    DBGridEh *makeGrid(const QString &name, const QList<GridColumn> &columns);
    QLineEdit *makeDateEdit(const QString &name, QWidget *parent);
    // The range panel: MaskDate01, MaskDate02 and the view button. Enter in
    // a valid first date moves to the second, in a valid second date to the
    // view button.
    QWidget *buildDateFilter(std::function<void()> view);
    QPushButton *addButton(QBoxLayout *row, const QString &name, const QString &text, std::function<void()> run);
    void addMenu(const QString &name, const QString &text, std::function<void()> run);

    // The range from the user's report offsets (ReportRangeDates) over the
    // latest voucher date of the period.
    void presetDates(const std::function<std::pair<qint16, qint16>()> &days);
    // Both dates pass PRO_Ts_Tarikh (month, day, fiscal period; errors shown).
    bool datesPass(const QString &first, const QString &second) const;
    bool hasRows() const;
    qint64 currentWhole(const QString &field) const;
    // Reads the list; a database error goes to the error reporter (with its
    // box when asked) and leaves the grid empty.
    bool load(const std::function<class DataSet()> &read, bool showBox);

    struct ReportQuestion
    {
        QString text;
        QString caption;
        QString printButton;
        QString otherButton;
        bool otherPreviews = true;   // false: the other answer prints nothing
        QString failure;
    };
    void printReport(const QString &title, const ReportQuestion &question);
    // The grid's columns without the tick column, written to a sheet.
    QString exportSheet(const QString &sheet, const QString &line1, const QString &line2);
    // The exporter of the list's files, over the run-time state, with the
    // save dialog tests put in place.
    GridExporter exporter();
    // The grid's columns without the tick column.
    QList<GridColumn> exportColumns() const;
    void columnSearch();
    // The voucher lists' report title and question.
    void printVoucherReport();
    void tellError(const QString &text) const;
    // The two- or three-button question of the forms; true for okButton.
    bool ask(const QString &text, const QString &caption, const QString &okButton, const QString &noButton) const;
    // "چاپ از ابتدای گزارش انجام شود ... و یا همین ردیف": true for "ابتدا".
    bool askFromFirst() const;
    void letEventsIn() const;
    // True for a key with no Shift, Ctrl or Alt.
    static bool plainKey(const class QKeyEvent *event);

    bool eventFilter(QObject *watched, QEvent *event) override;

    PrintListServices m_s;
    MemoryTable m_rows;
    GroupPrintRun m_run;
    qint16 CanShow_Report = kShowing;
    QLineEdit *MaskDate01 = nullptr;
    QLineEdit *MaskDate02 = nullptr;
    QPushButton *Bit_View = nullptr;

private:
    DBGridEh *m_grid = nullptr;
    GridExporter::FileChooser m_exportChooser;
};
