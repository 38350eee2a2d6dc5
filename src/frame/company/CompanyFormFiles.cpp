/*
 * Moves the company form's state between memory and a few files in one program folder. locateList
 * yields the path of the company list and recordListPath stores one, while loadList and saveList
 * take the path as an argument, so no current list is remembered here. Exceptions from reading and
 * writing are caught inside the methods, handed to report and turned into a default, false or
 * nothing, so callers test the result instead of catching.
 */
#include "CompanyFormFiles.h"

#include "frame/company/PlainTextFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString firstLine(const QString &text)
{
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

QString secondLine(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    return lines.size() > 1 ? lines.at(1).trimmed() : QString();
}

} // namespace

// The list file object keeps a reference to box, so box must outlive this object.
CompanyFormFiles::CompanyFormFiles(const QString &programFolder, SecretBox &box, Reporter reporter)
    : m_folder(programFolder), m_list(box), m_reporter(std::move(reporter))
{
}

QString CompanyFormFiles::configFile() const
{
    return QDir(m_folder).filePath(QStringLiteral("ConfigCo.sys"));
}

QString CompanyFormFiles::typeFile() const
{
    return QDir(m_folder).filePath(QStringLiteral("SysTypeDB.vlb"));
}

QString CompanyFormFiles::choiceFile() const
{
    return QDir(m_folder).filePath(QStringLiteral("SysDB.vlb"));
}

QString CompanyFormFiles::defaultListPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("CompSetting.cnf"));
}

// The reporter may be left empty; calling an empty std::function would throw, and that from inside
// the catch blocks.
void CompanyFormFiles::report(const std::exception *error, const QString &english, const QString &where) const
{
    if (m_reporter)
        m_reporter(error, english, where);
}

QString CompanyFormFiles::locateList() const
{
    if (!QFileInfo::exists(configFile()))
        return defaultListPath();
    try {
        return PlainTextFile::read(configFile()).trimmed();
    } catch (const std::exception &e) {
        report(&e, QStringLiteral("Can Not Read ConfigCo.sys"), QStringLiteral("LocateCompanyList"));
        return defaultListPath();
    }
}

bool CompanyFormFiles::recordListPath(const QString &path)
{
    try {
        PlainTextFile::write(configFile(), {path});
        return true;
    } catch (const std::exception &e) {
        report(&e, QStringLiteral("Can Not Write ConfigCo.sys"), QStringLiteral("ChangeCompanyList"));
        return false;
    }
}

std::optional<CompanyListFile::Loaded> CompanyFormFiles::loadList(const QString &path)
{
    // A missing file and an unreadable one must stay distinct for the caller: saving an empty list
    // after a failed read would overwrite the companies still in the file.
    if (!QFileInfo::exists(path))
        return CompanyListFile::Loaded{};
    try {
        return m_list.read(path);
    } catch (const std::exception &e) {
        report(&e, QStringLiteral("Can Not Read Company List"), QStringLiteral("LoadCompanyList"));
        return std::nullopt;
    }
}

bool CompanyFormFiles::saveList(const CompanyList &list, const QString &path)
{
    try {
        m_list.write(list, path);
        return true;
    } catch (const std::exception &e) {
        report(&e, QStringLiteral("Can Not Write Company List"), QStringLiteral("SaveCompanyList"));
        return false;
    }
}

bool CompanyFormFiles::saveChoices(bool cloud, int providerIndex, int currentRow)
{
    try {
        PlainTextFile::write(typeFile(), {cloud ? QStringLiteral("2") : QStringLiteral("1")});
        PlainTextFile::write(choiceFile(), {QString::number(providerIndex), QString::number(currentRow)});
        return true;
    } catch (const std::exception &e) {
        report(&e, QStringLiteral("Can Not Write Choices"), QStringLiteral("SaveChoices"));
        return false;
    }
}

// Fields are filled as the files are read, so an exception at the second file keeps the mode
// already taken from the first. Without an open list no file is touched.
CompanyFormFiles::Choices CompanyFormFiles::restoreChoices(bool listOpen)
{
    Choices choices;
    if (!listOpen)
        return choices;
    try {
        if (QFileInfo::exists(typeFile())) {
            // Text that is not a number converts to 0 and so gives false; only an empty file
            // leaves the mode unset.
            const QString mode = firstLine(PlainTextFile::read(typeFile()).trimmed());
            if (!mode.isEmpty())
                choices.cloud = mode.toInt() == 2;
        }
        if (!QFileInfo::exists(choiceFile()))
            return choices;
        const QString text = PlainTextFile::read(choiceFile());
        bool ok = false;
        const QString provider = firstLine(text);
        if (!provider.isEmpty()) {
            choices.providerIndex = provider.toInt(&ok);
            if (!ok) {
                // A failed toInt has already put 0 in the field, which would pass for a real
                // index.
                choices.providerIndex = kDefaultProvider;
                report(nullptr, QStringLiteral("Provider index is not a number: ") + provider.left(20),
                       QStringLiteral("RestoreChoices"));
            }
        }
        const QString row = secondLine(text);
        if (!row.isEmpty()) {
            // Rows count from 1, so 0 or a negative number leaves the row unset without a report.
            const int number = row.toInt(&ok);
            if (!ok)
                report(nullptr, QStringLiteral("Row number is not a number: ") + row.left(20),
                       QStringLiteral("RestoreChoices"));
            else if (number > 0)
                choices.currentRow = number;
        }
    } catch (const std::exception &e) {
        report(&e, QStringLiteral("Can Not Read Choices"), QStringLiteral("RestoreChoices"));
    }
    return choices;
}
