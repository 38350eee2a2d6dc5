#pragma once

#include "goods/transfers/TransferEntryServices.h"
#include "goods/transfers/TransferListServices.h"

class Router;

// The transfer lists and entry windows as the program wires them at start:
// the router keeps one instance of each list (codes 6077067 and 1060700);
// the hub's opener makes a numbered entry window per transfer.
class TransferForms
{
public:
    TransferForms(TransferListServices services, TransferEntryServices entry)
        : m_services(std::move(services)), m_entry(std::move(entry))
    {
    }

    void registerForms(Router &router);

private:
    TransferListServices m_services;
    TransferEntryServices m_entry;
};
