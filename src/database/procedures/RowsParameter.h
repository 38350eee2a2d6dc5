#pragma once

#include <functional>

class ProcedureContext;

// A bulk procedure's @Rows: a DataSet whose fields are named as the
// one-row procedure's parameters without their "@". Each row is handed on
// as the parameters of a call of its own, so that the bulk procedure reads
// its values exactly as the one-row procedure reads them. A value left
// invalid (QVariant()) is a parameter the row does not give; a null of a
// type is one it gives as null.
class RowsParameter
{
public:
    static void forEach(ProcedureContext &c, const std::function<void(ProcedureContext &row)> &each);
};
