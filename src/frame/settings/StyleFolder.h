#pragma once

#include <QString>
#include <QStringList>

// The visual styles delivered in the styles folder: style sheets named
// "<style>.vsf", each with an optional preview picture "<style>.png", and
// the choice recorded as the one line "<style>.vsf" of "StyleManager.st" in
// the program folder.
class StyleFolder
{
public:
    static constexpr int kMaxStyles = 100;

    StyleFolder(QString stylesFolder, QString programFolder)
        : m_styles(std::move(stylesFolder)), m_program(std::move(programFolder)) {}

    bool exists() const;
    // Style names without extension, in name order; at most kMaxStyles.
    QStringList styles() const;
    // The picture of a style; empty when it has none.
    QString previewPath(const QString &style) const;
    // A readable, non-empty style sheet whose braces pair up.
    bool isValidStyle(const QString &style) const;
    // The style "StyleManager.st" names, without extension; empty when none.
    QString activeStyle() const;
    // Records the style as the one to load at the next start; false when it
    // is no valid style or the file could not be written.
    bool choose(const QString &style) const;

    static QString managerFileName() { return QStringLiteral("StyleManager.st"); }

private:
    static bool isPlainName(const QString &style);
    QString stylePath(const QString &style) const;

    QString m_styles;
    QString m_program;
};
