#pragma once

#include "platform/data/MemoryTable.h"
#include "shared/ServicePrompts.h"
#include "platform/files/GridExporter.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

class AccountHub;
class ChequeAccountTools;
class DataSet;
class DBGridEh;
class HubPickers;
class HubRecords;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
struct DocumentEngineContext;

// Received cheques by status ("نمايش همه چک هاي دريافتي با وضعيت"): one
// line per payer and commercial type with the count, the total, the
// smallest and largest amount and the earliest and latest due date, for a
// status (or every status), a receipt or due date range, one payer or all
// and one type or all. Ticked lines are totalled under the amount column;
// the report prints through its template and exports to a spreadsheet; a
// line's payer can be edited, created from or shown in its turnover.
class TForm_ReportGroupInpCheck01 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 4040400;
    static constexpr int kEveryStatus = 10;

    TForm_ReportGroupInpCheck01(AccountHub &hub, HubRecords &records, HubPickers *pickers, QWidget *parent = nullptr);
    ~TForm_ReportGroupInpCheck01() override;

    static QString className() { return QStringLiteral("TForm_ReportGroupInpCheck01"); }

    // The report-day offsets of received cheques (StartDay4Report_InpCheck,
    // EndDay4Report_InpCheck); unset, both 0.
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

    // Commands, as the buttons, keys and menus run them.
    void Bit_F5Click();
    void printReport(bool design);
    // The file written; empty when nothing was.
    QString N_ExportEhGrid2ExcelClick();
    void columnSearch();
    void chooseStatus(int status);
    // The payer, as the account lookup leaves it.
    void usePayer(quint32 accountId);

    MemoryTable &lines() { return m_table; }
    int status() const { return IdStatus_4ShowReport; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildStatus();
    QWidget *buildDates();
    QWidget *buildPayer();
    QWidget *buildTypes();
    QWidget *buildButtons();
    void buildGrid();
    void buildGridMenu();
    void FormShow();
    void setDefaultDates();
    void clearPayer();
    void pickPayer(const QString &keyText);
    bool byReceipt() const;
    int commercialType() const;
    QString rangeFrom() const;
    QString rangeTo() const;
    bool hasLines() const;
    quint32 lineAccount() const;
    void fillTickedTotal();
    void clearTickedTotal();
    bool dateKey(QLineEdit *edit, const QKeyEvent &key);
    bool ensureContext();

    AccountHub &m_hub;
    HubRecords &m_records;
    HubPickers *m_pickers;
    ServicePrompts m_prompts;
    ReportDays m_reportDays;
    Print m_print;
    ContextMaker m_contextMaker;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    GridExporter::FileChooser m_exportChooser;
    GridExporter::WrittenNotice m_exportNotice;
    DataSet *DataSP4_WorkThisForm = nullptr;
    MemoryTable m_table;
    ChequeAccountTools *m_account = nullptr;

    // 22 while the form is being shown, 11 once it may query.
    int CanShow_Report = 22;
    int IdStatus_4ShowReport = kEveryStatus;

    QList<QRadioButton *> m_statusRadios;
    QRadioButton *Radio_ViewAll = nullptr;
    QCheckBox *RzCheck_StatusInDateReport = nullptr;
    QRadioButton *Radio_DateInp = nullptr;
    QRadioButton *Radio_DateWork = nullptr;
    QLineEdit *MaskDate_Inp01 = nullptr;
    QLineEdit *MaskDate_Inp02 = nullptr;
    QLineEdit *MaskDate_Work01 = nullptr;
    QLineEdit *MaskDate_Work02 = nullptr;
    QRadioButton *Radio_AllAcc = nullptr;
    QRadioButton *Radio_SelAcc = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
    QLineEdit *Ed_Shakh = nullptr;
    QLineEdit *Ed_Free = nullptr;
    QLabel *Label_ViewAccFee = nullptr;
    QRadioButton *RzRadio_AllCommerical = nullptr;
    QRadioButton *RzRadio_Commerical = nullptr;
    QRadioButton *RzRadio_NonCommerical = nullptr;
    QRadioButton *RzRadio_Guarantee = nullptr;
    QPushButton *Bit_F5 = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_DesignPrint = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPushButton *Bit_F4 = nullptr;
    DBGridEh *DBGrid_View = nullptr;
    QMenu *PopupMenu_Grid = nullptr;
};
