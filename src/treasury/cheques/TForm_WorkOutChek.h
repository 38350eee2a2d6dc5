#pragma once

#include "shared/ServicePrompts.h"
#include "treasury/cheques/ChequeGridRows.h"
#include "treasury/cheques/ChequeOperationSave.h"
#include "treasury/cheques/PaidOperationChoice.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/GridColumn.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>

class AccountHub;
class ChequeAccountTools;
class DBGridEh;
class HubPickers;
class HubRecords;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct DocumentEngineContext;

// The paid-cheque operations (caption "عملیات چک پرداختی"): passed by the
// bank (24), returned by the payee (25) and back from passed (20). The user
// chooses the operation and its bank or payee, picks cheques and saves one
// operation document; every cheque moves to its new status and holder with
// a movement row and a voucher pair, all in one transaction. The form is
// always on a new operation: a save prints and starts the next.
class TForm_WorkOutChek : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 1012;
    static constexpr int kLayoutCode = 1030300;

    // pickers may be null: the picker then does not open.
    TForm_WorkOutChek(AccountHub &hub, HubRecords &records, HubPickers *pickers, QWidget *parent = nullptr);
    ~TForm_WorkOutChek() override;

    using ContextMaker = std::function<std::unique_ptr<DocumentEngineContext>()>;
    void setContextMaker(ContextMaker maker) { m_contextMaker = std::move(maker); }
    void setPrompts(const ServicePrompts &prompts) { m_prompts = prompts; }
    // Prints a stored operation (the hub's PRO_PrintOneChekLv02, which asks
    // first); unset prints nothing.
    void setPrint(std::function<void(int operationId)> print) { m_print = std::move(print); }

    int operation() const { return m_operation; }
    void chooseOperation(int operation);
    // New: an empty operation on 24 with today's date.
    void startNew();
    void useAccount(quint32 accountId);
    void pickCheques();
    // A cheque chosen in the picker; false when the grid holds it already or
    // it has no payee.
    bool addPicked(qint64 chequeId, bool singleChoice);
    // F5; true when the operation was stored.
    bool save();

    PaidOperationChoice::PickerFilter pickerFilter() const;
    MemoryTable &rows() { return m_table; }
    qint64 lastSavedId() const { return m_lastSaved; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    QWidget *buildOperations();
    QWidget *buildDateRanges();
    QWidget *buildHeader();
    QWidget *buildAccount();
    void buildGrid();
    QWidget *buildButtons();
    void openEmptyGrid();
    void clearAccount();
    void refreshCount();
    bool gridKey(QKeyEvent *key);
    void gridEnter();
    void nextRow();
    bool postRow();
    bool rowHoldsCheque() const;
    void pickAccount(const QString &keyText);
    bool ensureContext();
    qint64 roleAccount(int role);
    ChequeOperationHeader operationHeader() const;
    void tell(const QString &text);

    AccountHub &m_hub;
    HubRecords &m_records;
    HubPickers *m_pickers;
    ServicePrompts m_prompts;
    ContextMaker m_contextMaker;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    std::function<void(int)> m_print;
    QList<GridColumn> m_gridColumns;
    MemoryTable m_table;
    ChequeGridRows m_grid;
    int m_operation = 24;
    qint64 m_lastSaved = 0;
    bool m_shown = false;

    QHash<int, QRadioButton *> m_radios;
    QCheckBox *Check_InpDate = nullptr;
    QLineEdit *Mask_InpDate01 = nullptr;
    QLineEdit *Mask_InpDate02 = nullptr;
    QCheckBox *Check_OutDate = nullptr;
    QLineEdit *Mask_OutDate01 = nullptr;
    QLineEdit *Mask_OutDate02 = nullptr;
    QLineEdit *MaskDate = nullptr;
    QLineEdit *Ed_PaperNum = nullptr;
    QWidget *Panel_Acc = nullptr;
    QLabel *Label_CaptWorkerAcc = nullptr;
    QLineEdit *Ed_Shakh = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLineEdit *Ed_DescAcc = nullptr;
    QLabel *Label_ViewAccFee = nullptr;
    QLabel *Label_Tel = nullptr;
    QLabel *Label_Address = nullptr;
    ChequeAccountTools *m_account = nullptr;
    QLineEdit *Ed_Explan = nullptr;
    DBGridEh *DBGrid_WorkOutCheck = nullptr;
    QLabel *Label_AlphaFee = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
    QLineEdit *Ed_IdMain = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_Cancel = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPushButton *Bit_New = nullptr;
};
