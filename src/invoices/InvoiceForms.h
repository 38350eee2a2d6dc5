#pragma once

#include <memory>

class HubRecords;
class PrinterList;
class Router;
class TForm_1View;

// The invoice forms as the program wires them at start: the router learns
// the invoice-settings form by class name.
class InvoiceForms
{
public:
    InvoiceForms(TForm_1View &view, HubRecords &records);
    ~InvoiceForms();

    void registerForms(Router &router);

private:
    TForm_1View &m_view;
    HubRecords &m_records;
    std::unique_ptr<PrinterList> m_printers;
};
