#pragma once

#include "hub/documents/EntryFormControls.h"
#include "hub/printing/TSettingWorkDoc.h"
#include "shared/ServicePrompts.h"
#include "treasury/cheques/ReceivedEntryRows.h"
#include "treasury/cheques/ReceivedEntrySave.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

#include <functional>
#include <memory>

class AccountHub;
class ChequeAccountTools;
class DBGridEh;
class HubPickers;
class HubRecords;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StoredTextsPanel;
struct DocumentEngineContext;

// The received-cheque document (kind 3, caption "دریافت چک"): one payer
// hands over one or more cheques on one date. The user types a row per
// cheque, chooses the type of the whole document and the voucher it posts;
// a save stores the header, the cheques (each at the cash box, held by the
// notes account of its type) and their voucher pairs in one transaction.
// Cheques an operation has moved since stay as they are: their rows are
// read-only, and the payer, date, type and voucher options are locked.
class TFrm_InpChek : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 1030500;

    TFrm_InpChek(AccountHub &hub, HubRecords &records, QWidget *parent = nullptr);
    ~TFrm_InpChek() override;

    using ContextMaker = std::function<std::unique_ptr<DocumentEngineContext>()>;
    void setContextMaker(ContextMaker maker) { m_contextMaker = std::move(maker); }
    void setPrompts(const ServicePrompts &prompts) { m_prompts = prompts; }
    // The cost-centre and project pickers; unset, they do not open.
    void setPickers(HubPickers *pickers);
    // The user's settings of a kind (the hub's PRO_GetSettingWorkDoc); unset
    // reads every switch as off.
    using SettingsReader = std::function<TSettingWorkDoc(int kind, int user)>;
    void setSettingsReader(SettingsReader reader) { m_settingsReader = std::move(reader); }
    // The date test (PRO_Ts_Tarikh with its own messages); fiscalPeriod asks
    // for the period test too. By default the shared procedures'.
    using DateCheck = std::function<bool(const QString &date, bool fiscalPeriod)>;
    void setDateCheck(DateCheck check) { m_dateCheck = std::move(check); }
    // The receipt sheet of a stored document and the print of its voucher;
    // unset prints nothing.
    void setReceiptPrint(std::function<void(qint64 headerId, const TSettingWorkDoc &settings)> print)
    {
        m_receiptPrint = std::move(print);
    }
    void setVoucherPrint(std::function<void(qint64 voucherId)> print) { m_voucherPrint = std::move(print); }

    const TSettingWorkDoc &settings() const { return m_settings; }
    bool isNew() const { return m_state.Ts_NewDoc; }
    qint64 headerId() const { return m_header.headerId; }
    qint64 voucherId() const { return m_header.voucherId; }
    qint64 notesAccount() const { return ID_AccAuto4_ThisDoc; }
    MemoryTable &rows() { return m_table; }

    // The payer, as the account picker leaves it.
    void useAccount(quint32 accountId);
    void chooseType(int commercialType);
    // F5; true when the document was stored.
    bool save();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildHeader();
    QWidget *buildOptions();
    void buildGrid();
    QWidget *buildButtons();
    QWidget *buildHidden();
    EntryFormControls controls() const;
    DBGridEh *boundGrid() const;
    bool ensureContext();
    void firstShow();
    void applySettings();
    void load();
    void loadHeader();
    void cleanAll();
    void applyLocks();
    void addBlankRow();
    void refreshAlphaFee();
    void followCurrentRow();
    bool gridKey(QKeyEvent *key);
    bool postRow();
    void openBankNames();
    void endRow();
    void pickAccount(const QString &keyText);
    void optionTicked(QCheckBox *box);
    // Group 7 the cost centre, 6 the project.
    void pickCentre(int group);
    bool checkDimensions();
    void printReceipt();
    void printVoucher();
    void tell(const QString &text, const QString &caption = QStringLiteral("خطا"));
    ReceivedEntryRules::Voucher voucherOption() const;

    AccountHub &m_hub;
    HubRecords &m_records;
    HubPickers *m_pickers = nullptr;
    ServicePrompts m_prompts;
    ContextMaker m_contextMaker;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    SettingsReader m_settingsReader;
    DateCheck m_dateCheck;
    std::function<void(qint64, const TSettingWorkDoc &)> m_receiptPrint;
    std::function<void(qint64)> m_voucherPrint;
    TSettingWorkDoc m_settings;
    EntryDocumentState m_state;
    ReceivedEntryHeader m_header;
    MemoryTable m_table;
    ReceivedEntryRows m_rows;
    qint64 ID_AccAuto4_ThisDoc = 0;
    int CommericalType = 1;
    bool Ts4Exists_ChangeStatusCheck = false;
    bool Ts4InpUnit_Other = false;
    bool m_shown = false;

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
    QCheckBox *RzCheck_CostCentral = nullptr;
    QLineEdit *Ed_NameCostCentral = nullptr;
    QCheckBox *RzCheck_ProjectCentral = nullptr;
    QLineEdit *Ed_NameProjectCentral = nullptr;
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
    StoredTextsPanel *Panel_TmpDesc = nullptr;
    ChequeAccountTools *m_account = nullptr;
    QWidget *RzPanel1 = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
    QLineEdit *Ed_IdMain = nullptr;
    QLineEdit *Ed_IDWokInput = nullptr;
    QLineEdit *Ed_DecisiveNum = nullptr;
    QLineEdit *Ed_TsEdit = nullptr;
    QLineEdit *Ed_IdCostCentral = nullptr;
    QLineEdit *Ed_IdProjectCentral = nullptr;
    QLineEdit *Ed_CostCentral = nullptr;
    QLineEdit *Ed_ProjectCentral = nullptr;
    QPushButton *Bit_Config = nullptr;
    QPushButton *Bit_AddNullRow = nullptr;
    QPushButton *Bit_New = nullptr;
    QPushButton *Bit_Edit = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Cancel = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_PrintMulti = nullptr;
};
