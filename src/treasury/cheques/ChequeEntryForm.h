#pragma once

#include "hub/documents/EntryFormControls.h"
#include "hub/printing/TSettingWorkDoc.h"
#include "platform/data/MemoryTable.h"
#include "treasury/cheques/ChequeVoucherRow.h"
#include "shared/ServicePrompts.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AccountHub;
class ChequeAccountTools;
class ChequeVoucherOptions;
class DBGridEh;
class DetailAccountHeader;
class HubPickers;
class HubRecords;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct DocumentEngineContext;

// What the received and the paid cheque entries share: the header (paper
// number, date, the account with its balance, phone and address, the
// account's description), the cheque type and the voucher options, the
// comment and the amount in words, the buttons the document engine drives,
// the hidden edits it reads, the settings of the user's kind and the
// window's life (first show, size, close). Each entry adds its grid, its
// keys, its load and its save. In a company that keeps detail accounts the
// header account is a ledger account with its floating detail account
// (DetailAccountHeader) and the type's notes account shows with its detail
// account.
class ChequeEntryForm : public QWidget
{
    Q_OBJECT
public:
    ~ChequeEntryForm() override;

    using ContextMaker = std::function<std::unique_ptr<DocumentEngineContext>()>;
    void setContextMaker(ContextMaker maker) { m_contextMaker = std::move(maker); }
    void setPrompts(const ServicePrompts &prompts) { m_prompts = prompts; }
    // The cost-centre and project pickers; unset, they do not open.
    virtual void setPickers(HubPickers *pickers);
    // The user's settings of a kind (the hub's PRO_GetSettingWorkDoc); unset
    // reads every switch as off.
    using SettingsReader = std::function<TSettingWorkDoc(int kind, int user)>;
    void setSettingsReader(SettingsReader reader) { m_settingsReader = std::move(reader); }
    // The date test (PRO_Ts_Tarikh with its own messages); fiscalPeriod asks
    // for the period test too. By default the shared procedures'.
    using DateCheck = std::function<bool(const QString &date, bool fiscalPeriod)>;
    void setDateCheck(DateCheck check) { m_dateCheck = std::move(check); }
    // The receipt sheet of a stored document; unset prints nothing.
    void setReceiptPrint(std::function<void(qint64 headerId, const TSettingWorkDoc &settings)> print)
    {
        m_receiptPrint = std::move(print);
    }

    const TSettingWorkDoc &settings() const { return m_settings; }
    bool isNew() const { return m_state.Ts_NewDoc; }
    qint64 notesAccount() const { return ID_AccAuto4_ThisDoc; }
    MemoryTable &rows() { return m_table; }

    // The document's account, as the account picker leaves it.
    void useAccount(quint32 accountId);
    void chooseType(int commercialType);
    // F5; true when the document was stored.
    virtual bool save() = 0;

protected:
    struct Texts
    {
        QString accountCaption;   // Label_CaptWorkerAcc
        QString oneRowOption;     // RzCheck_1RowDoc
        QString oneRowWarning;    // the warning of that option
        QString printCaption;     // Bit_Print
        QStringList keyHints;     // the key hints under the grid
    };
    ChequeEntryForm(AccountHub &hub, HubRecords &records, int kind, int formMenu, bool detailMode,
                    const Texts &texts, QWidget *parent);

    // Builds the window; called by the entry's constructor, which the hooks
    // below then answer.
    void buildUi();
    virtual void addHeaderRows(QGridLayout *, QWidget *) {}
    virtual void addButtons(QHBoxLayout *) {}
    virtual void addHidden(QHBoxLayout *) {}
    virtual void cleanExtras() {}
    // Bit_Config: the document's rows and header.
    virtual void load() = 0;
    virtual bool gridKey(QKeyEvent *key) = 0;
    // Keys and clicks on an entry's own controls; true when handled.
    virtual bool extraEvent(QObject *, QEvent *) { return false; }
    // The header's account cannot change (keys in its edits do nothing).
    virtual bool accountLocked() const { return Ts4Exists_ChangeStatusCheck; }
    // After a button or form key has changed the state.
    virtual void afterCommand() {}
    virtual void afterAccountPicked() {}
    // Detail mode: after the header's ledger account was picked; answers
    // where the focus goes when no detail account is to be chosen.
    virtual QWidget *afterDetailAccountPicked() { return nullptr; }
    // The user may choose the cheques' type (while no cheque has moved).
    virtual bool typeChoosable() const;

    EntryFormControls controls() const;
    bool ensureContext();
    // The cheque rows of a stored document, or none for a new one
    // (AC_ConfigChekLv01); throws when they cannot be read.
    void loadChequeRows(qint64 headerId);
    // The stored document's header into the header edits; answers its
    // voucher id.
    qint64 loadStoredHeader(qint64 headerId);
    // The type of a stored document's cheques, shown and looked up.
    void showStoredType(int commercialType);
    // Rows whose status the rule marks are drawn white on fuchsia.
    void markRowsByStatus(std::function<bool(qint64 status)> marked);
    void applyLocks();
    void cleanAll();
    void clearHeader();
    void refreshAlphaFee();
    bool postRow();
    void pickAccount(const QString &keyText);
    void tell(const QString &text, const QString &caption = QStringLiteral("خطا"));
    void printReceipt();
    ChequeVoucherOption voucherOption() const;
    // The notes account of a role with its detail account (PRO_GetAccAutoNew).
    struct DetailNotes
    {
        qint32 acc = 0;
        qint32 tafsili = 0;
        qint32 needsTafsili = 0;
        QString accName;
        QString tafsiliName;
    };
    DetailNotes detailNotesOf(int role);
    // What every cheque entry's save needs first, each refusal told: the
    // database, the rows and the header account (in detail mode with its
    // detail account when the ledger account asks for one).
    bool readyToSave();
    // Detail mode: the stored header's account and detail account.
    void loadDetailHeader();
    // The save's print question and print, after a stored document.
    void printAfterSave();
    // The grid as its layout is kept, once bound.
    DBGridEh *boundGrid() const;
    // Rows that carry an amount, and their total (none past the 64-bit range).
    int amountCount() const;
    std::optional<qint64> amountTotal() const;

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    AccountHub &m_hub;
    HubRecords &m_records;
    HubPickers *m_pickers = nullptr;
    ServicePrompts m_prompts;
    ContextMaker m_contextMaker;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    SettingsReader m_settingsReader;
    DateCheck m_dateCheck;
    std::function<void(qint64, const TSettingWorkDoc &)> m_receiptPrint;
    TSettingWorkDoc m_settings;
    EntryDocumentState m_state;
    MemoryTable m_table;
    const int m_kind;
    int m_formMenu;
    const Texts m_texts;
    qint64 ID_AccAuto4_ThisDoc = 0;
    int CommericalType = 1;
    bool Ts4Exists_ChangeStatusCheck = false;
    bool m_shown = false;
    const bool m_detail;
    DetailAccountHeader *m_detailHeader = nullptr;

    QWidget *Panel_Work = nullptr;
    QWidget *Panel_App = nullptr;
    QLabel *Label_PaperNum = nullptr;
    QLineEdit *Ed_PaperNum = nullptr;
    QLineEdit *MaskDate = nullptr;
    QLabel *Label_DocID = nullptr;
    QLabel *Label_CaptWorkerAcc = nullptr;
    QLineEdit *Ed_Shakh = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLabel *Label_DescAcc = nullptr;
    QLineEdit *Ed_DescAcc = nullptr;
    QCheckBox *Check_ViewAcc = nullptr;
    QLabel *Label_ViewAccFee = nullptr;
    QLabel *Label_Tel = nullptr;
    QLabel *Label_Address = nullptr;
    QGroupBox *RzGroup_AccCheckType = nullptr;
    QRadioButton *RzRadio_Commerical = nullptr;
    QRadioButton *RzRadio_NonCommerical = nullptr;
    QRadioButton *RzRadio_Guarantee = nullptr;
    QGroupBox *RzGroup_CustomDoc = nullptr;
    QCheckBox *RzCheck_NoAccDoc = nullptr;
    QCheckBox *RzCheck_1RowDoc = nullptr;
    QLabel *Label_Explan = nullptr;
    QLineEdit *Ed_Explan = nullptr;
    QLabel *Label_AlphaFee = nullptr;
    QLabel *Label_ReView = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
    ChequeAccountTools *m_account = nullptr;
    ChequeVoucherOptions *m_options = nullptr;
    QWidget *RzPanel1 = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
    QLineEdit *Ed_IdMain = nullptr;
    QLineEdit *Ed_IDWokInput = nullptr;
    QLineEdit *Ed_DecisiveNum = nullptr;
    QLineEdit *Ed_TsEdit = nullptr;
    QPushButton *Bit_Config = nullptr;
    QPushButton *Bit_AddNullRow = nullptr;
    QPushButton *Bit_New = nullptr;
    QPushButton *Bit_Edit = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Cancel = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPushButton *Bit_Print = nullptr;
    // Detail mode: the notes account of the chosen type, shown in the type
    // group, and the hidden edits the hub's services read.
    QLineEdit *Ed_NameAcc4_AutoGroupTafsili = nullptr;
    QLineEdit *Ed_NameAcc4_AutoTafsili = nullptr;
    QLineEdit *Ed_CommericalType = nullptr;
    QLineEdit *Ed_IDAcc4_AutoGroupTafsili = nullptr;
    QLineEdit *Ed_Ts4Tafsili_AutoGroupTafsili = nullptr;
    QLineEdit *Ed_IDAcc4_AutoTafsili = nullptr;

private:
    QWidget *buildHeader();
    QHBoxLayout *buildKeyHints();
    QWidget *buildOptions();
    QWidget *buildButtons();
    QWidget *buildHidden();
    void firstShow();
    void applySettings();
    void warnOption(const QString &text);
    void addDetailHidden(QHBoxLayout *row);
    void addDetailHeader(QGridLayout *grid, QWidget *panel);
    void addDetailNotes();
    void showDetailNotes();
    bool detailHeaderEvent(QObject *watched, QEvent *event);
    void pickDetailAccount(const QString &keyText);
    void pickDetailTafsili(const QString &keyText);
};
