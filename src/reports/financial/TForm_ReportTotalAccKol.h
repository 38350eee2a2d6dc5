#pragma once

#include "platform/widgets/GridColumn.h"
#include "reports/common/ReportForm.h"
#include "reports/financial/LedgerBookServices.h"

#include <memory>

class DBGridEh;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class ReportDateBoxes;
class ReportRangeBox;

// "دفتر کل برای تاریخ": the general-ledger book, the debit and credit
// totals of every ledger account or of chosen ones per day or per month,
// the running balance starting again with each ledger account; the book's
// print, one PDF file per ledger account into a folder of its own, the
// spreadsheet export and the turnover of the row's account. Every opening
// is a new window.
class TForm_ReportTotalAccKol : public ReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 4010400;
    static constexpr int kTurnover = 255;

    explicit TForm_ReportTotalAccKol(LedgerBookServices services, QWidget *parent = nullptr);

    // What the aggregated journal changes.
    struct Variant
    {
        QString objectName = QStringLiteral("Form_ReportTotalAccKol");
        QString caption = QStringLiteral("دفتر کل برای تاریخ");
        int formNUpMenu = kFormNUpMenu;
        QString procedure = QStringLiteral("AV_ReportTotalAccKol");
        QString groupField = QStringLiteral("CodeKol");   // where the balance starts again; one file each
        QList<GridColumn> columns;                         // empty: the book's
        bool searchAndSort = true;
        QString description = QStringLiteral("به شرح دفتر روزنامه");
        QString book = QStringLiteral("TotalAcc");         // in the folder's name; the sheet's prefix below
        QString sheetPrefix = QStringLiteral("ReportTotalAcc_");
        QString dailyName = QStringLiteral("Daily");
        QString monthlyName = QStringLiteral("Monthly");
        bool turnoverFromMonthStart = false;
    };
    TForm_ReportTotalAccKol(LedgerBookServices services, const Variant &variant, QWidget *parent);
    ~TForm_ReportTotalAccKol() override;

    // Commands, as the buttons, keys and menus run them.
    void Bit_F5Click();
    void Bit_PrintClick(bool design = false);
    // The ledger codes a file was written for.
    QList<qint64> Bit_PDFExportClick();
    void openTurnover();
    // The file written; empty when nothing was.
    QString N_ExportEhGrid2ExcelClick();

    bool monthly() const;
    // The journal's grid: the description after the date, the balance
    // columns hidden.
    static QList<GridColumn> journalColumns();
    bool exporting() const { return TS4_WorkOnPrint; }

protected:
    void prepare() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildFilters();
    QWidget *buildButtons();
    void buildMenu();
    void chooseAll();
    void chooseAccounts(int key, const QString &keyText);
    ProcParams params() const;
    QString rangeText() const;
    QString modeName() const;

    LedgerBookServices m_book;
    Variant m_variant;
    bool TS4_WorkOnPrint = false;

    ReportDateBoxes *m_dates = nullptr;
    std::unique_ptr<ReportRangeBox> m_numbers;
    QCheckBox *RzCheck_Date = nullptr;
    QLineEdit *MaskEdit_01 = nullptr;
    QLineEdit *MaskEdit_02 = nullptr;
    QCheckBox *RzCheck_NumDoc = nullptr;
    QLineEdit *Ed_NumDoc01 = nullptr;
    QLineEdit *Ed_NumDoc02 = nullptr;
    QRadioButton *Radio_AllAcc = nullptr;
    QRadioButton *Radio_SelectAcc = nullptr;
    QRadioButton *Radio_Daily = nullptr;
    QRadioButton *Radio_Monthly = nullptr;
    QLineEdit *Ed_NameSelectAcc = nullptr;
    QLineEdit *Ed_IDAcc = nullptr;
    QLineEdit *Ed_Free = nullptr;
    QLineEdit *Ed_Desc4Row = nullptr;
    QPushButton *Bit_PDFExport = nullptr;
    DBGridEh *DBGrid_Report = nullptr;
    QMenu *PopupMenu_Rep = nullptr;
};
