/*
 * Deletes the voucher rows that a document or one of its lines posted, then the voucher itself
 * once no row is left in it. The calls for a whole document go through removeKindRows and differ
 * in the condition on :doc they hand it; the call for one line has a DELETE of its own that is not
 * tied to a voucher. No transaction is opened here, so rows and voucher go as one only inside the
 * caller's.
 */
#include "database/procedures/documents/DocumentVoucherCleanup.h"
#include "database/procedures/documents/RowSourceCondition.h"

#include "database/vocabulary/ChequeCodes.h"
#include "platform/data/Database.h"

namespace {

// Both tests stand in the DELETE itself: a voucher that still has a row from whatever source, or
// whose DecisiveNum is not 0, stays as it is.
void removeEmptyVoucher(Database &db, qint64 voucherId)
{
    db.exec(QStringLiteral("DELETE FROM MainDoc WHERE id = :voucher AND DecisiveNum = 0 "
                           "AND NOT EXISTS (SELECT 1 FROM RowDoc WHERE Id_Main = :voucher)"),
            {{QStringLiteral("voucher"), voucherId}});
}

// The source code a line of a document of a kind posts under: its kind's,
// or for a cheque the opening sheet's of its side.
int openingCodeOf(int kind)
{
    if (kind == ChequeCodes::kReceivedKind)
        return ChequeCodes::kOpeningReceivedKind;
    if (kind == ChequeCodes::kPaidKind)
        return ChequeCodes::kOpeningPaidKind;
    // Other kinds have no second code; :kind and :opening are then equal in removeLinePostings.
    return kind;
}

QVariantMap idsOf(qint64 voucherId, int kind, qint64 documentId)
{
    return {{QStringLiteral("voucher"), voucherId}, {QStringLiteral("kind"), kind}, {QStringLiteral("doc"), documentId}};
}

// The rows of the kind in the voucher that the condition on :doc takes,
// and the voucher when nothing is left in it.
void removeKindRows(Database &db, qint64 voucherId, int kind, qint64 documentId, const QString &whose)
{
    if (voucherId <= 0)
        return;
    // whose is joined in as SQL text, so it must be a condition built in code around the :doc
    // placeholder that idsOf binds.
    db.exec(QStringLiteral("DELETE FROM RowDoc WHERE Id_Main = :voucher AND InpUnit_Code = :kind AND ") + whose,
            idsOf(voucherId, kind, documentId));
    removeEmptyVoucher(db, voucherId);
}

} // namespace

bool DocumentVoucherCleanup::removeIfEmpty(Database &db, qint64 voucherId)
{
    removeEmptyVoucher(db, voucherId);
    // Counted after the attempt, so false also covers an id that never had a voucher.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM MainDoc WHERE id = :voucher"),
                     {{QStringLiteral("voucher"), voucherId}})
               .toLongLong()
           > 0;
}

void DocumentVoucherCleanup::removePostings(Database &db, qint64 voucherId, int kind, qint64 documentId)
{
    removeKindRows(db, voucherId, kind, documentId, RowSourceCondition::ofDocument(QStringLiteral("doc")));
}

void DocumentVoucherCleanup::removeHeaderPostings(Database &db, qint64 voucherId, int kind, qint64 headerId)
{
    removeKindRows(db, voucherId, kind, headerId, RowSourceCondition::ofHeader(QStringLiteral("doc")));
}

void DocumentVoucherCleanup::removeChequePostings(Database &db, qint64 voucherId, int kind, qint64 documentId)
{
    if (voucherId <= 0)
        return;
    removePostings(db, voucherId, kind, documentId);
}

void DocumentVoucherCleanup::removeLinePostings(Database &db, qint64 voucherId, int kind, qint64 lineId,
                                                qint64 documentId)
{
    db.exec(QStringLiteral("DELETE FROM RowDoc WHERE Id_InpUnit = :line AND Id_InpUnitMain IN (:doc, 0) "
                           "AND InpUnit_Code IN (:kind, :opening)"),
            {{QStringLiteral("line"), lineId},
             {QStringLiteral("doc"), documentId},
             {QStringLiteral("kind"), kind},
             {QStringLiteral("opening"), openingCodeOf(kind)}});
    // The DELETE above needs no voucher id, so it runs even when the document has none.
    if (voucherId > 0)
        removeEmptyVoucher(db, voucherId);
}
