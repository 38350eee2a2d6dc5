#pragma once

#include "accounts/TForm_CreateDocBase.h"

// The voucher entry form of a company with floating detail accounts: a row
// names a ledger heading and, on headings that ask for one, a detail
// account, which the second column picks. The row check refuses a row
// whose heading needs a detail account that it does not name.
class TForm_CreateDocNew : public TForm_CreateDocBase
{
    Q_OBJECT

public:
    explicit TForm_CreateDocNew(VoucherFormServices &services, QWidget *parent = nullptr);

    void PRO_ShowMainTafsili(const QString &keyText = QString());
    void PRO_ShowCreateEditTafsili(int IDTafsili4Work);
    void N_EditTafsiliClick();
    void N_CreateTafsiliClick();
    void N_ReportTafsiliClick();

protected:
    QList<GridColumn> workColumns() const override;
    void writeAccountExtras(const TMain1Acc &account, bool changed) override;
    void afterAccountChosen() override;
    bool columnTwoKey(int key, const QString &text) override;
    void copyRowExtras(const DataSet &source) override;
    bool showsAccountBalance() const override { return false; }

private:
    void addDetailAccountMenu();
};
