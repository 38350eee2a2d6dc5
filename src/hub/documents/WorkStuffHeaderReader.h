#pragma once

#include "hub/documents/DocumentRecords.h"

class DataSet;

// Fills the goods-document header record from the current row of
// AV_MainWorkOnStuff: every field, or only the ones the payment picker's
// chosen row takes (the others keep their values).
class WorkStuffHeaderReader
{
public:
    static void readAll(const DataSet &row, TMain1WorkStuff &record);
    static void readForPayment(const DataSet &row, TMain1WorkStuff &record);
};
