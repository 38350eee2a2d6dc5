/*
 * Carries out one change to the chart in MainAcc, chosen by run from a Request that fromContext
 * fills. Each operation reads the accounts concerned and finishes its checks before its first
 * write, so a refusal leaves the tables as they were. Level, group and SubAcc are stored on the
 * row although they follow from the tree, so an operation that changes the tree has to bring them
 * up to date as well. The answer shares one number between results: 0 for refused, kDone or an
 * account id for success, and the codes of AccountUsage for an account still in use.
 */
#include "database/procedures/accounts/AccountWriter.h"

#include "database/procedures/accounts/AccountBranch.h"
#include "database/vocabulary/AccountCodes.h"
#include "database/procedures/accounts/AccountPeriods.h"
#include "database/procedures/accounts/AccountUsage.h"
#include "platform/dates/SolarCalendar.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"

using namespace AccountCodes;

namespace {

constexpr int kNameLength = 100;

// Keeps a yes/no column to its two codes: a value that is neither, such as the 0 of an unset
// Request field, yields the fallback. Creation falls back to kNo, editing to the stored value.
int switchOr(int value, int fallback)
{
    return value == kYes || value == kNo ? value : fallback;
}

bool isStatusType(int v) { return v == 11 || v == 12 || v == 21; }
bool isNature(int v) { return (v >= 11 && v <= 14) || v == 21; }

} // namespace

AccountWriter::Request AccountWriter::fromContext(const ProcedureContext &c)
{
    Request r;
    r.id = c.int64(QStringLiteral("@Id_In"));
    r.shakhes = c.int64(QStringLiteral("@Shakhes_In"));
    r.code = c.int64(QStringLiteral("@CodeAcc_In"));
    // Trimming here means a name of blanks arrives empty, which create and edit refuse.
    r.name = c.text(QStringLiteral("@NameAcc_In")).trimmed().left(kNameLength);
    r.parent = c.int64(QStringLiteral("@ID_Up_In"));
    r.visible = c.integer(QStringLiteral("@VisableRow_In"));
    r.group = c.integer(QStringLiteral("@CodeGroup4Acc01"));
    r.statusType = c.integer(QStringLiteral("@Ts4StatusType_In"));
    r.nature = c.integer(QStringLiteral("@Ts4Nature_In"));
    r.tafsili = c.integer(QStringLiteral("@Ts4Tafsili_In"));
    r.costCentral = c.integer(QStringLiteral("@CostCentral_In"));
    r.projectCentral = c.integer(QStringLiteral("@ProjectCentral_In"));
    r.period = c.integer(QStringLiteral("@IDYears_In"));
    r.work = c.integer(QStringLiteral("@Work_ID"));
    return r;
}

qint64 AccountWriter::run(const Request &r)
{
    // The tafsili field doubles as an operation code: kChangeIndex there wins over whatever the
    // work field says.
    switch (r.tafsili == kChangeIndex ? kChangeIndex : r.work) {
    case kCreate:
        return create(r);
    case kEditOrMove:
        // A parent turns the edit into a move, and the move ignores the name, code and other
        // fields of the request. Changing both takes two calls, one with the parent and one
        // without.
        return r.parent != 0 ? move(r) : edit(r);
    case kDelete:
        return remove(r, true);
    case kRemoveFromPeriod:
        return remove(r, false);
    case kChangeIndex:
        return changeIndex(r);
    case kActivity:
        return setActivity(r);
    default:
        return 0;
    }
}

// Loads the fields the checks need. The found flag stays false for an id that is not positive, for
// a group row id, which stands for a GrohAcc entry and not for an account, and for an id without a
// row; callers test it before using the rest.
AccountWriter::Account AccountWriter::read(qint64 id) const
{
    Account a;
    if (id <= 0 || isGroupRow(id))
        return a;
    const DataSet row = m_db.query(QStringLiteral("SELECT id, ID_Up, Lv_Acc, KeyNumGroup, Ts4StatusType, Ts4Nature "
                                                  "FROM MainAcc WHERE id = :id"),
                                   {{QStringLiteral("id"), id}});
    if (row.allRows().isEmpty())
        return a;
    const QVariantList &v = row.allRows().first();
    a.found = true;
    a.id = v.at(0).toLongLong();
    a.parent = v.at(1).toLongLong();
    a.level = v.at(2).toInt();
    a.group = v.at(3).toInt();
    a.statusType = v.at(4).toInt();
    a.nature = v.at(5).toInt();
    return a;
}

bool AccountWriter::groupExists(int keyNum) const
{
    return keyNum > 0
           && m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM GrohAcc WHERE KeyNum = :key"),
                          {{QStringLiteral("key"), keyNum}})
                      .toLongLong()
                  > 0;
}

// Codes are unique over the whole chart, whatever the group or parent. exceptId lets an edited
// account keep its own code; create passes 0 because its account has no id yet.
bool AccountWriter::codeTaken(qint64 code, qint64 exceptId) const
{
    return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM MainAcc WHERE CodeAcc = :code AND id <> :id"),
                       {{QStringLiteral("code"), code}, {QStringLiteral("id"), exceptId}})
               .toLongLong()
           > 0;
}

// A parent takes sub-accounts while it carries no voucher rows, is no
// automatic-voucher account and stands above level 5.
bool AccountWriter::acceptsSubAccount(const Account &parent) const
{
    if (!parent.found || parent.level >= kMaxLevel)
        return false;
    // No period is given, so voucher rows of an old period also keep the account from becoming a
    // parent.
    const AccountUsage usage(m_db, parent.id);
    return !usage.hasVoucherRows() && !usage.isAutoAccount();
}

// Recomputes SubAcc from the rows that name the account as parent: 2 with children, 1 without. It
// reads the current ID_Up values, so it has to run after the insert, move or delete. A parent of 0
// means a top-level account and there is nothing to refresh.
void AccountWriter::refreshSubAcc(qint64 parentId)
{
    if (parentId <= 0)
        return;
    m_db.exec(QStringLiteral("UPDATE MainAcc SET SubAcc = CASE WHEN EXISTS (SELECT 1 FROM MainAcc c WHERE c.ID_Up = :id) "
                             "THEN 2 ELSE 1 END WHERE id = :id"),
              {{QStringLiteral("id"), parentId}});
}

QString AccountWriter::today() const
{
    return SolarCalendar::format(SolarCalendar::today());
}

// Inserts an account as a leaf. Under a real parent it takes level, group, status and nature from
// that parent and ignores those of the request; under a group or no parent it starts at level 1
// with the requested values, or with status 11 and nature 21 where they are not valid codes.
qint64 AccountWriter::create(const Request &r)
{
    if (r.name.isEmpty() || r.code <= 0 || codeTaken(r.code, 0))
        return 0;
    int level = 1;
    int group = r.group;
    qint64 parentId = 0;
    int statusType = isStatusType(r.statusType) ? r.statusType : 11;
    int nature = isNature(r.nature) ? r.nature : 21;
    if (r.parent > 0 && !isGroupRow(r.parent)) {
        const Account parent = read(r.parent);
        if (!acceptsSubAccount(parent))
            return 0;
        // acceptsSubAccount has ruled out parents at kMaxLevel, so this sum stays within the
        // limit.
        level = parent.level + 1;
        group = parent.group;
        parentId = parent.id;
        // A sub-account follows its general ledger account's status and nature.
        statusType = parent.statusType;
        nature = parent.nature;
    } else if (group <= 0 && isGroupRow(r.parent)) {
        // A group row id is kGroupRowBase plus the group's KeyNum, so the subtraction gives the
        // group back. An explicit group in the request takes precedence over it.
        group = int(r.parent - kGroupRowBase);
    }
    // Also catches a request that names neither a group nor a parent, since group is then 0.
    if (!groupExists(group))
        return 0;
    const QString date = today();
    const qint64 id = m_db.insert(
        QStringLiteral("INSERT INTO MainAcc (ID_Up, KeyNumGroup, Lv_Acc, SubAcc, shakhes, CodeAcc, nameacc, Ts4StatusType, "
                       "Ts4Nature, Ts4Tafsili, CostCentral, ProjectCentral, IDYears, VisableRow, CreateDate, EditDate) "
                       "VALUES (:up, :grp, :lv, 1, :shakhes, :code, :name, :status, :nature, :tafsili, :cost, :project, "
                       ":years, :visible, :date, :date)"),
        {{QStringLiteral("up"), parentId},
         {QStringLiteral("grp"), group},
         {QStringLiteral("lv"), level},
         {QStringLiteral("shakhes"), qMax<qint64>(0, r.shakhes)},
         {QStringLiteral("code"), r.code},
         {QStringLiteral("name"), r.name},
         {QStringLiteral("status"), statusType},
         {QStringLiteral("nature"), nature},
         {QStringLiteral("tafsili"), switchOr(r.tafsili, kNo)},
         {QStringLiteral("cost"), switchOr(r.costCentral, kNo)},
         {QStringLiteral("project"), switchOr(r.projectCentral, kNo)},
         {QStringLiteral("years"), AccountPeriods::forCreation(r.period)},
         {QStringLiteral("visible"), r.visible == kInactive ? kInactive : kActive},
         {QStringLiteral("date"), date}},
        QStringLiteral("id"));
    // The parent may have been a leaf until now; this turns its SubAcc to 2.
    refreshSubAcc(parentId);
    return id;
}

// Rewrites the account's own fields without touching its place in the tree. Group, status and
// nature are taken from the request for a level 1 account; for a deeper one they are ignored,
// because they belong to the top account of the branch.
qint64 AccountWriter::edit(const Request &r)
{
    const Account account = read(r.id);
    if (!account.found || r.name.isEmpty() || r.code <= 0 || codeTaken(r.code, r.id))
        return 0;
    const QList<qint64> branch = AccountBranch::ids(m_db, r.id, true);
    if (account.level == 1) {
        // A group of 0 or less in the request means the present group stays.
        const int group = r.group > 0 ? r.group : account.group;
        if (!groupExists(group))
            return 0;
        // Status and nature of a general ledger account hold for its branch.
        const int statusType = isStatusType(r.statusType) ? r.statusType : account.statusType;
        const int nature = isNature(r.nature) ? r.nature : account.nature;
        // Writing the whole branch keeps the sub-accounts in the same group and with the same
        // status and nature as their top account.
        for (qint64 id : branch)
            m_db.exec(QStringLiteral("UPDATE MainAcc SET KeyNumGroup = :grp, Ts4StatusType = :status, Ts4Nature = :nature "
                                     "WHERE id = :id"),
                      {{QStringLiteral("grp"), group},
                       {QStringLiteral("status"), statusType},
                       {QStringLiteral("nature"), nature},
                       {QStringLiteral("id"), id}});
    }
    // The three switches are read so that a request without a valid value for one of them keeps
    // what is stored.
    const DataSet flags = m_db.query(QStringLiteral("SELECT Ts4Tafsili, CostCentral, ProjectCentral FROM MainAcc WHERE id = :id"),
                                     {{QStringLiteral("id"), r.id}});
    const QVariantList &stored = flags.allRows().first();
    m_db.exec(QStringLiteral("UPDATE MainAcc SET shakhes = :shakhes, CodeAcc = :code, nameacc = :name, "
                             "VisableRow = :visible, Ts4Tafsili = :tafsili, CostCentral = :cost, "
                             "ProjectCentral = :project, EditDate = :date WHERE id = :id"),
              {{QStringLiteral("shakhes"), qMax<qint64>(0, r.shakhes)},
               {QStringLiteral("code"), r.code},
               {QStringLiteral("name"), r.name},
               {QStringLiteral("visible"), r.visible == kInactive ? kInactive : kActive},
               {QStringLiteral("tafsili"), switchOr(r.tafsili, stored.at(0).toInt())},
               {QStringLiteral("cost"), switchOr(r.costCentral, stored.at(1).toInt())},
               {QStringLiteral("project"), switchOr(r.projectCentral, stored.at(2).toInt())},
               {QStringLiteral("date"), today()},
               {QStringLiteral("id"), r.id}});
    return r.id;
}

// Used by move to keep an account from being hung below one of its own descendants, which would
// cut the branch off from the tree as a loop.
bool AccountWriter::isInBranch(qint64 rootId, qint64 candidate) const
{
    return AccountBranch::ids(m_db, rootId, true).contains(candidate);
}

// Hangs the account, with everything below it, under another account or at the top of a group. The
// descendants keep their ID_Up; their level and group change.
qint64 AccountWriter::move(const Request &r)
{
    const Account account = read(r.id);
    if (!account.found || r.parent == r.id)
        return 0;
    qint64 newParent = 0;
    int newLevel = 1;
    int group = 0;
    // A group row as target makes the account top-level: newParent stays 0 and newLevel stays 1.
    if (isGroupRow(r.parent)) {
        group = int(r.parent - kGroupRowBase);
        if (!groupExists(group))
            return 0;
    } else {
        const Account target = read(r.parent);
        if (!target.found || isInBranch(r.id, target.id) || !acceptsSubAccount(target))
            return 0;
        newParent = target.id;
        newLevel = target.level + 1;
        group = target.group;
    }
    // The deepest descendant has to fit too. With a limit of 5, an account with two levels below
    // it may land on level 3 (3 + 2 = 5) but not on level 4.
    if (newLevel + AccountBranch::depth(m_db, r.id) > kMaxLevel)
        return 0;
    // The same difference applies to the whole branch: from level 2 to level 4 the shift is 2, and
    // a child on level 3 goes to 5. Moving up gives a negative shift.
    const int shift = newLevel - account.level;
    for (qint64 id : AccountBranch::ids(m_db, r.id, true))
        m_db.exec(QStringLiteral("UPDATE MainAcc SET Lv_Acc = Lv_Acc + :shift, KeyNumGroup = :grp WHERE id = :id"),
                  {{QStringLiteral("shift"), shift}, {QStringLiteral("grp"), group}, {QStringLiteral("id"), id}});
    m_db.exec(QStringLiteral("UPDATE MainAcc SET ID_Up = :up, EditDate = :date WHERE id = :id"),
              {{QStringLiteral("up"), newParent}, {QStringLiteral("date"), today()}, {QStringLiteral("id"), r.id}});
    // Both ends need it: the old parent may have lost its last child and the new one may have
    // gained its first. It follows the ID_Up update because it counts by that column.
    refreshSubAcc(account.parent);
    refreshSubAcc(newParent);
    return kDone;
}

// Deletes the account, or takes it out of one period. The second case checks voucher rows of that
// period alone and ends in a deletion when no period is left: ",3,5," without 3 is stored as
// ",5,", and removing 5 as well deletes the row.
qint64 AccountWriter::remove(const Request &r, bool wholeSystem)
{
    const Account account = read(r.id);
    if (!account.found)
        return 0;
    const int refusal = AccountUsage(m_db, r.id).refusal(wholeSystem ? 0 : r.period);
    if (refusal != 0)
        return refusal;
    const QVariantMap byId{{QStringLiteral("id"), r.id}};
    // An empty text stands for deletion in both cases, so a whole-system delete does not look at
    // IDYears.
    const QString periods = wholeSystem ? QString()
                                        : AccountPeriods::without(
                                              m_db.scalar(QStringLiteral("SELECT IDYears FROM MainAcc WHERE id = :id"), byId)
                                                  .toString(),
                                              r.period);
    if (!periods.isEmpty()) {
        m_db.exec(QStringLiteral("UPDATE MainAcc SET IDYears = :years WHERE id = :id"),
                  {{QStringLiteral("years"), periods}, {QStringLiteral("id"), r.id}});
        return kDone;
    }
    // The particulars in DetailAcc belong to the account and go with it.
    m_db.exec(QStringLiteral("DELETE FROM DetailAcc WHERE Id_Acc = :id"), byId);
    m_db.exec(QStringLiteral("DELETE FROM MainAcc WHERE id = :id"), byId);
    refreshSubAcc(account.parent);
    return kDone;
}

qint64 AccountWriter::changeIndex(const Request &r)
{
    if (!read(r.id).found)
        return 0;
    // A negative index is stored as 0. EditDate is left alone here.
    m_db.exec(QStringLiteral("UPDATE MainAcc SET shakhes = :shakhes WHERE id = :id"),
              {{QStringLiteral("shakhes"), qMax<qint64>(0, r.shakhes)}, {QStringLiteral("id"), r.id}});
    return kDone;
}

qint64 AccountWriter::setActivity(const Request &r)
{
    // Unlike create and edit, which read an unknown value as active, this refuses it.
    if (!read(r.id).found || (r.visible != kActive && r.visible != kInactive))
        return 0;
    // An account already in the wanted state is not written again, and the answer is kDone all the
    // same.
    m_db.exec(QStringLiteral("UPDATE MainAcc SET VisableRow = :visible WHERE id = :id AND VisableRow <> :visible"),
              {{QStringLiteral("visible"), r.visible}, {QStringLiteral("id"), r.id}});
    return kDone;
}
