/*
 * Runs poppler's command line tools and turns what they print into strings a test can compare. A
 * failed run does not throw: its message takes the place of the output, so text() and info() show
 * the reason in the failed comparison, while pageCount() finds no number in it and answers -1.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Also taken when the program cannot be started or needs more than 30 seconds.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString PdfText::normalized(QString text)
{
    static const QRegularExpression marks(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    text.remove(marks);
    // KC folds compatibility forms, so an Arabic letter in a presentation shape compares equal to
    // the plain letter.
    return text.normalized(QString::NormalizationForm_KC);
}

QString PdfText::text(const QString &path, int firstPage, int lastPage)
{
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                          QString::number(firstPage)};
    if (lastPage > 0)
        arguments << QStringLiteral("-l") << QString::number(lastPage);
    // The dash sends the text to standard output, where run() reads it.
    arguments << path << QStringLiteral("-");
    return normalized(run(QStringLiteral("pdftotext"), arguments));
}

int PdfText::pageCount(const QString &path)
{
    // Multiline lets ^ match at the Pages line, which is not the first of the listing.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto match = pages.match(run(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PdfText::info(const QString &path)
{
    return run(QStringLiteral("pdfinfo"), {path}) + run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
}
