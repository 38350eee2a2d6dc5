/*
 * Asks the AV_ReviewDoc procedure for the document next to the shown one, within the current
 * fiscal period, and returns its id.
 */
#include "hub/documents/DocumentBrowser.h"

#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/SaveTrace.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

#include <QTime>

using namespace Qt::Literals::StringLiterals;

namespace {

} // namespace

qint64 DocumentBrowser::PRO_ReviewDoc(const QString &TableName, int ID_DocInput, qint64 IDDoc_4Work,
                                      const QString &MaskDate, int Key)
{
    qint64 found = 0;
    try {
        found = m_ctx.caller
                    .call(u"AV_ReviewDoc"_s, {{u"@TableName"_s, TableName},
                                              {u"@ID_DocInput"_s, ID_DocInput},
                                              {u"@YearsID"_s, int(m_ctx.app.YearsID)},
                                              {u"@IDDoc_4Work"_s, IDDoc_4Work},
                                              {u"@MaskDate"_s, MaskDate},
                                              {u"@Key"_s, Key}})
                    .Expr1();
    } catch (const std::exception &e) {
        // The error is shown to the user, and the caller gets the same 0 as for nothing found, so
        // it needs no failure handling of its own.
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), u"PRO_ReviewDoc"_s);
        return 0;
    }
    // Another key, 35 for instance, has run the query too, but its answer is dropped and no trace
    // line is written.
    if (Key != kPgUp && Key != kPgDn)
        return 0;
    SaveTrace(m_ctx.trace).line(QString::number(Key) + u": PRO_ReviewDoc: "_s
                                + QTime::currentTime().toString(u"hh:mm:ss"_s) + u" -ID: "_s + QString::number(found));
    return found;
}
