#pragma once

#include "database/vocabulary/DocumentKindProfile.h"
#include "hub/documents/DocumentHeader.h"
#include "platform/data/ProcParams.h"

#include <QString>

class MemoryTable;

// The one mapping of a document header onto the parameters of the operation
// that writes it, for each header writer of the kinds table. The user and
// the fiscal period are always the logged-in ones.
class DocumentHeaderParams
{
public:
    struct Session
    {
        qint64 user = 0;
        int years = 0;
    };

    // The procedure behind a writer; empty for HeaderWriter::None.
    static QString procedureOf(DocumentKindProfile::HeaderWriter writer);
    // rows: the document's rows; a settlement takes its pre-invoice and due
    // date from the first one.
    static ProcParams of(DocumentKindProfile::HeaderWriter writer, const DocumentHeader &header,
                         const DocumentHeaderIds &ids, const MemoryTable *rows, Session session);

private:
    static ProcParams mainChek(const DocumentHeader &h, const DocumentHeaderIds &ids, Session s);
    static ProcParams mainWorkOnStuff(const DocumentHeader &h, const DocumentHeaderIds &ids, Session s);
    static ProcParams payment4Sale(const MemoryTable *rows, Session s);
    static ProcParams mainMaterial4Stuff(const DocumentHeader &h, const DocumentHeaderIds &ids, Session s);
    static ProcParams mainMadeStuff(const DocumentHeader &h, const DocumentHeaderIds &ids, Session s);
};
