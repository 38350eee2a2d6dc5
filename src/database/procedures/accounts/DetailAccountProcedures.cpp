/*
 * Answers the procedure calls for detail accounts and cost objects: filtered lists, code and name
 * lookups, saving, and the settings of a cost-object group. The register function at the end ties
 * each procedure name to its parameter names and a handler, which reads its arguments from the
 * context and returns a DataSet. The two detail lists fill a TafsiliFilter and share one query;
 * the lookups share handlers that find their table through treeOf; saving is passed on to the
 * writer classes.
 */
#include "database/procedures/accounts/DetailAccountProcedures.h"

#include "database/procedures/accounts/AccountPeriods.h"
#include "database/procedures/accounts/AnalysisTree.h"
#include "database/procedures/accounts/DetailAccountWriter.h"
#include "database/procedures/accounts/DetailParticularsProcedures.h"
#include "database/procedures/accounts/FloatingGroupProcedures.h"
#include "database/procedures/accounts/WorkCentralWriter.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The search texts of the pickers: the index, the code and every particular
// that names the item.
QString searchColumns(const SqlDialect &d, const QString &alias, const QStringList &texts)
{
    QStringList parts;
    // A quoted space goes between neighbouring texts so that their words do not run together, and
    // the one after the last text is dropped again: two texts a and b give a, ' ', b. The list
    // must hold at least one text, because removeLast needs an element.
    for (const QString &t : texts)
        parts << t << u"' '"_s;
    parts.removeLast();
    return d.intToText(alias + u".shakhes"_s) + u" AS StrShakhes, "_s + d.intToText(alias + u".CodeAcc"_s)
           + u" AS StrCodeAcc, "_s + d.concat(parts) + u" AS SearchName"_s;
}

// Detail accounts by id, or by group, parent, level and switches; 0 and an
// empty group leave a filter open, a period above 0 keeps the accounts that
// exist in it. A group list such as ",5," keeps the accounts that may stand
// beside one of its ledger accounts.
struct TafsiliFilter
{
    qint64 id = 0;
    // Compared with SubAcc, where 1 marks an item without children and 2 one that has some.
    qint64 sub = 0;
    qint64 level = 0;
    qint64 up = 0;
    qint64 visible = 0;
    int period = 0;
    // Ledger account ids between commas; parts that are not numbers are passed over.
    QString groups;
};

// The numeric filters always stand in the statement and are switched off by the value 0, while the
// period and group conditions are added only when needed. ID4RowDoc is the number of voucher rows
// that use the account. NameFull puts just the direct parent in front: an account B under A reads
// "A / B", whatever lies above A.
DataSet tafsiliRows(Database &db, const TafsiliFilter &f)
{
    const SqlDialect &d = db.dialect();
    QString sql = u"SELECT t.ID AS Id, t.Id_Up, t.IdGroup, t.shakhes, t.CodeAcc, t.IDYears, t.VisableRow, t.Lv_Acc, "
                   "t.SubAcc, t.CostCentral, t.ProjectCentral, "
                   "(SELECT COUNT(*) FROM RowDoc r WHERE r.IDTafsili = t.ID) AS ID4RowDoc, "
                   "CASE WHEN u.nameacc IS NULL THEN t.nameacc ELSE u.nameacc || ' / ' || t.nameacc END AS NameFull, "
                   "t.nameacc, COALESCE(u.nameacc, '') AS NameUpOnly, t.MaxBed, t.MaxBes, t.MaxBedWithDoc, "
                   "t.MaxBesWithdoc, t.MaxChekD, t.MaxChekP, t.AccStatusType, t.MelliCode, t.EconomyID, t.PostCode, "
                   "t.CountryID, t.CityID, t.CardBank01, t.CardBank02, t.CardBank03, t.CardBank04, t.DescAcc, "
                   "COALESCE(ts.nameacc, '') AS Seller_Name, COALESCE(td.nameacc, '') AS Distribution_Name, "
                   "COALESCE(tc.nameacc, '') AS DriverCar_Name, t.CreateDate, t.EditDate, t.ID4Seller, "
                   "t.ID4Distribution, t.ID4DriverCar, "_s
                  + searchColumns(d, u"t"_s,
                                  {u"t.nameacc"_s, u"COALESCE(u.nameacc, '')"_s, u"t.MelliCode"_s, u"t.EconomyID"_s,
                                   u"t.PostCode"_s, u"t.DescAcc"_s, u"t.CardBank01"_s, u"t.CardBank02"_s})
                  + u" FROM MainTafsili t "
                     "LEFT JOIN MainTafsili u ON u.ID = t.Id_Up "
                     "LEFT JOIN MainTafsili ts ON ts.ID = t.ID4Seller AND t.ID4Seller > 0 "
                     "LEFT JOIN MainTafsili td ON td.ID = t.ID4Distribution AND t.ID4Distribution > 0 "
                     "LEFT JOIN MainTafsili tc ON tc.ID = t.ID4DriverCar AND t.ID4DriverCar > 0 "
                     "WHERE (:id = 0 OR t.ID = :id) AND (:sub = 0 OR t.SubAcc = :sub) "
                     "AND (:level = 0 OR t.Lv_Acc = :level) AND (:up = 0 OR t.Id_Up = :up) "
                     "AND (:visible = 0 OR t.VisableRow = :visible)"_s;
    QVariantMap params{{u"id"_s, f.id},       {u"sub"_s, f.sub},
                       {u"level"_s, f.level}, {u"up"_s, f.up},
                       {u"visible"_s, f.visible}};
    // One account read by its id is found in every period.
    if (f.period > 0 && f.id == 0) {
        sql += u" AND "_s + AccountPeriods::existsCondition(u"t"_s);
        params.insert(AccountPeriods::existsParams(f.period));
    }
    QStringList groups;
    int n = 0;
    // ",5,,7," yields the ids 5 and 7, bound as :g0 and :g1 with the patterns %,5,% and %,7,%. The
    // commas in the pattern keep 5 from matching ",15,", and they need the stored list to begin
    // and end with a comma.
    for (const QString &group : f.groups.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = group.trimmed().toLongLong(&ok);
        // A part that is skipped uses up no placeholder number. If no part is left, no group
        // condition is added and the accounts of every group are returned.
        if (!ok)
            continue;
        const QString name = u"g%1"_s.arg(n++);
        groups << u"t.IdGroup LIKE :%1"_s.arg(name);
        params.insert(name, u"%,"_s + QString::number(id) + u",%"_s);
    }
    // The brackets hold the alternatives together; without them the OR would let rows past the
    // other filters.
    if (!groups.isEmpty())
        sql += u" AND ("_s + groups.join(u" OR "_s) + u")"_s;
    return db.query(sql + u" ORDER BY t.CodeAcc, t.ID"_s, params);
}

DataSet avMainTafsili(ProcedureContext &c)
{
    TafsiliFilter f;
    f.id = c.int64(u"@id_In"_s);
    f.sub = c.int64(u"@SubAcc_In"_s);
    f.level = c.int64(u"@LvAcc_In"_s);
    f.up = c.int64(u"@IdUpAcc_In"_s);
    f.visible = c.int64(u"@VisableRow_In"_s);
    f.period = c.integer(u"@IDYears_In"_s);
    // Here the group is text, a list of ledger account ids, whereas the cost-object procedures
    // take a single group number.
    f.groups = c.text(u"@IdGroup_In"_s);
    return tafsiliRows(c.db(), f);
}

// The active detail accounts a document may use: those beside the ledger
// accounts of @IDAcc_In, and beside the account the user's automatic role
// binds; every active one when neither names a ledger account.
DataSet avMainTafsiliCustom(ProcedureContext &c)
{
    TafsiliFilter f;
    f.visible = 1;
    f.period = c.integer(u"@IDYears_In"_s);
    f.groups = c.text(u"@IDAcc_In"_s);
    const qint64 role = c.int64(u"@IDUnit_AccAuto_In"_s);
    if (role > 0) {
        const DataSet bound = c.db().query(u"SELECT Id_Acc FROM AccAuto WHERE Id_Unit = :role AND Id_User = :user "
                                            "AND Id_Acc > 0"_s,
                                           {{u"role"_s, role}, {u"user"_s, c.int64(u"@IdUser_In"_s)}});
        // The commas on both sides keep the id apart from what is already there: ",5," and 7
        // become ",5,,7,", and the empty part between them is skipped when the list is split. A
        // bound account widens the choice, since one matching id is enough.
        for (const QVariantList &row : bound.allRows())
            f.groups += u","_s + row.at(0).toString() + u","_s;
    }
    return tafsiliRows(c.db(), f);
}

// A filter with the value 0 is left open. NameAcc and FullName both carry the item's own name
// without its parent, which comes separately in NameUpOnly. ExpiryDate is returned but does not
// filter, so expired items are listed too.
DataSet avMainWorkCentral(ProcedureContext &c)
{
    return c.db().query(
        u"SELECT w.ID AS id, w.IdGroup, w.shakhes, w.CodeAcc, w.nameacc AS NameAcc, w.nameacc AS FullName, w.Lv_Acc, "
         "w.SubAcc, w.ID_Up, w.ExpiryDate, w.CreateDate, w.EditDate, w.VisableRow, "
         "COALESCE(u.nameacc, '') AS NameUpOnly, "_s
            + searchColumns(c.db().dialect(), u"w"_s, {u"w.nameacc"_s, u"COALESCE(u.nameacc, '')"_s})
            + u" FROM MainWorkCentral w LEFT JOIN MainWorkCentral u ON u.ID = w.ID_Up "
               "WHERE (:id = 0 OR w.ID = :id) AND (:grp = 0 OR w.IdGroup = :grp) AND (:sub = 0 OR w.SubAcc = :sub) "
               "AND (:level = 0 OR w.Lv_Acc = :level) AND (:up = 0 OR w.ID_Up = :up) "
               "AND (:visible = 0 OR w.VisableRow = :visible) ORDER BY w.CodeAcc, w.ID"_s,
        {{u"id"_s, c.int64(u"@Id4_In"_s)},
         {u"grp"_s, c.int64(u"@IdGroup4_In"_s)},
         {u"sub"_s, c.int64(u"@Sub4_In"_s)},
         {u"level"_s, c.int64(u"@Lv4_In"_s)},
         {u"up"_s, c.int64(u"@IdUp4_In"_s)},
         {u"visible"_s, c.int64(u"@VisableRow4_In"_s)}});
}

// The same handlers serve both trees, and the name of the called procedure tells which one is
// meant. A name without MainTafsili leads to the cost objects, so a new detail lookup must carry
// that word. The group argument is read for cost objects only.
AnalysisTree treeOf(ProcedureContext &c)
{
    return c.procedure().contains(u"MainTafsili"_s, Qt::CaseInsensitive)
               ? AnalysisTree::details(c.db())
               : AnalysisTree::workCentral(c.db(), c.integer(u"@IdGroup_In"_s));
}

// Expr1: the highest code among the parent's children plus 1 (1 without
// children); NextShakhes: the highest index number of the table plus 1.
DataSet nextCode(ProcedureContext &c)
{
    const AnalysisTree tree = treeOf(c);
    // Both numbers are read from the stored rows and not reserved: until an item is saved, the
    // next call gives the same answer.
    return DataSet({u"Expr1"_s, u"NextShakhes"_s},
                   {QVariantList{tree.nextChildCode(c.int64(u"@IdUp_In"_s)), tree.nextIndex()}});
}

// @Work_In 1: siblings under @IdUp_In (the whole table when it is 0); 2: the
// whole table.
DataSet sameName(ProcedureContext &c)
{
    // Any @Work_In other than 2 is handled like 1. @Id_In leaves out the item being edited, so it
    // is not reported as its own namesake.
    return treeOf(c).sameName(c.text(u"@NameAcc_In"_s), c.int64(u"@IdUp_In"_s), c.int64(u"@Id_In"_s),
                              c.integer(u"@Work_In"_s) == 2);
}

DataSet codeHolders(ProcedureContext &c)
{
    // For cost objects the search stays within @IdGroup_In, and a group of 0 searches all of them.
    // Code 0 finds nothing, as it stands for no code.
    return treeOf(c).codeHolders(c.int64(u"@Code_In"_s), c.int64(u"@Id_In"_s));
}

DataSet writeDetailAccount(ProcedureContext &c)
{
    return DataSet::expr1(DetailAccountWriter(c.db()).run(c));
}

DataSet writeWorkCentral(ProcedureContext &c)
{
    return DataSet::expr1(WorkCentralWriter(c.db()).run(c));
}

// The company-wide switches of one cost-object group, kept under user 1.
DataSet writeGroupSettings(ProcedureContext &c)
{
    const int group = c.integer(u"@IdGroup_In"_s);
    // Only two values are ever stored: 11 stays 11, and everything else, such as 0 or 1, becomes
    // 12.
    const auto flag = [&c](const QString &name) {
        const int v = c.integer(name);
        return v == 11 ? 11 : 12;
    };
    // The row is keyed by the user passed in, so a caller who means the company-wide row has to
    // pass 1. Both statements below use this same set of values.
    const QVariantMap values{{u"user"_s, c.int64(u"@IDUser_In"_s)},
                             {u"grp"_s, group},
                             {u"only"_s, flag(u"@Ts4OnlyDoc2SubZeroAcc_In"_s)},
                             {u"expiry"_s, flag(u"@Ts4ExpiryDate_In"_s)},
                             {u"force"_s, flag(u"@Ts4ForceUseInAccDoc_In"_s)}};
    // Settings exist for groups 6 and 7 only; another group is answered with 0 before anything is
    // written.
    if (group != 6 && group != 7)
        return DataSet::expr1(0);
    const qint64 changed = c.db().exec(u"UPDATE ConfigSetting4_Acc SET Ts4OnlyDoc2SubZeroAcc = :only, "
                                        "Ts4ExpiryDate = :expiry, Ts4ForceUseInAccDoc = :force "
                                        "WHERE IDUser = :user AND IdGroup = :grp"_s,
                                       values);
    // No row was there to update, so the first save for this user and group inserts it and later
    // saves change it.
    if (changed == 0)
        c.db().exec(u"INSERT INTO ConfigSetting4_Acc (IDUser, IdGroup, Ts4OnlyDoc2SubZeroAcc, Ts4ExpiryDate, "
                     "Ts4ForceUseInAccDoc) VALUES (:user, :grp, :only, :expiry, :force)"_s,
                    values);
    return DataSet::expr1(1);
}

} // namespace

void registerDetailAccountProcedures(ProcedureRegistry &registry)
{
    registry.add(u"Av_MainTafsili"_s,
                 {u"@id_In"_s, u"@IdGroup_In"_s, u"@SubAcc_In"_s, u"@LvAcc_In"_s, u"@IdUpAcc_In"_s,
                  u"@VisableRow_In"_s, u"@IDYears_In"_s},
                 avMainTafsili);
    registry.add(u"AV_MainWorkCentral"_s,
                 {u"@Id4_In"_s, u"@IdGroup4_In"_s, u"@Sub4_In"_s, u"@Lv4_In"_s, u"@IdUp4_In"_s, u"@VisableRow4_In"_s},
                 avMainWorkCentral);
    registry.add(u"AV_MainTafsili_4Custom"_s,
                 {u"@IDUnit_AccAuto_In"_s, u"@IdUser_In"_s, u"@IDAcc_In"_s, u"@IDInput_In"_s, u"@ID4_Inp"_s,
                  u"@IDYears_In"_s},
                 avMainTafsiliCustom);
    // The parameter names come from the writer that reads them, so a parameter added there is
    // registered without a change here.
    registry.add(u"AA_CreateEdit_MainTafsili"_s, DetailAccountWriter::parameterNames(), writeDetailAccount);
    registry.add(u"AA_CreateEdit_MainWorkCentral"_s, WorkCentralWriter::parameterNames(), writeWorkCentral);
    // The editors' lookups, alike for both trees; a cost-object tree is one
    // group (@IdGroup_In) for codes, the whole table for index numbers.
    for (const QString &tree : {u"MainTafsili"_s, u"MainWorkCentral"_s}) {
        // This makes names such as AV_MainTafsili_NextCode. treeOf reads the table back out of
        // them, so the tree's name has to remain part of each.
        registry.add(u"AV_"_s + tree + u"_NextCode"_s, {u"@IdUp_In"_s, u"@IdGroup_In"_s}, nextCode);
        registry.add(u"AV_"_s + tree + u"_SameName"_s,
                     {u"@NameAcc_In"_s, u"@IdUp_In"_s, u"@Id_In"_s, u"@Work_In"_s, u"@IdGroup_In"_s}, sameName);
        registry.add(u"AV_"_s + tree + u"_CodeHolder"_s, {u"@Code_In"_s, u"@Id_In"_s, u"@IdGroup_In"_s}, codeHolders);
    }
    registry.add(u"AU_ConfigSetting4_Acc"_s,
                 {u"@IDUser_In"_s, u"@IdGroup_In"_s, u"@Ts4OnlyDoc2SubZeroAcc_In"_s, u"@Ts4ExpiryDate_In"_s,
                  u"@Ts4ForceUseInAccDoc_In"_s},
                 writeGroupSettings);
    // Registered from here, so one call of this function also brings in the procedures for
    // particulars and floating groups.
    registerDetailParticularsProcedures(registry);
    registerFloatingGroupProcedures(registry);
}
