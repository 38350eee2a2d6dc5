#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class CompanyConnection;
class MemoryTable;

// The rules of the per-account pricing lists without a screen: the level
// lists (Id_Acc, LvFee, Shakhes, NameAcc) and the discount list (Id_Acc,
// Shakhes, NameAcc, CentFee).
class AccountPriceLists
{
public:
    struct Account
    {
        qint64 id = 0;
        qint64 shakhes = 0;
        QString name;
    };

    static bool holds(const MemoryTable &list, qint64 account);
    static bool rowHasAccount(const MemoryTable &list);
    // A picked account into the current row (an empty list gets its first
    // row); false, and nothing changes, when the list holds it already.
    static bool pickIntoLevelList(MemoryTable &list, int level, const Account &account);
    // A picked account into the discount list: a new account fills the
    // current row; one the list holds is made current and its index and
    // name refreshed. The row is posted.
    static void pickIntoDiscountList(MemoryTable &list, const Account &account);
    // An empty row at the end (Id_Acc 0 with the level, or with 0 %).
    static void appendEmptyLevelRow(MemoryTable &list, int level);
    static void appendEmptyDiscountRow(MemoryTable &list);

    // Before the save: every row takes the list's level; rows without an
    // account are dropped.
    static void tidyLevelList(MemoryTable &list, int level);
    // Rows without an account or with 0 % are dropped.
    static void tidyDiscountList(MemoryTable &list);

    // Every cached change of the lists in one transaction; a failure throws
    // and writes nothing. The caller loads the lists again after it.
    static void saveLevelLists(const QList<MemoryTable *> &lists, const QList<int> &levels, CompanyConnection &company);
    static void saveDiscountList(MemoryTable &list, CompanyConnection &company);
};
