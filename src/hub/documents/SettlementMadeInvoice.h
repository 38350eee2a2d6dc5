#pragma once

#include <QString>
#include <QtGlobal>

class ProcedureCaller;

// An invoice that a settlement of pre-invoices made: the settlement posts
// its sale in its own voucher, so the invoice is neither saved again nor
// deleted alone, and both refusals name the settlement.
namespace SettlementMadeInvoice {

// The settlement that made the invoice, 0 for an invoice no settlement
// made; throws when the lookup fails.
qint64 settlementOf(ProcedureCaller &caller, qint64 invoice);

enum class Action { Save, Delete };

QString refusal(qint64 settlement, Action action);

} // namespace SettlementMadeInvoice
