/*
 * Puts questions and notices into the shared message boxes.
 */
#include "hub/accounts/AccountPrompts.h"

#include "shared/TForm_Pro.h"

bool BoxAccountPrompts::ask(const QString &text, const QString &caption, const QString &okButton,
                            const QString &noButton, int msgType, bool focusOk)
{
    // The box takes the refusing caption first, so the two buttons swap places here.
    return TForm_Pro::PRO_FarsiMsg_OkNo(text, caption, noButton, okButton, msgType, focusOk ? 1 : 0) == mrOk;
}

void BoxAccountPrompts::tell(const QString &text, const QString &caption, const QString &button, int msgType)
{
    TForm_Pro::PRO_FarsiMsg_Ok(text, caption, button, msgType);
}
