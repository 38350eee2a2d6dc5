#pragma once

#include "reports/common/ReportForm.h"
#include "reports/goods/InvoiceFilterGroup.h"
#include "reports/goods/InvoiceRowsServices.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;

// "ریزگردش فاکتور ها": one row per goods or service line of the ticked
// invoice kinds in a date range, for all goods, counterparties and
// marketers or chosen ones and groups of them, with the totals of all rows
// and of the ticked ones; from a row the invoice's editor, print and store
// paper, the goods kardex, editor and labels, and the counterparty's
// turnover and editor. Every opening is a new window.
class TForm_ReportWorkStuff : public ReportForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_ReportWorkStuff"); }
    static constexpr int kDataSetCode = 4060100;

    explicit TForm_ReportWorkStuff(InvoiceRowsServices services, QWidget *parent = nullptr);
    ~TForm_ReportWorkStuff() override;

    int factorType() const { return FactorType; }
    int marketerPickerKind() const;

    // Commands, as the buttons, keys and menus run them.
    void Bit_F5Click();
    void Bit_F2Click();
    void Bit_F10Click();
    void Bit_F11Click();
    void searchColumn();
    void N2Click();
    void N_KardexStuffClick();
    void N_ReportAccClick();
    void N_EditAccClick();
    void N_EditStuffClick();
    void N_BarCodeStuffPrintClick();
    QString N_ExportEhGrid2ExcelClick();
    QString printTitle() const;

protected:
    void prepare() override;
    void finish() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildDates(QWidget *parent);
    QWidget *buildKinds(QWidget *parent);
    QWidget *buildHidden();
    QWidget *buildButtons();
    void buildMenu();
    bool filtersChosen();
    QList<int> tickedKinds() const;
    void fillSelectionSums();
    void applyPriceFormat();
    void pickGoods(const QString &keyText);
    void pickAccount(bool marketer, int key, const QString &keyText);
    bool dateKey(QLineEdit *edit, int key);
    bool radioEnter(QObject *watched);
    qint64 rowWhole(const QString &field) const;
    void route(int form, const QString &caption, qint64 object, bool withDates);

    InvoiceRowsServices m_s;
    int FactorType = 0;

    QWidget *Panel_Work = nullptr;
    QWidget *Panel1 = nullptr;
    QLineEdit *MaskDate01 = nullptr;
    QLineEdit *MaskDate02 = nullptr;
    QList<QCheckBox *> m_kindBoxes;
    QRadioButton *Radio_AllStuff = nullptr;
    QRadioButton *Radio_SelStuff = nullptr;
    QLineEdit *Ed_NameStuff = nullptr;
    QRadioButton *Radio_AllAcc = nullptr;
    QRadioButton *Radio_SelAcc = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QRadioButton *Radio_AllSaller = nullptr;
    QRadioButton *Radio_SelSaller = nullptr;
    QLineEdit *Ed_Saller = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
    QLineEdit *Ed_SallerID = nullptr;
    QLineEdit *Ed_IdStuff = nullptr;
    QLineEdit *Ed_Free = nullptr;
    QLineEdit *Ed_ShakhStuff = nullptr;
    QLineEdit *Ed_Shakh = nullptr;
    QLabel *Label_ViewAccFee = nullptr;
    InvoiceFilterGroup m_goods, m_accounts, m_marketers;
    DBGridEh *DBGrid_Work = nullptr;
    QMenu *PopupMenu_Stuff = nullptr;
};
