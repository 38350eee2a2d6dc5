#pragma once

#include "platform/data/MemoryTable.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/GridColumn.h"
#include "shared/ServicePrompts.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/ReceivedChequeReportTexts.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

class AccountHub;
class DataSet;
class DBGridEh;
class HubPickers;
class HubRecords;
class ProcParams;
class QLineEdit;
class QMenu;
class QPushButton;
struct DocumentEngineContext;

// The body the cheque summaries by account share (received cheques by
// payer, paid cheques by receiver): one line per account and commercial
// type from AV_ViewGroupAllDetailOfChek, the total of the ticked lines
// under the amount, the print through the grouped cheque template, the
// spreadsheet export, the column search and the account commands of a
// line. Each side builds its own filters, fills the parameters and names
// its texts.
class GroupChequeReportForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kEveryStatus = 10;

    ~GroupChequeReportForm() override;

    // The report-day offsets of the side's cheques; unset, both 0.
    using ReportDays = std::function<std::pair<qint16, qint16>()>;
    void setReportDays(ReportDays days) { m_reportDays = std::move(days); }
    // PRO_PrintReportGroupInpOutchek with this form's code: the lines, the
    // title, the date-range text and the designer flag. Unset, nothing prints.
    using Print = std::function<void(const MemoryTable &lines, const QString &title, const QString &range, bool design)>;
    void setPrint(Print print) { m_print = std::move(print); }
    using ContextMaker = std::function<std::unique_ptr<DocumentEngineContext>()>;
    void setContextMaker(ContextMaker maker) { m_contextMaker = std::move(maker); }
    void setPrompts(const ServicePrompts &prompts) { m_prompts = prompts; }
    void setExportChooser(GridExporter::FileChooser chooser) { m_exportChooser = std::move(chooser); }
    void setExportNotice(GridExporter::WrittenNotice notice) { m_exportNotice = std::move(notice); }

    void printReport(bool design);
    // The file written; empty when nothing was.
    QString N_ExportEhGrid2ExcelClick();
    void columnSearch();

    MemoryTable &lines() { return m_table; }

    // A read-only grid column, an amount one with its format; the tick
    // column in front of the lines.
    static GridColumn column(const char *field, const QString &title, int width,
                             GridColumn::Footer footer = GridColumn::Footer::None, bool amount = false);
    static GridColumn tickColumn();
    // The account the line commands act on at the current cell; 0 for none.
    quint32 lineAccount() const;

protected:
    struct Design
    {
        int formCode = 0;
        QString caption;
        QString nameField;        // the column of the footers' captions
        // The columns whose cell lets the account commands act; empty: any.
        QStringList accountFields;
        QString english;          // what the error reporter logs of a failed load
    };

    GroupChequeReportForm(AccountHub &hub, HubRecords &records, HubPickers *pickers, Design design,
                          QWidget *parent);

    // The side's texts of its print and spreadsheet.
    virtual QString printTitle() const = 0;
    virtual QString printRange() const = 0;
    virtual ReceivedChequeReportTexts::Export exportNames() const = 0;

    void buildGrid(const QList<GridColumn> &columns);
    // The account tools over the side's account edits (none for a side
    // without them) and the grid's menu of the three account commands;
    // the side adds its other items with addMenuItem.
    void buildAccountTools(const ChequeAccountTools::Controls &controls);
    QAction *addMenuItem(const char *name, const QString &text, std::function<void()> run);
    // The buttons the keys press: F5, F11 and Esc.
    void setKeyButtons(QPushButton *view, QPushButton *print, QPushButton *exit);

    bool ensureDataSet();
    // Empties the grid, its ticks and the ticked total.
    void closeLines();
    // Fills the parameters, opens the data set and shows its lines; a
    // failure goes to the error reporter with its box.
    void openLines(const std::function<void(ProcParams &)> &fill);
    // The default range's first and last date from the report days.
    std::pair<QString, QString> defaultRange() const;
    void restoreSettings();
    bool ensureContext();
    bool hasLines() const;
    void tell(const QString &text);

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    AccountHub &m_hub;
    HubRecords &m_records;
    HubPickers *m_pickers;
    ServicePrompts m_prompts;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    ChequeAccountTools *m_account = nullptr;
    // 22 while the form is being shown, 11 once it may query.
    int CanShow_Report = 22;
    DBGridEh *DBGrid_View = nullptr;
    QMenu *PopupMenu_Grid = nullptr;

private:
    bool accountCell() const;
    void fillTickedTotal();
    void clearTickedTotal();

    Design m_design;
    ReportDays m_reportDays;
    Print m_print;
    ContextMaker m_contextMaker;
    GridExporter::FileChooser m_exportChooser;
    GridExporter::WrittenNotice m_exportNotice;
    DataSet *DataSP4_WorkThisForm = nullptr;
    MemoryTable m_table;
    QPushButton *m_viewButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_exitButton = nullptr;
};
