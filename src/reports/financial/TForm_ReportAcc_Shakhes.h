#pragma once

#include "reports/financial/IndexLedgerServices.h"
#include "reports/financial/TForm_ReportAcc.h"

class QLineEdit;

// "گزارش حساب" by index number: the voucher rows of every account that
// carries the index number chosen, as one ledger with one running balance
// (mode 1, joint) or account after account, the balance starting afresh at
// each account and its first row marked (mode 2, separate), where the
// closing footer compares the grand totals. The mode is the work type the
// opener writes. Filters, drill-downs and export are the account
// turnover's; the print is the index ledger's own.
class TForm_ReportAcc_Shakhes : public TForm_ReportAcc
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 256;
    static constexpr int kFormNUpMenu = 4020400;
    static constexpr int kJoint = 1;
    static constexpr int kSeparate = 2;
    // IdAccChange of the first row of an account in mode 2.
    static constexpr int kAccountChange = 2;

    explicit TForm_ReportAcc_Shakhes(IndexLedgerServices services, QWidget *parent = nullptr);
    ~TForm_ReportAcc_Shakhes() override;

    void Bit_PrintClick(bool design = false) override;
    int mode() const { return m_mode; }

protected:
    void prepare() override;
    DataSet completedRows(DataSet rows) const override;
    bool accountChosen() const override;
    ProcParams queryParameters(const TurnoverParameters &p) const override;
    QString procedure() const override;
    QString exportHeading() const override;
    void afterRun() override;
    bool keepsSeenStamps() const override { return false; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static Variant variant();
    void chooseMode(int mode);
    void updatePrintTitle();

    IndexLedgerServices m_services;
    int m_mode = kJoint;
    QLineEdit *Ed_PrintCapt = nullptr;
};
