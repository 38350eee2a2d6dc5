#pragma once

#include <QString>
#include <functional>

// The count of confirmed readings of the terms of use, kept as the whole
// content of "TrustSys.ocx" in the program folder. A missing file counts as
// 0; a text that is no number is reported and counts as 0.
class TrustCounter
{
public:
    using Reporter = std::function<void(const QString &englishError)>;

    TrustCounter(QString programFolder, Reporter report)
        : m_folder(std::move(programFolder)), m_report(std::move(report)) {}

    static QString fileName() { return QStringLiteral("TrustSys.ocx"); }

    int count() const;
    // Writes the count plus one; false when the file could not be written.
    bool addReading() const;

private:
    QString path() const;

    QString m_folder;
    Reporter m_report;
};
