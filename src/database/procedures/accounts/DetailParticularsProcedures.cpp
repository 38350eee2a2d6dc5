/*
 * Serves a bulk editor of detail accounts with two handlers, one that lists rows and one that
 * saves a single row. Both reach the hierarchy through AnalysisTree::details, the list to find the
 * accounts below a parent and the write to check codes and sibling names. A save checks everything
 * first and then updates the row in one statement, so a refused row stays untouched.
 */
#include "database/procedures/accounts/DetailParticularsProcedures.h"

#include "database/procedures/accounts/AnalysisTree.h"
#include "database/procedures/NonNullText.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/dates/SolarCalendar.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kNameLength = 100;

// The party types as the bulk editor names them.
QString partyTypeCase()
{
    return u"CASE t.AccStatusType WHEN 1 THEN 'حقیقی' WHEN 2 THEN 'حقوقی دولتی' WHEN 3 THEN 'حقوقی غیر دولتی' "
            "WHEN 4 THEN 'مشارکت مدنی' WHEN 5 THEN 'اتباع غیرایرانی' WHEN 6 THEN 'مصرف کننده نهایی (مودیان)' "
            "ELSE '' END"_s;
}

// The accounts below @Id_AccUp (every one for 0), of the sub-account flag and
// activity asked (0 leaves either open).
DataSet listParticulars(ProcedureContext &c)
{
    QString sql = u"SELECT t.ID AS id, t.Id_Up AS ID_Up, t.shakhes AS Shakhes, t.nameacc, t.CodeAcc, t.AccStatusType, "_s
                  + partyTypeCase()
                  + u" AS AccStatusType_Str, t.MelliCode, t.EconomyID, t.PostCode, t.CardBank01, t.CardBank02, "
                     "t.CardBank03, t.CardBank04 FROM MainTafsili t WHERE (:sub = 0 OR t.SubAcc = :sub) "
                     "AND (:visible = 0 OR t.VisableRow = :visible)"_s;
    QVariantMap params{{u"sub"_s, c.int64(u"@SubAcc_In"_s)}, {u"visible"_s, c.int64(u"@VisableRow_In"_s)}};
    const qint64 parent = c.int64(u"@Id_AccUp"_s);
    if (parent > 0) {
        // The parent itself is left out of its branch, so it is not among the rows listed.
        const QList<qint64> below = AnalysisTree::details(c.db()).branch(parent, false);
        QStringList names;
        for (int i = 0; i < below.size(); ++i) {
            // Each id gets a bind name of its own: two accounts below the parent give IN (:b0,
            // :b1), with the ids bound as b0 and b1.
            names << u":b%1"_s.arg(i);
            params.insert(u"b%1"_s.arg(i), below.at(i));
        }
        // A parent with nothing below it must give no rows. An empty IN list is not portable SQL,
        // and leaving the condition out would list every account, so a condition that is never
        // true stands in.
        sql += names.isEmpty() ? u" AND 1 = 0"_s : u" AND t.ID IN ("_s + names.join(u", "_s) + u")"_s;
    }
    return c.db().query(sql + u" ORDER BY t.CodeAcc, t.ID"_s, params);
}

// One edited row; answers its id, 0 when refused: the account is missing,
// the name is empty or a sibling's, the code another account's.
DataSet writeParticulars(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 id = c.int64(u"@Id_In"_s);
    const QString name = c.text(u"@Name_In"_s).trimmed();
    const qint64 code = c.int64(u"@Code_In"_s);
    const AnalysisTree tree = AnalysisTree::details(db);
    const AnalysisTree::Item item = tree.read(id);
    // The sibling check runs only when the name differs from the stored one, so an account that
    // already shares its name can still have its other fields saved. The id is passed to both
    // checks to keep the account from clashing with itself.
    if (!item.found || name.isEmpty() || name.size() > kNameLength || tree.codeTaken(code, id)
        || (name != item.name && !tree.sameName(name, item.parent, id, false).allRows().isEmpty()))
        return DataSet::expr1(0);
    // Parent, level, activity, roles and periods are not written here, so saving a row cannot
    // change the account's place in the tree. Texts are trimmed and made non-null, and a negative
    // shakhes becomes 0.
    db.exec(u"UPDATE MainTafsili SET shakhes = :shakhes, nameacc = :name, CodeAcc = :code, AccStatusType = :type, "
             "MelliCode = :melli, EconomyID = :economy, PostCode = :post, CardBank01 = :c1, CardBank02 = :c2, "
             "CardBank03 = :c3, CardBank04 = :c4, EditDate = :date WHERE ID = :id"_s,
            {{u"shakhes"_s, qMax<qint64>(0, c.int64(u"@Shakhes_In"_s))},
             {u"name"_s, name},
             {u"code"_s, code},
             {u"type"_s, c.int64(u"@AccStatusType_In"_s)},
             {u"melli"_s, nonNullText(c.text(u"@MelliCode_In"_s).trimmed())},
             {u"economy"_s, nonNullText(c.text(u"@EconomyID_In"_s).trimmed())},
             {u"post"_s, nonNullText(c.text(u"@PostCode_In"_s).trimmed())},
             {u"c1"_s, nonNullText(c.text(u"@CardBank01_In"_s).trimmed())},
             {u"c2"_s, nonNullText(c.text(u"@CardBank02_In"_s).trimmed())},
             {u"c3"_s, nonNullText(c.text(u"@CardBank03_In"_s).trimmed())},
             {u"c4"_s, nonNullText(c.text(u"@CardBank04_In"_s).trimmed())},
             {u"date"_s, SolarCalendar::format(SolarCalendar::today())},
             {u"id"_s, id}});
    return DataSet::expr1(id);
}

} // namespace

void registerDetailParticularsProcedures(ProcedureRegistry &registry)
{
    // The names declared here must match those the handlers read, letter for letter; note that
    // @Id_AccUp has no _In ending.
    registry.add(u"AC_ConfigTafsili"_s, {u"@Id_AccUp"_s, u"@SubAcc_In"_s, u"@VisableRow_In"_s}, listParticulars);
    registry.add(u"AU_ConfigTafsili"_s,
                 {u"@Id_In"_s, u"@Shakhes_In"_s, u"@Code_In"_s, u"@Name_In"_s, u"@AccStatusType_In"_s, u"@MelliCode_In"_s,
                  u"@EconomyID_In"_s, u"@PostCode_In"_s, u"@CardBank01_In"_s, u"@CardBank02_In"_s, u"@CardBank03_In"_s,
                  u"@CardBank04_In"_s},
                 writeParticulars);
}
