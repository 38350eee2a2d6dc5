#pragma once

#include "hub/documents/PhoneBookRecords.h"
#include "platform/data/ProcParams.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class AccountEditorLinks;
class AccountHub;
class EconomicCodeCheck;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The account editor: creates or edits one ledger account of any level with
// its particulars and its phone-book entry, or removes it from the current
// fiscal period. The hub opens it modally and reads DetailsWork afterwards.
class TForm_CreateEditAcc : public QDialog
{
    Q_OBJECT
public:
    struct TInsEditAcc
    {
        bool NewAcc = true;
        quint32 Imp_ID_4NewOrEdit = 0;
        quint32 Exp_ID_4NewOrEdit = 0;
    };

    explicit TForm_CreateEditAcc(AccountHub &hub, QWidget *parent = nullptr);
    ~TForm_CreateEditAcc() override;

    // Units whose accounts the three link lookups offer.
    static constexpr int kUnitSeller = 66;
    static constexpr int kUnitDistribution = 619;
    static constexpr int kUnitDriverCar = 618;

    TInsEditAcc DetailsWork;
    quint16 ThisLvAcc_4CreateEdit = 1;
    QString GroupPhone;

    // Resets and loads the controls for DetailsWork (the show step).
    void prepare();
    // The two digits proposed for the chosen group.
    QString PRO_GetCode4AccLv01();
    bool PRO_Ts_NoRepeat_NameOrCodeAcc_InIDUp(const QString &caption, const QString &name);
    bool PRO_Ts_NoRepeat_NameOrCodeAcc_InAllAcc(const QString &caption, const QString &name);
    // The account with its particulars and phone-book entry, in one
    // transaction; false (with a box) when nothing could be saved.
    bool PRO_InsertEditAcc_InDB();
    void save();
    // The tax system's lookup of a national id: its answer lines. Unset,
    // the check on the economic page stays off.
    void setTaxCheck(std::function<QStringList(const QString &nationalId)> check);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString refusalReason(qint64 code, qint64 self) const;
    // A sales agent, distributor or driver: its tick box, read-only name
    // edit, hidden id edit and the unit its lookup offers.
    struct LinkRow
    {
        QCheckBox *box = nullptr;
        QLineEdit *name = nullptr;
        QLineEdit *id = nullptr;
        int unitCode = 0;
        QWidget *next = nullptr;
    };

    void buildUi();
    QWidget *buildLevelOnePage();
    QWidget *buildSubPage();
    QWidget *buildEconomicPage();
    QWidget *buildPhonePage();
    QGroupBox *buildLinksGroup(QWidget *page);
    QGroupBox *buildPhoneBookGroup(QWidget *page);
    void addLink(LinkRow &row, const char *boxName, const QString &caption, const char *nameEdit, QLineEdit *id,
                 int unitCode, QFormLayout *layout);
    void openLink(const LinkRow &row, const QString &keyText);
    const LinkRow *linkOfNameEdit(QObject *watched) const;
    bool linkEvent(const LinkRow &row, QEvent *event);
    void loadPhoneBook(quint32 accountId);
    void copyNameToLastName();
    std::array<QLineEdit *, 6> limitEdits() const;
    void reset();
    void loadLevelOne();
    void loadSubLevel();
    void proposeFromGroup();
    void applyFloatingBox();
    void loadPlaces(qint32 cityId);
    bool confirmRemoval();
    QString summary() const;
    int groupNumber() const;
    qint64 parentForTests() const;
    ProcParams accountParams() const;
    ProcParams particularsParams() const;
    std::optional<TPhoneBookWrite> phoneBookEntry();
    void tell(const QString &text, const QString &caption = QStringLiteral("خطا"));

    AccountHub &m_hub;
    std::unique_ptr<AccountEditorLinks> m_links;
    std::array<LinkRow, 3> m_linkRows;
    qint32 m_phoneBookId = 0;
    qint64 m_parentId = 0;
    QString m_parentText;
    bool m_hasVoucherRows = false;

    // Controls; each carries its object name, by which layouts and tests find it.
    QTabWidget *Pages = nullptr;
    QComboBox *RzCombo_AccGroup = nullptr;
    QLineEdit *Ed_CreatAccCodeLv01 = nullptr;
    QLineEdit *Ed_CreatAccNameLv01 = nullptr;
    QLineEdit *Ed_CreatAccShakhesLv01 = nullptr;
    QCheckBox *Check_ActiveLv01 = nullptr;
    QCheckBox *Check_RemoveLv01 = nullptr;
    QRadioButton *Radio_Status[3] = {};
    QRadioButton *Radio_Nature[5] = {};
    QRadioButton *Radio_AllYearsLv01 = nullptr;
    QRadioButton *Radio_ThisYearLv01 = nullptr;
    QLineEdit *Ed_Detail_UpAccLv02 = nullptr;
    QLineEdit *Ed_CreatAccAll_CodeLv02 = nullptr;
    QLineEdit *Ed_CreatAccAll_ShakhesLv02 = nullptr;
    QLineEdit *Ed_CreatAccAll_NameLv02 = nullptr;
    QCheckBox *Check_ActiveLv02 = nullptr;
    QCheckBox *Check_RemoveLv02 = nullptr;
    QRadioButton *Radio_AllYearsLv02 = nullptr;
    QRadioButton *Radio_ThisYearLv02 = nullptr;
    QGroupBox *Group_Limits = nullptr;
    QLineEdit *Ed_MaxBed = nullptr;
    QLineEdit *Ed_MaxBedWithDoc = nullptr;
    QLineEdit *Ed_MaxBes = nullptr;
    QLineEdit *Ed_MaxBesWithdoc = nullptr;
    QLineEdit *Ed_MaxChekD = nullptr;
    QLineEdit *Ed_MaxChekP = nullptr;
    QCheckBox *Check_Project = nullptr;
    QCheckBox *Check_CostCentral = nullptr;
    QCheckBox *Check_Tafsili = nullptr;
    QLineEdit *Ed_MelliCode = nullptr;
    QLineEdit *Ed_EconomyCode = nullptr;
    QLineEdit *Ed_PostCode = nullptr;
    QComboBox *RzCombo_State = nullptr;
    QComboBox *RzCombo_City = nullptr;
    QComboBox *RzCombo_AccStatusType = nullptr;
    QLineEdit *Ed_CardBank[4] = {};
    QLineEdit *Ed_Desc = nullptr;
    EconomicCodeCheck *m_taxCheck = nullptr;
    QLineEdit *Ed_ID4Seller = nullptr;
    QLineEdit *Ed_ID4Distribution = nullptr;
    QLineEdit *Ed_ID4DriverCar = nullptr;
    QGroupBox *Group_Links = nullptr;
    QCheckBox *Check_Seller = nullptr;
    QCheckBox *Check_Distribution = nullptr;
    QCheckBox *Check_DriverCar = nullptr;
    QLineEdit *Ed_SellerName = nullptr;
    QLineEdit *Ed_DistributionName = nullptr;
    QLineEdit *Ed_DriverCarName = nullptr;
    QGroupBox *Group_PhoneBook = nullptr;
    QLineEdit *Ed_FName = nullptr;
    QLineEdit *Ed_LName = nullptr;
    QLineEdit *Ed_WorkName = nullptr;
    QLineEdit *MaskEd_BirthDate = nullptr;
    QLineEdit *Ed_Tel01 = nullptr;
    QLineEdit *Ed_Tel02 = nullptr;
    QLineEdit *Ed_Fax01 = nullptr;
    QLineEdit *Ed_Fax02 = nullptr;
    QLineEdit *Ed_Mobile01 = nullptr;
    QLineEdit *Ed_Mobile02 = nullptr;
    QLineEdit *Ed_Email01 = nullptr;
    QLineEdit *Ed_Email02 = nullptr;
    QLineEdit *Ed_Web01 = nullptr;
    QLineEdit *Ed_Web02 = nullptr;
    QLineEdit *Ed_Address01 = nullptr;
    QLineEdit *Ed_Address02 = nullptr;
    QLineEdit *Ed_CreateDate = nullptr;
    QLineEdit *Ed_EditDate = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Close = nullptr;
};
