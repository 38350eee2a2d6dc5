#pragma once

#include "goods/transfers/TransferListServices.h"

class Router;

// The transfer lists as the program wires them at start: the router keeps
// one instance of each (codes 6077067 and 1060700).
class TransferForms
{
public:
    explicit TransferForms(TransferListServices services) : m_services(std::move(services)) {}

    void registerForms(Router &router);

private:
    TransferListServices m_services;
};
