#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class Database;

// The body of AA_CopyAcc2OtherGroupAcc: one account copied, with its
// particulars, under each parent of a list (account ids or group row ids
// between commas). Every copy is a new account made as AA_CreateEdit_Acc
// makes one, with the next code its parent offers. The whole list is
// checked before anything is written; the answer is the number of copies,
// or 0 with nothing written when the account is missing, the list holds
// something other than ids, or one parent refuses a sub-account (missing,
// of level 5, used by voucher rows, an automatic-voucher account, a group
// that is missing or full).
class AccountCopier
{
public:
    explicit AccountCopier(Database &db) : m_db(db) {}

    // The ids of the list in their order without repeats; false when a part
    // is not a positive whole number.
    static bool parseParents(const QString &text, QList<qint64> &parents);

    qint64 copy(qint64 accountId, const QString &parentList);

private:
    struct Source
    {
        bool found = false;
        QString name;
        int statusType = 0;
        int nature = 0;
        int tafsili = 0;
        int costCentral = 0;
        int projectCentral = 0;
        int visible = 0;
    };

    Source read(qint64 id) const;
    // The code the copy takes under the parent; 0 when the parent refuses.
    qint64 codeUnder(qint64 parent) const;
    bool codeTaken(qint64 code) const;
    void copyOne(qint64 sourceId, const Source &source, qint64 parent, qint64 code);

    Database &m_db;
};
