/*
 * The two boxes are bound without an object, but the error reporter keeps a reference to the form,
 * which must outlive the prompts.
 */
#include "ServicePrompts.h"

#include "TForm_Pro.h"

ServicePrompts ServicePrompts::of(TForm_Pro &pro)
{
    ServicePrompts p;
    p.message = &TForm_Pro::PRO_FarsiMsg_Ok;
    p.question = &TForm_Pro::PRO_FarsiMsg_OkNo;
    p.reportError = [&pro](const std::exception *error, bool showBox, const QString &english, const QString &where) {
        pro.PRO_ErrorShowInTryExept(error, showBox, english, where);
    };
    return p;
}
