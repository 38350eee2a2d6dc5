#pragma once

class ProcedureRegistry;

// Procedures of the document-entry engine: voucher headers, document headers
// of cheques and invoices, the vouchers the database builds, the phone book
// and the automatic-voucher account lookups.
void registerDocumentsProcedures(ProcedureRegistry &registry);
