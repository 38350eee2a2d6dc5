#pragma once

class ProcedureRegistry;

// The rows of a production (67002, and the 67006 receipt stored as 67002)
// or separation (67022): the editable made rows and consumed rows of one
// document with their writers (new made rows also many at once), and the
// consumed rows with their made row and header for printing.
void registerProductionRowProcedures(ProcedureRegistry &registry);
