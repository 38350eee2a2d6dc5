#pragma once

#include "reports/common/ReportForm.h"
#include "platform/data/ProcParams.h"
#include "reports/financial/TurnoverServices.h"

#include <QSet>

#include <memory>

class DBGridEh;
class QCheckBox;
class QGridLayout;
class QKeyEvent;
struct TurnoverParameters;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class ReportDateBoxes;
class ReportRangeBox;

// "گزارش گردش حساب": every voucher row of one account (with its branch) or
// of a group of accounts picked together, in a date range and optional
// ranges of voucher ids and final numbers, with the running balance, the
// totals and the sums of the selected rows; the seen stamps of the rows;
// drill-downs to the voucher, its document, the cost-centre and project
// turnovers, the account and the due-date averaging; template print and
// spreadsheet export. Every opening is a new window.
class TForm_ReportAcc : public ReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 25502;
    static constexpr int kFormNUpMenu = 4020300;
    static constexpr int kLayoutTopic = 255;
    static constexpr int kPlainRows = 18;
    static constexpr int kRowsWithDetails = 19;
    static constexpr int kCostProjectTurnover = 4030100;

    explicit TForm_ReportAcc(TurnoverServices services, QWidget *parent = nullptr);
    ~TForm_ReportAcc() override;

    // Commands, as the buttons, keys and menus run them.
    void Bit_F5Click();
    void Bit_F6Click();
    void Bit_EditClick();
    virtual void Bit_PrintClick(bool design = false);
    void showVoucher();
    void centreTurnover(bool project);
    void editRowAccount();
    void editChosenAccount(bool create);
    void toggleSeenStamp();
    void averageSelected();
    void chooseTemplate();
    // The file written; empty when nothing was.
    QString N_ExportEhGrid2ExcelClick();

    // 18 after a plain show, 19 (20 with goods lines) after a show with details.
    int whatButton() const { return Ts4_WhatBitBtn; }
    virtual DBGridEh *shownGrid() const;

protected:
    // What the twin with goods lines changes.
    struct Variant
    {
        int formNUpMenu = kFormNUpMenu;
        QString procedure = QStringLiteral("AV_ReportDoc4Acc2AllYears");
        int detailsKind = kRowsWithDetails;
        QSize size{1415, 790};
        QString sheetPrefix = QStringLiteral("ReportAcc_");
        QString detailsCaption = QStringLiteral("نمايش باجزئياتF6");
        QString editCaption = QStringLiteral("ويرايش سند F2");
        QString exitCaption = QStringLiteral("بستن");
        bool digitsOnlyIndex = true;
        bool finalNumberColumn = true;   // DecisiveNum first in the grids
        bool multiplePick = true;        // the lookup picks a group of accounts too
        bool templateBox = true;         // the print template is chosen on the form
        bool seenStamps = true;          // the menu item of the seen stamps
    };
    TForm_ReportAcc(TurnoverServices services, const Variant &variant, QWidget *parent);

    void prepare() override;
    void finish() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Run before every show, whether or not the query will run: the twin
    // chooses its grid and template here.
    virtual void chooseView(bool details);
    // Whether the print goes through the print with goods lines.
    virtual bool printsGoods() const { return false; }
    // The SettingWorkDoc slot a chosen template is stored in (1 to 3).
    virtual int templateSlot() const { return 1; }
    virtual QString sheetName() const;
    // The first heading line of the spreadsheet.
    virtual QString exportHeading() const;
    // The procedure the show runs.
    virtual QString procedure() const { return m_variant.procedure; }
    // After every show that opened the table.
    virtual void afterRun() {}
    QString rangeText() const;
    QString indexText() const;
    const Variant &variantShown() const { return m_variant; }

    // What the detail-account turnover changes of the account side: whether
    // the query may run, its parameters, the account the opener passed, the
    // lookup behind the account boxes, what the boxes hold when reset, where
    // the focus goes and whether seen stamps are stored.
    virtual bool accountChosen() const;
    virtual ProcParams queryParameters(const TurnoverParameters &p) const;
    virtual void readPassedAccount(qint64 id);
    virtual void lookup(int key, const QString &keyText);
    virtual void clearAccount();
    virtual void focusAccount();
    virtual bool keepsSeenStamps() const { return true; }
    // The account lookup (PRO_ShowAcc) into the boxes given; a group pick
    // is allowed.
    struct LookupBoxes
    {
        QLineEdit *id = nullptr;
        QLineEdit *index = nullptr;
        QLineEdit *name = nullptr;
        QLineEdit *description = nullptr;
    };
    void lookupAccount(const LookupBoxes &boxes, int key, const QString &keyText);
    bool lookupKey(QObject *watched, const QKeyEvent *key);
    static bool opensLookup(const QKeyEvent *key, bool enterOpens);
    QGridLayout *accountGrid() const { return m_accountGrid; }
    int lookupRow() const { return Rownumber_4Edit; }
    void forgetLookupRow() { Rownumber_4Edit = 0; }
    // Both grids of the twin take the menu.
    void addGridMenu(DBGridEh *grid);
    void useTemplateIfPresent(const QString &name);
    const TurnoverSettings &settings() const { return m_settings; }

    DBGridEh *DBGrid_Report = nullptr;
    QLineEdit *Ed_PrintReport = nullptr;
    QLineEdit *MaskEdit_01 = nullptr;
    QLineEdit *Ed_IDAcc = nullptr;
    QLineEdit *Ed_Free = nullptr;
    QLineEdit *Ed_Shakh = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLabel *Label_Tel = nullptr;
    QLabel *Label_ViewAccFee = nullptr;
    QCheckBox *RzCheck_NoVisableAcc = nullptr;

private:
    void buildUi();
    QWidget *buildFilters();
    QWidget *buildAccountBox(QWidget *parent);
    QWidget *buildOptions(QWidget *parent);
    QWidget *buildButtons();
    void buildMenus();
    void loadSettings();
    void resetFilters();
    void takeOverPassedAccount(qint64 id);
    void completeDates();
    void run(bool details);
    bool runAllowed() const;
    bool moveKey(QObject *watched, const QKeyEvent *key);
    bool gridKey(DBGridEh *grid, const QKeyEvent *key);
    void storeSeenStamps();

    TurnoverServices m_turnover;
    Variant m_variant;
    TurnoverSettings m_settings;
    int Ts4_WhatBitBtn = kPlainRows;
    int Rownumber_4Edit = 0;
    // Voucher rows whose stamp the user removed since the last storing.
    QSet<qint64> m_removedStamps;

    ReportDateBoxes *m_dates = nullptr;
    std::unique_ptr<ReportRangeBox> m_ids;
    std::unique_ptr<ReportRangeBox> m_numbers;
    QWidget *Panel_App = nullptr;
    QCheckBox *RzCheck_Date = nullptr;
    QLineEdit *MaskEdit_02 = nullptr;
    QCheckBox *RzCheck_IDDoc = nullptr;
    QLineEdit *Ed_IDDoc01 = nullptr;
    QLineEdit *Ed_IDDoc02 = nullptr;
    QCheckBox *RzCheck_NumDoc = nullptr;
    QLineEdit *Ed_NumDoc01 = nullptr;
    QLineEdit *Ed_NumDoc02 = nullptr;
    QCheckBox *RzCheck_RemainDate = nullptr;
    QCheckBox *RzCheck_AllYears = nullptr;
    QCheckBox *RzCheck_TS4_AccIsUper = nullptr;
    QLabel *Label_Address = nullptr;
    QGridLayout *m_accountGrid = nullptr;
    QPushButton *Speed_PrintReport01 = nullptr;
    QMenu *PopupMenu_RepAcc = nullptr;
};
