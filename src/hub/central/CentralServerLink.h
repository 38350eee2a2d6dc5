#pragma once

#include <QMap>
#include <QString>
#include <functional>

class ConnectionSlot;
struct ConnectionSettings;
struct InstallationSettings;
class TForm_Pro;

// The link to the central server (catalog "VardaMovadian"): whether it can
// be reached, and the date of the newest database scripts that it keeps in
// its table DBDetails (schema VardaAcc on PostgreSQL). The address, login and
// password are installation settings, read again on every connect attempt.
class CentralServerLink
{
public:
    static QString catalog() { return QStringLiteral("VardaMovadian"); }
    static constexpr int kConnectTimeoutSeconds = 90;
    static constexpr int kCommandTimeoutSeconds = 10;

    using Trace = std::function<void(const QString &line)>;
    using SettingsSource = std::function<InstallationSettings()>;

    CentralServerLink(ConnectionSlot &connection, TForm_Pro &pro, Trace trace);

    // True when the connection is open; with TS4Connected false it is closed
    // again before the answer, so the call only tests the link.
    bool PRO_TS4Connect2Movadian(bool TS4Connected);
    // The central script date, trimmed; empty when it cannot be read.
    QString PRO_AVDBDetails_LastUpDate();
    // Sets the date of every row; answers it, or empty when nothing was written.
    QString PRO_UpDate2DBDetailsInternetServer(const QString &LastUpDate);

    // The short-message templates by id (AV_TBTextMessage with id 0); throws
    // when the server cannot be reached or read.
    QMap<int, QString> textMessages();
    // Writes template id as its only row (Ac_TBTextMessage); throws likewise.
    void putTextMessage(int id, const QString &text);
    // Closes the connection when it is open.
    void disconnect();

    // Where the installation settings come from (the program folder's file
    // by default).
    void setSettingsSource(SettingsSource source) { m_settings = std::move(source); }

private:
    ConnectionSettings centralSettings() const;

    ConnectionSlot &m_connection;
    TForm_Pro &m_pro;
    Trace m_trace;
    SettingsSource m_settings;
};
