#pragma once

#include "hub/HubDatabaseTest.h"

#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentTraceSink.h"
#include "hub/users/RightsSource.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureContext.h"
#include "platform/data/TransactionScope.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "support/QtPrinters.h"

#include <QQueue>
#include <memory>
#include <stdexcept>

// The trace of the main form, kept as lines and captions.
class RecordingTrace : public DocumentTraceSink
{
public:
    void traceLine(const QString &line) override { lines << line; }
    void setErrorCaption(const QString &caption) override { errorCaptions << caption; }
    void setGr04Caption(const QString &caption) override { gr04Captions << caption; }

    QStringList lines;
    QStringList errorCaptions;
    QStringList gr04Captions;
};

// The company's procedures, with one of them made to fail the way a real
// database error does: it writes, then runs a statement the database
// refuses, inside the transaction level a procedure call has.
class BreakableProcedures : public ProcedureCaller
{
public:
    BreakableProcedures(ProcedureCaller &procedures, Database &db) : m_procedures(procedures), m_db(db) {}

    DataSet call(const QString &name, const ProcParams &params) override
    {
        if (observe)
            observe(name, params);
        const auto standIn = m_standIns.constFind(name.trimmed().toLower());
        if (standIn != m_standIns.cend()) {
            ProcedureContext c(m_db, name, standIn->parameters, params);
            TransactionScope level(m_db);
            DataSet answer = standIn->body(c);
            level.commit();
            return answer;
        }
        if (name.compare(breaking, Qt::CaseInsensitive) != 0)
            return m_procedures.call(name, params);
        ++breaks;
        TransactionScope level(m_db);
        if (!halfWrite.isEmpty())
            m_db.exec(halfWrite);
        m_db.query(QStringLiteral("SELECT no_such_column FROM MainDoc"));
        level.commit();
        return DataSet();
    }

    // Answers the procedure here in place of the company's own body.
    void standInFor(const QString &name, const QStringList &parameters, ProcedureRegistry::Body body)
    {
        m_standIns.insert(name.trimmed().toLower(), StandIn{parameters, std::move(body)});
    }

    QString breaking;    // the procedure that fails
    QString halfWrite;   // what it writes before it fails
    int breaks = 0;
    // Sees every call before it runs.
    std::function<void(const QString &name, const ProcParams &params)> observe;

private:
    struct StandIn
    {
        QStringList parameters;
        ProcedureRegistry::Body body;
    };
    QHash<QString, StandIn> m_standIns;
    ProcedureCaller &m_procedures;
    Database &m_db;
};

// Rights by flags: the user is an administrator or not, and holds every
// other right unless told.
class FlagRights : public RightsSource
{
public:
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &column, quint16 right) override
    {
        if (column == QLatin1String("StrAdminStatus"))
            return admin ? 1 : 0;
        if (right == 2)
            return mayEdit ? 1 : 0;
        if (right == 4)
            return mayReport ? 1 : 0;
        return 1;
    }
    bool admin = false;
    bool mayEdit = true;
    bool mayReport = true;
};

// A company with the document tables on each engine, a logged-in user in a
// fiscal period, and an engine context whose boxes, trace and step seam the
// test controls.
class DocumentEngineTest : public HubDatabaseTest
{
protected:
    static constexpr int kUser = 7;
    static constexpr int kYears = 1;

    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        app.UserID = kUser;
        app.YearsID = kYears;
        app.Tarikh_Main = QStringLiteral("1403/05/10");
        procedures = std::make_unique<BreakableProcedures>(env().connection(), db());
        ctx = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
        ctx->registry = &env().registry();
        ctx->trace = &trace;
        ctx->rights = &rights;
        ctx->prompts.message = [this](const QString &text, const QString &caption, const QString &, int) {
            messages << caption + QLatin1Char('|') + text;
            return int(mrOk);
        };
        ctx->prompts.question = [this](const QString &text, const QString &, const QString &, const QString &, int,
                                       quint16) {
            questions << text;
            return answers.isEmpty() ? int(mrOk) : answers.dequeue();
        };
        ctx->prompts.reportError = [this](const std::exception *e, bool box, const QString &, const QString &where) {
            errors << (box ? QStringLiteral("box|") : QStringLiteral("log|")) + where + QLatin1Char('|')
                          + (e ? QString::fromUtf8(e->what()) : QString());
        };
        ctx->stepHook = [this](int step) {
            if (step == failingStep)
                throw std::runtime_error("injected failure");
        };
    }

    // An automatic-voucher account of the user for a role.
    void bindAccount(int role, qint64 account, int mode = 11, int user = kUser)
    {
        db().exec(QStringLiteral("INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, :r, :a, :m)"),
                  {{QStringLiteral("u"), user}, {QStringLiteral("r"), role}, {QStringLiteral("a"), account},
                   {QStringLiteral("m"), mode}});
    }

    // The account a user keeps for a section of the program (customers,
    // suppliers, marketers ...), as the accounts-per-user form stores it.
    void bindSectionAccount(int section, qint64 account, int user = kUser)
    {
        db().exec(QStringLiteral("INSERT INTO Acc4User (Id_User, InpUnit_Code, Id_Acc, ID_Input) VALUES (:u, :s, :a, 11)"),
                  {{QStringLiteral("u"), user}, {QStringLiteral("s"), section}, {QStringLiteral("a"), account}});
    }

    qint64 count(const QString &table, const QString &where = QStringLiteral("1 = 1"))
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toLongLong();
    }

    // Every row of the tables a save writes, as text, to compare a database
    // before and after a failed save.
    QStringList snapshot()
    {
        QStringList out;
        for (const char *t : {"MainDoc", "RowDoc", "MainChek", "RowChekLv01", "MainWorkOnStuff", "RowWorkOnStuff",
                              "DocNumber"}) {
            const DataSet ds = db().query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t)));
            for (const QVariantList &row : ds.allRows()) {
                QStringList cells;
                for (const QVariant &v : row)
                    cells << v.toString();
                out << QLatin1String(t) + QLatin1Char(':') + cells.join(QLatin1Char('|'));
            }
        }
        out.sort();
        return out;
    }

    // A recording stand-in for a procedure whose real body the test does not
    // want: every call is kept as its parameters, and the answer is
    // Expr1 = 1. A procedure the company does not have is also made known,
    // so that the engine finds it.
    void standIn(const QString &name, const QStringList &parameters)
    {
        const ProcedureRegistry::Body body = [this, name, parameters](ProcedureContext &c) {
            QStringList call{name};
            for (const QString &parameter : parameters)
                call << c.param(parameter).toString();
            standInCalls << call.join(QLatin1Char('|'));
            return DataSet({QStringLiteral("Expr1")}, {{1}});
        };
        procedures->standInFor(name, parameters, body);
        if (!registry().contains(name))
            registry().add(name, parameters, body);
    }

    // Records the stock recomputations the save asks for (into the stand-in
    // calls unless told otherwise); they then run.
    void recordStockCalls(QStringList *into = nullptr)
    {
        QStringList *calls = into ? into : &standInCalls;
        procedures->observe = [calls](const QString &name, const ProcParams &params) {
            if (!name.startsWith(QStringLiteral("AU_UpDateRemainStuff"), Qt::CaseInsensitive)
                || name.endsWith(QStringLiteral("PreSell2SaleBuy"), Qt::CaseInsensitive))
                return;
            *calls << name + QLatin1Char('|') + params.value(QStringLiteral("@IdWorkStuff")).toString()
                                + QLatin1Char('|') + params.value(QStringLiteral("@TS4_AVGFee")).toString();
        };
    }

    TAppDetail app;
    std::unique_ptr<BreakableProcedures> procedures;
    QStringList standInCalls;
    RecordingTrace trace;
    FlagRights rights;
    std::unique_ptr<DocumentEngineContext> ctx;
    QStringList messages;
    QStringList questions;
    QQueue<int> answers;
    QStringList errors;
    int failingStep = 0;
};
