#include "database/procedures/documents/DocumentVoucherCleanup.h"

#include "platform/data/Database.h"

void DocumentVoucherCleanup::removePostings(Database &db, qint64 voucherId, int kind, qint64 documentId)
{
    if (voucherId <= 0)
        return;
    const QVariantMap ids{{QStringLiteral("voucher"), voucherId},
                          {QStringLiteral("kind"), kind},
                          {QStringLiteral("doc"), documentId}};
    db.exec(QStringLiteral("DELETE FROM RowDoc WHERE Id_Main = :voucher AND InpUnit_Code = :kind "
                           "AND Id_InpUnit = :doc"),
            ids);
    db.exec(QStringLiteral("DELETE FROM MainDoc WHERE id = :voucher AND DecisiveNum = 0 "
                           "AND NOT EXISTS (SELECT 1 FROM RowDoc WHERE Id_Main = :voucher)"),
            {{QStringLiteral("voucher"), voucherId}});
}
