#pragma once

#include "platform/data/MemoryTable.h"
#include "shared/ServicePrompts.h"
#include "treasury/settlement/group/GroupLinePicks.h"
#include "treasury/settlement/group/GroupPaymentLoader.h"
#include "treasury/settlement/group/GroupPaymentModel.h"
#include "treasury/settlement/terminal/CardTerminalPayment.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class AccountHub;
class DBGridEh;
class CardTerminalResponseBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class SolarDateProcedures;
class StoredTextsPanel;
struct DocumentEngineContext;
struct GridColumn;

// What the group payment is given by the program: the engine context of its
// loads and its save, the date procedures, the boxes, the user's automatic
// accounts, the invoice settings, the detail-account picker, the
// spreadsheet export and the card terminal of a bank row.
struct PaymentGroupServices
{
    std::function<std::unique_ptr<DocumentEngineContext>()> contextMaker;
    SolarDateProcedures *dates = nullptr;
    ServicePrompts prompts;
    // The user's automatic account of a unit with its detail account and
    // names (the company's automatic-account fetch); ids 0 when none.
    std::function<GroupPaymentLoader::AutoAccount(int unit)> accAuto;
    // The invoice settings' SaveDoc4Work of an invoice kind (10: the invoice
    // writes no accounting documents); unset reads 0.
    std::function<int(int invoiceKind)> saveDoc4Work;
    // Called as each stage of the save begins (a test makes one fail).
    std::function<void(int level)> stageHook;
    // The detail-account picker limited to the groups of an account, opened
    // at a place; none when nothing was chosen.
    std::function<std::optional<GroupLinePicks::Detail>(QPoint place, qint64 account, const QString &keyText)>
        pickDetail;
    // "خروجی اکسل" of the plan grid; unset exports nothing.
    std::function<void(DBGridEh *grid, const QString &sheet, const QString &line1, const QString &line2)> exportGrid;
    // The card-terminal services "مبلغ|به کارت خوان" sends a row's amount
    // through; none installed, no row is ever paid on a terminal.
    CardTerminalServices terminals;
};

// "پرداخت یکپارچه": settles one counterpart (with its detail account) by
// several means at once: amounts from the user's cash boxes and bank
// accounts listed in one grid, received or paid cheques, other accounts
// and, for an invoice, an installment plan; it also pays the installments
// picked in the installment list. F5 saves the opener's document with the
// payment documents in one act. The rules live in GroupPaymentModel and
// GroupPaymentSave; this form shows and edits the model and calls the save.
class TForm_PaymentGroupAllInpOut : public QDialog
{
    Q_OBJECT
public:
    TForm_PaymentGroupAllInpOut(AccountHub &hub, PaymentGroupServices services, QWidget *parent = nullptr);
    ~TForm_PaymentGroupAllInpOut() override;

    static QString className() { return QStringLiteral("TForm_PaymentGroupAllInpOut"); }
    // The code its size is kept under in the form-size file.
    static constexpr quint32 kFormNUpMenu = 1020100;

    // The show steps over the opener's hand-over, without the modal loop.
    void prepare(const TPaymentGroupHandOver &handOver);
    // Prepares and shows the dialog modally; answers TS4_SaveWork_OnThisForm.
    bool PRO_ShowPayment(const TPaymentGroupHandOver &handOver);

    GroupPaymentModel &model() { return m_model; }
    const TPaymentGroupHandOver &handOver() const { return m_model.handOver; }
    // TS4_LVInSave_Payment of the last save.
    int saveLevel() const { return m_level; }
    // PRO_CalculateFee and the labels that show its figures.
    qint64 PRO_CalculateFee();
    // F5: true when the document and its payment were stored.
    bool Bit_SavePayClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void done(int result) override;

private:
    enum class Lines { Group, ReceivedCheques, PaidCheques, Other, Plan };
    struct LineGrid
    {
        Lines lines = Lines::Other;
        DBGridEh *grid = nullptr;
        MemoryTable *table = nullptr;
    };

    void buildUi();
    QWidget *buildHeaderPage();
    QWidget *buildPaymentBox();
    QWidget *buildGroupPage();
    QWidget *buildPlanPage();
    QWidget *buildHiddenPanel();
    DBGridEh *makeGrid(const char *name, QWidget *parent, MemoryTable *table, const QList<GridColumn> &columns);
    void followEnterAfterEdit(LineGrid &g);

    void showHeader();
    void choosePages();
    void Bit_CashConfigClick();
    void showAll();
    void showFigures();
    void applyRowHeight();

    // The lines behind the grids.
    LineGrid *gridOf(const QObject *watched);
    LineGrid &chequeGrid();
    QList<SettlementLine> &linesOf(const LineGrid &g);
    void showLines(LineGrid &g);
    bool storeGrid(LineGrid &g);
    bool storeAll();
    int row(const LineGrid &g) const;

    // The group list.
    bool groupKey(QKeyEvent *event);
    bool typeAheadInNames(QKeyEvent *event);
    void enterInGroup();
    void nextGroupRow();
    void groupCellClicked(const QModelIndex &index);
    void actOnGroupRow(int r, GroupActionCells::Cell cell);
    void sendToTerminal(int r);
    CardTerminalPayment::ErrorLog terminalLog();

    // Cheque, other-account and plan lines.
    bool lineKey(LineGrid &g, QKeyEvent *event);
    void enterInLines(LineGrid &g);
    void nextLine(LineGrid &g);
    void addEmptyLine(LineGrid &g);
    bool lineComplete(const LineGrid &g, int r);
    bool lineLocked(const LineGrid &g, int r);
    void fillLine(LineGrid &g, bool settleAccount);
    void deleteLine(LineGrid &g);
    bool lineDoubleClick(LineGrid &g);
    void PRO_ShowAcc(LineGrid &g, const QString &keyText);
    void PRO_ShowMainTafsili(LineGrid &g, const QString &keyText);
    void openBankNames();
    bool bankNamesDoubleClick(QObject *watched, QEvent *event);
    void moveTo(LineGrid &g, int r, const QString &field);

    // The plan.
    void Bit_InstallmentWorkClick();
    void exportInstallments();

    void tell(const QString &text);
    std::unique_ptr<DocumentEngineContext> context();

    AccountHub &m_hub;
    PaymentGroupServices m_services;
    GroupPaymentModel m_model;
    int m_level = 0;   // TS4_LVInSave_Payment

    QTabWidget *PageControl_Top = nullptr;
    QWidget *TabSheet_Details = nullptr;
    QWidget *TabSheet_SelInstallment = nullptr;
    QLabel *Label_WorkCaption = nullptr;
    QLabel *Label_AccName = nullptr;
    QLabel *Label_TafsiliName = nullptr;
    QLabel *Label_TafsiliCode = nullptr;
    QLabel *Label_DescTafsili = nullptr;
    QLabel *Label_Tel = nullptr;
    QLabel *Label_Address = nullptr;
    QLabel *Label_IdWork = nullptr;
    QLabel *Label_PaperNum = nullptr;
    QLabel *Label_DateWork = nullptr;
    QLabel *Label_FeeFinal = nullptr;
    QLabel *Label_FeePaid = nullptr;
    QLabel *Label_AlphaFeePaid = nullptr;
    QGroupBox *GroupBox_Payment = nullptr;
    QLineEdit *Ed_WorkPaper = nullptr;
    QLineEdit *MaskEdit_WorkDate = nullptr;
    QLineEdit *Ed_WorkExplan = nullptr;
    QTabWidget *PageControl_Payment = nullptr;
    QWidget *TabSheet_CashBank = nullptr;
    QWidget *TabSheet_InpCheck = nullptr;
    QWidget *TabSheet_OutCheck = nullptr;
    QWidget *TabSheet_Other = nullptr;
    QWidget *TabSheet_Installment = nullptr;
    QLabel *Label_AlphaGroup = nullptr;
    QLabel *Label_AlphaInpCheck = nullptr;
    QLabel *Label_AlphaOutCheck = nullptr;
    QLabel *Label_AlphaOther = nullptr;
    QLabel *Label_ResultmessagePcPos = nullptr;
    CardTerminalResponseBox *Response = nullptr;
    std::unique_ptr<CardTerminalPayment> m_terminal;
    QWidget *Panel_Hidden = nullptr;
    QLabel *Label_FeeRemain = nullptr;
    QLabel *Label_AlphaFeeRemain = nullptr;
    QLabel *Label_RemainAcc = nullptr;
    QLabel *Label_AlphaRemainAcc = nullptr;
    QLabel *Label_RemainAccFinal = nullptr;
    QLabel *Label_AlphaRemainAccFinal = nullptr;
    QPushButton *Bit_CashConfig = nullptr;
    QPushButton *Bit_AddnullRow_4Chec = nullptr;
    QPushButton *Bit_AddNullRow_4Other = nullptr;
    QPushButton *Bit_AddNullRow_4Installment = nullptr;
    QPushButton *Bit_PcPos = nullptr;
    QPushButton *Bit_SavePay = nullptr;
    QPushButton *Bit_Cancel = nullptr;
    QWidget *Panel_Buttons = nullptr;

    QLineEdit *Edit_InstallmentFee = nullptr;
    QLineEdit *Ed_InstallmentCount = nullptr;
    QLineEdit *Ed_InstallmentProfitCent = nullptr;
    QLineEdit *MaskEdit_Installment = nullptr;
    QPushButton *Bit_InstallmentWork = nullptr;

    MemoryTable m_groupTable;
    MemoryTable m_chequeInTable;
    MemoryTable m_chequeOutTable;
    MemoryTable m_otherTable;
    MemoryTable m_planTable;
    MemoryTable m_selectedTable;
    LineGrid m_group;
    LineGrid m_chequeIn;
    LineGrid m_chequeOut;
    LineGrid m_other;
    LineGrid m_plan;
    DBGridEh *DBGrid_ReportInstallment = nullptr;
    StoredTextsPanel *Panel_TmpDescBank = nullptr;
    DBGridEh *DBGrid_TmpDescBank = nullptr;
    std::unique_ptr<DocumentEngineContext> m_presetContext;

    // The cell whose edit is being committed: field and record number.
    std::pair<QString, int> m_editedCell;
};
