#pragma once

#include "goods/count/StockCountListServices.h"
#include "goods/count/StockCountServices.h"

class Router;

// The stock-count windows as the program wires them at start: the router
// keeps one adjustment list (code 26071); the hub's opener makes a numbered
// adjustment window per document (code 601701).
class StockCountForms
{
public:
    StockCountForms(StockCountListServices list, StockCountServices entry)
        : m_list(std::move(list)), m_entry(std::move(entry))
    {
    }

    void registerForms(Router &router);

private:
    StockCountListServices m_list;
    StockCountServices m_entry;
};
