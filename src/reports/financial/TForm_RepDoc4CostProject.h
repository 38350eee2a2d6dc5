#pragma once

#include "reports/common/ReportForm.h"
#include "reports/financial/CentreTurnoverServices.h"

class DBGridEh;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class ReportDateBoxes;

// "گردش مرکز هزینه یا پروژه": every voucher row of one or several cost
// centres, or of one or several projects, with their sub-centres, in a date
// range with the running balance, the totals and the sums of the selected
// rows; plain or with the invoice lines behind the rows; drill-downs to the
// voucher and its document, due-date averaging, template print and
// spreadsheet export. Every opening is a new window.
class TForm_RepDoc4CostProject : public ReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 4030100;
    static constexpr int kPlainRows = 18;
    static constexpr int kRowsWithGoods = 19;
    static constexpr int kCostCentres = 7;
    static constexpr int kProjects = 6;

    explicit TForm_RepDoc4CostProject(CentreTurnoverServices services, QWidget *parent = nullptr);
    ~TForm_RepDoc4CostProject() override;

    // Commands, as the buttons, keys and menus run them.
    void Bit_F5Click();
    void Bit_F6Click();
    void Bit_EditClick();
    void Bit_PrintClick(bool design = false);
    void showVoucher();
    void averageSelected();
    // The file written; empty when nothing was.
    QString N_ExportEhGrid2ExcelClick();
    // "هزینه" (7) or "پروژه" (6): the chosen centres and the result go.
    void chooseGroup(int group);

    int group() const { return IdGroup4_In; }
    // 18 after a plain show, 19 after a show with the invoice lines.
    int whatButton() const { return Ts4_WhatBitBtn; }
    DBGridEh *shownGrid() const;

protected:
    void prepare() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildFilters();
    QWidget *buildCentreBox(QWidget *parent);
    QWidget *buildOptions(QWidget *parent);
    QWidget *buildButtons();
    void buildMenu();
    void addGrid(DBGridEh *grid);
    void clearChoice();
    void takeOverPassedCentre(qint64 id);
    void completeDates();
    void chooseView(bool withGoods);
    void run(bool withGoods);
    bool runAllowed() const;
    void lookup(int key);
    bool lookupKey(const QKeyEvent *key);
    bool gridKey(DBGridEh *grid, const QKeyEvent *key);
    QString rangeText(const QString &lead) const;

    CentreTurnoverServices m_services;
    TurnoverSettings m_settings;
    int IdGroup4_In = kCostCentres;
    int Ts4_WhatBitBtn = kPlainRows;
    int Rownumber_4Edit = 0;
    bool m_goodsView = false;

    ReportDateBoxes *m_dates = nullptr;
    QRadioButton *Radio_CostCentral = nullptr;
    QRadioButton *Radio_ProjectCentral = nullptr;
    QCheckBox *RzCheck_Date = nullptr;
    QLineEdit *MaskEdit_01 = nullptr;
    QLineEdit *MaskEdit_02 = nullptr;
    QCheckBox *RzCheck_RemainDate = nullptr;
    QCheckBox *RzCheck_AllYears = nullptr;
    QCheckBox *RzCheck_NoVisableAcc = nullptr;
    QCheckBox *RzCheck_TS4_AccIsUper = nullptr;
    QLineEdit *Ed_IDAcc = nullptr;
    QLineEdit *Ed_Free = nullptr;
    QLineEdit *Ed_Shakh = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLineEdit *Ed_CodeAccIn = nullptr;
    QLineEdit *Ed_PrintReport = nullptr;
    QLabel *Label_ViewAccFee = nullptr;
    DBGridEh *DBGrid_Report = nullptr;
    DBGridEh *DBGrid_ReportAcc4WithWorkStuff = nullptr;
    QMenu *PopupMenu_Rep = nullptr;
};
