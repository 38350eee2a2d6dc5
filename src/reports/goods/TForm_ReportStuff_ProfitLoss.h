#pragma once

#include "reports/common/ReportForm.h"
#include "reports/goods/GoodsProfitServices.h"

#include <QList>

class QLineEdit;
class QMenu;
class QRadioButton;

// "سود و زیان یک کالا": for a range of invoice dates, one row per goods item
// (or the one chosen) with its purchases, sales and returns valued under the
// chosen price basis and the profit of its sales, with the totals of all and
// of the selected rows; print and export of the grid and the kardex of an
// item. Every opening is a new window.
class TForm_ReportStuff_ProfitLoss : public ReportForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_ReportStuff_ProfitLoss"); }
    static constexpr int kDataSetCode = 687803;

    explicit TForm_ReportStuff_ProfitLoss(GoodsProfitServices services, QWidget *parent = nullptr);
    ~TForm_ReportStuff_ProfitLoss() override;

    // The price basis checked, 1 to 5.
    int priceBasis() const;

    void Bit_F5Click();
    void Bit_F11Click();
    void N_KardexStuffClick();
    void searchColumn();
    QString N_ExportEhGrid2ExcelClick();
    QString printTitle() const;

protected:
    void prepare() override;
    void finish() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildHidden();
    QWidget *buildGoods(QWidget *parent);
    QWidget *buildBasis(QWidget *parent);
    void buildMenu();
    void fillSelectionTotals();
    void pickGoods(const QString &keyText);
    bool dateKey(QLineEdit *edit, int key);

    GoodsProfitServices m_s;
    qint16 CanShow_Report = 0;
    QString DateInMask;

    QWidget *Panel1 = nullptr;
    QLineEdit *MaskDate01 = nullptr;
    QLineEdit *MaskDate02 = nullptr;
    QRadioButton *Radio_AllStuff = nullptr;
    QRadioButton *Radio_SelStuff = nullptr;
    QLineEdit *Ed_NameStuff = nullptr;
    QLineEdit *Ed_IdStuff = nullptr;
    QList<QRadioButton *> m_basisRadios;
    DBGridEh *DBGrid_Work = nullptr;
    QMenu *PopupMenu_Stuff = nullptr;
};
