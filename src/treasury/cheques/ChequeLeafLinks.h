#pragma once

#include <QtGlobal>

class ProcedureCaller;

// The cheque-book leaves a paid-cheque document's lines are written on:
// recorded as that document's own, and those it no longer carries freed
// (AU_UpDateCheckBook 887755). A leaf that is void or another document's
// fails the call, and with it the save it belongs to.
class ChequeLeafLinks
{
public:
    static void record(ProcedureCaller &caller, int user, qint64 bank, qint64 bankDetail, qint64 document);
};
