#pragma once

#include "reports/goods/InvoiceHeaderReportForm.h"

class QLineEdit;
class QRadioButton;

// "فاکتورهای سررسید شده": the invoices of one kind in a range of invoice
// dates and a range of due dates, settled, not settled or all, for all or
// one counterparty and marketer, with the counterparty's balance; Space
// switches the current invoice's settlement state and the list is read
// again with the cursor on the row that followed it.
class TForm_ReportWorkStuffOnDay : public InvoiceHeaderReportForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_ReportWorkStuffOnDay"); }
    static constexpr int kDataSetCode = 6273;

    explicit TForm_ReportWorkStuffOnDay(InvoiceHeaderReportServices services, QWidget *parent = nullptr);
    ~TForm_ReportWorkStuffOnDay() override;

    // The settlement switch of the current invoice.
    void switchSettlement();
    // The settlement filter sent: 2 settled, 1 not settled, 0 all.
    int settlementFilter() const;

protected:
    ProcParams params(const QString &kinds, const QString &accounts, const QString &marketers) const override;
    std::pair<QString, QString> dueRange() const override;
    void setDefaultDates(const InvoiceListSettings &days) override;
    bool gridKey(const QKeyEvent *key) override;
    bool leavingRuns() const override { return false; }
    QWidget *afterSecondDate() const override { return nullptr; }
    DataSet completedRows(DataSet rows) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static Variant variant();
    QWidget *buildDue(QWidget *parent);
    QWidget *buildSettlement(QWidget *parent);

    QLineEdit *MaskEdit_Payment01 = nullptr;
    QLineEdit *MaskEdit_Payment02 = nullptr;
    QRadioButton *Radio_PassOk = nullptr;
    QRadioButton *Radio_PassNo = nullptr;
    QRadioButton *Radio_PassAll = nullptr;
};
