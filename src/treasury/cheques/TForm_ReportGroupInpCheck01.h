#pragma once

#include "treasury/cheques/GroupChequeReportForm.h"

class ChequeDateRangeBox;
class ChequeTypeBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Received cheques by status ("نمايش همه چک هاي دريافتي با وضعيت"): one
// line per payer and commercial type with the count, the total, the
// smallest and largest amount and the earliest and latest due date, for a
// status (or every status), a receipt or due date range, one payer or all
// and one type or all. Ticked lines are totalled under the amount column;
// the report prints through its template and exports to a spreadsheet; a
// line's payer can be edited, created from or shown in its turnover.
class TForm_ReportGroupInpCheck01 : public GroupChequeReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 4040400;

    TForm_ReportGroupInpCheck01(AccountHub &hub, HubRecords &records, HubPickers *pickers, QWidget *parent = nullptr);
    ~TForm_ReportGroupInpCheck01() override;

    static QString className() { return QStringLiteral("TForm_ReportGroupInpCheck01"); }

    // Commands, as the buttons, keys and menus run them.
    void Bit_F5Click();
    void chooseStatus(int status);
    // The payer, as the account lookup leaves it.
    void usePayer(quint32 accountId);

    int status() const { return IdStatus_4ShowReport; }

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
    QWidget *buildPayer();
    QWidget *buildTypes();
    QWidget *buildButtons();
    void FormShow();
    void setDefaultDates();
    void clearPayer();
    void pickPayer(const QString &keyText);
    bool byReceipt() const;
    int commercialType() const;
    QString rangeFrom() const;
    QString rangeTo() const;
    bool dateKey(QLineEdit *edit, const QKeyEvent &key);

    int IdStatus_4ShowReport = kEveryStatus;

    QList<QRadioButton *> m_statusRadios;
    QRadioButton *Radio_ViewAll = nullptr;
    QCheckBox *RzCheck_StatusInDateReport = nullptr;
    ChequeDateRangeBox *m_dates = nullptr;
    QRadioButton *Radio_DateInp = nullptr;
    QRadioButton *Radio_DateWork = nullptr;
    QLineEdit *MaskDate_Inp01 = nullptr;
    QLineEdit *MaskDate_Inp02 = nullptr;
    QLineEdit *MaskDate_Work01 = nullptr;
    QLineEdit *MaskDate_Work02 = nullptr;
    QRadioButton *Radio_AllAcc = nullptr;
    QRadioButton *Radio_SelAcc = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
    QLineEdit *Ed_Shakh = nullptr;
    QLineEdit *Ed_Free = nullptr;
    QLabel *Label_ViewAccFee = nullptr;
    ChequeTypeBox *m_types = nullptr;
    QPushButton *Bit_F5 = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_DesignPrint = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPushButton *Bit_F4 = nullptr;
};
