#pragma once

#include "frame/company/CompanyList.h"

#include <QString>
#include <QStringList>

class SecretBox;

// The company list file: the memory table "MemTableData" in the text
// notation of a component stream, its structure first, its records after.
// Passwords are written protected and read back plain; a plain one from an
// earlier version is taken as it is.
class CompanyListFile
{
public:
    struct Loaded
    {
        CompanyList list;
        // Rows whose protected password did not open with this
        // installation's key; their password is left empty.
        QStringList unreadablePasswords;
    };

    explicit CompanyListFile(SecretBox &box) : m_box(box) {}

    // Throws std::runtime_error when the file cannot be read or is not a list.
    Loaded read(const QString &path);
    // Writes a temporary file beside the list and renames it over the old
    // one, so a failed write never loses the list. Throws std::runtime_error.
    void write(const CompanyList &list, const QString &path);

    static Loaded fromText(const QString &text, SecretBox &box);
    static QString toText(const CompanyList &list, SecretBox &box);

private:
    SecretBox &m_box;
};
