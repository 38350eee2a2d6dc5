/*
 * Holds the refusal texts of a save and passes them to the callbacks in the prompts. ofDocument
 * only chooses a text, and an empty one means the save may go on; showing it is left to the caller
 * through tell.
 */
#include "hub/documents/SaveRefusal.h"

#include "platform/data/ProcedureRegistry.h"

#include "platform/widgets/MsgDlgTypes.h"
#include "shared/ServicePrompts.h"

using namespace Qt::Literals::StringLiterals;

QString SaveRefusal::noConnection()
{
    return u"به پایگاه داده وصل نیست"_s;
}

QString SaveRefusal::noAccount()
{
    return u"حساب انتخاب نشده است"_s;
}

QString SaveRefusal::noTafsili()
{
    return u"حساب تفصیل انتخاب نشده است"_s;
}

QString SaveRefusal::ofDocument(bool connected, bool rowsOpen)
{
    if (!connected)
        return noConnection();
    return rowsOpen ? QString() : noRows();
}

QString SaveRefusal::noRows()
{
    return u"هیچ ردیفی برای ذخیره وارد نشده است"_s;
}

void SaveRefusal::tell(const ServicePrompts &prompts, const QString &text)
{
    if (prompts.message)
        prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

void SaveRefusal::lostToAnother(const ServicePrompts &prompts, const std::exception &error, const QString &where)
{
    // The two callbacks are tested separately, so the user is still told when no error reporter is
    // set.
    if (prompts.reportError)
        prompts.reportError(&error, false, QString(), where);
    tell(prompts, ProcedureRegistry::lostToAnotherText());
}
