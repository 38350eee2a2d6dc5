/*
 * Carries out one change of a project or cost centre in MainWorkCentral for each procedure call,
 * with run choosing the operation from @Work_ID. Both groups share the table, so codes are checked
 * within a group and a parent must belong to the same group as its child. Create and delete
 * refresh the parent's sub-account flag after the row has changed. Create, edit and activity
 * changes answer the id, while a delete answers kDone or a refusal code.
 */
#include "database/procedures/accounts/WorkCentralWriter.h"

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
constexpr int kDateLength = 16;

QString today()
{
    return SolarCalendar::format(SolarCalendar::today());
}

QString nameOf(const ProcedureContext &c)
{
    return c.text(u"@Name4_In"_s).trimmed();
}

bool validName(const QString &name)
{
    return !name.isEmpty() && name.size() <= kNameLength;
}

} // namespace

QStringList WorkCentralWriter::parameterNames()
{
    return {u"@Id4_In"_s,  u"@IdGroup4_In"_s, u"@Shakhes4_In"_s,    u"@Code4_In"_s,
            u"@Name4_In"_s, u"@Lv4_In"_s,     u"@Sub4_In"_s,        u"@IDUp4_In"_s,
            u"@ExpiryDate4_In"_s, u"@VisableRow4_In"_s, u"@Work_ID"_s};
}

qint64 WorkCentralWriter::run(const ProcedureContext &c)
{
    const qint64 id = c.int64(u"@Id4_In"_s);
    switch (c.integer(u"@Work_ID"_s)) {
    case kCreate:
        return create(c);
    // Despite the shared operation code there is no move here: edit does not read @IDUp4_In, so an
    // item stays under its parent.
    case kEditOrMove:
        return edit(c);
    case kDelete:
        return remove(id);
    case kActivity:
        return setActivity(id, c.integer(u"@VisableRow4_In"_s));
    default:
        return 0;
    }
}

qint64 WorkCentralWriter::create(const ProcedureContext &c)
{
    const int group = c.integer(u"@IdGroup4_In"_s);
    const QString name = nameOf(c);
    const qint64 code = c.int64(u"@Code4_In"_s);
    // The group is checked before the tree is opened, since the code check below depends on it.
    if ((group != kProjects && group != kCostCentres) || !validName(name))
        return 0;
    const AnalysisTree tree = AnalysisTree::workCentral(m_db, group);
    if (tree.codeTaken(code, 0))
        return 0;
    qint64 up = 0;
    int level = 1;
    const qint64 parentId = c.int64(u"@IDUp4_In"_s);
    // With 0 or a negative parent the item goes to the top, at level 1.
    if (parentId > 0) {
        const AnalysisTree::Item parent = tree.read(parentId);
        // A parent of the other group is refused, so a branch never mixes projects with cost
        // centres. A parent at kMaxLevel is refused because its child would lie one level too
        // deep.
        if (!parent.found || parent.group != group || parent.level >= kMaxLevel)
            return 0;
        up = parent.id;
        level = parent.level + 1;
    }
    // Taken once and bound to both CreateDate and EditDate, so a new row carries the same date in
    // each even around midnight.
    const QString date = today();
    // A new item has no children yet, hence the fixed SubAcc of 1. An expiry text longer than 16
    // characters is cut to fit, whereas a name that is too long refuses the call.
    const qint64 id = m_db.insert(
        u"INSERT INTO MainWorkCentral (IdGroup, shakhes, CodeAcc, nameacc, Lv_Acc, SubAcc, ID_Up, ExpiryDate, "
         "CreateDate, EditDate, VisableRow) VALUES (:grp, :shakhes, :code, :name, :lv, 1, :up, :expiry, :date, :date, "
         ":visible)"_s,
        {{u"grp"_s, group},
         {u"shakhes"_s, qMax<qint64>(0, c.int64(u"@Shakhes4_In"_s))},
         {u"code"_s, code},
         {u"name"_s, name},
         {u"lv"_s, level},
         {u"up"_s, up},
         {u"expiry"_s, nonNullText(c.text(u"@ExpiryDate4_In"_s).trimmed().left(kDateLength))},
         {u"date"_s, date},
         {u"visible"_s, c.integer(u"@VisableRow4_In"_s) == AccountCodes::kInactive ? AccountCodes::kInactive
                                                                                    : AccountCodes::kActive}},
        u"ID"_s);
    tree.refreshSubFlag(up);
    return id;
}

qint64 WorkCentralWriter::edit(const ProcedureContext &c)
{
    const qint64 id = c.int64(u"@Id4_In"_s);
    // The item's group is not known until it is read, so the lookup uses group 0 and the code
    // check then uses the stored group. The @IdGroup4_In of the call plays no part in an edit.
    const AnalysisTree::Item item = AnalysisTree::workCentral(m_db, 0).read(id);
    const QString name = nameOf(c);
    const qint64 code = c.int64(u"@Code4_In"_s);
    if (!item.found || !validName(name) || AnalysisTree::workCentral(m_db, item.group).codeTaken(code, id))
        return 0;
    // Group, parent, level and activity stay as stored; activity has its own operation, unlike in
    // DetailAccountWriter, where an edit writes it too.
    m_db.exec(u"UPDATE MainWorkCentral SET shakhes = :shakhes, CodeAcc = :code, nameacc = :name, "
               "ExpiryDate = :expiry, EditDate = :date WHERE ID = :id"_s,
              {{u"shakhes"_s, qMax<qint64>(0, c.int64(u"@Shakhes4_In"_s))},
               {u"code"_s, code},
               {u"name"_s, name},
               {u"expiry"_s, nonNullText(c.text(u"@ExpiryDate4_In"_s).trimmed().left(kDateLength))},
               {u"date"_s, today()},
               {u"id"_s, id}});
    return id;
}

qint64 WorkCentralWriter::remove(qint64 id)
{
    const AnalysisTree tree = AnalysisTree::workCentral(m_db, 0);
    const AnalysisTree::Item item = tree.read(id);
    if (!item.found)
        return 0;
    // A nonzero refusal goes back to the caller as the answer, and the row stays.
    const int refusal = AnalysisUsage::workCentral(m_db, id).refusal();
    if (refusal != 0)
        return refusal;
    m_db.exec(u"DELETE FROM MainWorkCentral WHERE ID = :id"_s, {{u"id"_s, id}});
    // The parent was read before the delete, and its flag is refreshed after it because this may
    // have been its last child.
    tree.refreshSubFlag(item.parent);
    return AccountCodes::kDone;
}

qint64 WorkCentralWriter::setActivity(qint64 id, int visible)
{
    if (visible != AccountCodes::kActive && visible != AccountCodes::kInactive)
        return 0;
    const qint64 changed = m_db.exec(u"UPDATE MainWorkCentral SET VisableRow = :visible WHERE ID = :id"_s,
                                     {{u"visible"_s, visible}, {u"id"_s, id}});
    // No changed row means that the id matched nothing, which answers 0.
    return changed > 0 ? id : 0;
}
