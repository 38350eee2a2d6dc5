#pragma once

#include "hub/documents/DocumentRecords.h"

#include <QString>

class DataSet;
class ProcParams;
struct DocumentEngineContext;

// The hub's reads of a bill of material and of a production header with its
// made row, each into its record. A failure is shown and logged and leaves
// the record empty; so does a header that is not there.
class ProductionHeaders
{
public:
    explicit ProductionHeaders(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    bool PRO_Get_1MainMaterial4Stuff(quint32 IdMain_In, quint32 IdStuff_In, const QString &DocDate01,
                                     const QString &DocDate02, qint32 IDInput_In, bool TS4AvgFee);
    bool PRO_Get_1MainMadeStuff(quint32 IdMain_In, quint32 IDInput_In, const QString &DocDate01,
                                const QString &DocDate02);
    // Fills Main1MadeStuff and RowMade1Stuff from the first made row.
    bool PRO_Get_1RowMadeStuff(quint32 IdMain_In, quint32 IDInput_In, const QString &DocDate01,
                               const QString &DocDate02);

    TMain1Material4Stuff Main1Material4Stuff;
    TMainMade1Stuff Main1MadeStuff;
    TRowMade1Stuff RowMade1Stuff;

private:
    // The first row of the procedure's answer; false when empty or failed.
    // opened: set when the answer opened, empty or not.
    bool firstRow(const QString &procedure, const ProcParams &params, const QString &location,
                  DataSet &answer, bool *opened = nullptr);

    DocumentEngineContext &m_ctx;
};
