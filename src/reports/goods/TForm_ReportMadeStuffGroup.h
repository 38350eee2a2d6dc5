#pragma once

#include "reports/goods/MadeGoodsReportForm.h"

class QRadioButton;

// "گزارش کالاهای ساخته شده و هزینه ها": per made good of a range, of every
// store or one, the quantity and time made and its costs: materials, the
// wage and overhead of the range with this good's share of each, and their
// sum. Its rows name no document, so the document keys do nothing.
class TForm_ReportMadeStuffGroup : public MadeGoodsReportForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_ReportMadeStuffGroup"); }
    static constexpr int kDataSet = 4080500;
    static constexpr int kFormNUpMenu = 4080500;

    explicit TForm_ReportMadeStuffGroup(MadeGoodsReportServices services, QWidget *parent = nullptr);

    void pickStore(const QString &keyText = QString());
    void chooseAllStores();

protected:
    QList<GridColumn> columns() const override;
    qint64 storeKey() const override;
    QString choiceLine() const override;
    QString exportDetail() const override;
    void prepare() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildChoice();
    bool storeKeyPressed(const QKeyEvent *key);

    QRadioButton *Radio_AllStore = nullptr;
    QRadioButton *Radio_SelStore = nullptr;
    QLineEdit *Ed_NameStore = nullptr;
    QLineEdit *Ed_StoreID = nullptr;
};
