#pragma once

#include "goods/production/BillListServices.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

class DBGridEh;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The bill-of-material report ("گزارش انالیز ساخت کالا"): the component rows
// of the bills of a date range, for all products or one, with the sums of
// the ticked rows; a bill opens for editing or is printed, the grid is
// printed under the report's title or exported, a component's kardex shown.
class TForm_ReportMaterialStuff : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKind = 67001;
    static constexpr int kKardexCode = 6070;

    explicit TForm_ReportMaterialStuff(BillListServices services, QWidget *parent = nullptr);

    // The show step: the default range, all products, the grid bound empty.
    void prepare();
    // F5: the bills of the range (and product).
    bool view();
    void chooseAll();
    void pickProduct();
    void editCurrent();
    void printBill();
    // F11: asks, then prints or previews the grid under the report's title.
    void printReport();
    // The title the grid print carries: the range, the product and today.
    QString reportTitle() const;
    QString exportRows();

    MemoryTable &rows() { return m_rows; }
    DBGridEh *grid() const { return DBGrid_Work; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void setColumns();
    void fillSelectionFooters();
    void showKardex();
    qint64 currentWhole(const QString &field) const;

    BillListServices m_s;
    MemoryTable m_rows;
    bool m_canLoad = false;

    QLineEdit *MaskDate01 = nullptr;
    QLineEdit *MaskDate02 = nullptr;
    QRadioButton *Radio_AllStuff = nullptr;
    QRadioButton *Radio_SelStuff = nullptr;
    QLineEdit *Ed_NameStuff = nullptr;
    QLineEdit *Ed_StuffID = nullptr;
    QLineEdit *Ed_StuffShakhes = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
    QPushButton *Bit_F4 = nullptr;
    QPushButton *Bit_F5 = nullptr;
    QPushButton *Bit_F2 = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_F11 = nullptr;
    QPushButton *Bit_Exit = nullptr;
};
