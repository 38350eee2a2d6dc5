/*
 * Answers the named procedures of the chart of accounts: each takes its parameters from a
 * ProcedureContext and returns a DataSet. registerAccountsProcedures ties the procedure names and
 * their parameter lists to the functions above it. Account lists are built with AccountListQuery,
 * to which a function adds a condition per filter that was given; changes of an account itself go
 * to AccountWriter, and the particulars in DetailAcc are written here. Nothing is kept between
 * calls. In most filters a 0 means not given, and a parent id may also be a group row id, which
 * isGroupRow tells apart.
 */
#include "database/procedures/accounts/AccountsProcedures.h"

#include "database/procedures/IdListBinding.h"
#include "database/procedures/NonNullText.h"
#include "database/procedures/accounts/AccountBranch.h"
#include "database/vocabulary/AccountCodes.h"
#include "database/procedures/accounts/AccountCustomList.h"
#include "database/procedures/accounts/AccountListQuery.h"
#include "database/procedures/accounts/AccountMaintenanceProcedures.h"
#include "database/procedures/accounts/DetailAccountProcedures.h"
#include "database/vocabulary/AccountPartyTypes.h"
#include "database/procedures/accounts/AccountPeriods.h"
#include "database/procedures/accounts/AccountUsage.h"
#include "database/procedures/accounts/AccountWriter.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace AccountCodes;

namespace {

QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list)
        out << QString::fromLatin1(n);
    return out;
}

// A bound NULL for an empty text, the text cut to its column otherwise.
QVariant textOrNull(const ProcedureContext &c, const QString &name, int length)
{
    // The length is that of the target column, so a longer text is shortened here before it
    // reaches the database.
    const QString t = c.text(name).trimmed().left(length);
    return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}

// Keeps "no amount" apart from an amount of 0: a null or blank parameter is bound as a NULL of
// integer type, while "0" is stored as 0.
QVariant amountOrNull(const ProcedureContext &c, const QString &name)
{
    const QVariant v = c.param(name);
    return v.isNull() || v.toString().trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::LongLong))
                                                          : QVariant(v.toLongLong());
}

// The single value returned is the account id, kDone, a refusal code or 0, depending on the
// operation.
DataSet createEditAcc(ProcedureContext &c)
{
    return DataSet::expr1(AccountWriter(c.db()).run(AccountWriter::fromContext(c)));
}

// Lists accounts by the filters given, joined with AND. On request the account groups are put in
// front as extra rows, so that a caller can build the tree from one result.
DataSet mainAcc(ProcedureContext &c)
{
    Database &db = c.db();
    AccountListQuery query(db);
    const qint64 id = c.int64(QStringLiteral("@IdAcc_In"));
    const qint64 shakhes = c.int64(QStringLiteral("@ShakhesAcc_In"));
    const int subAcc = c.integer(QStringLiteral("@SubAcc_In"));
    const int level = c.integer(QStringLiteral("@LvAcc_In"));
    const qint64 up = c.int64(QStringLiteral("@IdUpAcc_In"));
    const int visible = c.integer(QStringLiteral("@VisableRow_In"));
    const int tafsili = c.integer(QStringLiteral("@Ts4Tafsili_In"));
    const int period = c.integer(QStringLiteral("@IDYears_In"));
    if (id > 0)
        query.where(QStringLiteral("a.id = :id"), {{QStringLiteral("id"), id}});
    if (shakhes > 0)
        query.where(QStringLiteral("a.shakhes = :shakhes"), {{QStringLiteral("shakhes"), shakhes}});
    if (subAcc > 0)
        query.where(QStringLiteral("a.SubAcc = :sub"), {{QStringLiteral("sub"), subAcc}});
    // kEveryLevel is a level value that asks for no filter, the same as 0.
    if (level > 0 && level != kEveryLevel)
        query.where(QStringLiteral("a.Lv_Acc = :level"), {{QStringLiteral("level"), level}});
    // A real account limits the list to what lies below it. A group row id has no children through
    // ID_Up, so it is turned back into the KeyNum and matched against the group stored on the
    // accounts, which covers every level.
    if (up > 0 && !isGroupRow(up))
        query.below(up);
    else if (isGroupRow(up))
        query.where(QStringLiteral("a.KeyNumGroup = :grp"), {{QStringLiteral("grp"), up - kGroupRowBase}});
    // Another value, such as 0, lists active and inactive accounts together.
    if (visible == kActive || visible == kInactive)
        query.where(QStringLiteral("a.VisableRow = :visible"), {{QStringLiteral("visible"), visible}});
    if (tafsili > 0)
        query.where(QStringLiteral("a.Ts4Tafsili = :tafsili"), {{QStringLiteral("tafsili"), tafsili}});
    // A lookup by id skips the period, so an account can still be read by its id after it has left
    // the period.
    if (period > 0 && id <= 0)
        query.where(AccountPeriods::existsCondition(QStringLiteral("a")), AccountPeriods::existsParams(period));
    DataSet accounts = db.query(query.sql(), query.params());
    // Group rows make sense in a list of the whole chart; with one account or one parent asked
    // for, they are left out.
    if (c.integer(QStringLiteral("@ShowGroupAcc_In")) != 1 || id > 0 || up > 0)
        return accounts;

    // Group rows head the tree: level 0, keyed by their group row id.
    DataSet withGroups(accounts.fieldNames());
    // The filters above do not apply here, so a group shows up even when none of its accounts is
    // in the list.
    const DataSet groups = db.query(QStringLiteral("SELECT KeyNum, name FROM GrohAcc ORDER BY KeyNum"));
    for (const QVariantList &g : groups.allRows()) {
        // Starts with a null value for every column of the account list, so that columns not set
        // below stay null and the row has the same width as an account row.
        QVariantList row(accounts.FieldCount());
        // Writes by field name, which keeps this independent of the column order in
        // AccountListQuery. A name used with it has to be a column of that query.
        const auto put = [&](const char *field, const QVariant &v) { row[accounts.fieldIndex(QString::fromLatin1(field))] = v; };
        // The base keeps group ids apart from account ids. The same id can come back as the parent
        // in a later call, where the base is subtracted again.
        const qint64 key = kGroupRowBase + g.at(0).toLongLong();
        for (const char *f : {"ID_Up", "Lv_Acc", "SubAcc", "shakhes", "ID4Tafsili", "ID4RowDoc", "IDUp_New", "NatureAcc",
                              "AccStatusType", "CityID", "ID4Seller", "ID4Distribution", "ID4DriverCar"})
            put(f, 0);
        for (const char *f : {"NameUp", "NameUpOnly", "Seller_Name", "Distribution_Name", "DriverCar_Name", "StrShakhes"})
            put(f, QString());
        put("id", key);
        put("IdNew", key);
        put("CodeAcc", g.at(0).toLongLong());
        put("StrCodeAcc", g.at(0).toString());
        put("nameacc", g.at(1).toString());
        put("FullName", g.at(1).toString());
        put("SearchName", g.at(1).toString());
        put("VisableRow", kActive);
        put("CountryID", 98);
        withGroups.appendRow(row);
    }
    // The accounts follow the groups in the order the query gave them.
    for (const QVariantList &row : accounts.allRows())
        withGroups.appendRow(row);
    return withGroups;
}

// Finds other accounts with exactly this name, so a caller can warn about a duplicate. The search
// covers the whole chart, or with @Work_In 1 and a parent the direct children of that parent.
DataSet sameName(ProcedureContext &c)
{
    Database &db = c.db();
    AccountListQuery query(db);
    query.where(QStringLiteral("a.nameacc = :name"),
                {{QStringLiteral("name"), nonNullText(c.text(QStringLiteral("@NameAcc_In")).trimmed())}});
    // Leaves out the account being edited, which would otherwise report itself.
    query.where(QStringLiteral("a.id <> :self"), {{QStringLiteral("self"), c.int64(QStringLiteral("@Id_In"))}});
    const qint64 up = c.int64(QStringLiteral("@IdUp_In"));
    if (c.integer(QStringLiteral("@Work_In")) == 1 && up > 0) {
        // The direct children of a group are its top-level accounts, hence the ID_Up of 0 beside
        // the group number. The group number alone would also bring in deeper accounts.
        if (isGroupRow(up))
            query.where(QStringLiteral("a.ID_Up = 0 AND a.KeyNumGroup = :grp"), {{QStringLiteral("grp"), up - kGroupRowBase}});
        else
            query.where(QStringLiteral("a.ID_Up = :up"), {{QStringLiteral("up"), up}});
    }
    return db.query(query.sql(), query.params());
}

DataSet groups(ProcedureContext &c)
{
    return c.db().query(QStringLiteral("SELECT codenov, name, KeyNum FROM GrohAcc ORDER BY KeyNum"));
}

// Looks at voucher rows of all periods, since no period is passed on. A free account answers 1,
// not 0.
DataSet workDocOfAcc(ProcedureContext &c)
{
    return DataSet::expr1(AccountUsage(c.db(), c.int64(QStringLiteral("@IdAcc_In"))).hasVoucherRows() ? kUsed : 1);
}

// Same answers as workDocOfAcc, for the use as an automatic-voucher account.
DataSet accAutoOfAcc(ProcedureContext &c)
{
    return DataSet::expr1(AccountUsage(c.db(), c.int64(QStringLiteral("@IdAcc_In"))).isAutoAccount() ? kUsed : 1);
}

// Debit and credit sums of live vouchers in a date range. With @Ts4_SubAcc 1
// an account with sub-accounts sums its whole branch. A @ShakhesAcc_In above
// 0 asks for the floating detail account @IdAcc_In beside that ledger account,
// and -1 for that detail account beside any ledger account. The vouchers
// listed in @IDMnDoc_In (AG_GetRemain1Acc_MinussMultiDoc) are left out: the
// balance before a document, when its own voucher is named.
DataSet remainOf(ProcedureContext &c, const QString &leftOutVouchers)
{
    Database &db = c.db();
    const qint64 id = c.int64(QStringLiteral("@IdAcc_In"));
    const qint64 ledger = c.int64(QStringLiteral("@ShakhesAcc_In"));
    // At first this holds just :root, which is also what the SubAcc lookup below needs. Parameters
    // for later conditions are added as those conditions are.
    QVariantMap params{{QStringLiteral("root"), id}};
    QString with;
    QString who = QStringLiteral("r.Id_Acc = :root");
    // With a ledger account the id means a detail account, which is matched in IDTafsili and not
    // in Id_Acc.
    if (ledger > 0) {
        who = QStringLiteral("r.IDTafsili = :root AND r.Id_Acc = :ledger");
        params.insert(QStringLiteral("ledger"), ledger);
    } else if (ledger < 0) {
        // The sub-account switch plays no part with detail accounts, because the branches of this
        // chain exclude each other.
        who = QStringLiteral("r.IDTafsili = :root");
    } else if (c.integer(QStringLiteral("@Ts4_SubAcc")) == 1
               && db.scalar(QStringLiteral("SELECT SubAcc FROM MainAcc WHERE id = :root"), params).toInt() == kHasChildren) {
        with = AccountBranch::withClause(true);
        who = QStringLiteral("r.Id_Acc IN (SELECT id FROM branch)");
    }
    // SUM over no rows is NULL, which COALESCE turns into 0, so an account without movements gives
    // 0 and 0. The arg call binds to the literal and not to the clause in front of it, so the text
    // of that clause is not searched for place markers.
    QString sql = with + QStringLiteral("SELECT CAST(COALESCE(SUM(r.RialBed), 0) AS BIGINT) AS SumBed_Out, "
                                        "CAST(COALESCE(SUM(r.RialBes), 0) AS BIGINT) AS SumBes_Out "
                                        "FROM RowDoc r JOIN MainDoc m ON m.id = r.Id_Main WHERE %1 AND m.Ts4StatusDoc = 11")
                             .arg(who);
    // Both bounds are optional and both days are included. The conditions that follow are joined
    // to the WHERE with AND, which is why the statement has to end in its conditions up to the
    // last one.
    const QString start = c.text(QStringLiteral("@StartDate")).trimmed();
    const QString end = c.text(QStringLiteral("@EndDate")).trimmed();
    const int years = c.integer(QStringLiteral("@YearsID_In"));
    if (!start.isEmpty()) {
        sql += QStringLiteral(" AND m.DocDate >= :start");
        params.insert(QStringLiteral("start"), start);
    }
    if (!end.isEmpty()) {
        sql += QStringLiteral(" AND m.DocDate <= :end");
        params.insert(QStringLiteral("end"), end);
    }
    // The period comes from the voucher header, so it can narrow a date range or stand in its
    // place.
    if (years > 0) {
        sql += QStringLiteral(" AND m.YearsID = :years");
        params.insert(QStringLiteral("years"), years);
    }
    const IdListBinding left = IdListBinding::of(leftOutVouchers);
    // An empty list must add nothing, because NOT IN with empty brackets is not valid in standard
    // SQL. The ids are bound as values and just their placeholders enter the text.
    if (!left.isEmpty()) {
        sql += QStringLiteral(" AND m.id NOT IN (") + left.placeholders + QStringLiteral(")");
        params.insert(left.values);
    }
    return db.query(sql, params);
}

DataSet remainOneAcc(ProcedureContext &c)
{
    return remainOf(c, QString());
}

// Shares the sums and filters of remainOneAcc, so the two differ by exactly the vouchers left out.
DataSet remainBeforeVouchers(ProcedureContext &c)
{
    return remainOf(c, c.text(QStringLiteral("@IDMnDoc_In")));
}

// Writes the full set of particulars of one account, inserting the row or replacing the one with
// the same Id_Acc. A field left blank by the caller is therefore written as NULL or 0;
// updateConfigDetailAcc is the way to change a few and keep the others.
DataSet createEditDetailAcc(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 id = c.int64(QStringLiteral("@IdAcc_In"));
    // A work code other than kDetailWork, a group row or an id that is not positive is refused
    // with 0 before anything is written.
    if (c.integer(QStringLiteral("@WorkID")) != kDetailWork || id <= 0 || isGroupRow(id))
        return DataSet::expr1(0);
    // The values below are filed under these same names. A column added here needs its entry there
    // too.
    const QStringList columns = names({"Id_Acc", "NatureAcc", "MaxBed", "MaxBes", "MaxBedWithDoc", "MaxBesWithdoc",
                                       "MaxChekD", "MaxChekP", "AccStatusType", "MelliCode", "EconomyID", "PostCode",
                                       "CountryID", "CityID", "CardBank01", "CardBank02", "CardBank03", "CardBank04",
                                       "DescAcc", "ID4Seller", "ID4Distribution", "ID4DriverCar", "CreateDate", "EditDate"});
    // The party type is held within 0 to 6: a 9 is stored as 6 and a -1 as 0. NatureAcc and
    // CountryID get fixed values.
    QVariantMap values{{QStringLiteral("Id_Acc"), id}, {QStringLiteral("NatureAcc"), 0},
                       {QStringLiteral("AccStatusType"), qBound(0, c.integer(QStringLiteral("@AccStatusType_In")), 6)},
                       {QStringLiteral("CountryID"), 98},
                       {QStringLiteral("CityID"), c.int64(QStringLiteral("@CityID_In"))}};
    // The parameter name is the column name between "@" and "_In", so MaxBed is read from
    // @MaxBed_In. The loops below rely on the same pattern, which is why a column and its
    // parameter have to be renamed together.
    for (const char *f : {"MaxBed", "MaxBes", "MaxBedWithDoc", "MaxBesWithdoc", "MaxChekD", "MaxChekP"})
        values.insert(QString::fromLatin1(f), amountOrNull(c, QStringLiteral("@%1_In").arg(QString::fromLatin1(f))));
    for (const char *f : {"MelliCode", "EconomyID", "PostCode"})
        values.insert(QString::fromLatin1(f), textOrNull(c, QStringLiteral("@%1_In").arg(QString::fromLatin1(f)), 20));
    for (const char *f : {"CardBank01", "CardBank02", "CardBank03", "CardBank04"})
        values.insert(QString::fromLatin1(f), textOrNull(c, QStringLiteral("@%1_In").arg(QString::fromLatin1(f)), 50));
    values.insert(QStringLiteral("DescAcc"), textOrNull(c, QStringLiteral("@DescAcc_In"), 500));
    // These links to other accounts are plain numbers, not nullable texts, and go in as integers.
    for (const char *f : {"ID4Seller", "ID4Distribution", "ID4DriverCar"})
        values.insert(QString::fromLatin1(f), c.int64(QStringLiteral("@%1_In").arg(QString::fromLatin1(f))));
    values.insert(QStringLiteral("CreateDate"), nonNullText(c.text(QStringLiteral("@CreateDate_In")).left(16)));
    values.insert(QStringLiteral("EditDate"), nonNullText(c.text(QStringLiteral("@EditDate_In")).left(16)));
    // Id_Acc is the conflict key, which keeps one row of particulars per account.
    db.exec(db.dialect().upsert(QStringLiteral("DetailAcc"), columns, {QStringLiteral("Id_Acc")}), values);
    return DataSet::expr1(id);
}

// The rows of the bulk editor: the accounts below a parent (any depth) or
// of a group.
DataSet configDetailAcc(ProcedureContext &c)
{
    Database &db = c.db();
    AccountListQuery query(db);
    const qint64 up = c.int64(QStringLiteral("@Id_AccUp"));
    const int group = c.integer(QStringLiteral("@Id_GroupAcc"));
    const int subAcc = c.integer(QStringLiteral("@SubAcc_In"));
    const int visible = c.integer(QStringLiteral("@VisableRow_In"));
    const int period = c.integer(QStringLiteral("@IDYears_In"));
    // A parent takes precedence over a group. The group here is the plain KeyNum, without the
    // group row base.
    if (up > 0)
        query.below(up);
    else if (group > 0)
        query.where(QStringLiteral("a.KeyNumGroup = :grp"), {{QStringLiteral("grp"), group}});
    else
        return DataSet(names({"id"}));
    if (subAcc > 0)
        query.where(QStringLiteral("a.SubAcc = :sub"), {{QStringLiteral("sub"), subAcc}});
    if (visible == kActive || visible == kInactive)
        query.where(QStringLiteral("a.VisableRow = :visible"), {{QStringLiteral("visible"), visible}});
    if (period > 0)
        query.where(AccountPeriods::existsCondition(QStringLiteral("a")), AccountPeriods::existsParams(period));
    // The query returns the full account list; the loop below picks from it the columns the editor
    // shows.
    const DataSet all = db.query(query.sql(), query.params());
    // The order has to match the values appended in the loop, which are placed by position.
    const QStringList columns = names({"id", "Id_Acc", "Shakhes", "nameacc", "CodeAcc", "Lv_Acc", "AccStatusType",
                                       "AccStatusType_Str", "MelliCode", "EconomyID", "PostCode", "CardBank01",
                                       "CardBank02", "CardBank03", "CardBank04"});
    DataSet out(columns);
    for (int r = 0; r < all.allRows().size(); ++r) {
        const QVariantList &row = all.allRows().at(r);
        // Reads by name, so a change of column order in AccountListQuery does not disturb the
        // output.
        const auto at = [&](const char *f) { return row.at(all.fieldIndex(QString::fromLatin1(f))); };
        // An account without a party type gives 0 here, and the name is looked up for that number.
        const int type = at("AccStatusType").toInt();
        // The account id is given twice, as id and as Id_Acc. Missing texts come out as empty
        // strings because of toString.
        out.appendRow({at("id").toLongLong(), at("id").toLongLong(), at("shakhes").toLongLong(), at("nameacc").toString(),
                       at("CodeAcc").toLongLong(), at("Lv_Acc").toInt(), type, AccountPartyTypes::nameOf(type),
                       at("MelliCode").toString(), at("EconomyID").toString(), at("PostCode").toString(),
                       at("CardBank01").toString(), at("CardBank02").toString(), at("CardBank03").toString(),
                       at("CardBank04").toString()});
    }
    return out;
}

// One edited row of the bulk editor; the particulars not shown there stay.
DataSet updateConfigDetailAcc(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 id = c.int64(QStringLiteral("@IdAcc_In"));
    // The account has to exist in MainAcc, otherwise the insert below would create particulars for
    // nothing.
    if (id <= 0 || isGroupRow(id)
        || db.scalar(QStringLiteral("SELECT COUNT(*) FROM MainAcc WHERE id = :id"), {{QStringLiteral("id"), id}}).toLongLong() == 0)
        return DataSet::expr1(0);
    // Makes sure there is a row for the update to hit, as an account may have no particulars yet;
    // an existing row is left as it is. A parameter standing alone in a select list has no column
    // to take its type from, hence the CAST.
    db.exec(QStringLiteral("INSERT INTO DetailAcc (Id_Acc) SELECT CAST(:id AS INTEGER) WHERE NOT EXISTS "
                           "(SELECT 1 FROM DetailAcc WHERE Id_Acc = :id)"),
            {{QStringLiteral("id"), id}});
    // Names just the columns of the editor, so limits, description and the linked accounts keep
    // their values. A text cleared in the editor becomes NULL.
    db.exec(QStringLiteral("UPDATE DetailAcc SET AccStatusType = :type, MelliCode = :melli, EconomyID = :economy, "
                           "PostCode = :post, CardBank01 = :c1, CardBank02 = :c2, CardBank03 = :c3, CardBank04 = :c4 "
                           "WHERE Id_Acc = :id"),
            {{QStringLiteral("type"), qBound(0, c.integer(QStringLiteral("@AccStatusType_In")), 6)},
             {QStringLiteral("melli"), textOrNull(c, QStringLiteral("@MelliCode_In"), 20)},
             {QStringLiteral("economy"), textOrNull(c, QStringLiteral("@EconomyID_In"), 20)},
             {QStringLiteral("post"), textOrNull(c, QStringLiteral("@PostCode_In"), 20)},
             {QStringLiteral("c1"), textOrNull(c, QStringLiteral("@CardBank01_In"), 50)},
             {QStringLiteral("c2"), textOrNull(c, QStringLiteral("@CardBank02_In"), 50)},
             {QStringLiteral("c3"), textOrNull(c, QStringLiteral("@CardBank03_In"), 50)},
             {QStringLiteral("c4"), textOrNull(c, QStringLiteral("@CardBank04_In"), 50)},
             {QStringLiteral("id"), id}});
    return DataSet::expr1(id);
}

// Differs from userList in the name of the role parameter and in having no sub-account filter;
// both hand their request to AccountCustomList.
DataSet customList(ProcedureContext &c)
{
    AccountCustomList::Request r;
    r.role = c.integer(QStringLiteral("@IDUnit_AccAuto_In"));
    r.user = c.integer(QStringLiteral("@IdUser_In"));
    r.idList = c.text(QStringLiteral("@IDAcc_In"));
    r.period = c.integer(QStringLiteral("@IDYears_In"));
    return AccountCustomList(c.db()).rows(r);
}

DataSet userList(ProcedureContext &c)
{
    AccountCustomList::Request r;
    r.role = c.integer(QStringLiteral("@InpUnitCode_In"));
    r.user = c.integer(QStringLiteral("@IdUser_In"));
    r.idList = c.text(QStringLiteral("@IDAcc_In"));
    // Set here and not in customList, where the request keeps its default.
    r.subAcc = c.integer(QStringLiteral("@SubAcc_In"));
    r.period = c.integer(QStringLiteral("@IDYears_In"));
    return AccountCustomList(c.db()).rows(r);
}

} // namespace

// Fills the registry with the procedures of this area. The names are what callers use, and a
// parameter read in a function above has to be spelled as in its list here.
void registerAccountsProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("AA_CreateEdit_Acc"),
                 names({"@Id_In", "@Shakhes_In", "@CodeAcc_In", "@NameAcc_In", "@LvAcc_In", "@SubAcc_In", "@ID_Up_In",
                        "@VisableRow_In", "@CodeGroup4Acc01", "@Ts4StatusType_In", "@Ts4Nature_In", "@Ts4Tafsili_In",
                        "@CostCentral_In", "@ProjectCentral_In", "@IDYears_In", "@Work_ID"}),
                 createEditAcc);
    // The longest list: apart from @IdAcc_In and @WorkID, the parameters carry the names of
    // DetailAcc columns.
    registry.add(QStringLiteral("AA_CreateEdit_DetailAcc"),
                 names({"@IdAcc_In", "@NatureAcc_In", "@MaxBed_In", "@MaxBes_In", "@MaxBedWithDoc_In",
                        "@MaxBesWithdoc_In", "@MaxChekD_In", "@MaxChekP_In", "@AccStatusType_In", "@MelliCode_In",
                        "@EconomyID_In", "@PostCode_In", "@CountryID_In", "@CityID_In", "@CardBank01_In",
                        "@CardBank02_In", "@CardBank03_In", "@CardBank04_In", "@DescAcc_In", "@ID4Seller_In",
                        "@ID4Distribution_In", "@ID4DriverCar_In", "@CreateDate_In", "@EditDate_In", "@WorkID"}),
                 createEditDetailAcc);
    registry.add(QStringLiteral("AV_MainAcc"),
                 names({"@IdAcc_In", "@ShakhesAcc_In", "@SubAcc_In", "@LvAcc_In", "@IdUpAcc_In", "@ShowGroupAcc_In",
                        "@VisableRow_In", "@ShowAllCol", "@Ts4Tafsili_In", "@IDYears_In"}),
                 mainAcc);
    registry.add(QStringLiteral("AV_MainAcc_SameName"), names({"@NameAcc_In", "@IdUp_In", "@Id_In", "@Work_In"}), sameName);
    registry.add(QStringLiteral("AV_MainAcc_4Custom"),
                 names({"@IDUnit_AccAuto_In", "@IdUser_In", "@IDAcc_In", "@IDInput_In", "@ID4_Inp", "@IDYears_In"}),
                 customList);
    registry.add(QStringLiteral("AV_MainAcc_4Acc4User"),
                 names({"@InpUnitCode_In", "@IdUser_In", "@SubAcc_In", "@IDAcc_In", "@IDYears_In"}), userList);
    registry.add(QStringLiteral("AC_ConfigDetailAcc"),
                 names({"@Id_GroupAcc", "@Id_AccUp", "@SubAcc_In", "@VisableRow_In", "@IDYears_In"}), configDetailAcc);
    registry.add(QStringLiteral("AU_ConfigDetailAcc"),
                 names({"@IdAcc_In", "@AccStatusType_In", "@MelliCode_In", "@EconomyID_In", "@PostCode_In",
                        "@CardBank01_In", "@CardBank02_In", "@CardBank03_In", "@CardBank04_In"}),
                 updateConfigDetailAcc);
    // Takes no parameters; the full list of groups is returned.
    registry.add(QStringLiteral("AV_GrohAcc"), {}, groups);
    registry.add(QStringLiteral("TS_WorkDoc4_OneAcc"), names({"@IdAcc_In"}), workDocOfAcc);
    registry.add(QStringLiteral("TS_AccAuto4_OneAcc"), names({"@IdAcc_In"}), accAutoOfAcc);
    registry.add(QStringLiteral("AG_GetRemain1Acc"),
                 names({"@IdAcc_In", "@StartDate", "@EndDate", "@Ts4_SubAcc", "@ShakhesAcc_In", "@YearsID_In"}),
                 remainOneAcc);
    // The same parameters as AG_GetRemain1Acc plus @IDMnDoc_In, the list of vouchers to leave out.
    registry.add(QStringLiteral("AG_GetRemain1Acc_MinussMultiDoc"),
                 names({"@IdAcc_In", "@StartDate", "@EndDate", "@Ts4_SubAcc", "@ShakhesAcc_In", "@IDMnDoc_In",
                        "@YearsID_In"}),
                 remainBeforeVouchers);
    // The two related sets are registered from here, so a single call brings in the procedures of
    // the whole accounts area.
    registerAccountMaintenanceProcedures(registry);
    registerDetailAccountProcedures(registry);
}
