#pragma once

#include <QString>

class FormRegistry;
struct InstallmentPaymentHandOver;
struct ServicePrompts;

// The way to the group payment dialog, which belongs to the payments side:
// found by its class name among the registered forms and shown modally
// with the hand-over. Not registered (or not a payment dialog), it tells
// the user and leaves the hand-over unsaved.
class GroupPaymentLink
{
public:
    static QString dialogClass() { return QStringLiteral("TForm_PaymentGroupAllInpOut"); }

    static void pay(FormRegistry *forms, InstallmentPaymentHandOver &handOver, const ServicePrompts &prompts);
};
