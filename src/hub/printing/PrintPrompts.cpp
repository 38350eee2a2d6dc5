#include "PrintPrompts.h"

#include "shared/TForm_Pro.h"

void BoxPrintPrompts::tell(const QString &text, const QString &caption, const QString &button, int msgType)
{
    TForm_Pro::PRO_FarsiMsg_Ok(text, caption, button, msgType);
}
