#pragma once

#include "hub/lookups/TaxListRow.h"
#include "reports/common/ReportForm.h"
#include "reports/goods/InvoiceListServices.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TaxListSession;

// "گردش کلی فاکتورها": one row per invoice of the ticked kinds in a date
// range, for all counterparties and marketers or chosen ones, with the sums
// of all rows and of the selected ones (the payable amount net when the
// kinds mix directions). Opened with 1200100 it is the tax list: sale
// invoices only, with the cancelling invoices, the four tax choices, the
// tax colouring and the tax actions.
class TForm_ReportMainWorkStuff : public ReportForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_ReportMainWorkStuff"); }

    explicit TForm_ReportMainWorkStuff(InvoiceListServices services, QWidget *parent = nullptr);
    ~TForm_ReportMainWorkStuff() override;

    int formNUpMenu() const { return FormNUpMenu; }
    bool taxMode() const;
    int factorType() const { return FactorType; }

    // Commands, as the buttons, keys and menus run them.
    void Bit_F5Click();
    void editInvoice();
    void printInvoice();
    void printStorePaper();
    void editAccount();
    void reportAccount();
    void printList();
    QString exportList();
    void searchColumn();
    void averageSelected();
    void N_Send4TaxMovadionClick();
    void N_GetResultREFERENCE4TaxMovadionClick();
    void N_ShowResultREFERENCE4TaxMovadionClick();
    QString printTitle() const;

protected:
    void prepare() override;
    void finish() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildDates(QWidget *parent);
    QWidget *buildKinds(QWidget *parent);
    QWidget *buildParties(QWidget *parent);
    QWidget *buildTaxChoices(QWidget *parent);
    QWidget *buildButtons();
    QWidget *buildCarriers();
    void buildMemos();
    void buildMenu();
    void applyMode();
    void setDefaultDates();
    // A step mark for the main form's trace list ("RpMnWs: 01" …).
    void traceStep(int step) const;
    void bindGrid();
    bool partiesChosen();
    void showDueDate();
    ProcParams params(const QString &kinds) const;
    QList<int> tickedKinds() const;
    void fillSelectionTotals();
    void choose(bool marketer, int key, const QString &keyText);
    bool dateKey(QLineEdit *edit, int key);
    void applyPattern();
    void applyInvoiceType();
    TaxInvoiceChoices taxChoices() const;
    QList<TaxListRow> selectedTaxRows() const;
    TaxListSession *taxSession();
    void afterTaxAction();
    int currentPos() const;

    InvoiceListServices m_list;
    int FormNUpMenu = 4060200;
    unsigned FactorType = 0;
    std::unique_ptr<TaxListSession> m_tax;

    QWidget *Panel_Work = nullptr;
    QWidget *Panel1 = nullptr;
    QLineEdit *MaskDate01 = nullptr;
    QLineEdit *MaskDate02 = nullptr;
    QLabel *Label9 = nullptr;
    QList<QCheckBox *> m_kindBoxes;
    QCheckBox *Check_TSale = nullptr;
    QCheckBox *Check_TBuy = nullptr;
    QCheckBox *Check_TReSale = nullptr;
    QRadioButton *Radio_AllAcc = nullptr;
    QRadioButton *Radio_SelAcc = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QGroupBox *Group_Saller = nullptr;
    QRadioButton *Radio_AllSaller = nullptr;
    QRadioButton *Radio_SelSaller = nullptr;
    QLineEdit *Ed_Saller = nullptr;
    QGroupBox *Group_Movadian = nullptr;
    QComboBox *RzCombo_Inty = nullptr;
    QComboBox *RzCombo_Inp = nullptr;
    QComboBox *RzCombo_Ins = nullptr;
    QComboBox *RzCombo_Setm = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
    QLineEdit *Ed_SallerID = nullptr;
    QLineEdit *Ed_Shakh = nullptr;
    QLineEdit *Ed_Free = nullptr;
    QLabel *Label_ViewAccFee = nullptr;
    QList<QPushButton *> m_taxButtons;
    QPlainTextEdit *Memo4TaxMovadian = nullptr;
    QPlainTextEdit *Memo4_ErrorMainWork = nullptr;
    QPlainTextEdit *Memo4_ErrorRowWork = nullptr;
    QPlainTextEdit *Memo4_ResultReference = nullptr;
    QPlainTextEdit *Memo4_ShortResultReference = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
    QMenu *PopupMenu_Stuff = nullptr;
};
