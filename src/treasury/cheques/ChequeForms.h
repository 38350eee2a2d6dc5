#pragma once

#include <QObject>

class AccountHub;
class HubPickers;
class HubRecords;
class Router;

// The cheque forms as the program wires them at start: the router learns
// the received-cheque operations form by class name (form code 1013, a
// single form).
class ChequeForms : public QObject
{
    Q_OBJECT
public:
    // pickers may be null (tests that drive the forms directly).
    ChequeForms(AccountHub &accounts, HubRecords &records, HubPickers *pickers, QObject *parent = nullptr);

    void registerForms(Router &router);

private:
    AccountHub &m_accounts;
    HubRecords &m_records;
    HubPickers *m_pickers;
};
