#pragma once

#include "reports/financial/CentreBalanceServices.h"
#include "reports/financial/TForm_BalanceAccLv.h"

class QRadioButton;

// "وضعیت مانده مراکز هزینه یا پروژه" (4030300) and "تراز مراکز هزینه یا
// پروژه" (4030400): the cost centres or projects of one level of their
// tree with their opening, period and closing amounts in two or four
// columns, walked as the trial balance walks the chart: into a centre's
// children, one level up, the selected rows at a deeper level, and from a
// final centre to its turnover. Each form code keeps its own size and grid
// layout.
class TForm_BalanceCostProjectLv : public TForm_BalanceAccLv
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_BalanceCostProjectLv"); }
    static constexpr int kCentreStatus = 4030300;
    static constexpr int kCentreBalance = 4030400;
    static constexpr int kCentreTurnover = 4030100;
    static constexpr int kCostCentres = 7;
    static constexpr int kProjects = 6;

    explicit TForm_BalanceCostProjectLv(CentreBalanceServices services, QWidget *parent = nullptr);
    ~TForm_BalanceCostProjectLv() override;

    // "هزینه" (7) or "پروژه" (6): the choice and the result go, all centres.
    void chooseGroup(int group);
    int group() const { return IdGroup4_In; }

    void openTurnover() override;
    void print(bool design) override;
    QString title() const override;
    QString exportHeading() const override;

protected:
    void prepare() override;
    Node nodeOf(qint64 id) const override;
    void fillLevels() override;
    QString procedure() const override { return QStringLiteral("AV_BalanceCostProjectLvNew"); }
    ProcParams params() const override;
    void chooseAccounts(int key, const QString &keyText) override;
    QStringList amountFields() const override;
    QStringList turnoverFields() const override;

private:
    static Variant variant();
    void buildGroupBox();
    QString groupWord() const;

    CentreBalanceServices m_centres;
    int IdGroup4_In = kCostCentres;
    QRadioButton *Radio_CostCentral = nullptr;
    QRadioButton *Radio_ProjectCentral = nullptr;
};
