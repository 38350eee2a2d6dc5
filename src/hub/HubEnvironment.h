#pragma once

#include "hub/documents/DocumentTraceRelay.h"
#include "hub/documents/DocumentVersions.h"

#include <QString>
#include <exception>
#include <functional>

struct DocumentEngineContext;
class ProcedureCaller;
class ProcedureRegistry;
class TForm_Pro;
struct TAppDetail;
struct TDetails4Sql;

// What the hub's services share: the company connection, the procedures it
// knows, the run-time state and the error reporter of the shared procedure
// object. One instance lives beside the hub object for the whole run.
class HubEnvironment
{
public:
    using ErrorReporter = std::function<void(const std::exception *error, bool showBox,
                                             const QString &englishError, const QString &location)>;

    HubEnvironment(ProcedureCaller &connection, const ProcedureRegistry &registry, TForm_Pro &pro);

    ProcedureCaller &connection() const { return m_connection; }
    const ProcedureRegistry &registry() const { return m_registry; }
    TForm_Pro &pro() const { return m_pro; }
    TAppDetail &details() const;
    TDetails4Sql &sqlDetails() const;

    // The installation's item-caption set: 1 to 6 choose the caption column
    // of SettingItem rows, any other value keeps designed captions, and 9
    // also chooses the label form of the router.
    // It is element 23 of the company's basic settings; 1 until they are read.
    int itemCaptionSet() const;
    void setItemCaptionSet(int set);

    // Every failure of a hub service ends here: the daily log, and a box
    // when asked. Headless runs and tests put their own reporter in.
    void reportError(const std::exception *error, bool showBox, const QString &englishError,
                     const QString &location) const;
    void setErrorReporter(ErrorReporter reporter) { m_reporter = std::move(reporter); }

    // Where the document engine of every entry form writes its save trace;
    // the main form shows it.
    DocumentTraceRelay &documentTrace() const { return m_documentTrace; }
    // The edits the entry forms have begun, for their saves to claim.
    DocumentVersions &documentVersions() const { return m_documentVersions; }

    // Connects a document engine's context to the hub's lookups and records
    // (goods and detail-account pickers, goods settings); the program sets
    // it once the pickers exist, and every context built over the hub asks
    // for it.
    using DocumentContextHooks = std::function<void(DocumentEngineContext &ctx)>;
    void setDocumentContextHooks(DocumentContextHooks hooks) { m_documentHooks = std::move(hooks); }
    void prepareDocumentContext(DocumentEngineContext &ctx) const
    {
        if (m_documentHooks)
            m_documentHooks(ctx);
    }

private:
    ProcedureCaller &m_connection;
    const ProcedureRegistry &m_registry;
    TForm_Pro &m_pro;
    ErrorReporter m_reporter;
    mutable DocumentTraceRelay m_documentTrace;
    mutable DocumentVersions m_documentVersions;
    DocumentContextHooks m_documentHooks;
};
