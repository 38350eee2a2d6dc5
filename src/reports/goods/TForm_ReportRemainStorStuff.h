#pragma once

#include "reports/goods/GoodsReportForm.h"
#include "reports/goods/StockRowRules.h"

class DBGridEh;
class StoreGroupChoice;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

// "گزارش موجودی کالا": every goods item of one store or one goods group
// with its opening stock and its stock at a date in both units, its
// limits, and the value of that stock at the average and last purchase
// prices and at the first two sale prices. Negative stock and stock
// outside the limits stand out; the rows are filtered by the sign of the
// stock without a query; the kardex and the goods editor open from a row;
// F6 recomputes the stock of every goods item; print and export.
class TForm_ReportRemainStorStuff : public GoodsReportForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_ReportRemainStorStuff"); }
    static constexpr int kDataSet = 6171;
    static constexpr int kFormNUpMenu = 4070200;
    static constexpr int kKardex = 6070;

    explicit TForm_ReportRemainStorStuff(StockReportServices services, QWidget *parent = nullptr);
    ~TForm_ReportRemainStorStuff() override;

    // Commands, as the buttons, keys and menus run them.
    void Bit_ShowClick();
    void PRO_FilterReport();
    void recomputeStock();
    void print(bool design);
    // The file written; empty when nothing was.
    QString exportGrid();

    // The texts the print and the export are given.
    StockReportServices::PrintTexts printTexts() const;
    QString sheetName() const;
    StockRowRules::Sign sign() const;
    int priceBasis() const;

protected:
    void prepare() override;
    DataSet completedRows(DataSet rows) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildChoice(QWidget *parent);
    QGroupBox *buildSigns(QWidget *parent);
    QGroupBox *buildBases(QWidget *parent);
    QWidget *buildButtons(QWidget *parent);
    QWidget *buildCarriers();
    void buildMenu();
    void applyQuantityFormat();
    bool dateEntered(QLineEdit *edit);
    ProcParams params(int level, qint64 id) const;


    QWidget *Panel_Work = nullptr;
    StoreGroupChoice *m_choice = nullptr;
    QButtonGroup *m_signs = nullptr;
    QButtonGroup *m_bases = nullptr;
    QCheckBox *RzCheck_NoVisableStuff = nullptr;
    QPushButton *Bit_Show = nullptr;
    QPushButton *Bit_UpDateRemain = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_DesignPrint = nullptr;
    QPushButton *Bit_Close = nullptr;
    QPushButton *Bit_F4 = nullptr;
    QPushButton *Bit_Kardex = nullptr;
    DBGridEh *DBGridEh_Work = nullptr;
    QMenu *PopupM_TreeStuff = nullptr;
};
