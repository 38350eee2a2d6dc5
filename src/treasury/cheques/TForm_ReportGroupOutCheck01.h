#pragma once

#include "treasury/cheques/GroupChequeReportForm.h"

class ChequeDateRangeBox;
class ChequeTypeBox;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Paid cheques by receiver ("نمايش همه چک هاي پرداختي با وضعيت"): one line
// per receiver and commercial type with the count, the total, the smallest
// and largest amount and the earliest and latest due date, under the paid
// cheque list's filters (payment or due date, bank, receiver and, in a
// company with detail accounts, the receiver's detail account, status and
// type). Ticked lines are totalled; the report prints and exports; the
// account commands act on the receiver of the line when the current cell
// is one of the receiver's columns.
class TForm_ReportGroupOutCheck01 : public GroupChequeReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 4040300;
    // The banks' ledger account is the automatic account of this unit.
    static constexpr int kBankUnit = 1150;

    struct TDetails_4WorkCheck
    {
        qint32 Id_InputDoc = 2;
    };

    TForm_ReportGroupOutCheck01(AccountHub &hub, HubRecords &records, HubPickers *pickers, QWidget *parent = nullptr);
    ~TForm_ReportGroupOutCheck01() override;

    static QString className() { return QStringLiteral("TForm_ReportGroupOutCheck01"); }

    // Commands, as the buttons, keys and menus run them.
    void Bit_ViewClick();
    void chooseStatus(int status);
    // The choices the pickers leave: the bank (its account or, with detail
    // accounts, its detail account), the receiver and its detail account.
    void useBank(qint64 id, const QString &name);
    void useReceiver(qint64 id, const QString &name);
    void useReceiverDetail(qint64 id, const QString &name);

    int status() const { return Id_Status; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QString printTitle() const override;
    QString printRange() const override;
    ReceivedChequeReportTexts::Export exportNames() const override;

private:
    void buildUi();
    QWidget *buildStatus();
    QWidget *buildDates();
    QWidget *buildBank();
    QWidget *buildReceiver();
    QWidget *buildTypes();
    QWidget *buildButtons();
    void buildMenu();
    void FormShow();
    void readBankLedger();
    bool detailMode() const;
    bool byPayment() const;
    int commercialType() const;
    QString rangeFrom() const;
    QString rangeTo() const;
    void pick(QLineEdit *edit, int key, const QString &keyText);
    bool dateKey(QLineEdit *edit, const QKeyEvent &key);

    TDetails_4WorkCheck Details_4WorkCheck;
    qint16 Id_Status = kEveryStatus;
    int FormNUpMenu = kFormCode;
    int TS4_CanReSize = 22;
    static constexpr int Panel_Work2FixedHeight = 500;
    static constexpr int Panel_Work2FixedWidth = 980;
    bool m_viewing = false;   // a view in progress ignores the id edits' changes it makes
    bool m_placed = false;

    QList<QRadioButton *> m_statusRadios;
    QRadioButton *Radio_ViewAll = nullptr;
    QRadioButton *Radio_ViewCash = nullptr;
    QRadioButton *Radio_ViewAvailable = nullptr;
    QRadioButton *Radio_ViewReturn = nullptr;
    QCheckBox *RzCheck_StatusInDateReport = nullptr;
    ChequeDateRangeBox *m_dates = nullptr;
    QRadioButton *Radio_DateOut = nullptr;
    QRadioButton *Radio_WorkDate = nullptr;
    QLineEdit *MaskDate_Out01 = nullptr;
    QLineEdit *MaskDate_Out02 = nullptr;
    QLineEdit *MaskDate_Work01 = nullptr;
    QLineEdit *MaskDate_Work02 = nullptr;
    QRadioButton *Radio_BankAll = nullptr;
    QRadioButton *Radio_BankSel = nullptr;
    QLineEdit *Ed_Bank = nullptr;
    QLineEdit *Ed_IdBank = nullptr;
    QRadioButton *Radio_AccAll = nullptr;
    QRadioButton *Radio_AccSel = nullptr;
    QLineEdit *Ed_NameAccRecive = nullptr;
    QLineEdit *Ed_IdAccRecive = nullptr;
    QGroupBox *RzGroup_Tafsili = nullptr;
    QRadioButton *Radio_TafsiliAll = nullptr;
    QRadioButton *Radio_TafsiliSel = nullptr;
    QLineEdit *Ed_NameTafsiliRecive = nullptr;
    QLineEdit *Ed_IdTafsiliRecive = nullptr;
    QLineEdit *Ed_IDAcc4_GroupTafsiliBank = nullptr;
    QLineEdit *Ed_NameAcc4_GroupTafsiliBank = nullptr;
    QLineEdit *Ed_Ts4Tafsili_GroupTafsiliBank = nullptr;
    ChequeTypeBox *m_types = nullptr;
    QWidget *Panel1 = nullptr;
    QPushButton *Bit_View = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_DesignPrint = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPushButton *Bit_F4 = nullptr;
};
