#pragma once

#include "hub/documents/EntryFormControls.h"
#include "hub/documents/EntryFormEngine.h"
#include "invoices/InvoiceFormServices.h"
#include "invoices/InvoiceTwinNames.h"
#include "invoices/TCaptionItem.h"
#include "invoices/TDetails4IdAcc4Inp_Store.h"
#include "invoices/TDetails4ThisWorkSale.h"
#include "invoices/TDetailsThisWorkStuff.h"
#include "invoices/TPaymentHandOver.h"
#include "invoices/TSettingThisWorkStuff.h"
#include "invoices/grid/RowGridKeys.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/GridColumn.h"

#include <QWidget>
#include <initializer_list>
#include <memory>

class AdditionLinesPanel;
struct InvoiceAdditionLine;
class StoredTextsPanel;
class EntryFormFiller;
struct TMain1WorkStuff;
class DBGridEh;
class InvoiceHeaderEntry;
class InvoiceLineEntry;
class InvoiceRowPrices;
class InvoiceFootEdits;
class InvoiceCopyAndPrint;
class InvoiceFormArithmetic;
class MemoryTable;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
struct FinalSaveRequest;

// The invoice entry form of both company modes: one invoice of a kind
// (sale, purchase, their returns and pre-invoices, and the store documents
// the store hosts open through it) with its header, its goods rows in a
// memory table shown in the row grid, its foot and its additions and
// deductions. The hub's document engine runs its states (show, new, edit,
// cancel, browse with PgUp and PgDn, form keys); the form hands it the
// controls and keeps the invoice's records. The two twins differ in the
// names of the counterparty controls, the row grid's first column and the
// steps of a new invoice, which the subclasses give.
class InvoiceFormBase : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Panel_Work2FixedHeight = 645;
    static constexpr int Panel_Work2FixedWidth = 980;

    ~InvoiceFormBase() override;

    TDetailsThisWorkStuff DetailsThisWorkStuff;
    TSettingThisWorkStuff SettingThisWorkStuff;
    TDetails4ThisWorkSale Details4Sale;
    TDetails4IdAcc4Inp_Store Details4IdAcc4Inp_Store;
    TCaptionItem CaptionItem;
    qint32 AccUp4UserInUnit = 0;
    qint32 IdRowUp4_SubRow = -1;
    QString NameRowUp4_SubRow;
    bool TS4CopyWorkStuff = false;
    bool TS4CopyWorkStuffRowOnly = true;
    qint32 IDAcc4LastWorkStuffInEditMode = 0;
    qint64 FeeFinal4LastWorkStuffInEditMode = 0;
    qint16 RzComboDefaultStoreKeyNum_IDNow = 0;
    QString StartDate4Report;
    QString EndDate4Report;
    QString StuffDesc4SendString;
    QString IDStuff_4EditWork;
    qint32 FormNUpMenu = 0;
    qint32 TS4_CanReSize = 10;
    qint32 DBGrid_Work2FixedHeight = 345;
    qint32 DBGrid_Work2FixedWidth = 980;
    qint32 RzPage_5212FixedHeight = 480;
    qint32 RzPage_5212FixedWidth = 200;
    quint16 BitbtnCountLast = 4;

    MemoryTable &rows() { return *MemTable_Work; }
    MemoryTable &additions() { return *MemTable_Detail01WorkStuff; }
    MemoryTable &serialRows() { return *MemTable4_RowSubWorkStuff; }
    bool isDetailTwin() const { return m_detail; }
    // The touch pages of the counter layout: the build at show (11 built,
    // 10 when the layout does not apply) and the plain twin's placing of the
    // buttons and growing of the row grid on a resize (always 0).
    int PRO_GroupTouchControl();
    int PRO_GroupTouchControl4Bitbtn4BoothStuff();
    // Finding goods and filling rows (PRO_ShowStuff, the touch buttons, the
    // default store), and the row prices (price list, last prices, typed
    // total, counterparty terms).
    InvoiceLineEntry &lineEntry() { return *m_lineEntry; }
    InvoiceRowPrices &rowPrices() { return *m_rowPrices; }
    // The copy menu and the invoice and voucher prints.
    InvoiceCopyAndPrint &copyAndPrint() { return *m_copyAndPrint; }
    const InvoiceTwinNames &names() const { return m_names; }
    // The settlement dialog the save opens when ShowPayment is 11.
    QString settlementDialogClass() const;
    // The compact counter layout: sale invoices and returns when the
    // installation's counter-sales switch is on.
    bool counterLayout() const;

    // The save step (F5): checks, normalises and asks, settles the invoice
    // first when the settings say so, runs the final save and puts the form
    // into browse state. The final save gathers the header and hands the
    // invoice to the document engine in one transaction; the settlement
    // dialog runs it too, through the hidden button Bit_FinalSave.
    void Bit_SaveClick();
    void Bit_FinalSaveClick();
    // Whether the last final save stored the invoice.
    bool lastFinalSaveDone() const { return m_finalSaveDone; }
    // Leaving a finished goods row: the next row, or a new empty one.
    void PRO_Go2_FinalWorkRow();

    void FormShow();
    void FormResize();
    void Bit_NewClick();
    void Bit_EditClick();
    void Bit_CancelClick();
    void Bit_ExitClick();
    void Bit_ConfigClick();
    void Bit_AddNullRowClick();
    void Bit_Config4MinusPlussClick();
    void PRO_ShowTmpDesc(bool ownTexts);
    void PRO_CleanAll();
    void PRO_CaptionConfig();
    void MemTable_WorkAfterScroll();

    // The invoice arithmetic over this form's rows, lines and foot.
    InvoiceFormArithmetic &arithmetic() { return *m_arithmetic; }
    bool PRO_Calculate_FeeRow(bool Calulate_FeeFinal);
    void PRO_FeeFinalWork(bool TS4_CalcuAllRow);
    void Bit_FeeRowAndFinalClick();
    // The save's voucher step: writes the invoice's voucher rows; false when they could not be written.
    bool PRO_Save_RowDoc();

protected:
    InvoiceFormBase(InvoiceFormServices &services, bool detailTwin, QWidget *parent);

    // The row grid's columns of the twin, in order.
    virtual QList<GridColumn> workColumns() const = 0;
    // The twin's steps of a new invoice after the engine started it.
    virtual void newInvoiceSteps() = 0;
    // The twin's steps of the show once the kind is known, and once the
    // settings are applied.
    virtual void kindSteps() {}
    virtual void settingsSteps() {}

    // The first of the widgets that is visible and showing (and, for edits,
    // enabled); nullptr when none is.
    static QWidget *firstShowing(std::initializer_list<QWidget *> candidates, bool needEnabled);
    int kind() const { return DetailsThisWorkStuff.Id_InputDoc; }
    QLineEdit *edit(const char *name) const;
    // The header panel's date edit and the due-date box of the foot.
    QString invoiceDate() const;
    void followPrint();
    void runRoutine(const QString &name);

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    InvoiceFormServices &m_services;
    EntryFormEngine m_engine;
    EntryDocumentState m_state;
    QWidget *Panel_Work = nullptr;
    QWidget *Panel_App = nullptr;
    QWidget *Panel4Object = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
    QLineEdit *MaskDate = nullptr;
    QLineEdit *Ed_PaperNum = nullptr;
    QLineEdit *Ed_Code = nullptr;
    QLineEdit *Ed_NameAcc = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
    QLineEdit *Ed_Desc = nullptr;
    QLineEdit *Ed_SallerName = nullptr;
    QLineEdit *Ed_SallerID = nullptr;
    QLineEdit *Ed_SallerDesc = nullptr;
    QLineEdit *Ed_SallerFee = nullptr;
    QLineEdit *Ed_Explan = nullptr;
    QLineEdit *Ed_Trans = nullptr;
    QLineEdit *Ed_CarNum = nullptr;
    QLineEdit *Ed_DriverCarName = nullptr;
    QLineEdit *Ed_DriverCarID = nullptr;
    QLineEdit *Ed_DistributionName = nullptr;
    QLineEdit *Ed_DistributionID = nullptr;
    QLineEdit *MaskEdit_Payment = nullptr;
    QCheckBox *RzCheckBox_402 = nullptr;
    QCheckBox *RzCheckBox_403 = nullptr;
    QCheckBox *RzCheckBox_404 = nullptr;
    QCheckBox *RzCheckBox_405 = nullptr;
    QPushButton *Bit_New = nullptr;
    QPushButton *Bit_Edit = nullptr;
    QPushButton *Bit_Cancel = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_PrintMulti = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPushButton *Bit_PhoneAdd = nullptr;
    QPushButton *Bit_CreateAcc = nullptr;
    QPushButton *Bit_InsFromCallerID = nullptr;
    QPushButton *Bit_CopyWorkStuff = nullptr;
    // The header's and the foot's entry (counterparty, marketer, cost
    // centre, transport); each twin makes it with its own records.
    InvoiceHeaderEntry *m_header = nullptr;

private:
    void buildUi();
    void buildRowParts();
    RowGridKeys::Hooks rowGridHooks();
    QWidget *buildHeader();
    void buildGroupAccounts(QWidget *header, QGridLayout *h, QWidget *settingsPage, QGridLayout *settings);
    QWidget *buildFoot();
    QWidget *buildButtons();
    QWidget *buildCarriers();
    void connectButtons();
    void connectArithmetic();
    void connectAdditionLines();
    bool pickLineTafsili(qint64 account, const QString &keyText, InvoiceAdditionLine &chosen);
    QLabel *label(const char *name, const QString &text, QWidget *parent);
    QLineEdit *lineEdit(const char *name, QWidget *parent);
    QCheckBox *checkBox(const char *name, const QString &text, QWidget *parent);
    QPushButton *button(const char *name, const QString &text, QWidget *parent);

    EntryFormControls engineControls();
    void toEngine();
    void fromEngine();
    void readKind();
    void readOpenRequest();
    void loadSettings();
    void fillStores();
    void openStoreList();
    void fillStoreCell(QComboBox *list) const;
    void applySettings();
    void configureDataSets();
    void applyCounterLayout();
    void showReportRange();
    void loadRows();
    const TMain1WorkStuff &fillHeader(qint64 headerId, bool notCopy, EntryFormFiller &filler);
    void loadHeader(qint64 headerId);
    void rememberLoaded();
    QList<qint64> loadedGoods();
    void followFirstRowStore();
    void setUpRowGrid();
    void appendEmptyLastRow();
    void takeAccountCentres();
    QWidget *newFocusTarget() const;
    QWidget *editFocusTarget() const;
    bool ctrlKey(const QKeyEvent *event);
    bool panelShowing() const;
    void trace(const QString &caption) const;
    void report(const std::exception &e, const QString &where) const;
    void reportQuietly(const std::exception &e, const QString &where) const;

    // The save step's parts (InvoiceFormSave.cpp).
    bool holdsAccount() const;
    bool passesSaveChecks();
    bool passesAccountChecks();
    bool notMadeBySettlement();
    bool passesRowCheck();
    bool passesPayable();
    bool goesOnToSave();
    void normaliseFoot();
    bool passesRequiredCentres();
    bool settleOrSave();
    bool passesCreditLimit(qint64 account);
    void afterSave();
    TPaymentHandOver paymentHandOver();
    void fillRequest(FinalSaveRequest &r);
    void showSaved(const FinalSaveRequest &r);
    void trimHeaderTexts();
    void postCurrentRow();
    int checkedDeliveryRadio() const;
    void error(const QString &text);
    void showHeaderPage(const char *pages, int index);

    bool m_detail;
    bool m_finalSaveDone = false;
    const InvoiceTwinNames &m_names;
    bool m_shown = false;
    std::unique_ptr<MemoryTable> MemTable_Work;
    std::unique_ptr<MemoryTable> MemTable_Detail01WorkStuff;
    std::unique_ptr<MemoryTable> MemTable4_RowSubWorkStuff;
    DataSet DataSet_Work;
    DataSet DataSet4_AV_ReportStore;
    QScrollArea *ScrollBox_Work = nullptr;
    QLabel *Label_003 = nullptr;
    QLabel *Label_008 = nullptr;
    QLabel *Label_Counterparty = nullptr;
    QLabel *Label_DescAcc = nullptr;
    QLabel *Label_AlphaFee = nullptr;
    QLabel *Label_ViewAccFee = nullptr;
    QLabel *Label_015 = nullptr;
    QLabel *Label_016 = nullptr;
    QLabel *Label_305 = nullptr;
    QLabel *Lab_FeePluss = nullptr;
    QLabel *Lab_FeeMinus = nullptr;
    QCheckBox *RzCheckBox_401 = nullptr;
    QComboBox *StoreCombo = nullptr;
    QLabel *Label_DefaultStoreKeyNum = nullptr;
    QTabWidget *RzPage_521 = nullptr;
    QGroupBox *RzGroup_506 = nullptr;
    QGroupBox *Group_501 = nullptr;
    QList<QRadioButton *> m_orderTypes;
    QLineEdit *Ed_Discount01 = nullptr;
    QLineEdit *Ed_Discount02 = nullptr;
    QLineEdit *Ed_Tax02 = nullptr;
    QLineEdit *Ed_Fee_Final = nullptr;
    QPushButton *Bit_MinusPluss = nullptr;
    QPushButton *Bit_Config = nullptr;
    QPushButton *Bit_AddNullRow = nullptr;
    InvoiceLineEntry *m_lineEntry = nullptr;
    InvoiceRowPrices *m_rowPrices = nullptr;
    QPushButton *Bit_FeeRowAndFinal = nullptr;
    QPushButton *Bit_FinalSave = nullptr;
    std::unique_ptr<InvoiceFormArithmetic> m_arithmetic;
    AdditionLinesPanel *RzPanel_PlussMinus = nullptr;
    StoredTextsPanel *Panel_TmpDesc = nullptr;
    InvoiceFootEdits *m_footEdits = nullptr;
    InvoiceCopyAndPrint *m_copyAndPrint = nullptr;
};
