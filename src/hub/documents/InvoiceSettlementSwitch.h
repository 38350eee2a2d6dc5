#pragma once

#include <QtGlobal>

struct DocumentEngineContext;

// The settlement state of a stored invoice set from a list: the header is
// saved again through the header writer (GoodsDocumentWriter) with the new
// state and, for every other field, what the header holds now, read again
// inside the same transaction, so that nothing the list does not show is
// zeroed or written back from the list. The save claims the invoice's edit
// number as any edit does (DocumentVersions) and leaves the number a form of
// this workstation noted as it was: that form, holding the old state, sees
// its own later save refused instead of writing the old state back; and
// when another workstation saved the invoice since the form noted it, the
// switch is refused and the user told.
class InvoiceSettlementSwitch
{
public:
    explicit InvoiceSettlementSwitch(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // Whether the header was saved with the state; a failure has been told.
    bool save(qint64 idMain, int status);

private:
    DocumentEngineContext &m_ctx;
};
