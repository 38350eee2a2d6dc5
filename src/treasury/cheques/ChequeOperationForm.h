#pragma once

#include "shared/ServicePrompts.h"
#include "hub/accounts/AccountHub.h"
#include "treasury/cheques/ChequeGridRows.h"
#include "treasury/cheques/ChequeOperationSave.h"
#include "treasury/cheques/ReceivedOperationChoice.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/GridColumn.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>

class ChequeAccountTools;
class DataSet;
class DBGridEh;
class HubPickers;
class HubRecords;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct DocumentEngineContext;

// What the received and the paid cheque operations share: the operation
// choice beside the two date ranges of the cheque picker, the date and
// paper number, the account with its balance, phone and address, the grid
// of picked cheques with their count and total, the comment, the buttons,
// and the window's life. The form is always on a new operation: a save
// prints and starts the next. Each operations form adds its operations,
// its grid columns and keys, its picker and its save checks.
class ChequeOperationForm : public QWidget
{
    Q_OBJECT
public:
    ~ChequeOperationForm() override;

    // The engine context a save runs in; by default the hub's over the open
    // company. Tests give their own.
    using ContextMaker = std::function<std::unique_ptr<DocumentEngineContext>()>;
    void setContextMaker(ContextMaker maker) { m_contextMaker = std::move(maker); }
    void setPrompts(const ServicePrompts &prompts) { m_prompts = prompts; }
    // Prints a stored operation (the hub's PRO_PrintOneChekLv02, which asks
    // first); unset prints nothing.
    void setPrint(std::function<void(int operationId)> print) { m_print = std::move(print); }

    int operation() const { return m_operation; }
    virtual void chooseOperation(int operation) = 0;
    // New: an empty operation on the first one with today's date.
    void startNew();
    // The account of the operation, as the account lookup leaves it.
    virtual void useAccount(quint32 accountId);
    // Opens the cheque picker with the operation's filters; a single choice
    // or the ticked cheques are added.
    void pickCheques();
    // A cheque chosen in the picker: single choices are looked for by number
    // too, group choices only by id. False when the grid holds it already.
    bool addPicked(qint64 chequeId, bool singleChoice);
    // F5; true when the operation was stored.
    virtual bool save() = 0;

    MemoryTable &rows() { return m_table; }
    qint64 lastSavedId() const { return m_lastSaved; }

protected:
    struct Texts
    {
        QString objectName;       // the window's
        QString title;
        QString rangesCaption;    // the date ranges' box
        QString firstRange;       // Check_InpDate
        QString gridName;         // the grid's object name
        QString noAccount;        // the picker's refusal without an account
        int chequeKind = 0;       // received or paid cheques
        int firstOperation = 0;   // the operation a new one starts on
        int layoutCode = 0;       // size and grid layout
        bool ticksOnTyping = false;   // typing a range's date ticks its box
    };
    ChequeOperationForm(AccountHub &hub, HubRecords &records, HubPickers *pickers, const Texts &texts,
                        QWidget *parent);

    // Builds the window; called by the form's constructor, which the hooks
    // below then answer.
    void buildUi();
    virtual QWidget *buildOperations() = 0;
    // A row under the account (the received form's cost centre and project).
    virtual QWidget *buildExtras() { return nullptr; }
    virtual QList<GridColumn> gridColumns() const = 0;
    virtual QList<QLineEdit *> extraHidden() { return {}; }
    virtual void clearExtras() {}
    virtual void openPicker(QPoint at) = 0;
    virtual bool acceptsPicked(const DataSet &) const { return true; }
    // After cheques were added or removed.
    virtual void linesChanged() {}
    // The account lookup of the operation; its subAcc is the sub-account
    // switch of the lookup (0, 1 or 2), not yet the picker's filter.
    virtual AccountHub::PickRequest accountRequest() const = 0;
    virtual void completeHeader(ChequeOperationHeader &) const {}
    virtual void gridEnter() = 0;
    virtual bool gridKey(QKeyEvent *key) = 0;
    // Keys on the form's own controls; true when handled.
    virtual bool extraKey(QObject *, QKeyEvent *) { return false; }

    bool ensureContext();
    qint64 roleAccount(int role);
    void tell(const QString &text);
    void clearAccount();
    void openEmptyGrid();
    void refreshCount();
    bool postRow();
    bool rowHoldsCheque() const;
    void pickAccount(const QString &keyText);
    ChequeOperationHeader operationHeader() const;
    // The picker's two date ranges as the boxes give them.
    ReceivedOperationChoice::DateRanges dateRanges() const;
    // The save's first steps: the context, the date and a grid with rows;
    // each refusal is told.
    bool saveReady();
    // The complete cheques to store; none is told.
    bool anyLine(const QList<ChequeLine> &lines);
    // Stores the operation, prints it and starts the next.
    bool store(const QList<ChequeLine> &lines, int paperKind);
    // After a stored operation: its id shown, its print and the next one.
    void stored(qint64 operationId);
    // F8: the current row goes unless it is the only one.
    void deleteRow();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    AccountHub &m_hub;
    HubRecords &m_records;
    HubPickers *m_pickers;
    ServicePrompts m_prompts;
    ContextMaker m_contextMaker;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    std::function<void(int)> m_print;
    const Texts m_texts;
    QList<GridColumn> m_gridColumns;
    MemoryTable m_table;
    ChequeGridRows m_grid;
    int m_operation = 0;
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
    DBGridEh *m_gridView = nullptr;
    QLabel *Label_AlphaFee = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
    QLineEdit *Ed_IdMain = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_Cancel = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPushButton *Bit_New = nullptr;

private:
    QWidget *buildDateRanges();
    QWidget *buildHeader();
    QWidget *buildAccount();
    QWidget *buildButtons();
};
