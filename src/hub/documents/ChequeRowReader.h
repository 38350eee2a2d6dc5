#pragma once

#include "hub/documents/DocumentRecords.h"

class DataSet;

// Fills the cheque-line record from the current row of AV_ViewChek_4Lv01.
class ChequeRowReader
{
public:
    static TMainAndRow_ChekLv01 read(const DataSet &row);
};
