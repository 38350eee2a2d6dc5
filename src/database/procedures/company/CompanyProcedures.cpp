/*
 * Reads and writes the company's profile row, finds the company databases beside the open one and
 * dates the rows a new company starts with. The profile's SQL and its parameter list are built
 * from EmployerColumns, so the reader, the writer and the registration follow the same columns.
 * Reader and writer both take the row with the lowest id, which makes them meet on the same one.
 * The database list goes from raw names through a prefix and digit test to sorted company ids.
 */
#include "CompanyProcedures.h"

#include "database/vocabulary/EmployerColumns.h"

#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The width picks the kind of value: 0 reads an integer, anything else a text. With a width of 20,
// a text of 25 characters keeps its first 20.
QVariant employerValue(const ProcedureContext &c, const EmployerColumns::Column &column)
{
    const QString parameter = EmployerColumns::parameterOf(column);
    if (column.width == 0)
        return c.integer(parameter);
    // Texts are cut to their width, as the server cut its parameters;
    // protected keys (width -1) are kept whole.
    const QString text = c.text(parameter);
    if (text.isNull())
        return QStringLiteral("");   // a text left out is empty, never NULL
    return column.width > 0 ? text.left(column.width) : text;
}

// The company has exactly one profile row: the writer updates it when it
// exists and creates it otherwise, whatever the operation code. Answers the
// row's id.
DataSet createEditEmployer(ProcedureContext &c)
{
    Database &db = c.db();
    QVariantMap values;
    QStringList columns;
    QStringList assignments;
    // One pass fills the names, the assignments and the bound values, so they cannot drift apart:
    // a column X gives "X = :X" and a value stored under "X".
    for (const EmployerColumns::Column &column : EmployerColumns::all()) {
        const QString name = QLatin1String(column.name);
        columns << name;
        assignments << name + QStringLiteral(" = :") + name;
        values.insert(name, employerValue(c, column));
    }
    const QVariant existing = db.scalar(QStringLiteral("SELECT id FROM Employer ORDER BY id") + db.dialect().limit(1));
    if (existing.isValid() && !existing.isNull()) {
        // The id is bound for the WHERE clause alone; the insert below runs without it and gets
        // its id from the database.
        values.insert(QStringLiteral("id"), existing);
        db.exec(QStringLiteral("UPDATE Employer SET %1 WHERE id = :id").arg(assignments.join(QStringLiteral(", "))),
                values);
        return DataSet::expr1(existing.toLongLong());
    }
    QStringList placeholders;
    // Placeholders are made in the order of the column list, so each value lands in its own
    // column.
    for (const QString &name : columns)
        placeholders << QLatin1Char(':') + name;
    const qint64 id = db.insert(QStringLiteral("INSERT INTO Employer (%1) VALUES (%2)")
                                    .arg(columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
                                values, QStringLiteral("id"));
    return DataSet::expr1(id);
}

// Neither registered parameter is read here: the answer is the first row by id, or no row while
// the profile has not been written.
DataSet employer(ProcedureContext &c)
{
    Database &db = c.db();
    QStringList columns{QStringLiteral("id")};
    for (const EmployerColumns::Column &column : EmployerColumns::all())
        columns << QLatin1String(column.name);
    return db.query(QStringLiteral("SELECT %1 FROM Employer ORDER BY id").arg(columns.join(QStringLiteral(", ")))
                    + db.dialect().limit(1));
}

// Company databases are named by the prefix and the company id (digits).
QString companyIdOf(const QString &databaseName, const QString &prefix)
{
    // At most ten digits, so the later conversion to a 64-bit number cannot overflow. A name with
    // anything else after the prefix, such as a copy ending in "_old", gives an empty id and is
    // passed over.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,10}$"));
    if (!databaseName.startsWith(prefix, Qt::CaseInsensitive))
        return {};
    const QString id = databaseName.mid(prefix.size());
    return digits.match(id).hasMatch() ? id : QString();
}

// On PostgreSQL the catalog gives every database of the server except templates; otherwise file
// names stand in for database names.
QStringList databaseNames(Database &db)
{
    QStringList names;
    if (db.dialect().isPostgres()) {
        const DataSet rows = db.query(QStringLiteral("SELECT datname FROM pg_database WHERE NOT datistemplate"));
        for (const QVariantList &row : rows.allRows())
            names << row.value(0).toString();
        return names;
    }
    // The embedded companies are the database files in the folder of this one.
    const QFileInfo file(db.settings().filePath);
    const QStringList files = file.dir().entryList({QStringLiteral("*.sqlite")}, QDir::Files, QDir::Name);
    // Only the last suffix is dropped, so "a.b.sqlite" becomes "a.b".
    for (const QString &f : files)
        names << QFileInfo(f).completeBaseName();
    return names;
}

DataSet allDatabases(ProcedureContext &c)
{
    const QString prefix = c.text(QStringLiteral("@NameDB")).trimmed();
    DataSet out({QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("CompID")});
    // An empty prefix would match every name and turn any database named by digits alone into a
    // company, so it answers the columns with no rows.
    if (prefix.isEmpty())
        return out;
    QStringList ids;
    for (const QString &name : databaseNames(c.db())) {
        const QString id = companyIdOf(name, prefix);
        // The prefix is compared without regard to case, so two names that differ only in its case
        // yield the same id; the id is listed once.
        if (!id.isEmpty() && !ids.contains(id))
            ids << id;
    }
    ids.sort();
    // The name is rebuilt from the caller's prefix: with "Co", a database "co12" is answered as ID
    // 12, Name "Co12" and CompID "12".
    for (const QString &id : ids)
        out.appendRow({id.toLongLong(), prefix + id, id});
    return out;
}

// Derived from the same column list that createEditEmployer reads, so a new profile column is
// registered without a change here.
QStringList employerParameters()
{
    QStringList parameters{QStringLiteral("@Id_In")};
    for (const EmployerColumns::Column &column : EmployerColumns::all())
        parameters << EmployerColumns::parameterOf(column);
    parameters << QStringLiteral("@IDWork");
    return parameters;
}

// Rows the schema scripts seed (vouchers, goods) take the first day of the
// new company's first period.
DataSet dateSeededRows(ProcedureContext &c)
{
    Database &db = c.db();
    // Both updates run without a condition and overwrite the date of every row, so this must run
    // before the company has entries of its own. A table the database lacks is skipped.
    const QVariantMap date{{QStringLiteral("d"), c.text(QStringLiteral("@StartDate"))}};
    if (db.tableExists(QStringLiteral("MainDoc")))
        db.exec(QStringLiteral("UPDATE MainDoc SET DocDate = :d"), date);
    if (db.tableExists(QStringLiteral("DetailStuff")))
        db.exec(QStringLiteral("UPDATE DetailStuff SET CreateDate = :d"), date);
    return DataSet::expr1(1);
}

} // namespace

void registerCompanyProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("AA_CreateEdit_Employer"), employerParameters(), createEditEmployer);
    registry.add(QStringLiteral("AV_Employer"), {QStringLiteral("@Id_In"), QStringLiteral("@EconomicCode_In")},
                 employer);
    registry.add(QStringLiteral("AV_AllDBInSql"), {QStringLiteral("@NameDB"), QStringLiteral("@IdWork")},
                 allDatabases);
    registry.add(QStringLiteral("AU_DateSeededRows"), {QStringLiteral("@StartDate")}, dateSeededRows);
}
