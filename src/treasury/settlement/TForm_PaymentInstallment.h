#pragma once

#include "platform/data/MemoryTable.h"
#include "shared/ServicePrompts.h"
#include "treasury/settlement/SettlementModel.h"
#include "treasury/settlement/SettlementSave.h"
#include "treasury/settlement/terminal/CardTerminalServices.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <utility>

class AccountHub;
class CardTerminalPayment;
class CardTerminalResponseBox;
struct TTransactionResult;
class DBGridEh;
struct GridColumn;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class SolarDateProcedures;
struct DocumentEngineContext;

// What the settlement dialog is given by the program: the engine context of
// its save, the date procedures, the boxes, the hooks the save leaves open
// (credit limit, automatic accounts, the invoice settings' SaveDoc4Work),
// the user's automatic accounts of every unit and the spreadsheet export.
struct PaymentInstallmentServices
{
    std::function<std::unique_ptr<DocumentEngineContext>()> contextMaker;
    SolarDateProcedures *dates = nullptr;
    ServicePrompts prompts;
    SettlementSave::Hooks hooks;
    // The automatic accounts of the user in every unit (PRO_ViewAccAuto):
    // columns Id_Unit, Id_Acc, AccName.
    std::function<DataSet()> accAutoList;
    // The invoice settings' SaveDoc4Work of an invoice kind (10: the
    // invoice writes no accounting documents); unset reads 0.
    std::function<int(int invoiceKind)> saveDoc4Work;
    // "خروجی اکسل" of the installment grid; unset exports nothing.
    std::function<void(DBGridEh *grid, const QString &sheet, const QString &line1, const QString &line2)> exportGrid;
    // The card-terminal services of Ctrl+P (CardTerminalServices::installed()
    // in the program); a kind without its service is reported as not reached.
    CardTerminalServices terminals;
};

// "تسویه فاکتور": settles one invoice as it is saved. The user spreads the
// invoice amount over cash, card or bank, cheques and other accounts, may
// turn the rest into a monthly installment plan, and F5 saves the invoice
// with its settlement documents in one act. The rules live in
// SettlementModel, InstallmentPlan and SettlementSave; this form shows and
// edits the model and calls the save.
class TForm_PaymentInstallment : public QDialog
{
    Q_OBJECT
public:
    TForm_PaymentInstallment(AccountHub &hub, PaymentInstallmentServices services, QWidget *parent = nullptr);
    ~TForm_PaymentInstallment() override;

    static QString className() { return QStringLiteral("TForm_PaymentInstallment"); }

    // The show steps over the invoice's hand-over, without the modal loop.
    void prepare(const TPaymentWorkStuffDetails &handOver, const TCaption4Item_In &captions, const QString &invoiceDate);
    // Prepares and shows the dialog modally; answers TS4_SaveWork_OnThisForm.
    bool PRO_ShowPayment(const TPaymentWorkStuffDetails &handOver, const TCaption4Item_In &captions,
                         const QString &invoiceDate);

    SettlementModel &model() { return m_model; }
    const TPaymentWorkStuffDetails &handOver() const { return m_model.PaymentWorkStuffDetails; }
    // PRO_CalculateFee and the labels that show its figures.
    qint64 PRO_CalculateFee();
    // F5: true when the invoice and its settlement were stored.
    bool Bit_SavePayClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void done(int result) override;

private:
    using Means = SettlementModel::Means;
    struct MeansGrid
    {
        Means means = Means::Bank;
        DBGridEh *grid = nullptr;
        MemoryTable *table = nullptr;
        QLineEdit *edit = nullptr;       // the means' amount edit
        int kind = 0;                    // the document kind of the account picker
    };

    void buildUi();
    QWidget *buildPaymentPage();
    QWidget *buildInstallmentPage();
    void buildGrids(QWidget *page);
    DBGridEh *makeGrid(const char *name, QWidget *parent, MemoryTable *table, const QList<GridColumn> &columns);
    void Bit_CashConfigClick();
    void showFigures();
    void showAmountEdits();
    void closeGrids();

    // The amount cells being typed into.
    bool cellEditorOfAmounts(const QWidget *widget) const;
    bool plusInCellEditor(QLineEdit *editor);

    // The amount edits.
    bool amountEditKey(QLineEdit *edit, QKeyEvent *event);
    Means meansOf(const QLineEdit *edit) const;
    bool editTakesAmounts(const QLineEdit *edit) const;
    void openMeansOf(const QLineEdit *edit);
    void leaveAmountEdit(QLineEdit *edit);

    // The method grids.
    MeansGrid *gridOf(const QObject *watched);
    MeansGrid &gridOfMeans(Means means);
    MeansGrid &chequeGrid();
    bool receivedCheques() const;
    void openGrid(MeansGrid &g);
    void closeGrid(MeansGrid &g, bool focusEdit);
    bool storeGrid(MeansGrid &g);
    void showLines(MeansGrid &g);
    bool gridKey(MeansGrid &g, QKeyEvent *event);
    bool enterInGrid(MeansGrid &g);
    bool gridDoubleClick(MeansGrid &g);
    void followEnterAfterEdit(MeansGrid &g);
    void nextLine(MeansGrid &g);
    void transferIntoGrid(MeansGrid &g, bool settleAccount);
    void deleteLine(MeansGrid &g);
    bool lineLocked(const MeansGrid &g, int row) const;
    void PRO_ShowAcc(MeansGrid &g, const QString &keyText);
    bool anyGridShowing() const;
    void Bit_RemainClick(bool settleAccount);

    // The installment page.
    void Bit_InstallmentWorkClick();
    bool installmentKey(QKeyEvent *event);
    bool storeInstallments();
    void showInstallments();
    void exportInstallments();

    void Bit_PcPosClick();
    void sendCardAmount();
    void PosTolmoTransactionResult(qint64 account, qint64 fee, const TTransactionResult &result);
    void tell(const QString &text);
    bool dateOk(const QString &date, bool warnBeforeToday = false);
    int row(const MeansGrid &g) const;

    AccountHub &m_hub;
    PaymentInstallmentServices m_services;
    std::unique_ptr<CardTerminalPayment> m_terminal;
    SettlementModel m_model;
    int m_level = 0;    // TS4_LVInSave_Payment

    QTabWidget *PageControl = nullptr;
    QWidget *TabSheet_Payment = nullptr;
    QWidget *TabSheet_Installment = nullptr;
    QLabel *Label_WorkCaption = nullptr;
    QLabel *Label_IdWork = nullptr;
    QLabel *Label_PaperNum = nullptr;
    QLineEdit *MaskDate4_WorkDoc = nullptr;
    QLabel *Label_AccCaption = nullptr;
    QLabel *Label_FeeFinal = nullptr;
    QLabel *Label_AlphaFeeFinal = nullptr;
    QLabel *Label_FeePaid = nullptr;
    QLabel *Label_AlphaFeePaid = nullptr;
    QLabel *Label_FeeRemain = nullptr;
    QLabel *Label_AlphaFeeRemain = nullptr;
    QLabel *Label_RemainAcc = nullptr;
    QLabel *Label_AlphaRemainAcc = nullptr;
    QLabel *Label_RemainAccFinal = nullptr;
    QLabel *Label_AlphaRemainAccFinal = nullptr;
    QLabel *Label_AlphaCash = nullptr;
    QLabel *Label_AlphaBank = nullptr;
    QLabel *Label_AlphaCheck = nullptr;
    QLabel *Label_AlphaOther = nullptr;
    QLabel *Label_ResultmessagePcPos = nullptr;
    CardTerminalResponseBox *Response = nullptr;
    QLineEdit *Ed_Cash4Pay = nullptr;
    QLineEdit *Ed_BankPay = nullptr;
    QLineEdit *Ed_CheckPay = nullptr;
    QLineEdit *Ed_OtherPay = nullptr;
    QPushButton *Bit_SavePay = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPushButton *Bit_Other = nullptr;
    QPushButton *Bit_Check = nullptr;
    QPushButton *Bit_Bank = nullptr;
    QPushButton *Bit_PcPos = nullptr;
    QPushButton *Bit_RemainWork = nullptr;
    QPushButton *Bit_RemainAcc = nullptr;
    QPushButton *Bit_CashConfig = nullptr;
    QWidget *Panel_Desc = nullptr;
    QWidget *Panel_Buttons = nullptr;

    MemoryTable m_bankTable;
    MemoryTable m_otherTable;
    MemoryTable m_chequeInTable;
    MemoryTable m_chequeOutTable;
    MemoryTable m_installmentTable;
    MeansGrid m_bank;
    MeansGrid m_other;
    MeansGrid m_chequeIn;
    MeansGrid m_chequeOut;

    QLineEdit *Edit_InstallmentFee = nullptr;
    QLineEdit *Ed_InstallmentCount = nullptr;
    QLineEdit *Ed_InstallmentProfitCent = nullptr;
    QLineEdit *MaskEdit_Installment = nullptr;
    QPushButton *Bit_InstallmentWork = nullptr;
    QPushButton *Bit_InstallmentPrint = nullptr;
    DBGridEh *DBGridEh_Installment = nullptr;

    // The amount edit or grid that last had the focus (ObjectNameIsFocused).
    QObject *ObjectNameIsFocused = nullptr;
    // The cell whose edit is being committed: field and record number.
    std::pair<QString, int> m_editedCell;
};
