#pragma once

#include "frame/shared/ServicePrompts.h"

#include <QString>
#include <functional>

class Database;
class DocumentTraceSink;
class ProcedureCaller;
class ProcedureRegistry;
class RightsSource;
struct TAppDetail;

// What every operation of the document-entry engine works with: the company
// connection (the database itself, for the one transaction of a save, and
// the procedures over it), the run-time state, the boxes, the trace of the
// main form and the users' rights.
struct DocumentEngineContext
{
    DocumentEngineContext(Database &database, ProcedureCaller &procedures, const TAppDetail &appDetail)
        : db(database), caller(procedures), app(appDetail)
    {
    }

    Database &db;
    ProcedureCaller &caller;
    const TAppDetail &app;
    // Tells which optional procedures of other areas exist (stock recomputation).
    const ProcedureRegistry *registry = nullptr;
    ServicePrompts prompts;
    DocumentTraceSink *trace = nullptr;
    RightsSource *rights = nullptr;
    // The company's customer-caption setting of invoices: 1 buyer, 2 patient.
    int customerCaption = 0;
    // Tests a typed document date (PRO_Ts_Tarikh of the shared procedures:
    // a valid solar date inside the fiscal period, with its messages); unset
    // accepts every date.
    std::function<bool(const QString &date)> dateCheck;
    // Called as each numbered step of a save begins; a test makes a step fail
    // by throwing from here.
    std::function<void(int step)> stepHook;
};
