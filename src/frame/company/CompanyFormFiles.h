#pragma once

#include "frame/company/CompanyListFile.h"

#include <QString>
#include <exception>
#include <functional>
#include <optional>

// The four files the company form keeps in the program folder: the path of
// the company list ("ConfigCo.sys"), the list itself (by default
// "CompSetting.cnf"), the login mode ("SysTypeDB.vlb") and the provider and
// current row ("SysDB.vlb"). Failures go to the reporter, never to a box;
// a missing or unreadable file leaves its defaults.
class CompanyFormFiles
{
public:
    using Reporter = std::function<void(const std::exception *error, const QString &english, const QString &where)>;

    static constexpr int kDefaultProvider = 2;

    // What the choice files restore; an empty field leaves the form's value.
    struct Choices
    {
        std::optional<bool> cloud;
        int providerIndex = kDefaultProvider;
        std::optional<int> currentRow;   // 1-based
    };

    CompanyFormFiles(const QString &programFolder, SecretBox &box, Reporter reporter);

    QString configFile() const;
    QString typeFile() const;
    QString choiceFile() const;
    QString defaultListPath() const;

    // The trimmed text of "ConfigCo.sys", or the default list path.
    QString locateList() const;
    // Writes "ConfigCo.sys" with the path as its only line.
    bool recordListPath(const QString &path);

    // The list at path; an empty list when the file is missing. A file that
    // cannot be read is reported and answers nothing.
    std::optional<CompanyListFile::Loaded> loadList(const QString &path);
    bool saveList(const CompanyList &list, const QString &path);

    bool saveChoices(bool cloud, int providerIndex, int currentRow);
    Choices restoreChoices(bool listOpen);

private:
    void report(const std::exception *error, const QString &english, const QString &where) const;

    QString m_folder;
    CompanyListFile m_list;
    Reporter m_reporter;
};
