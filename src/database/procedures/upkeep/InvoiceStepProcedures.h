#pragma once

class ProcedureRegistry;

// AV_StepOfWorkStuff: PgUp and PgDn over the invoices of one kind in a
// fiscal period (every status), for the invoice copy's list. @Field_In 1
// steps the number within the kind (Id_WokInput), 4 the date. An empty
// @Value_In (or "0" for a number) first becomes the latest of the kind;
// direction 1 moves to the nearest higher value, 2 to the nearest lower.
// Answers Value: the value reached, the start when none lies further.
void registerInvoiceStepProcedures(ProcedureRegistry &registry);
