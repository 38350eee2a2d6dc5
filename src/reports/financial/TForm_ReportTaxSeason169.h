#pragma once

#include "reports/common/ReportForm.h"
#include "reports/financial/TaxSeasonServices.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

// "معاملات فصلی": for one invoice kind and one season of the fiscal year,
// one row per counterparty with its national details and the totals of its
// invoices, for the tax office; narrowed to one goods, one account group or
// one seller and to a least payable amount; the sums of the ticked rows,
// print and export. Opened from the trial balance for a group account it
// runs at once over the opener's dates.
class TForm_ReportTaxSeason169 : public ReportForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_ReportTaxSeason169"); }
    static constexpr int kFormCode = 4061300;
    static constexpr int kLayoutTopic = 16901;

    explicit TForm_ReportTaxSeason169(TaxSeasonServices services, QWidget *parent = nullptr);
    ~TForm_ReportTaxSeason169() override;

    unsigned factorType() const { return FactorType; }
    unsigned counterpartyUnit() const { return InpUnitCode_4AccAuto; }

    void Bit_F5Click();
    void chooseSeason(int season);
    void print();
    QString exportGrid();
    void editAccount();
    void openTurnover();
    QString printTitle() const;

protected:
    void prepare() override;
    void finish() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildKinds(QWidget *parent);
    QWidget *buildFilters(QWidget *parent);
    QWidget *buildButtons();
    void buildMenu();
    void kindClicked(int kind);
    bool openedForAccount() const;
    bool filtersChosen();
    void followFirstRowKind();
    void fillTickedFooters();
    void pick(QLineEdit *nameEdit, int key, const QString &keyText);
    QRadioButton *kindRadio(int kind) const;
    qint64 rowAccount() const;

    TaxSeasonServices m_season;
    unsigned FactorType = 0;
    unsigned InpUnitCode_4AccAuto = 0;
    QString m_enteredAccount;

    QLineEdit *MaskDate01 = nullptr;
    QLineEdit *MaskDate02 = nullptr;
    QComboBox *RzCombo4_YearsSeason = nullptr;
    QList<QRadioButton *> m_kinds;
    QRadioButton *Radio_AllStuff = nullptr;
    QRadioButton *Radio_SelStuff = nullptr;
    QLineEdit *Ed_NameStuff = nullptr;
    QLineEdit *Ed_IDStuff = nullptr;
    QRadioButton *Radio_AllAcc = nullptr;
    QRadioButton *Radio_SelAcc = nullptr;
    QLineEdit *Ed_NameAcc = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
    QRadioButton *Radio_AllSaller = nullptr;
    QRadioButton *Radio_SelSaller = nullptr;
    QLineEdit *Ed_Saller = nullptr;
    QLineEdit *Ed_SallerID = nullptr;
    QLineEdit *Ed_FilterFee = nullptr;
    QLineEdit *Ed_Ts4SumWorkStuff2Acc = nullptr;
    QLineEdit *Ed_Free = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
};
