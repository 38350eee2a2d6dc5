/*
 * Loads the Persian Qt translation from the first folder that has one and installs it; the
 * translator's object name under qApp marks the work as done.
 */
#include "frame/main/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kName = QStringLiteral("QtPersianTranslation");

} // namespace

bool QtTranslations::install(const QString &programFolder)
{
    if (!qApp)
        return false;
    if (qApp->findChild<QTranslator *>(kName, Qt::FindDirectChildrenOnly))
        return true;
    // An installed translator must outlive its use, so the application owns it. When no folder has
    // the file it is deleted, and a later call tries again.
    auto *translator = new QTranslator(qApp);
    translator->setObjectName(kName);
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const QStringList folders = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                 QDir(programFolder).filePath(QStringLiteral("translations"))};
    for (const QString &folder : folders) {
        if (translator->load(persian, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}
