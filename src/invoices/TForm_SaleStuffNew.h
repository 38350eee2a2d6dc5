#pragma once

#include "invoices/InvoiceFormBase.h"
#include "invoices/InvoiceKinds.h"

// The invoice form of detail-account mode: the counterparty is a floating
// detail account under the kind's automatic group account, and each posting
// role (marketer, discount, tax, driver, distributor) has a group account of
// its own, looked up when the form is shown. The row grid has the row's
// store in front.
class TForm_SaleStuffNew : public InvoiceFormBase
{
    Q_OBJECT

public:
    explicit TForm_SaleStuffNew(InvoiceFormServices &services, QWidget *parent = nullptr);

    qint32 InpUnitCode_4UseViewNew = 0;
    qint32 InpUnit_Code_4Saller = 0;
    qint32 InpUnit_Code_4Discount = 0;
    qint32 InpUnit_Code_4Tax = 0;
    qint32 InpUnit_Code_4Driver = 0;
    qint32 InpUnit_Code_4Distribution = 0;
    qint32 IDAcc4_GroupTafsili = 0;
    qint32 Ts4Tafsili_GroupTafsili = 0;
    qint32 IdAcc4_TafsiliDefault = 0;
    QString NameAcc4_GroupTafsili;
    QString NameAcc4_Tafsili;
    qint32 IDAcc4_AutoGroupSaller = 0;
    qint32 IDAcc4_AutoTafsilSaller = 0;
    QString NameAcc4_AutoGroupSaller;
    QString NameAcc4_AutoTafsilSaller;
    // The group and detail account of each posting role.
    qint32 IdAcc4_GroupSaller = 0, IdAcc4_TafsiliSaller = 0;
    QString NameAcc4_GroupSaller, NameAcc4_TafsiliSaller;
    qint32 IdAcc4_GroupDisCount = 0, IdAcc4_TafsiliDisCount = 0;
    QString NameAcc4_GroupDisCount, NameAcc4_TafsiliDisCount;
    qint32 IdAcc4_GroupTax = 0, IdAcc4_TafsiliTax = 0;
    QString NameAcc4_GroupTax, NameAcc4_TafsiliTax;
    qint32 IdAcc4_GroupDriver = 0, IdAcc4_TafsiliDriver = 0;
    QString NameAcc4_GroupDriver, NameAcc4_TafsiliDriver;
    qint32 IdAcc4_GroupDistribution = 0, IdAcc4_TafsiliDistribution = 0;
    QString NameAcc4_GroupDistribution, NameAcc4_TafsiliDistribution;
    // The counterparty the last save of this form recorded; the customer
    // club shows for the default detail account only after one.
    qint32 IdAcc4_Tafsili = 0;

protected:
    QList<GridColumn> workColumns() const override;
    void newInvoiceSteps() override;
    void kindSteps() override;
    void settingsSteps() override;
};
