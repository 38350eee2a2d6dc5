#pragma once

class ProcedureRegistry;

// Procedures of the group payment: the user's cash boxes and bank accounts
// listed for one payment, each with the line a document's earlier payment
// left on it.
void registerGroupPaymentProcedures(ProcedureRegistry &registry);
