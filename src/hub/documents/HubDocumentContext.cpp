#include "hub/documents/HubDocumentContext.h"

#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/EntryUtilities.h"
#include "shared/TForm_Pro.h"

namespace HubDocumentContext {

std::unique_ptr<DocumentEngineContext> make(HubEnvironment &env)
{
    Database *db = companyDatabase(env.connection());
    if (!db)
        return nullptr;
    auto ctx = std::make_unique<DocumentEngineContext>(*db, env.connection(), env.details());
    ctx->registry = &env.registry();
    ctx->trace = &env.documentTrace();
    ctx->versions = &env.documentVersions();
    ctx->prompts = ServicePrompts::of(env.pro());
    ctx->prompts.reportError = [&env](const std::exception *error, bool showBox, const QString &english,
                                      const QString &where) { env.reportError(error, showBox, english, where); };
    // Every entry form tests its typed dates: a valid solar date (day and
    // month) inside the fiscal period, with no comparison with today.
    ctx->dateCheck = [&pro = env.pro()](const QString &date) {
        return pro.PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
    };
    // Every entry form tests its paper number for repetition on the way out of the edit.
    ctx->paperNumCheck = [c = ctx.get()](QWidget *form, QWidget *idMain, QWidget *paperNum, const QString &table,
                                         int kind, bool isNew, const QString &sameDate) {
        EntryUtilities(*c).PRO_TsNoRepeat_PaperNum(form, idMain, paperNum, table, kind, isNew, sameDate);
    };
    env.prepareDocumentContext(*ctx);
    return ctx;
}

} // namespace HubDocumentContext
