#pragma once

#include <QtGlobal>

class Database;

// The cheque-book leaves a paid-cheque document records as its own
// (CheckBook.IdMain4MainCheck). A leaf stays the document's only while one
// of the document's cheque rows is written on it: once that row is gone,
// by an edit, a line deleted or the whole document deleted, the leaf is
// free again, offered to new cheques and deletable from its book.
class ChequeLeaves
{
public:
    // Frees the leaves the document records that none of its rows is
    // written on any more.
    static void freeUnwritten(Database &db, qint64 document);
};
