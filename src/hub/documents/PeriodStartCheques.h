#pragma once

#include "platform/data/MemoryTable.h"

#include <QString>
#include <functional>

struct DocumentEngineContext;

// PRO_SaveFirstDocYears: the paid (200201) or received (300301) cheques that
// are outstanding when a fiscal period starts. Each becomes a cheque document
// of the period's opening voucher (document type 11), which the first such
// save creates and every later one reuses; each save replaces the voucher
// rows of its kind. Everything is written in one transaction: a cheque whose
// header the database refuses stops the save and leaves nothing behind.
class PeriodStartCheques
{
public:
    struct Request
    {
        int Id4_InputFirstDoc = 200201;
        qint64 IDMainDoc4_FirstYears = 0;        // out: the opening voucher
        QString PaperNum4_Sv;
        QString Explan4_Sv;
        QString MaskDate4_FirstDoc;
        MemoryTable *MemTable4_FirstDoc = nullptr;
        MemoryTable::Writer RowWriter;
        // When given, writes every changed row at once instead of RowWriter
        // (in the order MemoryTable::changes gives them), so that new rows go
        // in one bulk write; it throws to refuse them.
        std::function<void(const QList<MemoryTable::Change> &changes)> RowsWriter;
        std::function<bool()> PRO_SaveRowDoc;
        std::function<void()> pressConfigWork;             // Bit_ConfigWorkIn, when given and enabled
        std::function<void()> PRO_StatusObject_AfterSaveDoc;
    };

    explicit PeriodStartCheques(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    bool PRO_SaveFirstDocYears(Request &request);

private:
    void writeCheques(Request &r);

    DocumentEngineContext &m_ctx;
};
