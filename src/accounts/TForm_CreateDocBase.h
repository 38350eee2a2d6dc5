#pragma once

#include "accounts/VoucherFormServices.h"
#include "accounts/VoucherRowRules.h"
#include "hub/documents/EntryFormControls.h"
#include "hub/documents/EntryFormEngine.h"
#include "hub/printing/TSettingWorkDoc.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/GridColumn.h"

#include <QWidget>
#include <memory>

class DBGridEh;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
struct TMain1Acc;

// TDetailsThisDoc: which voucher the form holds and of what kind.
struct TDetailsThisDoc
{
    bool Ts_NewDoc = true;
    quint32 IDDoc_4Work_OnIt = 0;
    QString TableName;
    qint32 ID_InputDoc = 0;
    quint16 DocType_4Doc = 0;
};

// The voucher entry form of both company modes: one voucher at a time, its
// header in edits and its rows in a memory table shown in the grid. The
// document engine of the hub runs its states (show, new, edit, cancel,
// browse, form keys); the form computes the balance, decides whether the
// voucher may be saved, writes it in one transaction, copies rows from
// another voucher and prints. The rows are typed with the keys of the grid:
// pickers for the account, cost centre and project, "+" for thousands, F4
// for the difference, F6 and F8 for inserting and deleting rows. The two
// modes differ in the grid's first two columns, which the subclasses give.
class TForm_CreateDocBase : public QWidget
{
    Q_OBJECT
    // The router writes these of the shared instance before it opens a voucher.
    Q_PROPERTY(bool Ts_NewDoc READ tsNewDoc WRITE setTsNewDoc)
    Q_PROPERTY(int IDDoc_4Work_OnIt READ idDoc WRITE setIdDoc)
    Q_PROPERTY(int ID_InputDoc READ idInputDoc WRITE setIdInputDoc)

public:
    static constexpr int FormNUpMenu = 1010100;
    static constexpr int Panel_Work2FixedHeight = 630;
    static constexpr int Panel_Work2FixedWidth = 940;

    ~TForm_CreateDocBase() override;

    TDetailsThisDoc DetailsThisDoc;
    TSettingWorkDoc Setting4_ThisWorkDoc;

    MemoryTable &rows() { return *MemTable4_Work; }
    bool tsNewDoc() const { return DetailsThisDoc.Ts_NewDoc; }
    void setTsNewDoc(bool v) { DetailsThisDoc.Ts_NewDoc = v; }
    int idDoc() const { return int(DetailsThisDoc.IDDoc_4Work_OnIt); }
    void setIdDoc(int v) { DetailsThisDoc.IDDoc_4Work_OnIt = quint32(qMax(0, v)); }
    int idInputDoc() const { return DetailsThisDoc.ID_InputDoc; }
    void setIdInputDoc(int v) { DetailsThisDoc.ID_InputDoc = v; }

    void FormShow();
    void Bit_NewClick();
    void Bit_EditClick();
    void Bit_CancelClick();
    void Bit_ExitClick();
    void Bit_SaveClick();
    void Bit_ConfigClick();
    void Bit_AddNullRowClick();
    void Bit_DocCopyClick();
    void SpeedBut_EdDocClick();
    void Bit_PrintClick();
    void PRO_CleanAll();
    void PRO_FillForm_FromEditMain();
    void PRO_SumList();
    void RzCheck_ContraryYesClick();
    void N_EditAccClick();
    void N_CreateAccClick();
    void N_ReportAccClick();
    void N_ExportEhGrid2ExcelClick();
    void N_DelRowClick();
    void N_InsRowClick();

    // Pickers of the rows.
    void PRO_ShowAcc(const QString &keyText = QString());
    void PRO_ShowMainWorkCentral(int IdGroup4_In, const QString &keyText = QString());

    // The grid's column (1 to 9) the cursor is in; 0 when none.
    int currentColumn() const;
    void goToColumn(int column);

protected:
    TForm_CreateDocBase(VoucherFormServices &services, QWidget *parent);

    // The nine grid columns of the mode.
    virtual QList<GridColumn> workColumns() const = 0;
    // Writes what the mode keeps of a chosen account into the current row
    // (being edited); changed: another account than before.
    virtual void writeAccountExtras(const TMain1Acc &account, bool changed);
    // Where the cursor goes after an account was chosen.
    virtual void afterAccountChosen();
    // A key in column 2 the mode handles itself; true when handled.
    virtual bool columnTwoKey(int key, const QString &text);
    // Copies what the mode keeps of a source row (copy from another voucher).
    virtual void copyRowExtras(const DataSet &source);
    virtual bool showsAccountBalance() const { return true; }

    VoucherFormServices &m_services;
    DBGridEh *DBGrid_Work = nullptr;
    MemoryTable *MemTable4_Work = nullptr;
    QLineEdit *MaskDate = nullptr;

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    void postRow();
    void editRow();
    void goToNextRow();
    void showError(const QString &text, const QString &caption, const QString &button);

private:
    void buildUi();
    QWidget *buildHeader();
    QWidget *buildButtons();
    QWidget *buildFooter();
    QWidget *buildHiddenPanel();
    void buildDescriptionPanel();
    void buildPopupMenu();
    void connectButtons();
    void applySettings();
    void readParameters();
    void bindColumns();
    EntryFormControls engineControls();
    void toEngine();
    void fromEngine();
    void showBalanceOfRow();
    bool gridKeyDown(QKeyEvent *event);
    bool editorKey(QWidget *editor, QKeyEvent *event);
    bool gridDoubleClick();
    void leaveGrid();
    bool plainGridKey(int key, const QString &text);
    bool amountKey(int column, int key, const QString &text);
    void enterWalk();
    void applyStep(VoucherRowRules::Step step);
    void downKey();
    void deleteKey(int column);
    void clearCostObject(int group);
    void insertRowBefore();
    void deleteRow();
    void showThisDocDescriptions();
    void showFixedDescriptions();
    void showDescriptionList(MemoryTable *list, const QString &field, bool editable);
    bool descriptionKey(QKeyEvent *event);
    void leaveDescriptions();
    void leaveDescriptionGrid(Qt::FocusReason reason);
    void colourExplanation(bool focused);
    void storeFixedDescriptions();
    void gridKeyUp(QKeyEvent *event);
    void showNumberBox(bool shown);
    VoucherRowRules::Shown shownColumns() const;
    void trace(const QString &caption) const;
    void saveSucceeded();
    void printAfterSave();
    int chooseVoucher();
    bool hasReportRight() const;
    int message(const QString &text, const QString &caption, const QString &button, int type);
    bool rowsOpen() const;
    bool isPrintableKey(int key, const QString &text) const;

    EntryFormEngine m_engine;
    EntryDocumentState m_state;
    DataSet DataSP4_WorkThisForm;
    std::unique_ptr<MemoryTable> m_ownRows;
    std::unique_ptr<MemoryTable> MemTable4_TmpThisDoc;
    std::unique_ptr<MemoryTable> MemTable4_TmpConstDoc;
    bool m_shown = false;
    bool m_lastSaveOk = false;
    bool m_freshAmount = true;
    int TS4_CanReSize = 0;

    QWidget *Panel_Work = nullptr;
    QWidget *Panel_App = nullptr;
    QWidget *Panel4Object = nullptr;
    QWidget *Panel_TmpDesc = nullptr;
    DBGridEh *DBGrid_TmpDesc = nullptr;
    QLineEdit *Ed_Id_InputDoc = nullptr;
    QLineEdit *Ed_IdMain = nullptr;
    QLineEdit *Ed_TsEdit = nullptr;
    QLineEdit *Ed_DocType = nullptr;
    QLineEdit *Ed_IDRow_4EditDoc = nullptr;
    QLineEdit *Ed_Free = nullptr;
    QLabel *Label_Free = nullptr;
    QLineEdit *Ed_Explan = nullptr;
    QLabel *Label_Explan = nullptr;
    QLineEdit *Ed_IDDoc = nullptr;
    QGroupBox *Group_DocNum = nullptr;
    QLineEdit *Ed_DocDayID = nullptr;
    QLineEdit *Ed_ConstDocNum = nullptr;
    QCheckBox *RzCheck_ContraryYes = nullptr;
    QPushButton *Bit_DocCopy = nullptr;
    QGroupBox *Group_SubDoc = nullptr;
    QLineEdit *Ed_SumBed = nullptr;
    QLineEdit *Ed_SumBes = nullptr;
    QLineEdit *Ed_Taraz = nullptr;
    QLabel *Lab_Taraz = nullptr;
    QLabel *Label_CapStatusAcc = nullptr;
    QLineEdit *DBNumEdit_StatusAcc = nullptr;
    QLabel *RzDBLabel_StatusStr = nullptr;
    QLabel *DBText_AccRoot = nullptr;
    QLineEdit *DBNumberEdit = nullptr;
    QLabel *Label_ReviewDoc = nullptr;
    QPushButton *Bit_New = nullptr;
    QPushButton *Bit_Edit = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Cancel = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPushButton *Bit_Config = nullptr;
    QPushButton *Bit_AddNullRow = nullptr;
    QToolButton *SpeedBut_EdDoc = nullptr;
    QMenu *PopupMenu_Grid = nullptr;
};
