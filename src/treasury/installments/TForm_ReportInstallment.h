#pragma once

#include "platform/data/MemoryTable.h"
#include "platform/files/GridExporter.h"
#include "shared/ServicePrompts.h"
#include "treasury/installments/InstallmentListServices.h"

#include <QWidget>

#include <memory>

class ChequeAccountTools;
class ChequeDateRangeBox;
class DataSet;
class DBGridEh;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The received and paid installments ("نمایش قسط های دریافتی و پرداختی"):
// the lines of the installment plans of one side, by status, registration
// or due date and one account or all, with the total of the ticked lines.
// F6 pays the first ticked line through the group payment dialog and loads
// the list again after a saved payment. A side is listed only under the
// report right of its cheque rights column, and paid only under its create
// right.
class TForm_ReportInstallment : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 4040700;
    static constexpr int kDataSetCode = 20;
    static constexpr int kAveragingSide = 2;

    struct TDetails_4WorkCheck
    {
        int Id_InputDoc = 320001;
    };

    explicit TForm_ReportInstallment(InstallmentListServices services, QWidget *parent = nullptr);
    ~TForm_ReportInstallment() override;

    static QString className() { return QStringLiteral("TForm_ReportInstallment"); }

    void setPrompts(const ServicePrompts &prompts) { m_prompts = prompts; }
    void setExportChooser(GridExporter::FileChooser chooser) { m_exportChooser = std::move(chooser); }
    void setExportNotice(GridExporter::WrittenNotice notice) { m_exportNotice = std::move(notice); }

    // Commands, as the buttons, keys and menus run them.
    void Bit_ViewClick();
    void Bit_F6Click();
    void columnSearch();
    // The file written; empty when nothing was.
    QString N_ExportEhGrid2ExcelClick();
    void N_RaisSelectedClick();
    // The start-up reminder: unpaid installments due in the range, loaded.
    void showDue(const QString &from, const QString &to);
    // The account, as the account lookup leaves it.
    void useAccount(quint32 accountId, const QString &name);

    // The account the grid's items act on at the current cell; 0 for none.
    quint32 currentCellAccount() const;
    MemoryTable &lines() { return m_table; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildKinds();
    QWidget *buildStatuses();
    QWidget *buildDates();
    QWidget *buildAccount();
    QWidget *buildButtons();
    void buildGrid();
    void buildMenu();
    void FormShow();
    void setDefaultDates();
    void clearAccount();
    void pickAccount(int key, const QString &keyText);
    int statusChoice() const;
    bool byDueDate() const;
    QString rangeFrom() const;
    QString rangeTo() const;
    bool mayUse(int kind, quint16 right) const;
    bool hasLines() const;
    void clearTickedSum();
    void fillTickedSum();
    bool dateKey(QLineEdit *edit, const QKeyEvent &key);
    void tell(const QString &text);
    DocumentEngineContext *context();

    InstallmentListServices m_services;
    ServicePrompts m_prompts;
    GridExporter::FileChooser m_exportChooser;
    GridExporter::WrittenNotice m_exportNotice;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    ChequeAccountTools *m_accountTools = nullptr;
    DataSet *DataSP4_WorkThisForm = nullptr;
    MemoryTable m_table;
    bool m_placed = false;   // centred on the desktop at the first showing

    // Form state
    int FormNUpMenu = kFormNUpMenu;
    int TS4_CanReSize = 22;
    int CanShow_Report = 22;
    static constexpr int Panel_Work2FixedHeight = 500;
    static constexpr int Panel_Work2FixedWidth = 980;
    TDetails_4WorkCheck Details_4WorkCheck;

    QWidget *Panel_Work = nullptr;
    QWidget *Panel1 = nullptr;
    QRadioButton *Radio_Inp = nullptr;
    QRadioButton *Radio_Out = nullptr;
    QRadioButton *Radio_ViewAll = nullptr;
    QRadioButton *Radio_ViewCash = nullptr;
    QRadioButton *Radio_ViewAvailable = nullptr;
    ChequeDateRangeBox *m_dates = nullptr;
    QRadioButton *Radio_DateOut = nullptr;
    QRadioButton *Radio_WorkDate = nullptr;
    QLineEdit *MaskDate_Out01 = nullptr;
    QLineEdit *MaskDate_Out02 = nullptr;
    QLineEdit *MaskDate_Work01 = nullptr;
    QLineEdit *MaskDate_Work02 = nullptr;
    QRadioButton *Radio_BankAll = nullptr;
    QRadioButton *Radio_BankSel = nullptr;
    QLineEdit *Ed_Bank = nullptr;
    QLineEdit *Ed_IdBank = nullptr;
    QLineEdit *Edt_DescAcc = nullptr;
    QLabel *Label_ViewAccFee = nullptr;
    QPushButton *Bit_View = nullptr;
    QPushButton *Bit_F6 = nullptr;
    QPushButton *Bit_Exit = nullptr;
    DBGridEh *DBGrid_ReportInstallment = nullptr;
};
