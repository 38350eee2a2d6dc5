#pragma once

class ProcedureRegistry;

// Bills of material (67001) and parts analyses (67021): the editable rows of
// one bill with their writers, the bill headers and the bill rows with their
// headers, priced at the stored prices or at average cost as of a date, and
// the stepping of the bill list from one bill id or date to the next.
void registerBillOfMaterialProcedures(ProcedureRegistry &registry);
