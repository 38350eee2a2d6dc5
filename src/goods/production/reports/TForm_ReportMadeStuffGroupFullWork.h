#pragma once

#include "goods/production/reports/ProductionReportForm.h"

class QRadioButton;

// The cost of produced goods sold ("بهای تمام شده کالای فروش رفته تولیدی"):
// per made good of a range and a store, its opening stock, production,
// share of the store's labour and overhead, closing stock and the cost of
// what was sold; a line's receipt or material-issue paper prints and its
// kardex opens.
class TForm_ReportMadeStuffGroupFullWork : public ProductionReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 4080700;
    static constexpr int kKind = 67002;

    explicit TForm_ReportMadeStuffGroupFullWork(ProductionReportServices services, QWidget *parent = nullptr);

    void pickStore(const QString &keyText = QString());
    void chooseAllStores();

protected:
    DataSet readLines(const QString &from, const QString &to) override;
    QString choiceLine() const override;
    QString sheetName() const override { return QStringLiteral("MadeStuff"); }
    QString exportDetail() const override;
    void resetChoice() override;
    void printCurrent() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildChoice();
    void buildColumns();
    void printStorePaper();

    QRadioButton *Radio_SelStore = nullptr;
    QRadioButton *Radio_AllStore = nullptr;
    QLineEdit *Ed_NameStore = nullptr;
    QLineEdit *Ed_StoreID = nullptr;
};
