#pragma once

#include "ProcParams.h"

class DataSet;

// Anything that runs a named procedure and answers its rows. The company
// connection implements it; a data set opens through it.
class ProcedureCaller
{
public:
    virtual ~ProcedureCaller() = default;
    virtual DataSet call(const QString &name, const ProcParams &params) = 0;
};
