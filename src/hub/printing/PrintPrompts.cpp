/*
 * Passes the print notices and questions on to the message boxes of TForm_Pro.
 */
#include "PrintPrompts.h"

#include "shared/TForm_Pro.h"

void BoxPrintPrompts::tell(const QString &text, const QString &caption, const QString &button, int msgType)
{
    TForm_Pro::PRO_FarsiMsg_Ok(text, caption, button, msgType);
}

bool BoxPrintPrompts::ask(const QString &question, const QString &caption, const QString &yes, const QString &no)
{
    // The no text goes before the yes text in this call; a result other than mrOk counts as no.
    return TForm_Pro::PRO_FarsiMsg_OkNo(question, caption, no, yes, mtConfirmation, 1) == mrOk;
}
