#pragma once

#include "goods/production/reports/ProductionReportForm.h"

class QRadioButton;

// The bill-of-material report ("گزارش انالیز ساخت کالا"): the bills of a
// date range, of every product or of one picked through the bill picker,
// one line per component with its bill repeated; a bill opens for editing
// or prints, and a component's kardex opens.
class TForm_ReportMaterialStuff : public ProductionReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 4071100;
    static constexpr int kKind = 67001;

    explicit TForm_ReportMaterialStuff(ProductionReportServices services, QWidget *parent = nullptr);

    void pickProduct(const QString &keyText = QString());
    void chooseAll();

protected:
    DataSet readLines(const QString &from, const QString &to) override;
    QString choiceLine() const override;
    QString sheetName() const override { return QStringLiteral("MaterialStuff"); }
    QString exportDetail() const override;
    void resetChoice() override { chooseAll(); }
    void editCurrent() override;
    void printCurrent() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildChoice();
    void buildColumns();

    QRadioButton *Radio_AllStuff = nullptr;
    QRadioButton *Radio_SelStuff = nullptr;
    QLineEdit *Ed_NameStuff = nullptr;
    QLineEdit *Ed_StuffID = nullptr;
    QLineEdit *Ed_StuffShakhes = nullptr;
};
