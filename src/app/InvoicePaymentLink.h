#pragma once

class AccountHub;
class HubEnvironment;
class HubPickers;
class HubRecords;
class Router;
class TForm_1View;
class TForm_Pro;
struct HubBundle;

// The link between invoices and treasury: the invoice save and the
// installment list reach the treasury's settlement and group payment
// dialogs, which the program registers under their class names as dialogs
// that take an invoice's (or an installment's) hand-over.
class InvoicePaymentLink
{
public:
    explicit InvoicePaymentLink(HubBundle &hub);

private:
    void registerPaymentInstallment(Router &router, TForm_1View &view, TForm_Pro &pro);
    void registerPaymentGroup(Router &router, TForm_1View &view, TForm_Pro &pro);

    HubEnvironment &m_env;
    AccountHub *m_accounts;
    HubRecords *m_records;
    HubPickers *m_pickers;
};
