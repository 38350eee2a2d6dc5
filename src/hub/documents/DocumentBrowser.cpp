#include "hub/documents/DocumentBrowser.h"

#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/SaveTrace.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

#include <QTime>

namespace {

QString p(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

qint64 DocumentBrowser::PRO_ReviewDoc(const QString &TableName, int ID_DocInput, qint64 IDDoc_4Work,
                                      const QString &MaskDate, int Key)
{
    qint64 found = 0;
    try {
        found = m_ctx.caller
                    .call(p("AV_ReviewDoc"), {{p("@TableName"), TableName},
                                              {p("@ID_DocInput"), ID_DocInput},
                                              {p("@YearsID"), int(m_ctx.app.YearsID)},
                                              {p("@IDDoc_4Work"), IDDoc_4Work},
                                              {p("@MaskDate"), MaskDate},
                                              {p("@Key"), Key}})
                    .Expr1();
    } catch (const std::exception &e) {
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), p("PRO_ReviewDoc"));
        return 0;
    }
    if (Key != kPgUp && Key != kPgDn)
        return 0;
    SaveTrace(m_ctx.trace).line(QString::number(Key) + p(": PRO_ReviewDoc: ")
                                + QTime::currentTime().toString(p("hh:mm:ss")) + p(" -ID: ") + QString::number(found));
    return found;
}
