/*
 * Keeps the phone book: one procedure creates, changes or removes an entry, and the others look
 * entries up by id, account, group or number, or list the groups. A create or update first asks
 * numberTakenAnswer whether another contact has one of the numbers, and writes only when none has.
 * The table in entryColumns drives the written columns, their bound values and most of the
 * registered parameters, so these stay in step; the SELECTs name their columns themselves.
 */
#include "database/procedures/NonNullText.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "database/vocabulary/PhoneNumBlockWork.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// One column an entry is written to, with the parameter that fills it. The column name serves as
// the placeholder too, and number chooses between reading an integer and reading text.
struct Column
{
    const char *param;
    const char *column;
    bool number;
};

// A column added here reaches the INSERT, the UPDATE and the registered parameters, whose order
// follows this list. IDGroup is not in it, because its text is rebuilt by storedGroups first.
const std::vector<Column> &entryColumns()
{
    static const std::vector<Column> columns{
        {"@MelliCode_In", "MelliCode", false}, {"@EconomyID_In", "EconomyID", false},
        {"@Id_Acc_In", "Id_Acc", true},        {"@FName_In", "FName", false},
        {"@LName_In", "LName", false},         {"@BirthDate_In", "BirthDate", false},
        {"@WorkName_In", "WorkName", false},   {"@PostCode_In", "PostCode", false},
        {"@CountryID_In", "CountryID", true},  {"@CityID_In", "CityID", true},
        {"@Tel01_In", "Tel01", false},         {"@Tel02_In", "Tel02", false},
        {"@Fax01_In", "Fax01", false},         {"@Fax02_In", "Fax02", false},
        {"@Mobile01_In", "Mobile01", false},   {"@Mobile02_In", "Mobile02", false},
        {"@Address01_In", "Address01", false}, {"@Address02_In", "Address02", false},
        {"@web01_In", "web01", false},         {"@web02_In", "web02", false},
        {"@email01_In", "email01", false},     {"@email02_In", "email02", false},
        {"@Descr_In", "Descr", false},         {"@Num4BankAcc01_In", "Num4BankAcc01", false},
        {"@Num4BankAcc02_In", "Num4BankAcc02", false}, {"@VisableRow_In", "VisableRow", true},
    };
    return columns;
}

// The group list as the table keeps it: each id followed by ", ".
QString storedGroups(const QString &list, const QString &delimiter)
{
    QString out;
    // With ";" as delimiter, "5; 6;;" is stored as "5, 6, ": blanks and empty parts fall away. The
    // comma after the last id must stay, since the group search in avPhoneBook looks for a comma
    // on both sides of an id.
    const QString sep = delimiter.isEmpty() ? u","_s : delimiter;
    for (const QString &id : list.split(sep, Qt::SkipEmptyParts))
        if (!id.trimmed().isEmpty())
            out += id.trimmed() + u", "_s;
    return out;
}

QVariantMap entryValues(ProcedureContext &c)
{
    QVariantMap v;
    // The keys are the column names, the same ones entryColumnNames gives to the SQL as
    // placeholders.
    for (const Column &col : entryColumns())
        v.insert(QString::fromUtf8(col.column), col.number ? QVariant(c.int64(QString::fromUtf8(col.param))) : QVariant(nonNullText(c.text(QString::fromUtf8(col.param)))));
    // An entry without a birth date, or with only blanks in it, is stored with this date.
    if (v.value(u"BirthDate"_s).toString().trimmed().isEmpty())
        v.insert(u"BirthDate"_s, u"1300/01/01"_s);
    v.insert(u"IDGroup"_s, storedGroups(c.text(u"@IDGroup_In"_s), c.text(u"@DelimiterChar"_s)));
    return v;
}

QStringList entryColumnNames()
{
    QStringList names{u"IDGroup"_s};
    for (const Column &col : entryColumns())
        names << QString::fromUtf8(col.column);
    return names;
}

qint64 createEntry(ProcedureContext &c)
{
    // The one list gives both the columns and the placeholders, so each value lands in the column
    // of its own name.
    const QStringList names = entryColumnNames();
    QStringList values;
    for (const QString &n : names)
        values << QLatin1Char(':') + n;
    return c.db().insert(
        u"INSERT INTO PhoneBook (%1) VALUES (%2)"_s.arg(names.join(u", "_s), values.join(u", "_s)), entryValues(c),
        u"Id"_s);
}

// Every column is written, so a field that comes in empty empties the stored one instead of
// leaving it. Answers 0 when no entry has the id.
qint64 updateEntry(ProcedureContext &c, qint64 id)
{
    QStringList sets;
    for (const QString &n : entryColumnNames())
        sets << n + u" = :"_s + n;
    QVariantMap v = entryValues(c);
    v.insert(u"id"_s, id);
    return c.db().exec(u"UPDATE PhoneBook SET %1 WHERE Id = :id"_s.arg(sets.join(u", "_s)), v) > 0 ? id : 0;
}

// A number of the entry that another contact already has: -11 for a
// telephone, -22 for a mobile, 0 when every number is its own.
qint64 numberTakenAnswer(ProcedureContext &c, qint64 id)
{
    // The order decides when several numbers are taken: a telephone's -11 comes before a mobile's
    // -22. The answer follows the field the number was entered in, not the column where it was
    // found, so a new mobile that is someone's Tel01 gives -22.
    const struct
    {
        const char *param;
        qint64 answer;
    } numbers[] = {{"@Tel01_In", -11}, {"@Tel02_In", -11}, {"@Mobile01_In", -22}, {"@Mobile02_In", -22}};
    for (const auto &n : numbers) {
        const QString number = c.text(QString::fromLatin1(n.param)).trimmed();
        // An empty field must be skipped, as it would match every other contact that has the same
        // field empty.
        if (number.isEmpty())
            continue;
        const DataSet other = c.db().query(
            u"SELECT Id FROM PhoneBook WHERE Id <> :id AND (Tel01 = :n OR Tel02 = :n OR Mobile01 = :n "
              "OR Mobile02 = :n)"_s,
            {{u"id"_s, id}, {u"n"_s, number}});
        if (!other.IsEmpty())
            return n.answer;
    }
    return 0;
}

// Work 1 creates, 2 updates and 3 removes the entry; the answer is its id,
// or -11 / -22 when a telephone / mobile belongs to another contact.
DataSet aaCreatePhoneBook(ProcedureContext &c)
{
    const qint64 id = c.int64(u"@id_In"_s);
    const int work = c.integer(u"@Work_ID"_s);
    if (work == 1 || work == 2) {
        // An update leaves its own row out of the search, or its unchanged numbers would count as
        // taken. A new entry has no such row and asks with 0, whatever @id_In holds.
        if (const qint64 taken = numberTakenAnswer(c, work == 1 ? 0 : id))
            return DataSet::expr1(taken);
    }
    switch (work) {
    case 1:
        return DataSet::expr1(createEntry(c));
    case 2:
        return DataSet::expr1(updateEntry(c, id));
    case 3:
        // Removing an entry that is not there answers 0, as an unknown work number does.
        return DataSet::expr1(c.db().exec(u"DELETE FROM PhoneBook WHERE Id = :id"_s, {{u"id"_s, id}}) > 0 ? id : 0);
    default:
        return DataSet::expr1(0);
    }
}

// The entries of an id, else of an account, else of a group (the stored
// group list reads "5, 6, "), else every entry; the mobiles also as they
// are dialled, with their leading zero.
DataSet avPhoneBook(ProcedureContext &c)
{
    // For group 6 the pattern is "%,6,%". The query turns a stored "5, 16, " into ",5,16,", which
    // does not match, while "5, 6, " becomes ",5,6," and does.
    const qint64 group = c.int64(u"@Group_In"_s);
    // Each branch of the WHERE repeats that the filters before it are not set, so exactly one
    // applies: id 7 given with account 3 answers entry 7, whatever its account. The left join
    // keeps entries whose city is not found.
    return c.db().query(u"SELECT p.Id, p.PhoneBookID, p.IDGroup AS IdGroup, p.MelliCode, p.EconomyID, p.Id_Acc, "
                          "p.FName, p.LName, p.WorkName, p.BirthDate, p.PostCode, p.CountryID, p.CityID, "
                          "COALESCE(t.CityName, '') AS CityName, p.Tel01, p.Tel02, p.Fax01, p.Fax02, p.Mobile01, "
                          "p.Mobile02, CASE WHEN p.Mobile01 = '' THEN '' ELSE '0' || p.Mobile01 END AS Mobile014Call, "
                          "CASE WHEN p.Mobile02 = '' THEN '' ELSE '0' || p.Mobile02 END AS Mobile024Call, "
                          "p.Address01, p.Address02, p.web01 AS Web01, p.web02 AS Web02, p.email01 AS Email01, "
                          "p.email02 AS Email02, p.Descr, p.Num4BankAcc01, p.Num4BankAcc02, p.VisableRow, "
                          "CASE WHEN p.VisableRow = 1 THEN 'فعال' ELSE 'غیرفعال' END AS VisableRowStr "
                          "FROM PhoneBook p LEFT JOIN City t ON t.ID = p.CityID "
                          "WHERE (:id > 0 AND p.Id = :id) OR (:id <= 0 AND :acc > 0 AND p.Id_Acc = :acc) "
                          "OR (:id <= 0 AND :acc <= 0 AND :grp > 0 AND (',' || REPLACE(p.IDGroup, ' ', '')) LIKE :pattern) "
                          "OR (:id <= 0 AND :acc <= 0 AND :grp <= 0) "
                          "ORDER BY p.Id"_s,
                        {{u"id"_s, c.int64(u"@id_In"_s)},
                         {u"acc"_s, c.int64(u"@Id_Acc_In"_s)},
                         {u"grp"_s, group},
                         {u"pattern"_s, u"%,"_s + QString::number(group) + u",%"_s}});
}

// The entry with the telephone or mobile number, with its account's name,
// index number and remaining balance over the fiscal period, and whether the
// number is on the blocked list.
DataSet avPhoneBookWithPhoneNum(ProcedureContext &c)
{
    // The inner query works out remain once, so the outer CASEs can use it by name: debits of 500
    // and credits of 700 give -200, hence StatusAcc 2, and RemainFee_Acc keeps the sign. Years 0
    // sums all periods, and an entry without an account has 0. An empty number finds no entry. The
    // number is compared trimmed with the phone book, but in its normalised form with the blocked
    // list, where PhoneBlock is the smallest matching ID or 0.
    return c.db().query(
        u"SELECT b.Id, b.PhoneBookID, b.IDGroup, b.MelliCode, b.EconomyID, b.Id_Acc, "
          "COALESCE(m.nameacc, '') AS NameAcc, COALESCE(m.shakhes, 0) AS shakhesAcc, "
          "CASE WHEN b.remain > 0 THEN 1 WHEN b.remain < 0 THEN 2 ELSE 0 END AS StatusAcc, "
          "CASE WHEN b.remain > 0 THEN 'بدهکار' WHEN b.remain < 0 THEN 'بستانکار' ELSE 'بی حساب' END "
          "AS StatusStrAcc, b.remain AS RemainFee_Acc, "
          "CASE WHEN b.remain > 0 THEN 'بدهکار' WHEN b.remain < 0 THEN 'بستانکار' ELSE '' END AS RemainStr_Acc, "
          "b.FName, b.LName, b.WorkName, b.BirthDate, b.PostCode, "
          "b.CountryID, b.CityID, b.Tel01, b.Tel02, b.Fax01, b.Fax02, b.Mobile01, b.Mobile02, b.Address01, "
          "b.Address02, b.web01 AS Web01, b.web02 AS Web02, b.email01 AS Email01, b.email02 AS Email02, b.Descr, "
          "b.Num4BankAcc01, b.Num4BankAcc02, b.VisableRow, "
          "CASE WHEN b.VisableRow = 1 THEN 'فعال' ELSE 'غیرفعال' END AS VisableRowStr, "
          "COALESCE((SELECT MIN(k.ID) FROM PhoneNumBlock k WHERE k.PhoneNumber = :normal), 0) AS PhoneBlock "
          "FROM (SELECT p.*, COALESCE((SELECT SUM(r.RialBed - r.RialBes) FROM RowDoc r "
          "JOIN MainDoc h ON h.id = r.Id_Main WHERE p.Id_Acc > 0 AND r.Id_Acc = p.Id_Acc "
          "AND (:years = 0 OR h.YearsID = :years)), 0) AS remain FROM PhoneBook p "
          "WHERE :num <> '' AND (p.Tel01 = :num OR p.Tel02 = :num OR p.Mobile01 = :num OR p.Mobile02 = :num)) b "
          "LEFT JOIN MainAcc m ON m.id = b.Id_Acc ORDER BY b.Id"_s,
        {{u"num"_s, nonNullText(c.text(u"@PhoneNumberInp"_s).trimmed())},
         {u"normal"_s, PhoneNumBlockWork::normalised(c.text(u"@PhoneNumberInp"_s))},
         {u"years"_s, c.int64(u"@YearsID_In"_s)}});
}

} // namespace

void registerPhoneBookProcedures(ProcedureRegistry &registry)
{
    QStringList params{u"@id_In"_s, u"@IDGroup_In"_s};
    // VisableRow is held back here because its parameter is added after the delimiter below;
    // without this test it would be in the list twice.
    for (const Column &col : entryColumns())
        if (QLatin1String(col.column) != QLatin1String("VisableRow"))
            params << QString::fromUtf8(col.param);
    params << u"@DelimiterChar"_s << u"@VisableRow_In"_s << u"@Work_ID"_s;
    registry.add(u"AA_Create_PhoneBook"_s, params, aaCreatePhoneBook);
    registry.add(u"AV_PhoneBookWithPhoneNum"_s, {u"@PhoneNumberInp"_s, u"@YearsID_In"_s}, avPhoneBookWithPhoneNum);
    registry.add(u"AV_PhoneBook"_s, {u"@id_In"_s, u"@Id_Acc_In"_s, u"@Group_In"_s}, avPhoneBook);
    registry.add(u"AV_PhoneGroup"_s, {}, [](ProcedureContext &c) {
        return c.db().query(u"SELECT ID AS id, GroupName FROM PhoneGroup ORDER BY ID"_s);
    });
}
