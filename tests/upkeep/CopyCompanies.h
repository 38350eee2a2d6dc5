#pragma once

#include "frame/company/CompanyTestServer.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"
#include "shared/ServicePrompts.h"
#include "shared/TForm_Pro.h"

#include <QStringList>
#include <memory>

// Two companies on one server of the engine, with the whole schema and
// every procedure: the source the user is logged into and the target of a
// copy, each with its company row, a fiscal period of 1403 and a user. The
// state records point at the source; the boxes are recorded and answered.
class CopyCompanies
{
public:
    explicit CopyCompanies(const QString &engine);
    ~CopyCompanies();

    Database &source() { return *m_source; }
    Database &target() { return *m_target; }
    CompanyConnection &sourceConnection() { return *m_sourceConnection; }
    TForm_Pro &pro() { return m_pro; }
    const ProcedureRegistry &registry() const { return m_registry; }
    CompanyTestServer &server() { return m_server; }
    QString sourceId() const { return m_sourceId; }
    QString targetId() const { return m_targetId; }
    int sourcePeriod() const { return m_sourcePeriod; }
    int targetPeriod() const { return m_targetPeriod; }
    static constexpr int kTargetUser = 7;

    // A voucher and its rows through the voucher writers.
    qint64 voucher(const QString &date, const QString &explanation, int groupNum = 0);
    qint64 row(qint64 voucher, qint64 account, qint64 bed, qint64 bes, const QString &desc, int kind = 0,
               qint64 sourceId = 0);

    // An invoice of the kind through the header writer, on the voucher
    // given (0 none), in the company given; its goods rows and cheque
    // documents likewise. Each answers the new id.
    qint64 invoice(Database &db, int kind, qint64 voucher, qint64 account, const QString &date);
    qint64 invoiceRow(Database &db, qint64 invoice, qint64 goods, double quantity, qint64 fee, qint64 tax = 0,
                      double taxPercent = 0);
    qint64 chequeHeader(int kind, qint64 voucher, qint64 account);
    qint64 chequeRow(qint64 header, qint64 fee, qint64 invoice, const QString &number);

    // Every row of the copied tables, one line a row, to compare before and
    // after a copy.
    QString contents(Database &db);

    DataSet call(Database &db, const QString &procedure, const ProcParams &params);

    ServicePrompts prompts();
    int answer = 1;   // mrOk: yes to every question
    QStringList messages;
    QStringList questions;
    QStringList errors;

private:
    void fill(Database &db, const QString &name, int user, int &period);

    CompanyTestServer m_server;
    TForm_Pro m_pro;
    ProcedureRegistry m_registry;
    QString m_sourceId;
    QString m_targetId;
    int m_sourcePeriod = 0;
    int m_targetPeriod = 0;
    std::unique_ptr<Database> m_source;
    std::unique_ptr<Database> m_target;
    std::unique_ptr<CompanyConnection> m_sourceConnection;
};
