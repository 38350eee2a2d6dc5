#pragma once

#include "hub/documents/EntryFormControls.h"
#include "hub/printing/TSettingWorkDoc.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/GridColumn.h"
#include "shared/ServicePrompts.h"

#include <QWidget>

#include <functional>
#include <memory>

class AccountHub;
class ChequeVoucherOptions;
class DBGridEh;
class HubPickers;
class HubRecords;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct DocumentEngineContext;

// What the sheets of the cheques a fiscal period starts with share (the
// received sheet, kind 300301, and the paid one, kind 200201): one editable
// grid of every such cheque of the period, a row per cheque with its own
// account(s), due date, number, amount, comment, cost centre and project;
// the date (the opening voucher's), paper number and comment used for every
// cheque; the voucher options; the count line; save, print and close. A
// save stores the whole list as cheques of the period's opening voucher and
// rewrites the sheet's rows in that voucher, then prints the sheet. Cheques
// an operation has moved since stay read-only and cannot be taken off.
class OpeningChequeForm : public QWidget
{
    Q_OBJECT
public:
    ~OpeningChequeForm() override;

    using ContextMaker = std::function<std::unique_ptr<DocumentEngineContext>()>;
    void setContextMaker(ContextMaker maker) { m_contextMaker = std::move(maker); }
    void setPrompts(const ServicePrompts &prompts) { m_prompts = prompts; }
    // The cost-centre and project pickers; unset, they do not open.
    void setPickers(HubPickers *pickers) { m_pickers = pickers; }
    // The user's settings of a kind (the hub's PRO_GetSettingWorkDoc).
    using SettingsReader = std::function<TSettingWorkDoc(int kind, int user)>;
    void setSettingsReader(SettingsReader reader) { m_settingsReader = std::move(reader); }
    // The date test (PRO_Ts_Tarikh); fiscalPeriod asks for the period test too.
    using DateCheck = std::function<bool(const QString &date, bool fiscalPeriod)>;
    void setDateCheck(DateCheck check) { m_dateCheck = std::move(check); }
    // The sheet's print (PRO_PrintFirstCheckInp) of the sheet's kind, or its
    // template in the designer; unset prints nothing.
    using SheetPrint = std::function<void(int kind, bool design, const TSettingWorkDoc &settings)>;
    void setSheetPrint(SheetPrint print) { m_sheetPrint = std::move(print); }

    int kind() const { return m_profile.kind; }
    bool isNew() const { return m_state.Ts_NewDoc; }
    qint64 voucherId() const { return IDMnDoc4_WorkOnIt; }
    qint64 notesAccount() const { return IDAccAuto4_ThisDoc; }
    MemoryTable &rows() { return m_table; }

    // F5; true when the sheet was stored.
    bool save();

protected:
    // The account a grid column chooses: the row's header account (payer or
    // bank) or its own (the payee).
    enum class Side { None, Header, Row };

    struct Profile
    {
        int kind = 0;
        int settingsKind = 0;          // the user's document settings of this kind
        int formMenu = 0;              // FormNUpMenu
        QString caption;
        QString oneRowOption;          // RzCheck_1RowDoc
        // The two options exclude each other and warn as they are ticked;
        // the warning of the notes side only.
        bool exclusiveOptions = false;
        QString oneRowWarning;
        // Where Enter on an accepted due date goes.
        QString afterDue;
        // Double-clicking the cost-centre and project columns opens their pickers.
        bool doubleClickCentres = false;
    };
    OpeningChequeForm(AccountHub &hub, HubRecords &records, const Profile &profile, QWidget *parent);

    // Builds the window; called by the sheet's constructor.
    void buildUi();
    virtual QList<GridColumn> columns() const = 0;
    virtual Side sideOf(const QString &field) const;
    // Which account the cost centre and project follow, and whether the
    // current row has it.
    virtual Side centreSide() const = 0;
    virtual bool centresOpen() const = 0;
    // A sheet's own keys and double-clicks on a column; true when handled.
    virtual bool ownKey(const QString &, QKeyEvent *) { return false; }
    virtual bool ownDoubleClick(const QString &) { return false; }
    // Enter on an empty cell of a column the base does not know.
    virtual bool ownEmptyEnter(const QString &) { return false; }
    // Form keys pause (a list over the grid).
    virtual bool keysPaused() const { return false; }

    bool ensureContext();
    void tell(const QString &text);
    bool postRow();
    void refreshCount();
    bool currentIsReadOnly() const;

    AccountHub &m_hub;
    HubRecords &m_records;
    const Profile m_profile;
    MemoryTable m_table;
    std::unique_ptr<DocumentEngineContext> m_ctx;

    QWidget *Panel_Work = nullptr;
    DBGridEh *DBGrid_Work = nullptr;

private:
    void firstShow();
    void applySettings();
    void cleanAll();
    void load();
    void bindColumns();
    void startNew();
    void addBlankRow();
    void followCurrentRow();
    bool gridKey(QKeyEvent *key);
    bool enterKey(const QString &field);
    void gridDoubleClicked();
    void pickAccount(Side side, const QString &keyText);
    void pickCentre(int group);
    void afterCentre(int group);
    void endRow();
    bool columnShown(const QString &field) const;
    QString firstField() const;
    void print(bool design);
    EntryFormControls controls() const;
    EntryFormControls afterSaveControls() const;

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    HubPickers *m_pickers = nullptr;
    ServicePrompts m_prompts;
    ContextMaker m_contextMaker;
    SettingsReader m_settingsReader;
    DateCheck m_dateCheck;
    SheetPrint m_sheetPrint;
    TSettingWorkDoc m_settings;
    EntryDocumentState m_state;
    qint64 IDAccAuto4_ThisDoc = 0;
    qint64 IDMnDoc4_WorkOnIt = 0;

    QLabel *Label_PaperNum = nullptr;
    QLineEdit *Ed_PaperNum = nullptr;
    QLineEdit *MaskDate = nullptr;
    QLabel *Label_DocID = nullptr;
    ChequeVoucherOptions *m_options = nullptr;
    QGroupBox *RzGroup_CustomDoc = nullptr;
    QCheckBox *RzCheck_NoAccDoc = nullptr;
    QCheckBox *RzCheck_1RowDoc = nullptr;
    QLabel *Label_Explan = nullptr;
    QLineEdit *Ed_Explan = nullptr;
    QLabel *Label_AlphaFee = nullptr;
    QWidget *Panel_App = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_DesignPrint = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QWidget *RzPanel1 = nullptr;
    QLineEdit *Ed_IDWokInput = nullptr;
    QPushButton *Bit_Config = nullptr;
    QPushButton *Bit_AddNullRow = nullptr;
};
