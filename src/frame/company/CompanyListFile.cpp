/*
 * Converts between a CompanyList and its text file. Reading takes the bytes up to a limit, parses
 * them into an object tree, learns the field order from the structure and then fills rows by
 * position, revealing each password that is present. Writing builds the same tree from the list,
 * protecting passwords on the way, and replaces the file in one step. Failures raised here are
 * runtime errors, which CompanyFormFiles catches and reports.
 */
#include "CompanyListFile.h"

#include "frame/company/ComponentText.h"
#include "platform/security/SecretBox.h"

#include "platform/files/BoundedRead.h"

#include <QFile>
#include <QSaveFile>

namespace {

using Value = ComponentText::Value;
using Object = ComponentText::Object;

const QString kPassword = QStringLiteral("CompUserPass");

// Marked as never returning, so code after a failed check may use the pointer or value it tested.
[[noreturn]] void fail(const QString &what)
{
    throw std::runtime_error(what.toStdString());
}

// The order matters: the value at position i of a record belongs to the field at position i here.
// A field without a FieldName property goes by its object name.
QStringList declaredFields(const Object &root)
{
    const Object *structure = root.child(QStringLiteral("DataStruct"));
    if (!structure)
        fail(QStringLiteral("the company list declares no structure"));
    QStringList fields;
    for (const Object &field : structure->children) {
        const Value *name = field.property(QStringLiteral("FieldName"));
        fields << (name ? name->text : field.name);
    }
    return fields;
}

// Built from the name alone, so an additional field is also written as a string, with width 100.
Object fieldObject(const QString &field)
{
    const int width = CompanyList::widthOf(field);
    Object o;
    o.name = field;
    o.className = QStringLiteral("TMTStringDataFieldEh");
    o.properties = {{QStringLiteral("FieldName"), Value::ofText(field)},
                    {QStringLiteral("StringDataType"), Value::ofIdentifier(QStringLiteral("fdtStringEh"))},
                    {QStringLiteral("DisplayWidth"), Value::ofNumber(width)},
                    {QStringLiteral("Size"), Value::ofNumber(width)}};
    return o;
}

} // namespace

CompanyListFile::Loaded CompanyListFile::fromText(const QString &text, SecretBox &box)
{
    const Object root = ComponentText::parse(text);
    // Kept apart from the list's own fields, which may have standard ones appended that the
    // records hold no values for.
    const QStringList fields = declaredFields(root);
    Loaded loaded{CompanyList(fields), {}};
    const Object *records = root.child(QStringLiteral("RecordsList"));
    const Value *data = records ? records->property(QStringLiteral("Data")) : nullptr;
    if (!data)
        return loaded;
    for (const Value &record : data->items) {
        const int row = loaded.list.append();
        // Values beyond the declared fields are dropped, and a record that is too short leaves its
        // remaining fields null.
        for (int i = 0; i < record.items.size() && i < fields.size(); ++i) {
            const Value &v = record.items.at(i);
            if (!v.isNull())
                loaded.list.setValue(row, fields.at(i), v.text);
        }
        // A null password stays null, so it is written back as Null and not as an empty text.
        if (loaded.list.value(row, kPassword).isNull())
            continue;
        const QString stored = loaded.list.text(row, kPassword);
        try {
            loaded.list.setValue(row, kPassword, box.reveal(stored));
        } catch (const SecretBox::Error &) {
            // Only this row loses its password; the rest of the list still loads, and the
            // company's name tells the caller which one to ask for again.
            loaded.list.setValue(row, kPassword, QString());
            loaded.unreadablePasswords << loaded.list.text(row, QStringLiteral("CompName"));
        }
    }
    // Each append made its row current, so the last one is current by now. On an empty list this
    // does nothing.
    loaded.list.setRecNo(1);
    return loaded;
}

QString CompanyListFile::toText(const CompanyList &list, SecretBox &box)
{
    Object structure;
    structure.name = QStringLiteral("DataStruct");
    structure.className = QStringLiteral("TMTDataStructEh");
    for (const QString &field : list.fields())
        structure.children << fieldObject(field);

    QList<Value> rows;
    for (int row = 0; row < list.RecordCount(); ++row) {
        QList<Value> values;
        for (const QString &field : list.fields()) {
            const QVariant v = list.value(row, field);
            if (v.isNull()) {
                values << Value::ofIdentifier(QStringLiteral("Null"));
                continue;
            }
            // Case is ignored because the file may spell the field differently, and an exact
            // comparison would then write the password in plain text. An empty password is written
            // as empty text without going through the box.
            const bool secret = field.compare(kPassword, Qt::CaseInsensitive) == 0 && !v.toString().isEmpty();
            values << Value::ofText(secret ? box.protect(v.toString()) : v.toString());
        }
        rows << Value::ofList(values);
    }
    Object records;
    records.name = QStringLiteral("RecordsList");
    records.className = QStringLiteral("TRecordsListEh");
    records.properties = {{QStringLiteral("Data"), Value::ofList(rows)}};

    Object root;
    root.name = QStringLiteral("MemTableData");
    root.className = QStringLiteral("TMemTableDataEh");
    root.children = {structure, records};
    return ComponentText::write(root);
}

CompanyListFile::Loaded CompanyListFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    // A list of thousands of companies stays far below this.
    constexpr qint64 kMaxListBytes = 16 * 1024 * 1024;
    const auto bytes = BoundedRead::readAtMost(file, kMaxListBytes);
    if (!bytes)
        fail(QStringLiteral("%1 is larger than a company list can be").arg(path));
    // The notation is plain ASCII; Latin-1 keeps any stray byte as it is.
    return fromText(QString::fromLatin1(*bytes), m_box);
}

void CompanyListFile::write(const CompanyList &list, const QString &path)
{
    // The text is complete before the file is opened, so an exception while protecting a password
    // leaves the disk untouched.
    const QByteArray bytes = toText(list, m_box).toLatin1();
    QSaveFile file(path);
    // A short write counts as a failure. Without a successful commit QSaveFile discards its
    // temporary file and the old list stays in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}
