#pragma once

#include "goods/transfers/TransferHeader.h"
#include "hub/documents/FinalSaveRequest.h"
#include "platform/data/MemoryTable.h"

#include <QString>

struct DocumentEngineContext;

// Saves a transfer between stores through the hub's final save, all of it
// in the save's one transaction: the removal of the transfer's stored rows,
// the header, two rows for every line (the source row, then the destination
// row marked SellerCent 99, with the same quantities and price) and the
// stock and average-cost recomputation of every goods item the transfer
// moves or moved. A failure leaves the database as it was and the lines as
// the user typed them.
class StuffTransferSave
{
public:
    static constexpr int kKind = 607706;
    static constexpr int kDestinationMark = 99;

    explicit StuffTransferSave(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // lines: complete lines only (TransferLines::removeIncomplete first).
    bool save(TransferHeader &header, MemoryTable &lines);

    // What the save gave the form to show; empty when it left an edit alone.
    QString shownNumber() const { return m_shownNumber; }
    QString shownPaperNum() const { return m_shownPaperNum; }
    // The stored rows as built for the last save (MemTable_4WorkStuff).
    MemoryTable &rows() { return m_rows; }

    // The writer of the rows' chain: a removed stored row goes, the new rows
    // are stored under the header id they were stamped with.
    static FinalSaveRequest::ChangesWriter rowsWriter(DocumentEngineContext &ctx);

private:
    void buildRows(const TransferHeader &header, MemoryTable &lines);
    void appendRow(const MemoryTable &lines, bool destination, bool sharedGoods);

    DocumentEngineContext &m_ctx;
    MemoryTable m_rows;
    QString m_shownNumber;
    QString m_shownPaperNum;
};
