/*
 * Carries out one change of the MainTafsili table for each procedure call, with run choosing the
 * operation from @Work_ID. Create and edit share a path: particulars turns the call into a map of
 * column names to values, valid checks that map, and the SQL text is built from its keys. Move,
 * delete and activity changes work from ids and leave the rest of the call unread. Level, parent
 * and sub-account flag are derived from the tree, so whatever changes an account's place must also
 * refresh the flag of each parent it touches.
 */
#include "database/procedures/accounts/DetailAccountWriter.h"

#include "database/procedures/accounts/AccountPeriods.h"
#include "database/procedures/accounts/AnalysisTree.h"
#include "database/procedures/accounts/AnalysisUsage.h"
#include "database/procedures/NonNullText.h"
#include "database/vocabulary/AccountCodes.h"
#include "database/vocabulary/AnalysisTreeCodes.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"
#include "platform/dates/SolarCalendar.h"

using namespace Qt::Literals::StringLiterals;
using namespace AnalysisTreeCodes;

namespace {

constexpr int kNameLength = 100;
constexpr int kListLength = 100;

// Anything other than kYes or kNo becomes the fallback, so a stray number cannot reach the two
// role columns.
int switchOr(int value, int fallback)
{
    return value == AccountCodes::kYes || value == AccountCodes::kNo ? value : fallback;
}

QString today()
{
    return SolarCalendar::format(SolarCalendar::today());
}

// The particular columns and the call parameters they come from.
struct Column
{
    const char *column;
    const char *parameter;
    // True binds the parameter as trimmed, non-null text, false as a 64-bit integer.
    bool text;
};

// The column names go into the SQL text as they stand and also serve as bind names, so an entry
// must match a MainTafsili column exactly. Each parameter used here must be listed in
// parameterNames as well.
const Column kParticulars[] = {
    {"MaxBed", "@MaxBed_In", false},
    {"MaxBes", "@MaxBes_In", false},
    {"MaxBedWithDoc", "@MaxBedWithDoc_In", false},
    {"MaxBesWithdoc", "@MaxBesWithdoc_In", false},
    {"MaxChekD", "@MaxChekD_In", false},
    {"MaxChekP", "@MaxChekP_In", false},
    {"AccStatusType", "@AccStatusType_In", false},
    {"MelliCode", "@MelliCode_In", true},
    {"EconomyID", "@EconomyID_In", true},
    {"PostCode", "@PostCode_In", true},
    {"CountryID", "@CountryID_In", false},
    {"CityID", "@CityID_In", false},
    {"CardBank01", "@CardBank01_In", true},
    {"CardBank02", "@CardBank02_In", true},
    {"CardBank03", "@CardBank03_In", true},
    {"CardBank04", "@CardBank04_In", true},
    {"DescAcc", "@DescAcc_In", true},
    {"ID4Seller", "@ID4Seller_In", false},
    {"ID4Distribution", "@ID4Distribution_In", false},
    {"ID4DriverCar", "@ID4DriverCar_In", false},
};

} // namespace

// The call carries @Lv4_In and @Sub4_In, but the stored level and sub-account flag come from the
// tree and not from them.
QStringList DetailAccountWriter::parameterNames()
{
    return {u"@Id4_In"_s,          u"@IdGroup4_In"_s,        u"@Shakhes4_In"_s,      u"@Code4_In"_s,
            u"@Name4_In"_s,        u"@Lv4_In"_s,             u"@Sub4_In"_s,          u"@IDUp4_In"_s,
            u"@MaxBed_In"_s,       u"@MaxBes_In"_s,          u"@MaxBedWithDoc_In"_s, u"@MaxBesWithdoc_In"_s,
            u"@MaxChekD_In"_s,     u"@MaxChekP_In"_s,        u"@AccStatusType_In"_s, u"@MelliCode_In"_s,
            u"@EconomyID_In"_s,    u"@PostCode_In"_s,        u"@CountryID_In"_s,     u"@CityID_In"_s,
            u"@CardBank01_In"_s,   u"@CardBank02_In"_s,      u"@CardBank03_In"_s,    u"@CardBank04_In"_s,
            u"@DescAcc_In"_s,      u"@ID4Seller_In"_s,       u"@ID4Distribution_In"_s, u"@ID4DriverCar_In"_s,
            u"@VisableRow4_In"_s,  u"@CostCentral_In"_s,     u"@ProjectCentral_In"_s, u"@IDYears_In"_s,
            u"@Work_ID"_s};
}

qint64 DetailAccountWriter::run(const ProcedureContext &c)
{
    const qint64 id = c.int64(u"@Id4_In"_s);
    const int period = c.integer(u"@IDYears_In"_s);
    switch (c.integer(u"@Work_ID"_s)) {
    case kCreate:
        return create(c);
    case kEditOrMove: {
        const qint64 target = c.int64(u"@IDUp4_In"_s);
        // One operation code serves two changes: with any parent given the call is a move and its
        // other fields are ignored, with 0 it is an edit that leaves the parent alone. That is why
        // a move to the top has to name kTopParent instead of 0.
        return target != 0 ? move(id, target) : edit(c);
    }
    case kDelete:
        // Period 0 skips the period step in remove, so the row itself is deleted.
        return remove(id, 0);
    case kRemoveFromPeriod:
        return remove(id, period);
    case kActivity:
        return setActivity(id, c.integer(u"@VisableRow4_In"_s));
    default:
        return 0;
    }
}

QVariantMap DetailAccountWriter::particulars(const ProcedureContext &c) const
{
    QVariantMap values;
    for (const Column &col : kParticulars) {
        const QString parameter = QString::fromLatin1(col.parameter);
        values.insert(QString::fromLatin1(col.column),
                      col.text ? QVariant(nonNullText(c.text(parameter).trimmed())) : QVariant(c.int64(parameter)));
    }
    values.insert(u"IdGroup"_s, nonNullText(c.text(u"@IdGroup4_In"_s).trimmed()));
    // A negative value is stored as 0, for example -5 becomes 0.
    values.insert(u"shakhes"_s, qMax<qint64>(0, c.int64(u"@Shakhes4_In"_s)));
    values.insert(u"CodeAcc"_s, c.int64(u"@Code4_In"_s));
    values.insert(u"nameacc"_s, c.text(u"@Name4_In"_s).trimmed());
    // Here every value but kInactive counts as active, whereas setActivity refuses a value it does
    // not know.
    values.insert(u"VisableRow"_s,
                  c.integer(u"@VisableRow4_In"_s) == AccountCodes::kInactive ? AccountCodes::kInactive : AccountCodes::kActive);
    values.insert(u"CostCentral"_s, switchOr(c.integer(u"@CostCentral_In"_s), AccountCodes::kNo));
    values.insert(u"ProjectCentral"_s, switchOr(c.integer(u"@ProjectCentral_In"_s), AccountCodes::kNo));
    values.insert(u"EditDate"_s, today());
    return values;
}

// Expects the map from particulars, whose texts are already trimmed: a name of blanks arrives
// empty and is refused, and 100 characters pass where 101 do not.
bool DetailAccountWriter::valid(const QVariantMap &values)
{
    const QString name = values.value(u"nameacc"_s).toString();
    return !name.isEmpty() && name.size() <= kNameLength
           && values.value(u"IdGroup"_s).toString().size() <= kListLength;
}

bool DetailAccountWriter::usedByVouchers(qint64 id) const
{
    return m_db.scalar(u"SELECT COUNT(*) FROM RowDoc WHERE IDTafsili = :id"_s, {{u"id"_s, id}}).toLongLong() > 0;
}

// The level is that of the would-be parent, so with a deepest level of 5 a parent at 4 still takes
// a child and one at 5 does not. Voucher rows rule out children because an account they use must
// stay a leaf.
bool DetailAccountWriter::acceptsChildren(qint64 id, int level) const
{
    return level < kMaxLevel && !usedByVouchers(id);
}

qint64 DetailAccountWriter::create(const ProcedureContext &c)
{
    QVariantMap values = particulars(c);
    const AnalysisTree tree = AnalysisTree::details(m_db);
    // No row exists yet, so 0 is passed as the id to leave out of the code check.
    if (!valid(values) || tree.codeTaken(values.value(u"CodeAcc"_s).toLongLong(), 0))
        return 0;
    const qint64 parentId = c.int64(u"@IDUp4_In"_s);
    // These defaults describe a top account and stand when the parent is 0, negative or
    // kTopParent.
    int level = 1;
    qint64 up = 0;
    if (parentId > 0 && parentId != kTopParent) {
        const AnalysisTree::Item parent = tree.read(parentId);
        if (!parent.found || !acceptsChildren(parent.id, parent.level))
            return 0;
        level = parent.level + 1;
        up = parent.id;
    }
    values.insert(u"Id_Up"_s, up);
    values.insert(u"Lv_Acc"_s, level);
    values.insert(u"SubAcc"_s, AccountCodes::kLeaf);
    // Set at creation only: particulars leaves IDYears out, so an edit keeps the stored periods.
    values.insert(u"IDYears"_s, AccountPeriods::forCreation(c.integer(u"@IDYears_In"_s)));
    values.insert(u"CreateDate"_s, today());
    // Column list and placeholders both come from this one key list, so the two stay in step
    // whatever particulars adds.
    QStringList columns = values.keys();
    QStringList placeholders;
    for (const QString &column : columns)
        placeholders << u":"_s + column;
    const qint64 id = m_db.insert(
        u"INSERT INTO MainTafsili (%1) VALUES (%2)"_s.arg(columns.join(u", "_s), placeholders.join(u", "_s)), values,
        u"ID"_s);
    // Runs after the insert, so that the new child is in the table when its parent's flag is
    // worked out.
    tree.refreshSubFlag(up);
    return id;
}

qint64 DetailAccountWriter::edit(const ProcedureContext &c)
{
    const qint64 id = c.int64(u"@Id4_In"_s);
    QVariantMap values = particulars(c);
    const AnalysisTree tree = AnalysisTree::details(m_db);
    // The account's own id is left out of the code check, otherwise saving it with its code
    // unchanged would be refused.
    if (!tree.read(id).found || !valid(values) || tree.codeTaken(values.value(u"CodeAcc"_s).toLongLong(), id))
        return 0;
    // Once vouchers use the account its roles are fixed.
    if (usedByVouchers(id)) {
        // Taking the keys out before the assignments are built keeps both columns out of the
        // UPDATE, and the rest of the edit still goes through.
        values.remove(u"CostCentral"_s);
        values.remove(u"ProjectCentral"_s);
    }
    QStringList assignments;
    for (const QString &column : values.keys())
        assignments << column + u" = :"_s + column;
    // Added only after the assignments are built. Any earlier and the key would become part of the
    // SET list.
    values.insert(u"id"_s, id);
    m_db.exec(u"UPDATE MainTafsili SET %1 WHERE ID = :id"_s.arg(assignments.join(u", "_s)), values);
    return id;
}

qint64 DetailAccountWriter::move(qint64 id, qint64 target)
{
    const AnalysisTree tree = AnalysisTree::details(m_db);
    const AnalysisTree::Item item = tree.read(id);
    if (!item.found || target == id)
        return 0;
    qint64 newParent = 0;
    int newLevel = 1;
    if (target != kTopParent) {
        const AnalysisTree::Item parent = tree.read(target);
        // The branch includes the account itself. Hanging it below one of its own descendants
        // would cut the branch off from the tree and close it into a loop.
        if (!parent.found || tree.branch(id, true).contains(parent.id) || !acceptsChildren(parent.id, parent.level))
            return 0;
        newParent = parent.id;
        newLevel = parent.level + 1;
    }
    // The depth counts the levels below the account. With a limit of 5, an account that has two
    // levels below it cannot go to level 4, since 4 + 2 = 6.
    if (newLevel + tree.depth(id) > kMaxLevel)
        return 0;
    // The whole branch shifts by the same amount: an account moved from level 2 to level 4 gives a
    // shift of 2, and its child goes from 3 to 5.
    const int shift = newLevel - item.level;
    for (qint64 member : tree.branch(id, true))
        m_db.exec(u"UPDATE MainTafsili SET Lv_Acc = Lv_Acc + :shift WHERE ID = :id"_s,
                  {{u"shift"_s, shift}, {u"id"_s, member}});
    // Only the moved account gets a new parent; its descendants keep theirs and follow along.
    m_db.exec(u"UPDATE MainTafsili SET Id_Up = :up, EditDate = :date WHERE ID = :id"_s,
              {{u"up"_s, newParent}, {u"date"_s, today()}, {u"id"_s, id}});
    // Both ends need it: the old parent may have lost its last child and the new one gained its
    // first. The item was read before the update, so it still names the old parent.
    tree.refreshSubFlag(item.parent);
    tree.refreshSubFlag(newParent);
    return AccountCodes::kDone;
}

qint64 DetailAccountWriter::remove(qint64 id, int period)
{
    const AnalysisTree tree = AnalysisTree::details(m_db);
    const AnalysisTree::Item item = tree.read(id);
    if (!item.found)
        return 0;
    const int refusal = AnalysisUsage::detailAccount(m_db, id).refusal(period);
    if (refusal != 0)
        return refusal;
    const QVariantMap byId{{u"id"_s, id}};
    // Taking away one of several periods only shortens the list. When the last one goes, the list
    // is empty and control falls through to the delete, so no account is left without a period.
    if (period > 0) {
        const QString periods =
            AccountPeriods::without(m_db.scalar(u"SELECT IDYears FROM MainTafsili WHERE ID = :id"_s, byId).toString(), period);
        if (!periods.isEmpty()) {
            m_db.exec(u"UPDATE MainTafsili SET IDYears = :years WHERE ID = :id"_s, {{u"years"_s, periods}, {u"id"_s, id}});
            return AccountCodes::kDone;
        }
    }
    m_db.exec(u"DELETE FROM MainTafsili WHERE ID = :id"_s, byId);
    // The parent comes from the item read at the start, as the row is gone by now.
    tree.refreshSubFlag(item.parent);
    return AccountCodes::kDone;
}

// Unlike move and remove, success answers the account's id; an unknown activity value or an id
// that changes no row answers 0.
qint64 DetailAccountWriter::setActivity(qint64 id, int visible)
{
    if (visible != AccountCodes::kActive && visible != AccountCodes::kInactive)
        return 0;
    const qint64 changed = m_db.exec(u"UPDATE MainTafsili SET VisableRow = :visible WHERE ID = :id"_s,
                                     {{u"visible"_s, visible}, {u"id"_s, id}});
    return changed > 0 ? id : 0;
}
