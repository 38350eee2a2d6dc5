/*
 * Looks up the registered group payment dialog, passes it the hand-over, and shows an error
 * message when no usable dialog is found.
 */
#include "treasury/installments/GroupPaymentLink.h"

#include "hub/router/FormRegistry.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/ServicePrompts.h"
#include "treasury/installments/InstallmentPaymentHandOver.h"

using namespace Qt::Literals::StringLiterals;

void GroupPaymentLink::pay(FormRegistry *forms, InstallmentPaymentHandOver &handOver, const ServicePrompts &prompts)
{
    // Cleared before the lookup, so a hand-over used for an earlier saved payment cannot pass for
    // saved when no dialog opens.
    handOver.TS4_SaveWork_OnThisForm = false;
    // The dialog is created once and kept for later payments.
    QWidget *form = forms && forms->has(dialogClass()) ? forms->sharedInstance(dialogClass()) : nullptr;
    if (auto *dialog = dynamic_cast<InstallmentPaymentTarget *>(form)) {
        dialog->payInstallment(handOver);
        return;
    }
    if (prompts.message)
        prompts.message(u"فرم پرداخت گروهی در این نسخه موجود نیست"_s, u"خطا"_s, u"بازگشت"_s, mtError);
}
