#include "database/procedures/NonNullText.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

#include <vector>

namespace {

QString p(const char *name)
{
    return QString::fromLatin1(name);
}

struct Column
{
    const char *param;
    const char *column;
    bool number;
};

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
    const QString sep = delimiter.isEmpty() ? p(",") : delimiter;
    for (const QString &id : list.split(sep, Qt::SkipEmptyParts))
        if (!id.trimmed().isEmpty())
            out += id.trimmed() + p(", ");
    return out;
}

QVariantMap entryValues(ProcedureContext &c)
{
    QVariantMap v;
    for (const Column &col : entryColumns())
        v.insert(p(col.column), col.number ? QVariant(c.int64(p(col.param))) : QVariant(nonNullText(c.text(p(col.param)))));
    if (v.value(p("BirthDate")).toString().trimmed().isEmpty())
        v.insert(p("BirthDate"), p("1300/01/01"));
    v.insert(p("IDGroup"), storedGroups(c.text(p("@IDGroup_In")), c.text(p("@DelimiterChar"))));
    return v;
}

QStringList entryColumnNames()
{
    QStringList names{p("IDGroup")};
    for (const Column &col : entryColumns())
        names << p(col.column);
    return names;
}

qint64 createEntry(ProcedureContext &c)
{
    const QStringList names = entryColumnNames();
    QStringList values;
    for (const QString &n : names)
        values << QLatin1Char(':') + n;
    return c.db().insert(
        p("INSERT INTO PhoneBook (%1) VALUES (%2)").arg(names.join(p(", ")), values.join(p(", "))), entryValues(c),
        p("Id"));
}

qint64 updateEntry(ProcedureContext &c, qint64 id)
{
    QStringList sets;
    for (const QString &n : entryColumnNames())
        sets << n + p(" = :") + n;
    QVariantMap v = entryValues(c);
    v.insert(p("id"), id);
    return c.db().exec(p("UPDATE PhoneBook SET %1 WHERE Id = :id").arg(sets.join(p(", "))), v) > 0 ? id : 0;
}

// Work 1 creates, 2 updates and 3 removes the entry; the answer is its id.
DataSet aaCreatePhoneBook(ProcedureContext &c)
{
    const qint64 id = c.int64(p("@id_In"));
    switch (c.integer(p("@Work_ID"))) {
    case 1:
        return DataSet::expr1(createEntry(c));
    case 2:
        return DataSet::expr1(updateEntry(c, id));
    case 3:
        return DataSet::expr1(c.db().exec(p("DELETE FROM PhoneBook WHERE Id = :id"), {{p("id"), id}}) > 0 ? id : 0);
    default:
        return DataSet::expr1(0);
    }
}

// One entry by its id, or the first one tied to the account.
DataSet avPhoneBook(ProcedureContext &c)
{
    return c.db().query(p("SELECT Id, PhoneBookID, IDGroup AS IdGroup, MelliCode, EconomyID, Id_Acc, FName, LName, "
                          "WorkName, BirthDate, PostCode, CountryID, CityID, Tel01, Tel02, Fax01, Fax02, Mobile01, "
                          "Mobile02, Address01, Address02, web01 AS Web01, web02 AS Web02, email01 AS Email01, "
                          "email02 AS Email02, Descr, Num4BankAcc01, Num4BankAcc02, VisableRow FROM PhoneBook "
                          "WHERE (:id > 0 AND Id = :id) OR (:id <= 0 AND :acc > 0 AND Id_Acc = :acc) ORDER BY Id"),
                        {{p("id"), c.int64(p("@id_In"))}, {p("acc"), c.int64(p("@Id_Acc_In"))}});
}

// The entry with the telephone or mobile number, with its account's name,
// index number and balance.
DataSet avPhoneBookWithPhoneNum(ProcedureContext &c)
{
    return c.db().query(p("SELECT b.Id, b.PhoneBookID, b.IDGroup AS IdGroup, b.Id_Acc, COALESCE(m.nameacc, '') AS NameAcc, "
                          "COALESCE(m.shakhes, 0) AS ShakhesAcc, COALESCE((SELECT SUM(r.RialBed - r.RialBes) FROM RowDoc r "
                          "WHERE r.Id_Acc = b.Id_Acc AND b.Id_Acc > 0), 0) AS RemainFee_Acc, b.FName, b.LName, b.WorkName, "
                          "b.Tel01, b.Tel02, b.Mobile01, b.Mobile02, b.Address01, b.Address02 FROM PhoneBook b "
                          "LEFT JOIN MainAcc m ON m.id = b.Id_Acc WHERE :num <> '' AND (b.Tel01 = :num OR b.Tel02 = :num "
                          "OR b.Mobile01 = :num OR b.Mobile02 = :num) ORDER BY b.Id"),
                        {{p("num"), nonNullText(c.text(p("@PhoneNumber_In")).trimmed())}});
}

} // namespace

void registerPhoneBookProcedures(ProcedureRegistry &registry)
{
    QStringList params{p("@id_In"), p("@IDGroup_In")};
    for (const Column &col : entryColumns())
        if (QLatin1String(col.column) != QLatin1String("VisableRow"))
            params << p(col.param);
    params << p("@DelimiterChar") << p("@VisableRow_In") << p("@Work_ID");
    registry.add(p("AA_Create_PhoneBook"), params, aaCreatePhoneBook);
    registry.add(p("AV_PhoneBookWithPhoneNum"), {p("@PhoneNumber_In")}, avPhoneBookWithPhoneNum);
    registry.add(p("AV_PhoneBook"), {p("@id_In"), p("@Id_Acc_In"), p("@Group_In")}, avPhoneBook);
}
