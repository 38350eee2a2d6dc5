#pragma once

#include "accounts/DetailAccountEditorFlow.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class AccountEditorLinks;
class AccountHub;
class DetailAccountRecords;
class EconomicCodeCheck;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The editor of one floating detail account on four pages: its place and
// name, activity, limits and roles; the ledger accounts it may stand beside;
// its tax identity, cards and marketer; its phone-book entry. It may also
// remove the account from the fiscal period. The hub opens it modally and
// reads DetailsWork afterwards.
class TForm_CreateEditTafsili : public QDialog
{
    Q_OBJECT
public:
    struct TInsEditAcc
    {
        bool NewAcc = true;
        quint32 Imp_ID_4NewOrEdit = 0;
        quint32 Exp_ID_4NewOrEdit = 0;
    };

    // Automatic-voucher roles of the role boxes.
    static constexpr int kUnitBuy = 157;
    static constexpr int kUnitSale = 156;
    static constexpr int kUnitFund = 1;
    static constexpr int kUnitCapital = 11012;
    static constexpr int kUnitBank = 1150;

    // Answers the id and name of the detail account the user picks for the
    // marketer, distributor or driver (id 0 when none), the picker's search
    // starting with keyText.
    using LinkPicker = std::function<std::pair<qint64, QString>(const QString &keyText)>;

    TForm_CreateEditTafsili(AccountHub &hub, DetailAccountRecords &records, QWidget *parent = nullptr);
    ~TForm_CreateEditTafsili() override;

    TInsEditAcc DetailsWork;
    quint16 ThisLvAcc_4CreateEdit = 1;
    QString GroupPhone;

    // The opener's step: mode, id and the caller's ledger account, then the
    // show algorithm.
    void open(bool NewAcc, quint32 id, const QString &ShowGroupAcc_In);
    void prepare();
    void save();
    void setLinkPicker(LinkPicker picker) { m_linkPicker = std::move(picker); }
    // The tax system's lookup of a national id: its answer lines. Unset,
    // the check stays off.
    using TaxCheck = std::function<QStringList(const QString &nationalId)>;
    void setTaxCheck(TaxCheck check);

    QLineEdit *Ed_ShowGroupAcc_In = nullptr;
    QLineEdit *Ed_IDAccTafsili = nullptr;
    QLineEdit *Ed_ImpID4_NewOrEdit = nullptr;
    QLineEdit *Ed_New4Row = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Role
    {
        QCheckBox *box = nullptr;
        int unit = 0;       // 0: no automatic account behind the box
        qint32 account = 0; // IdAcc4_…Group
    };

    void buildUi();
    QWidget *buildAccountPage();
    QWidget *buildLedgerPage();
    QWidget *buildIdentityPage();
    QWidget *buildPhonePage();
    QLineEdit *edit(const char *name, int maxLength, bool digits = false);
    void clearAll();
    void fillLedgerTree();
    void tickLedgers(const QList<qint64> &ids);
    QList<qint64> tickedLedgers() const;
    QTreeWidgetItem *ledgerNode(qint64 id) const;
    void setupRoles();
    void fillFromAccount();
    void fillPhoneBook();
    DetailAccountEditorFlow::Values gather() const;
    void writePhoneBook(quint32 accountId);
    std::array<QLineEdit *, 6> limitEdits() const;
    // The marketer, distributor and driver rows (0, 1, 2).
    void pickLink(size_t row, const QString &keyText);
    bool linkEvent(size_t row, QEvent *event);

    AccountHub &m_hub;
    DetailAccountRecords &m_records;
    DetailAccountEditorFlow m_flow;
    std::unique_ptr<AccountEditorLinks> m_links;
    LinkPicker m_linkPicker;

    QTabWidget *m_pages = nullptr;
    QLineEdit *Ed_Detail_UpAccLv02 = nullptr;
    QLineEdit *Ed_CreatAccAll_NameLv02 = nullptr;
    QLineEdit *Ed_CreatAccAll_CodeLv02 = nullptr;
    QLineEdit *Ed_CreatAccAll_ShakhesLv02 = nullptr;
    QCheckBox *RzCheck_VisableRow = nullptr;
    QCheckBox *RzCheck_DeleteRow = nullptr;
    QLabel *m_deleteWarning = nullptr;
    QGroupBox *m_limits = nullptr;
    QLineEdit *Ed_MaxBed = nullptr;
    QLineEdit *Ed_MaxBedWithDoc = nullptr;
    QLineEdit *Ed_MaxBesWithDoc = nullptr;
    QLineEdit *Ed_MaxBes = nullptr;
    QLineEdit *Ed_MaxCheckP = nullptr;
    QLineEdit *Ed_MaxChekD = nullptr;
    QGroupBox *Group_OtherSettingLv02 = nullptr;
    std::array<Role, 7> m_roles;
    QGroupBox *m_periodGroup = nullptr;
    QRadioButton *Radio_AllYears = nullptr;
    QRadioButton *Radio_ThisYear = nullptr;
    QTreeWidget *RzCheckTree_TafsiliAcc = nullptr;
    QWidget *m_identityPage = nullptr;
    QWidget *m_phonePage = nullptr;
    QLineEdit *Ed_MelliCode = nullptr;
    QLineEdit *Ed_EconomyCode = nullptr;
    QLineEdit *Ed_PostCode = nullptr;
    QComboBox *RzCombo_State = nullptr;
    QComboBox *RzCombo_City = nullptr;
    QComboBox *RzCombo_StatusType = nullptr;
    std::array<QLineEdit *, 4> m_cards{};
    QLineEdit *Ed_Desc = nullptr;
    EconomicCodeCheck *m_taxCheck = nullptr;
    std::array<QCheckBox *, 3> m_linkBoxes{};
    std::array<QLineEdit *, 3> m_linkNames{};
    std::array<QLineEdit *, 3> m_linkIds{};
    QLineEdit *Ed_FName = nullptr;
    QLineEdit *Ed_LName = nullptr;
    QLineEdit *Ed_WorkName = nullptr;
    QLineEdit *Mask_BirthDate = nullptr;
    std::array<QLineEdit *, 6> m_phones{};   // Tel01, Tel02, Fax01, Fax02, Mobile01, Mobile02
    std::array<QLineEdit *, 2> m_addresses{};
    std::array<QLineEdit *, 4> m_webMail{};  // Web01, Web02, Email01, Email02
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Exit = nullptr;
};
