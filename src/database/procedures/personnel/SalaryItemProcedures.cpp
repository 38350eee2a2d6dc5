/*
 * Keeps salary items on two levels: the items of a year in IOMinusPlusSalary and each employee's
 * copies in IOMinusPlusSalary4Person, tied to them by IdMain. The copies arise when an employee's
 * items are listed, not when a yearly item is saved. Both saves share the checks of itemValues,
 * and the removal of a yearly item is a special form of its save that takes the copies along.
 */
#include "database/procedures/personnel/SalaryItemProcedures.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kYes = 1;
constexpr int kNo = 2;
constexpr int kAddition = 1;
constexpr int kDeduction = 2;
// The removal call of the yearly items names no real year.
constexpr int kRemovalYear = 1;
constexpr int kLongestCaption = 100;

// Both tables have these columns, so one list serves the yearly and the employee query. The
// display texts read every value but 1 as no, the same rule that flag applies on saving.
const QString kItemColumns =
    u"ID, WorkCaption, Fee, InsuranceEffected, TaxEffected, MonthDayEffected, "
    "CASE WHEN InsuranceEffected = 1 THEN 'بله' ELSE 'خیر' END AS InsuranceEffectedStr, "
    "CASE WHEN TaxEffected = 1 THEN 'بله' ELSE 'خیر' END AS TaxEffectedStr, "
    "CASE WHEN MonthDayEffected = 1 THEN 'بله' ELSE 'خیر' END AS MonthDayEffectedStr"_s;

// Only 1 counts as yes.
int flag(const ProcedureContext &c, const QString &name)
{
    return c.integer(name) == kYes ? kYes : kNo;
}

// Unlike the flags, an unknown kind is refused and not mapped to a default: an item stored with
// kind 3 would be missing from the additions and the deductions alike.
int kindOf(const ProcedureContext &c)
{
    const int kind = c.integer(u"@PlusOrMinus_In"_s);
    if (kind != kAddition && kind != kDeduction)
        throw DbError(u"نوع ردیف حقوق نامعتبر است"_s);
    return kind;
}

// What a save writes of an item: title, amount and the three flags.
QVariantMap itemValues(const ProcedureContext &c)
{
    // Trimming comes first, so a title of blanks counts as empty and outer blanks do not use up
    // the 100 characters.
    const QString caption = nonNullText(c.text(u"@WorkCaption_In"_s).trimmed());
    if (caption.isEmpty() || caption.size() > kLongestCaption)
        throw DbError(u"عنوان ردیف حقوق باید بین 1 تا 100 حرف باشد"_s);
    const qint64 fee = c.int64(u"@Fee_In"_s);
    if (fee < 0)
        throw DbError(u"مبلغ ردیف حقوق نمی تواند منفی باشد"_s);
    // The keys are the placeholders that both saves share; each caller adds the id, year or kind
    // that its own statement needs.
    return {{u"caption"_s, caption},
            {u"fee"_s, fee},
            {u"tax"_s, flag(c, u"@TaxEffected_In"_s)},
            {u"ins"_s, flag(c, u"@InsuranceEffected_In"_s)},
            {u"days"_s, flag(c, u"@MonthDayEffected_In"_s)}};
}

// Lists the yearly items of one kind. The kind is not checked here as it is on saving, so one that
// no row has gives an empty list.
DataSet yearItems(ProcedureContext &c)
{
    return c.db().query(u"SELECT "_s + kItemColumns +
                            u" FROM IOMinusPlusSalary WHERE IDYears = :year AND PlusOrMinus = :kind ORDER BY ID"_s,
                        {{u"year"_s, c.integer(u"@IDYears_In"_s)}, {u"kind"_s, c.integer(u"@PlusOrMinus_In"_s)}});
}

// The removal call (year 1, empty title) takes the item out of every list,
// the employees' copies of it included.
bool isRemoval(const ProcedureContext &c)
{
    // Both conditions have to hold. An empty title with year 1402 is no removal and goes on to
    // itemValues, which refuses it.
    return c.integer(u"@IDYears_In"_s) == kRemovalYear && c.text(u"@WorkCaption_In"_s).trimmed().isEmpty();
}

void removeYearItem(Database &db, qint64 id)
{
    // The copies go first because they point at the yearly row through IdMain; in the other order,
    // a failure between the two statements could leave copies of an item that is gone.
    db.exec(u"DELETE FROM IOMinusPlusSalary4Person WHERE IdMain = :id"_s, {{u"id"_s, id}});
    db.exec(u"DELETE FROM IOMinusPlusSalary WHERE ID = :id"_s, {{u"id"_s, id}});
}

DataSet createEditYearItem(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 id = c.int64(u"@ID_In"_s);
    // This test has to come before itemValues, which would refuse the empty title of a removal.
    // The answer is the given id, whether or not a row was deleted.
    if (isRemoval(c)) {
        removeYearItem(db, id);
        return DataSet::expr1(id);
    }
    QVariantMap v = itemValues(c);
    v.insert(u"year"_s, c.integer(u"@IDYears_In"_s));
    v.insert(u"kind"_s, kindOf(c));
    if (id <= 0)
        return DataSet::expr1(db.insert(
            u"INSERT INTO IOMinusPlusSalary (IDYears, WorkCaption, Fee, PlusOrMinus, TaxEffected, InsuranceEffected, "
            "MonthDayEffected) VALUES (:year, :caption, :fee, :kind, :tax, :ins, :days)"_s,
            v, u"ID"_s));
    v.insert(u"id"_s, id);
    // Year and kind stand in the WHERE and not in the SET, so a save cannot move an item to
    // another year or kind; an id sent with the wrong year reaches no row and throws.
    if (db.exec(u"UPDATE IOMinusPlusSalary SET WorkCaption = :caption, Fee = :fee, TaxEffected = :tax, "
                "InsuranceEffected = :ins, MonthDayEffected = :days "
                "WHERE ID = :id AND IDYears = :year AND PlusOrMinus = :kind"_s,
                v) == 0)
        throw DbError(u"ردیف حقوق پیدا نشد"_s);
    return DataSet::expr1(id);
}

// An employee gets his own copy of each item of the year and kind the first
// time his items of them are listed; later changes of the yearly item leave
// the copies as they are.
void copyMissingItems(Database &db, const QVariantMap &key)
{
    // NOT EXISTS makes the copying repeatable. With yearly items 4, 5 and 6 and copies of 4 and 5,
    // only 6 is added, and a second run adds nothing. An item added to the year later is picked up
    // in the same way.
    db.exec(u"INSERT INTO IOMinusPlusSalary4Person (IdAcc, IdMain, IDYears, WorkCaption, Fee, PlusOrMinus, "
            "TaxEffected, InsuranceEffected, MonthDayEffected) "
            "SELECT :acc, s.ID, s.IDYears, s.WorkCaption, s.Fee, s.PlusOrMinus, s.TaxEffected, s.InsuranceEffected, "
            "s.MonthDayEffected FROM IOMinusPlusSalary s "
            "WHERE s.IDYears = :year AND s.PlusOrMinus = :kind AND NOT EXISTS "
            "(SELECT 1 FROM IOMinusPlusSalary4Person p WHERE p.IdAcc = :acc AND p.IdMain = s.ID)"_s,
            key);
}

DataSet personItems(ProcedureContext &c)
{
    Database &db = c.db();
    const QVariantMap key{{u"acc"_s, c.int64(u"@IDAcc_In"_s)},
                          {u"year"_s, c.integer(u"@IDYears_In"_s)},
                          {u"kind"_s, c.integer(u"@PlusOrMinus_In"_s)}};
    // Only an account with an IOPersonal row gets copies. For any other account the query below
    // still runs and finds just the copies already stored.
    const bool employee = key.value(u"acc"_s).toLongLong() > 0
                          && db.scalar(u"SELECT COUNT(*) FROM IOPersonal WHERE ID_Acc = :acc"_s,
                                       {{u"acc"_s, key.value(u"acc"_s)}})
                                     .toLongLong()
                                 > 0;
    // Copying comes before the query so that the first listing already shows the copies with their
    // own ids, which createEditPersonItem needs to change them.
    if (employee)
        copyMissingItems(db, key);
    return db.query(u"SELECT "_s + kItemColumns +
                        u" FROM IOMinusPlusSalary4Person WHERE IdAcc = :acc AND IDYears = :year "
                        "AND PlusOrMinus = :kind ORDER BY ID"_s,
                    key);
}

// The row is named by @ID_In alone: its employee, year and kind stay.
DataSet createEditPersonItem(ProcedureContext &c)
{
    const qint64 id = c.int64(u"@ID_In"_s);
    QVariantMap v = itemValues(c);
    v.insert(u"id"_s, id);
    // The id test comes first, so no update runs for an id of 0 or below; that case and an update
    // that reaches no row end in the same error. Nothing is inserted here, as new copies come from
    // the listing alone.
    if (id <= 0
        || c.db().exec(u"UPDATE IOMinusPlusSalary4Person SET WorkCaption = :caption, Fee = :fee, TaxEffected = :tax, "
                       "InsuranceEffected = :ins, MonthDayEffected = :days WHERE ID = :id"_s,
                       v)
               == 0)
        throw DbError(u"ردیف حقوق کارمند پیدا نشد"_s);
    return DataSet::expr1(id);
}

} // namespace

void registerSalaryItemProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AcAv_IOMinusPlusSalary"_s, {u"@IDYears_In"_s, u"@PlusOrMinus_In"_s, u"@WorkID"_s}, yearItems);
    registry.add(u"AA_CreateEdit_IOMinusPlusSalary"_s,
                 {u"@ID_In"_s, u"@IDYears_In"_s, u"@WorkCaption_In"_s, u"@Fee_In"_s, u"@PlusOrMinus_In"_s,
                  u"@TaxEffected_In"_s, u"@InsuranceEffected_In"_s, u"@MonthDayEffected_In"_s},
                 createEditYearItem);
    // Although it is a listing, this procedure can insert rows, so it cannot run on a read-only
    // connection.
    registry.add(u"AcAv_IOMinusPlusSalary4Person"_s,
                 {u"@IDAcc_In"_s, u"@IDYears_In"_s, u"@PlusOrMinus_In"_s, u"@WorkID"_s}, personItems);
    registry.add(u"AA_CreateEdit_IOMinusPlusSalary4Person"_s,
                 {u"@ID_In"_s, u"@IdAcc_In"_s, u"@IdMain_In"_s, u"@IDYears_In"_s, u"@WorkCaption_In"_s,
                  u"@Fee_In"_s, u"@PlusOrMinus_In"_s, u"@TaxEffected_In"_s, u"@InsuranceEffected_In"_s,
                  u"@MonthDayEffected_In"_s},
                 createEditPersonItem);
}
