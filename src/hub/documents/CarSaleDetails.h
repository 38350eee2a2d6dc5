#pragma once

#include "hub/documents/DocumentRecords.h"

struct DocumentEngineContext;

// The hub's read of one car for sale into Details1_Car4Sale.
class CarSaleDetails
{
public:
    explicit CarSaleDetails(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // Resets the record, then reads the car; id 0 reads nothing. A failure is
    // shown and logged and leaves the record reset.
    bool PRO_GetDetails1_Car4Sale(quint32 IdMain_In);

    TDetails1_Car4Sale Details1_Car4Sale;

private:
    DocumentEngineContext &m_ctx;
};
