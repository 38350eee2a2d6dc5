#pragma once

#include "shared/ServicePrompts.h"
#include "treasury/cheques/ChequeGridRows.h"
#include "treasury/cheques/ChequeOperationSave.h"
#include "treasury/cheques/ReceivedOperationChoice.h"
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

// The received-cheque operations (caption "عملیات چک دریافتی"): the user
// chooses one of seven operations and its account, picks cheques with the
// cheque picker and saves one operation document; every cheque moves to
// its new status and holder with a movement row and a voucher pair. The
// form is always on a new operation: a save prints and starts the next.
class TForm_WorkInpChek : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 1013;
    static constexpr int kLayoutCode = 1030700;

    // pickers may be null: the picker then does not open.
    TForm_WorkInpChek(AccountHub &hub, HubRecords &records, HubPickers *pickers, QWidget *parent = nullptr);
    ~TForm_WorkInpChek() override;

    // The engine context a save runs in; by default the hub's over the open
    // company. Tests give their own.
    using ContextMaker = std::function<std::unique_ptr<DocumentEngineContext>()>;
    void setContextMaker(ContextMaker maker) { m_contextMaker = std::move(maker); }
    void setPrompts(const ServicePrompts &prompts) { m_prompts = prompts; }
    // Prints a stored operation (the hub's PRO_PrintOneChekLv02, which asks
    // first); unset prints nothing.
    void setPrint(std::function<void(int operationId)> print) { m_print = std::move(print); }

    int operation() const { return m_operation; }
    void chooseOperation(int operation);
    // New: an empty operation on 134 with today's date.
    void startNew();
    // The account of the operation, as the account lookup leaves it.
    void useAccount(quint32 accountId);
    // Opens the cheque picker with the operation's filters.
    void pickCheques();
    // A cheque chosen in the picker: single choices are looked for by number
    // too, group choices only by id. False when the grid holds it already.
    bool addPicked(qint64 chequeId, bool singleChoice);
    // F5; true when the operation was stored.
    bool save();

    ReceivedOperationChoice::PickerFilter pickerFilter() const;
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
    QWidget *buildDimensions();
    void buildGrid();
    QWidget *buildButtons();
    void openEmptyGrid();
    void clearAccount();
    void showNotesAccountOfFirstCheque();
    void refreshCount();
    bool gridKey(QKeyEvent *key);
    void gridEnter();
    bool postRow();
    bool rowHoldsCheque() const;
    bool centreKey(QLineEdit *name, QKeyEvent *key);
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
    int m_operation = 134;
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
    QCheckBox *RzCheck_CostCentral = nullptr;
    QLineEdit *Ed_NameCostCentral = nullptr;
    QCheckBox *RzCheck_ProjectCentral = nullptr;
    QLineEdit *Ed_NameProjectCentral = nullptr;
    QLineEdit *Ed_Explan = nullptr;
    DBGridEh *DBGrid_WorkCheck = nullptr;
    QLabel *Label_AlphaFee = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
    QLineEdit *Ed_IdMain = nullptr;
    QLineEdit *Ed_IdCostCentral = nullptr;
    QLineEdit *Ed_IdProjectCentral = nullptr;
    QLineEdit *Ed_CostCentral = nullptr;
    QLineEdit *Ed_ProjectCentral = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_Cancel = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPushButton *Bit_New = nullptr;
};
