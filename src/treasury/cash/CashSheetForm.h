#pragma once

#include "hub/documents/EntryFormControls.h"
#include "hub/printing/TSettingWorkDoc.h"
#include "shared/ServicePrompts.h"
#include "treasury/cash/CashSheetLines.h"
#include "treasury/cash/CashSheetSave.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

#include <functional>
#include <memory>

class AccountHub;
class DetailAccountHeader;
class DBGridEh;
class HubPickers;
class HubRecords;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct DocumentEngineContext;

// The cash and bank sheet (kinds 1101, 1102, 1151, 1152): a date, an
// optional paper number, the cash box or bank that receives or pays, and a
// line per counter-account with its amount, explanation, cost centre and
// project. A save stores header, lines and the sheet's own voucher in one
// transaction. The plain form names ledger accounts; the detail-account
// form adds the detail accounts of the header and of each line.
class CashSheetForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDefaultMenuCode = 1020400;

    ~CashSheetForm() override;

    using ContextMaker = std::function<std::unique_ptr<DocumentEngineContext>()>;
    void setContextMaker(ContextMaker maker) { m_contextMaker = std::move(maker); }
    void setPrompts(const ServicePrompts &prompts) { m_prompts = prompts; }
    void setPickers(HubPickers *pickers);
    // The user's settings of a kind (PRO_GetSettingWorkDoc); unset reads
    // every switch as off.
    using SettingsReader = std::function<TSettingWorkDoc(int kind, int user)>;
    void setSettingsReader(SettingsReader reader) { m_settingsReader = std::move(reader); }
    // The sheet print (PRO_PrintCashBankInpOut) and the voucher print
    // (PRO_PrintOneDocMulti); unset prints nothing.
    void setSheetPrint(std::function<void(qint64 sheetId, const TSettingWorkDoc &settings)> print)
    {
        m_sheetPrint = std::move(print);
    }
    void setVoucherPrint(std::function<void(qint64 voucherId)> print) { m_voucherPrint = std::move(print); }

    bool detailMode() const { return m_detail; }
    int kind() const { return Id_InputDoc; }
    int formCode() const { return FormNUpMenu; }
    const TSettingWorkDoc &settings() const { return TSetting4_ThisCashBank; }
    bool isNew() const { return m_state.Ts_NewDoc; }
    bool foreignLines() const { return Ts4InpUnit_Other; }
    MemoryTable &lines() { return m_table; }

    // The header account as a pick leaves it (plain form: the ledger
    // account; detail form: the ledger account and its detail account).
    void useHeaderAccount(quint32 accountId);
    void useHeaderTafsili(quint32 tafsiliId);
    // A line's choices as the pickers leave them.
    void chooseLineAccount(quint32 accountId);
    void chooseLineCentre(int group, quint32 id);
    // F5; true when the sheet was stored.
    bool save();
    // Detail form: creates (0) or edits a floating detail account in the
    // header ledger account's group.
    void PRO_ShowCreateEditTafsili(qint32 IDTafsili4Work);

protected:
    CashSheetForm(AccountHub &hub, HubRecords &records, bool detailMode, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildHeader();
    QWidget *buildFoot();
    QWidget *buildButtons();
    QWidget *buildHidden();
    void setColumns();
    EntryFormControls controls() const;
    bool ensureContext();
    void firstShow();
    void applySettings();
    void readAutoAccount();
    void presetHeader();
    void load();
    void loadHeader();
    void PRO_CleanObject();
    void addBlankRow();
    void refreshAlphaFee();
    bool columnShown(const QString &field) const;
    bool gridKey(QKeyEvent *key);
    bool formKey(const QKeyEvent &event);
    bool gridEnter(const QString &field);
    bool postRow();
    QString firstField() const;
    bool PRO_TsValuesRow(bool ShowError);
    void PRO_Go2_FinalWorkRow();
    void PRO_ShowAccGrid(const QString &keyText);
    void PRO_ShowMainTafsili(const QString &keyText);
    void PRO_ShowMainWorkCentral(int group);
    void pickHeaderAccount(const QString &keyText);
    void pickHeaderTafsili(const QString &keyText);
    bool headerKey(QObject *watched, QKeyEvent *key);
    bool headerCtrlKey(QObject *watched, const QKeyEvent &key);
    bool headerClick(QObject *watched);
    bool pickInColumn(const QString &field, const QString &keyText);
    bool confirmLeave();
    void buildAccountMenus();
    quint32 lineAccount() const;
    void printSheet();
    void printVoucher();
    void tell(const QString &text);
    qint64 balanceOf(quint32 accountId);

    AccountHub &m_hub;
    HubRecords &m_records;
    const bool m_detail;
    HubPickers *m_pickers = nullptr;
    ServicePrompts m_prompts;
    ContextMaker m_contextMaker;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    SettingsReader m_settingsReader;
    std::function<void(qint64, const TSettingWorkDoc &)> m_sheetPrint;
    std::function<void(qint64)> m_voucherPrint;
    // The settings of this sheet's kind, read when it is shown.
    TSettingWorkDoc TSetting4_ThisCashBank;
    EntryDocumentState m_state;
    CashSheetHeader m_header;
    MemoryTable m_table;
    CashSheetLines m_lines;
    ChequeAccountTools *m_accountTools = nullptr;
    DetailAccountHeader *m_detailHeader = nullptr;
    bool m_shown = false;

    // TDetailsThisCashOrBank
    bool Ts4InpUnit_Other = false;
    qint64 IDMnDoc_4WorkOnIt = 0;
    quint32 IDAcc4_AutoWork = 0;
    quint32 ShakhesAcc4_AutoWork = 0;
    QString NameAcc4_AutoWork;
    qint32 IdAcc4_AutoTafsili = 0;
    QString NameAcc4_AutoTafsili;
    qint32 Ts4Tafsili_AutoWork = 0;
    int Id_InputDoc = 0;
    int FormNUpMenu = kDefaultMenuCode;

    QWidget *Panel_Work = nullptr;
    QWidget *Panel_App = nullptr;
    QWidget *Panel1 = nullptr;
    QLineEdit *MaskDate = nullptr;
    QLabel *Label_PaperNum = nullptr;
    QLineEdit *Ed_PaperNum = nullptr;
    QLabel *Label_CaptWorkerAcc = nullptr;
    QLineEdit *Ed_Shakh = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLabel *Label_DescAcc = nullptr;
    QLineEdit *Ed_DescAcc = nullptr;
    QLineEdit *Ed_NameAcc4_GroupTafsili = nullptr;
    QLineEdit *Ed_ShakhTafsili = nullptr;
    QLineEdit *Ed_NameAcc4_Tafsili = nullptr;
    QLineEdit *Ed_DescTafsili = nullptr;
    QCheckBox *Check_ViewAcc = nullptr;
    QLabel *Label_ViewAccFee = nullptr;
    QLabel *Label_Address = nullptr;
    QLabel *Label_Tel = nullptr;
    QLabel *Label_DocID = nullptr;
    QLabel *Label_IDMain = nullptr;
    DBGridEh *DBGrid_CashBank = nullptr;
    QLabel *RzDBLabel_StatusStr = nullptr;
    QLineEdit *DBNumEdit_StatusAcc = nullptr;
    QLabel *Label_StatusCaption = nullptr;
    QLabel *Label_AlphaFee = nullptr;
    QLabel *Label_SpaceHint = nullptr;
    QLabel *Label_ReView = nullptr;
    QLabel *Label_Explan = nullptr;
    QLineEdit *Ed_Explan = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Cancel = nullptr;
    QPushButton *Bit_New = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_Edit = nullptr;
    QPushButton *Bit_PrintMulti = nullptr;
    QLineEdit *Ed_IdMain = nullptr;
    QLineEdit *Ed_TsEdit = nullptr;
    QLineEdit *Ed_Id_InputDoc = nullptr;
    QLineEdit *Ed_FormNUpMenu = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
    QLineEdit *Ed_IdAcc4_Tafsili = nullptr;
    QLineEdit *Ed_IDAcc4_GroupTafsili = nullptr;
    QLineEdit *Ed_Ts4Tafsili_GroupTafsili = nullptr;
    QLineEdit *Ed_DecisiveNum = nullptr;
    QLineEdit *Ed_IDWokInput = nullptr;
    QLineEdit *Ed_Free = nullptr;
    QLineEdit *Ed_IDAcc4GroupAccTafsili = nullptr;
    QPushButton *Bit_ConfigAll = nullptr;
    QPushButton *Bit_AddNullRow = nullptr;
};
