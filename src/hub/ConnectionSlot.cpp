#include "ConnectionSlot.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

ConnectionSlot::ConnectionSlot(const ProcedureRegistry &registry) : m_registry(registry) {}

ConnectionSlot::~ConnectionSlot() = default;

void ConnectionSlot::setSettings(const ConnectionSettings &settings)
{
    close();
    m_settings = settings;
    m_hasSettings = true;
}

void ConnectionSlot::open()
{
    if (Connected())
        return;
    if (!m_hasSettings)
        throw DbError(QStringLiteral("The connection has no database to open"));
    auto db = std::make_unique<Database>(m_settings);
    db->open();
    m_db = std::move(db);
}

void ConnectionSlot::close()
{
    m_db.reset();
}

void ConnectionSlot::clear()
{
    close();
    m_settings = ConnectionSettings();
    m_hasSettings = false;
}

// A connection the server dropped still counts: the database opens it again
// at its next statement, or tells the user that it cannot be reached.
bool ConnectionSlot::Connected() const
{
    return m_db != nullptr;
}

Database &ConnectionSlot::db()
{
    if (!Connected())
        throw DbError(QStringLiteral("The connection is not open"));
    return *m_db;
}

DataSet ConnectionSlot::call(const QString &name, const ProcParams &params)
{
    return m_registry.call(db(), name, params);
}
