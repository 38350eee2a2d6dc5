#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class AccOrStuffCreator;
class AccountHub;
class HubPickers;
class HubRecords;
class Router;
class StockServices;
class TForm_1View;

// The goods pricing forms as the program wires them at start: the bulk
// pricing form (pricing and price-list codes), the two cost-based pricing
// forms and the two per-account pricing editors, by class name.
class PricingForms : public QObject
{
    Q_OBJECT
public:
    // pickers and stock may be null. The price list prints through the hub
    // object's print routine.
    PricingForms(TForm_1View &view, AccountHub &accounts, HubRecords &records, HubPickers *pickers, StockServices *stock,
                 QWidget *mainForm = nullptr, QObject *parent = nullptr);
    ~PricingForms() override;

    void registerForms(Router &router);

private:
    TForm_1View &m_view;
    AccountHub &m_accounts;
    HubRecords &m_records;
    HubPickers *m_pickers;
    StockServices *m_stock;
    QPointer<QWidget> m_mainForm;
    std::unique_ptr<AccOrStuffCreator> m_accountTree;
};
