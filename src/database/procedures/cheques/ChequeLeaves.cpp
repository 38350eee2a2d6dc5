/*
 * Compares a document's recorded leaves with its cheque rows as stored now, so row changes must
 * come first.
 */
#include "database/procedures/cheques/ChequeLeaves.h"

#include "platform/data/Database.h"

using namespace Qt::Literals::StringLiterals;

void ChequeLeaves::freeUnwritten(Database &db, qint64 document)
{
    // 0 marks a free leaf, never a document.
    if (document <= 0)
        return;
    db.exec(u"UPDATE CheckBook SET IdMain4MainCheck = 0 WHERE IdMain4MainCheck = :doc AND NOT EXISTS "
              "(SELECT 1 FROM RowChekLv01 r WHERE r.Id_Main = :doc AND r.IdCheckBook = CheckBook.Id)"_s,
            {{u"doc"_s, document}});
}
