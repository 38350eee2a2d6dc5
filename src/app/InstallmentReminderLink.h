#pragma once

class DueChequePanel;
class FormRegistry;
class HubEnvironment;
class TForm1;

// The link between the frame's main form and the treasury's installments:
// the installments reminder looks over the due-cheque panel's range, and
// the list it opens shows the unpaid installments of that range.
class InstallmentReminderLink
{
public:
    static void wire(TForm1 &main, DueChequePanel &panel, HubEnvironment &env, FormRegistry &forms);
    // The main form keeps no step that reaches the panel.
    static void unwire(TForm1 &main);
};
