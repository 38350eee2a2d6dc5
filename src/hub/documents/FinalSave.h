#pragma once

#include "database/vocabulary/DocumentKindProfile.h"
#include "hub/documents/DocumentHeader.h"

#include "platform/data/DbError.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class MemoryTable;
struct DocumentEngineContext;
struct FinalSaveRequest;

// The final save of a document (PRO_SaveFinalLV_OtherSaveDoc and its twin
// for the sale form in detail-account mode): the voucher header, the document
// header, the rows and sub-rows, the voucher rows the form writes and the
// stock recomputation, step by step with every step on the main form's trace.
//
// All of it is one transaction: a failure at any step leaves the database as
// it was before the save, for a new document and for an edited one alike, and
// the form's rows come back exactly as they were, cached edits included, so
// the user can save again. An edit saves only over the document its form
// loaded (DocumentVersions); one that another workstation's transaction cost
// its place (a deadlock) runs once more by itself before it is refused. The failing step's number is what the user is
// shown. The steps the save may pass over when they fail (the read-back of
// step 301) run in a savepoint of their own, so their failure undoes only
// themselves. What each kind does comes from its row of the kinds table.
class FinalSave
{
public:
    explicit FinalSave(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    bool PRO_SaveFinalLV_OtherSaveDoc(FinalSaveRequest &request);
    bool PRO_SaveFinalLV_OtherSaveDocNew(FinalSaveRequest &request);

    // The step the last save reached, or failed at.
    int lastStep() const { return m_step; }

private:
    enum class Attempt { Saved, Failed, Changed, Lost };

    bool run(FinalSaveRequest &r, bool twin);
    Attempt attemptOnce(FinalSaveRequest &r, bool twin, std::optional<DbError> &lost);
    void refuseLost(const DbError &error);
    void claimEdit(const FinalSaveRequest &r);
    void writeDocument(FinalSaveRequest &r, bool twin);
    void enter(int step, const QString &suffix = QString());
    void failAt(int step);
    qint64 idOf(const QString &text, const char *what);
    void writeVoucherHeader(FinalSaveRequest &r, bool twin, bool &postsVoucher);
    void leaveVoucher(FinalSaveRequest &r);
    void showAssignedNumbers(FinalSaveRequest &r, bool twin);
    void readBack(FinalSaveRequest &r, bool twin);
    int storeRows(FinalSaveRequest &r, bool twin);
    void tieSubRows(FinalSaveRequest &r);
    void writeVoucherRows(FinalSaveRequest &r, bool twin, int applied);
    bool numberedAtCommit(const FinalSaveRequest &r) const;
    void postVoucherRows(FinalSaveRequest &r, bool twin);
    void manageObjects(FinalSaveRequest &r, bool twin);
    void recomputeStock(FinalSaveRequest &r, int averageCost);
    void storeDetailRows(FinalSaveRequest &r);
    void storeParts(FinalSaveRequest &r);
    void keepStoredRows(FinalSaveRequest &r);
    void reportFailure(const std::exception &e, const QString &location);
    void showFailure();
    QString rowCount(const FinalSaveRequest &r) const;

    DocumentEngineContext &m_ctx;
    const DocumentKindProfile *m_kind = nullptr;
    int m_step = 0;
    bool m_toldWhy = false;   // a failure told the user its cause in Persian
    bool m_numbersAtCommit = false;   // the numbers were read as the save committed
    qint64 m_claimedVersion = -1;     // the edit number this save claimed, if any
    DocumentHeaderIds m_ids;
};
