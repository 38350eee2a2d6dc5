#pragma once

#include "upkeep/CompanyCopyRun.h"
#include "upkeep/CompanyCopyTarget.h"

#include <QWidget>

class CompanyCopyFrame;
class HubEnvironment;
class QCheckBox;

// Replaces the chart of accounts and/or the goods of another company by
// this company's, ids kept, so that vouchers and invoices copied there
// later find their accounts, goods and stores. The target's first fiscal
// period receives the goods' empty stock figures.
class TForm_AccStuffBetweenComp : public QWidget
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_AccStuffBetweenComp"); }

    struct Services
    {
        HubEnvironment *env = nullptr;
        CompanyCopyRun::Services copy;
    };

    TForm_AccStuffBetweenComp(Services services, QWidget *parent = nullptr);

    CompanyCopyTarget &target() { return m_target; }
    bool Bit_WorkClick();

    static const QString kAccountsCaption;
    static const QString kGoodsCaption;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Services m_s;
    CompanyCopyTarget m_target;
    QCheckBox *RzCheck_Acc = nullptr;
    QCheckBox *RzCheck_Stuff = nullptr;
    CompanyCopyFrame *m_frame = nullptr;
};
