/*
 * Picks a text file by name or by document code, reads it whole as UTF-8, and keeps the text in
 * the object as well as returning it.
 */
#include "hub/helpers/SqlTextFiles.h"

#include "shared/TAppDetail.h"
#include "hub/HubEnvironment.h"

#include <QFile>
#include <stdexcept>

QString SqlTextFiles::nameForCode(int ID_InputDoc)
{
    switch (ID_InputDoc) {
    case 0: return QStringLiteral("ConfigRowDoc");
    case 2:
    case 3:
    case 1101:
    case 1102:
    case 1151:
    case 1152: return QStringLiteral("View AllDetail Of Chek");
    case 203: return QStringLiteral("StatusAllAcc");
    // With a blank FileName, an unlisted code such as 5 makes the path just ScriptFolder plus
    // ".txt".
    default: return QString();
    }
}

QString SqlTextFiles::PRO_MemoSql(const QString &FileName, int ID_InputDoc)
{
    // Cleared before the file is opened, so after an exception Memo_Sql is empty and does not
    // still hold the previous call's text.
    m_memoSql.clear();
    const QString name = FileName.trimmed().isEmpty() ? nameForCode(ID_InputDoc) : FileName;
    QFile file(m_env.details().ScriptFolder + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("Cannot read the SQL file %1: %2")
                                     .arg(file.fileName(), file.errorString())
                                     .toStdString());
    m_memoSql = QString::fromUtf8(file.readAll());
    return m_memoSql;
}
