/*
 * Declares a modal editor whose task and outcome share one public record, DetailsWork. The caller
 * states the job there, prepare() resets and loads the controls from it, and the record is read
 * again after the dialog closes. The controls are public raw pointers that start out null, so
 * outside code can reach them by name only once they have been built.
 */
#pragma once

#include <QDialog>

class AccountHub;
class QCheckBox;
class QComboBox;
class QGroupBox;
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
    // The defaults describe a new account with both ids at 0. They apply when the record is
    // constructed and do not come back by themselves when a dialog is used again.
    struct TInsEditAcc
    {
        bool NewAcc = true;
        quint32 Imp_ID_4NewOrEdit = 0;
        quint32 Exp_ID_4NewOrEdit = 0;
    };

    // The hub is kept as a reference, so it has to outlive the dialog.
    explicit TForm_CreateEditAcc(AccountHub &hub, QWidget *parent = nullptr);

    TInsEditAcc DetailsWork;
    quint16 ThisLvAcc_4CreateEdit = 1;
    QString GroupPhone;

    // Resets and loads the controls for DetailsWork (the show step).
    void prepare();
    // The two digits proposed for the chosen group.
    QString PRO_GetCode4AccLv01();
    bool PRO_Ts_NoRepeat_NameOrCodeAcc_InIDUp(const QString &caption, const QString &name);
    bool PRO_Ts_NoRepeat_NameOrCodeAcc_InAllAcc(const QString &caption, const QString &name);
    bool PRO_InsertEditAcc_InDB();
    void PRO_CreateEdit_DetailAcc(quint32 accountId);
    void save();

protected:
    // QDialog's own handler rejects on Escape and presses the default button on Enter. Both happen
    // only for the keys this override passes on.
    void keyPressEvent(QKeyEvent *event) override;
    // Qt sends a show event each time the dialog is shown, so work done here can run more than
    // once per object.
    void showEvent(QShowEvent *event) override;

private:
    void buildUi();
    QWidget *buildLevelOnePage();
    QWidget *buildSubPage();
    QWidget *buildEconomicPage();
    QWidget *buildPhonePage();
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
    void writePhoneBook(quint32 accountId);
    // With one argument the caption is the Persian word for "error"; a milder message needs its
    // own caption.
    void tell(const QString &text, const QString &caption = QStringLiteral("خطا"));

    AccountHub &m_hub;
    // Wider than the quint32 ids above, so the largest of them, 4294967295, fits without turning
    // negative.
    qint64 m_parentId = 0;
    QString m_parentText;
    bool m_hasVoucherRows = false;

public:
    // Controls, named as the forms' code and tests find them.
    QTabWidget *Pages = nullptr;
    QComboBox *RzCombo_AccGroup = nullptr;
    QLineEdit *Ed_CreatAccCodeLv01 = nullptr;
    QLineEdit *Ed_CreatAccNameLv01 = nullptr;
    QLineEdit *Ed_CreatAccShakhesLv01 = nullptr;
    QCheckBox *Check_ActiveLv01 = nullptr;
    QCheckBox *Check_RemoveLv01 = nullptr;
    // Valid indexes are 0 to 2. Qt makes radio buttons under one parent exclude each other, so
    // independent choices need separate parents or button groups.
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
    // Valid indexes are 0 to 3, and each slot is null until built.
    QLineEdit *Ed_CardBank[4] = {};
    QLineEdit *Ed_Desc = nullptr;
    QLineEdit *Ed_ID4Seller = nullptr;
    QLineEdit *Ed_ID4Distribution = nullptr;
    QLineEdit *Ed_ID4DriverCar = nullptr;
    QLineEdit *Ed_FName = nullptr;
    QLineEdit *Ed_LName = nullptr;
    QLineEdit *Ed_WorkName = nullptr;
    QLineEdit *Ed_Tel01 = nullptr;
    QLineEdit *Ed_Tel02 = nullptr;
    QLineEdit *Ed_Mobile01 = nullptr;
    QLineEdit *Ed_Mobile02 = nullptr;
    QLineEdit *Ed_Address01 = nullptr;
    QLineEdit *Ed_Email01 = nullptr;
    QLineEdit *Ed_CreateDate = nullptr;
    QLineEdit *Ed_EditDate = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Close = nullptr;
};
