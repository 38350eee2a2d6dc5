/*
 * Makes the invoice form's own settings record by copying the hub's and putting the fields the
 * form does not use back to a blank record's values.
 */
#include "invoices/TSettingThisWorkStuff.h"

TSettingThisWorkStuff TSettingThisWorkStuff::fromHub(const TSettingWorkStuff &hub, bool withSendSms)
{
    TSettingThisWorkStuff copy;
    // Assigning through the base reference fills just the inherited fields, so
    // UserAccess_4EditWorkStuff keeps its 0.
    static_cast<TSettingWorkStuff &>(copy) = hub;
    const TSettingWorkStuff blank;
    copy.DecisiveTypeDoc = blank.DecisiveTypeDoc;
    copy.SmsPhoneAdd = blank.SmsPhoneAdd;
    copy.SmsOrderTime = blank.SmsOrderTime;
    for (QString *text : {&copy.PrinterFileNameA4, &copy.PrinterFileNameA5, &copy.PrinterFileNameA6,
                          &copy.PrinterFileNameLegal, &copy.PrinterFileName4Award, &copy.PrinterFileName4Booth,
                          &copy.PrinterPaper4TouchGroupStuff, &copy.PrintPaper4TouchGroupStuff})
        text->clear();
    if (!withSendSms)
        copy.SendSms = blank.SendSms;
    return copy;
}
