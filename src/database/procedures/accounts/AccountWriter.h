#pragma once

#include <QString>
#include <QtGlobal>

class Database;
class ProcedureContext;

// The body of AA_CreateEdit_Acc: every change of a ledger account, chosen by
// the operation code. Each call runs in one transaction (the registry's), so
// a move takes the account's whole branch along or nothing at all.
//
// Create and edit answer the account id, 0 when refused: an empty name, a
// code that is not positive or that another account already has, a parent
// that is missing, of level 5, used by voucher rows or an automatic-voucher
// account, or a group that does not exist. A move answers 1, or 0 when the
// target is the account itself, one of its descendants, a parent that
// refuses sub-accounts, or would push the deepest account of the branch
// below level 5. Codes are never renumbered.
class AccountWriter
{
public:
    struct Request
    {
        qint64 id = 0;
        qint64 shakhes = 0;
        qint64 code = 0;
        QString name;
        qint64 parent = 0;
        int visible = 0;
        int group = 0;
        int statusType = 0;
        int nature = 0;
        int tafsili = 0;
        int costCentral = 0;
        int projectCentral = 0;
        int period = 0;
        int work = 0;
    };

    explicit AccountWriter(Database &db) : m_db(db) {}

    static Request fromContext(const ProcedureContext &c);
    qint64 run(const Request &r);

private:
    struct Account
    {
        bool found = false;
        qint64 id = 0;
        qint64 parent = 0;
        int level = 0;
        int group = 0;
        int statusType = 0;
        int nature = 0;
    };

    Account read(qint64 id) const;
    bool groupExists(int keyNum) const;
    bool codeTaken(qint64 code, qint64 exceptId) const;
    bool acceptsSubAccount(const Account &parent) const;
    int branchDepth(qint64 id) const;   // levels below the account, 0 for a leaf
    bool isInBranch(qint64 rootId, qint64 candidate) const;
    void refreshSubAcc(qint64 parentId);
    QString today() const;

    qint64 create(const Request &r);
    qint64 edit(const Request &r);
    qint64 move(const Request &r);
    qint64 remove(const Request &r, bool wholeSystem);
    qint64 changeIndex(const Request &r);
    qint64 setActivity(const Request &r);

    Database &m_db;
};
