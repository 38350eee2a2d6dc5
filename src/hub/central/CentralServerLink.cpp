/*
 * Opens the connection slot to the central server on demand and uses it to read or write the
 * script date and the short-message templates. The date methods and openCentral() first go through
 * PRO_TS4Connect2Movadian(true), which reuses an open slot or opens it, and leaves it open for the
 * next call. The date methods hand a std::exception to PRO_ErrorShowInTryExept and answer with an
 * empty string, while the message methods let it reach their caller.
 */
#include "hub/central/CentralServerLink.h"

#include "hub/ConnectionSlot.h"

#include "database/engine/CentralDatabase.h"
#include "database/engine/DatabaseServer.h"
#include "shared/InstallationSettings.h"
#include "shared/TForm_Pro.h"

#include "platform/data/Database.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"

#include <QFileInfo>

CentralServerLink::CentralServerLink(ConnectionSlot &connection, TForm_Pro &pro, Trace trace)
    : m_connection(connection), m_pro(pro), m_trace(std::move(trace))
{
    // The folder is read from m_pro at each call, not at construction, so a later change of
    // ExtractFileAddress is followed.
    m_settings = [this] { return InstallationSettings::loadFor(m_pro.DetailsApp.ExtractFileAddress); };
}

ConnectionSettings CentralServerLink::centralSettings() const
{
    const InstallationSettings installation = m_settings();
    if (installation.CentralServer.trimmed().isEmpty())
        throw DbError(QStringLiteral("No central server is set for this installation"));
    const DatabaseServer server(m_pro.Detail4Sql.Provider4Sql, installation.CentralServer, installation.CentralLogin,
                                installation.CentralPassword, m_pro.DetailsApp.DataBaseFolder,
                                kConnectTimeoutSeconds);
    const ConnectionSettings settings = server.namedDatabaseSettings(catalog());
    // With an embedded server the catalog is a file, so a missing one is reported here by its
    // description before an open is tried.
    if (server.isEmbedded() && !QFileInfo(settings.filePath).isFile())
        throw DbError(QStringLiteral("Cannot open %1: the database does not exist").arg(settings.describe()));
    return settings;
}

bool CentralServerLink::PRO_TS4Connect2Movadian(bool TS4Connected)
{
    bool open = m_connection.Connected();
    if (!open) {
        try {
            // Settings are fetched only while the slot is closed, so changed ones take effect at
            // the next open.
            m_connection.setSettings(centralSettings());
            m_connection.open();
            // The limit needs an open connection, and open turns true only after it is set. If
            // setting it throws, the handler closes the connection again.
            CentralDatabase::limitStatements(m_connection.db(), kCommandTimeoutSeconds);
            open = true;
        } catch (const std::exception &e) {
            m_connection.close();
            m_pro.PRO_ErrorShowInTryExept(&e, false, QStringLiteral("Can Not Connect"),
                                          QStringLiteral("PRO_TS4Connect2Movadian"));
        }
    }
    // This also closes a connection that was open before the call. The answer was taken
    // beforehand, so a successful test still gives true.
    if (!TS4Connected)
        m_connection.close();
    return open;
}

QString CentralServerLink::PRO_AVDBDetails_LastUpDate()
{
    m_trace(QStringLiteral("AVDBDetails: 01"));
    if (!PRO_TS4Connect2Movadian(true))
        return {};
    try {
        return CentralDatabase::lastUpdate(m_connection.db());
    } catch (const std::exception &e) {
        m_pro.PRO_ErrorShowInTryExept(&e, false, QStringLiteral("Can Not Read DBDetails"),
                                      QStringLiteral("PRO_AVDBDetails_LastUpDate"));
        m_trace(QStringLiteral("AVDBDetails: 02 -") + QString::fromUtf8(e.what()));
        return {};
    }
}

QString CentralServerLink::PRO_UpDate2DBDetailsInternetServer(const QString &LastUpDate)
{
    // The test is on length alone: nine characters return empty without touching the connection,
    // ten go on to the write.
    if (LastUpDate.size() < 10)
        return {};
    m_trace(QStringLiteral("AVDBDetails: 11"));
    if (!PRO_TS4Connect2Movadian(true))
        return {};
    try {
        CentralDatabase::setLastUpdate(m_connection.db(), LastUpDate);
        return LastUpDate;
    } catch (const std::exception &e) {
        m_pro.PRO_ErrorShowInTryExept(&e, false, QStringLiteral("Can Not Write DBDetails"),
                                      QStringLiteral("PRO_UpDate2DBDetailsInternetServer"));
        m_trace(QStringLiteral("AVDBDetails: 12 -") + QString::fromUtf8(e.what()));
        return {};
    }
}

namespace {

Database &openCentral(CentralServerLink &link, ConnectionSlot &connection)
{
    // The cause has already gone to PRO_ErrorShowInTryExept, so this exception carries only a
    // general text.
    if (!link.PRO_TS4Connect2Movadian(true))
        throw DbError(QStringLiteral("The central server cannot be reached"));
    return connection.db();
}

} // namespace

QMap<int, QString> CentralServerLink::textMessages()
{
    const DataSet rows = CentralDatabase::textMessages(openCentral(*this, m_connection));
    QMap<int, QString> texts;
    for (const QVariantList &row : rows.allRows())
        texts.insert(row.value(0).toInt(), row.value(1).toString());
    return texts;
}

void CentralServerLink::putTextMessage(int id, const QString &text)
{
    CentralDatabase::putTextMessage(openCentral(*this, m_connection), id, text);
}

void CentralServerLink::disconnect()
{
    m_connection.close();
}
