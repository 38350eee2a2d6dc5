#pragma once

#include "reports/goods/InvoiceWorkForm.h"

class QLineEdit;

// "گزارش فروش کاربران" (code 65467, user managers only): per user, the
// payable amounts of the invoices the user made in a date range, by kind:
// sales, sold and open sale pre-invoices, sale returns, and the same of
// purchases. The grid prints; its context menu offers the export and the
// column search.
class TForm_ReportUserWork_4WorkStuff : public InvoiceWorkForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 65467;
    static constexpr int kFormNUpMenu = 4100100;
    static constexpr int kLayoutTopic = 99;
    static QString className() { return QStringLiteral("TForm_ReportUserWork_4WorkStuff"); }

    explicit TForm_ReportUserWork_4WorkStuff(InvoiceWorkServices services, QWidget *parent = nullptr);

    void Bit_F5Click();
    void Bit_F11Click();
    QString exportSheet();
    DBGridEh *grid() const { return DBGrid_Work; }

protected:
    void prepare() override;

private:
    QLineEdit *MaskDate01 = nullptr;
    QLineEdit *MaskDate02 = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
};
