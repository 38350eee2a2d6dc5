#pragma once

#include "frame/company/CompanyCreationRequest.h"
#include "database/engine/DatabaseServer.h"
#include "shared/ServicePrompts.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class CompanyFormFiles;
class CompanyList;
class Database;
class ProcParams;
class TForm_1Con;
class TForm_Pro;
struct InstallationSettings;

// A creation run: a new company database built from the schema scripts the
// program carries, seeded with the company profile, the first fiscal period
// and the first user, and added to the company list. Every step reports its
// numbered text; a failure after the database was made drops it again and
// leaves the list as it was, so no half-built company remains.
class CompanyCreator
{
public:
    // Lv4CrDB: how far the last run came.
    enum class Stage { None, Started, DatabaseCreated, Complete };

    struct Hooks
    {
        std::function<void(const QString &)> result;       // Label_CreateRersult
        std::function<void(const QString &)> serverTest;   // Label_TSDB
        std::function<void(int bar, int percent)> bar;     // 0-2 table scripts, 3-5 procedures
        std::function<void(const QString &)> trace;        // names of the scripts as they run
        std::function<void(int milliseconds)> wait;        // waits while the form stays responsive
    };

    CompanyCreator(TForm_Pro &pro, TForm_1Con &con, CompanyFormFiles &files, const InstallationSettings &installation);
    ~CompanyCreator();

    // Whether the server of the request answers (PRO_Ts4ConnectNewDB).
    bool PRO_Ts4ConnectNewDB(const CompanyCreationRequest &request);

    // Trims and pads the request in place (the panel shows the result) and
    // runs; true when the company was made.
    bool run(CompanyCreationRequest &request, CompanyList &list, const QString &listPath);

    // Leaving the panel: closes the connections and drops a database that
    // the last run made but did not complete.
    void leave();

    Stage Lv4CrDB() const { return m_stage; }
    QString databaseName() const { return m_database; }

    Hooks hooks;
    ServicePrompts prompts;

private:
    bool checkRequest(CompanyCreationRequest &request);
    bool prepareDatabase(const CompanyCreationRequest &request);
    bool connectNewDatabase();
    bool runTableScripts();
    void runProcedureScripts();
    void deleteOldOptionFiles();
    bool seed(const QString &procedure, const ProcParams &params, const QString &failure);
    bool seedProfile(const CompanyCreationRequest &request);
    bool seedFiscalPeriod(const CompanyCreationRequest &request);
    void dateSeededRows(const QString &startDate);
    bool seedFirstUser();
    bool addToList(const CompanyCreationRequest &request, CompanyList &list, const QString &listPath);

    void say(const QString &text);
    void fail(const QString &text, const std::exception *error = nullptr);
    void dropCreated();
    void closeConnections();

    TForm_Pro &m_pro;
    TForm_1Con &m_con;
    CompanyFormFiles &m_files;
    const InstallationSettings &m_installation;
    Stage m_stage = Stage::None;
    QString m_database;
    bool m_createdHere = false;
    std::optional<DatabaseServer> m_server;
    std::unique_ptr<Database> Connect4CreateTbSp;
};
