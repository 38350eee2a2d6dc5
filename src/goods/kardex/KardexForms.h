#pragma once

#include "goods/kardex/KardexFormServices.h"

class Router;

// The goods and store kardex as the program wires it at start: the report
// opener makes a new numbered TForm_BasicKardexStuff for each request of
// code 6070 or 4071300.
class KardexForms
{
public:
    explicit KardexForms(KardexFormServices services) : m_services(std::move(services)) {}

    void registerForms(Router &router);

private:
    KardexFormServices m_services;
};
