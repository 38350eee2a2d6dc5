#pragma once

#include "platform/data/ConnectionSettings.h"
#include "platform/data/ProcedureCaller.h"

#include <QVariantMap>
#include <memory>

class Database;
class ProcedureRegistry;

// A connection of the data modules that is pointed at a database, opened,
// closed and cleared again during the run (the company connection, the
// central server's). Procedures called through it run on the open database.
class ConnectionSlot : public ProcedureCaller
{
public:
    explicit ConnectionSlot(const ProcedureRegistry &registry);
    ~ConnectionSlot() override;

    // Points the slot at a database; an open connection is closed first.
    void setSettings(const ConnectionSettings &settings);
    bool hasSettings() const { return m_hasSettings; }
    const ConnectionSettings &settings() const { return m_settings; }

    void open();                 // throws DbError; does nothing when open
    void close();
    // Closes and forgets where it pointed ("connection string cleared").
    void clear();
    // Opened and not closed since; a connection lost on the way is made
    // again by the next call.
    bool Connected() const;

    Database &db();              // throws DbError when not open
    DataSet call(const QString &name, const ProcParams &params) override;

private:
    const ProcedureRegistry &m_registry;
    ConnectionSettings m_settings;
    bool m_hasSettings = false;
    std::unique_ptr<Database> m_db;
};
