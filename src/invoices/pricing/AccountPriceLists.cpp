/*
 * Edits account lists held in memory tables and sends their changes to the company database. Picks
 * and empty rows are posted into the table, the tidy methods then remove rows not worth saving,
 * and the save methods turn each cached change into one procedure call inside a transaction. An
 * account id of 0 marks an empty row throughout. Tidying should come before saving, since the save
 * methods send whatever changes they find.
 */
#include "invoices/pricing/AccountPriceLists.h"

#include "platform/data/CompanyConnection.h"
#include "platform/data/DbError.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/TransactionScope.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kAccount = u"Id_Acc"_s;

void postIfEditing(MemoryTable &list)
{
    if (list.state() != MemoryTable::State::Browse)
        list.Post();
}

// Fills the current row's account fields only; posting is left to the caller.
void writeAccount(MemoryTable &list, const AccountPriceLists::Account &account)
{
    list.setValue(kAccount, account.id);
    list.setValue(u"Shakhes"_s, account.shakhes);
    list.setValue(u"NameAcc"_s, account.name);
}

// Deletes the rows the test picks, walking from the last one.
void dropRows(MemoryTable &list, const std::function<bool()> &drop)
{
    postIfEditing(list);
    // Deleting a row shifts only the rows after it, which have been tested already. Walking
    // upwards from record 1 would skip the row that moves into a deleted one's place.
    for (int recNo = list.RecordCount(); recNo >= 1; --recNo) {
        list.setRecNo(recNo);
        if (drop())
            list.Delete();
    }
}

// Gives the account before or after a change, with 0 for the side that does not exist. Inserting
// account 57 gives 0 and 57, deleting it gives 57 and 0, and replacing it by 60 gives 57 and 60.
qint64 accountOf(const MemoryTable::Change &c, bool old)
{
    if (old)
        return c.state == MemoryTable::RowState::Inserted ? 0 : c.oldValue(kAccount).toLongLong();
    return c.state == MemoryTable::RowState::Deleted ? 0 : c.newValue(kAccount).toLongLong();
}

} // namespace

// Reads by position, counted from 0, so the current row does not move. A list without the account
// column holds nothing.
bool AccountPriceLists::holds(const MemoryTable &list, qint64 account)
{
    const int field = list.fieldIndex(kAccount);
    for (int pos = 0; field >= 0 && pos < list.RecordCount(); ++pos)
        if (MemoryTable::wholeNumberOf(list.valueAt(pos, field)) == account)
            return true;
    return false;
}

bool AccountPriceLists::rowHasAccount(const MemoryTable &list)
{
    return !list.IsEmpty() && MemoryTable::wholeNumberOf(list.value(kAccount)) > 0;
}

bool AccountPriceLists::pickIntoLevelList(MemoryTable &list, int level, const Account &account)
{
    if (account.id <= 0 || holds(list, account.id))
        return false;
    if (list.IsEmpty())
        list.Append();
    writeAccount(list, account);
    list.setValue(u"LvFee"_s, level);
    list.Post();
    return true;
}

void AccountPriceLists::pickIntoDiscountList(MemoryTable &list, const Account &account)
{
    if (account.id <= 0)
        return;
    // A pending edit is posted before Locate can move to another row.
    postIfEditing(list);
    if (holds(list, account.id))
        list.Locate(kAccount, account.id);
    else if (list.IsEmpty())
        list.Append();
    writeAccount(list, account);
    // An account already in the list keeps its percentage, as only a null is replaced.
    if (list.value(u"CentFee"_s).isNull())
        list.setValue(u"CentFee"_s, 0.0);   // a new row's percentage is a number from the start
    list.Post();
}

void AccountPriceLists::appendEmptyLevelRow(MemoryTable &list, int level)
{
    postIfEditing(list);
    list.Append();
    list.setValue(kAccount, 0);
    list.setValue(u"LvFee"_s, level);
    list.Post();
}

void AccountPriceLists::appendEmptyDiscountRow(MemoryTable &list)
{
    postIfEditing(list);
    list.Append();
    list.setValue(kAccount, 0);
    list.setValue(u"CentFee"_s, 0.0);
    list.Post();
}

// The test passed to dropRows also corrects the row: a wrong level is set and posted, and the row
// is kept. Rows with the right level are not posted again.
void AccountPriceLists::tidyLevelList(MemoryTable &list, int level)
{
    dropRows(list, [&] {
        if (MemoryTable::wholeNumberOf(list.value(kAccount)) <= 0)
            return true;
        if (MemoryTable::wholeNumberOf(list.value(u"LvFee"_s)) != level) {
            list.setValue(u"LvFee"_s, level);
            list.Post();
        }
        return false;
    });
}

void AccountPriceLists::tidyDiscountList(MemoryTable &list)
{
    dropRows(list, [&] {
        // Only exactly 0 is dropped; a negative percentage stays.
        return MemoryTable::wholeNumberOf(list.value(kAccount)) <= 0 ||
               MemoryTable::realNumberOf(list.value(u"CentFee"_s)) == 0.0;
    });
}

// The lists and levels pair up by position, so both must have the same length. The level sent is
// the list's, not the one in the row.
void AccountPriceLists::saveLevelLists(const QList<MemoryTable *> &lists, const QList<int> &levels,
                                       CompanyConnection &company)
{
    TransactionScope tx(company.db());
    for (int i = 0; i < lists.size(); ++i) {
        postIfEditing(*lists.at(i));
        for (const MemoryTable::Change &c : lists.at(i)->changes())
            company.call(u"Ac_Config_FeeStuff_4Acc_Update"_s, {{u"@IdAccOld_In"_s, accountOf(c, true)},
                                                               {u"@IdAcc_In"_s, accountOf(c, false)},
                                                               {u"@LvFee_In"_s, levels.at(i)}});
    }
    tx.commit();
}

void AccountPriceLists::saveDiscountList(MemoryTable &list, CompanyConnection &company)
{
    postIfEditing(list);
    TransactionScope tx(company.db());
    for (const MemoryTable::Change &c : list.changes())
        company.call(u"AV_FeeCentStuff_4Acc_Update"_s,
                     {{u"@IdAccOld_In"_s, accountOf(c, true)},
                      {u"@IdAcc_In"_s, accountOf(c, false)},
                      {u"@CentFee_In"_s, c.state == MemoryTable::RowState::Deleted
                                             ? 0.0
                                             : MemoryTable::realNumberOf(c.newValue(u"CentFee"_s))}});
    tx.commit();
}
