#pragma once

#include "hub/ConnectionSlot.h"

#include <QObject>
#include <QVariantMap>

class ProcedureRegistry;
struct TAppDetail;
struct TDetails4Sql;

// The first data module, never shown: it owns the one connection to the
// current company database, on which every data set of every module runs,
// the free command on that connection and the central server's connection.
// The data-set templates of the modules live in the catalogue's table.
class TForm_1Con : public QObject
{
    Q_OBJECT

public:
    static constexpr int kConnectionTimeoutSeconds = 90;
    static constexpr int kCommandTimeoutSeconds = 60;

    explicit TForm_1Con(const ProcedureRegistry &registry, QObject *parent = nullptr);

    const ProcedureRegistry &registry() const { return m_registry; }

    // Points Connection_Sql at the company the state records name (server,
    // login, database) and opens it with the given time-out. Throws DbError.
    void connectCompany(const TDetails4Sql &sql, const TAppDetail &app,
                        int timeoutSeconds = kConnectionTimeoutSeconds);

    // Free SQL on the company connection; answers the rows affected.
    qint64 CommandAll(const QString &sql, const QVariantMap &params = {});

    ConnectionSlot Connection_Sql;
    ConnectionSlot ADOConnectionMovadian;
    // The auto-edit switch the catalogue gives every form data source.
    bool DTSource_Basic_AutoEdit = true;

private:
    const ProcedureRegistry &m_registry;
};

