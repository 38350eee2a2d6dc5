/*
 * Gives the main form two callbacks for the installments reminder, which read the panel's date
 * boxes at the moment of the call, so a range changed after wiring still counts.
 */
#include "app/InstallmentReminderLink.h"

#include "frame/main/TForm1.h"
#include "frame/panels/DueChequePanel.h"
#include "treasury/installments/InstallmentReminder.h"

#include <QLineEdit>

void InstallmentReminderLink::wire(TForm1 &main, DueChequePanel &panel, HubEnvironment &env, FormRegistry &forms)
{
    main.installmentsFallDue = [env = &env, &panel] {
        return InstallmentReminder::anyDue(*env, panel.startEdit()->text(), panel.endEdit()->text());
    };
    main.installmentsShown = [forms = &forms, &panel] {
        InstallmentReminder::showDue(*forms, panel.startEdit()->text(), panel.endEdit()->text());
    };
}

// Must run while the main form and the panel both exist, since the callbacks hold a plain
// reference to the panel.
void InstallmentReminderLink::unwire(TForm1 &main)
{
    main.installmentsFallDue = nullptr;
    main.installmentsShown = nullptr;
}
