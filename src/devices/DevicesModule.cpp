/*
 * Connects the device forms to the rest of the program. Constructing the module first builds the
 * card-terminal providers from the installation settings, then registers a factory for each form.
 * When a factory runs, it assembles the callbacks its form needs, so the forms reach accounts,
 * printing, the router and the main window through plain functions instead of the hub's own types.
 * Those callbacks hold references or pointers into the hub, which must therefore outlive the
 * forms.
 */
#include "devices/DevicesModule.h"

#include "devices/messaging/CallerIdServices.h"
#include "devices/messaging/PhoneBookServices.h"
#include "devices/messaging/TForm_PhoneBook.h"
#include "devices/messaging/TForm_PhoneBookAdd.h"
#include "devices/messaging/TForm_PhoneCallerID.h"
#include "devices/messaging/TForm_PhoneCallerIDViewer.h"
#include "devices/messaging/TForm_PhoneNumBlock.h"
#include "devices/terminals/PcPos2AccServices.h"
#include "devices/terminals/TForm_PcPos2Acc.h"
#include "hub/HubBundle.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountServices.h"
#include "hub/printing/PrintHub.h"
#include "hub/router/FormRequest.h"
#include "hub/router/Router.h"
#include "platform/report/ReportTable.h"
#include "shared/InstallationSettings.h"
#include "shared/TForm_Pro.h"

#include <QCoreApplication>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace {

// An unreadable installation file keeps the delivered values.
InstallationSettings installation()
{
    try {
        return InstallationSettings::loadFor(QCoreApplication::applicationDirPath());
    } catch (const std::exception &) {
        // The result is a default-constructed object, never a half-read one. Exceptions not
        // derived from std::exception still pass through.
        return {};
    }
}

} // namespace

// The providers are initialised before the body runs, which is why providerSetup is static: it
// cannot lean on a module that is still being built.
DevicesModule::DevicesModule(HubBundle &hub) : m_terminals(providerSetup(hub))
{
    // This factory captures the module as well as the hub, since the form's terminal tests come
    // from m_terminals; the module must stay alive as long as the router can call it.
    hub.router.registerForm(TForm_PcPos2Acc::className(),
                            [this, &hub] { return new TForm_PcPos2Acc(hub.env, settingsServices(hub)); });
    hub.router.registerForm(TForm_PhoneCallerID::className(),
                            [&hub] { return new TForm_PhoneCallerID(hub.env, callerIdServices(hub)); });
    hub.router.registerForm(TForm_PhoneCallerIDViewer::className(),
                            [&hub] { return new TForm_PhoneCallerIDViewer(hub.env); });
    hub.router.registerForm(TForm_PhoneNumBlock::className(), [&hub] { return new TForm_PhoneNumBlock(hub.env); });
    hub.router.registerForm(TForm_PhoneBook::className(),
                            [&hub] { return new TForm_PhoneBook(hub.env, phoneBookServices(hub)); });
    // The contact card is made once after login; every opener finds it by
    // its name through PRO_PhoneBookAddOrEdit.
    hub.view.registerSharedForm(TForm_PhoneBookAdd::className(),
                                [&hub] { return new TForm_PhoneBookAdd(hub.env, hub.mainForm); });
}

CardTerminalProviders::Setup DevicesModule::providerSetup(HubBundle &hub)
{
    // The settings are read once here and copied into the setup, so a later change to the
    // installation file does not reach providers already built.
    const InstallationSettings settings = installation();
    CardTerminalProviders::Setup setup;
    setup.pardakhtNovin.connectTimeOutMs = settings.PardakhtNovinConnectTimeOut;
    setup.pardakhtNovin.readTimeOutMs = settings.PardakhtNovinReadTimeOut;
    setup.pardakhtNovin.billId = settings.PardakhtNovinBillId;
    setup.pardakhtNovin.paymentId = settings.PardakhtNovinPaymentId;
    TForm_Pro &pro = hub.pro;
    // Both callbacks go to the same error routine; the flag is false for the log and true for the
    // error box, and the last argument names a different source.
    setup.log = [&pro](const std::exception *error, const QString &english) {
        pro.PRO_ErrorShowInTryExept(error, false, english, QStringLiteral("CardTerminalProviders"));
    };
    setup.errorBox = [&pro](const std::exception *error, const QString &english) {
        pro.PRO_ErrorShowInTryExept(error, true, english, QStringLiteral("TPosTolmo"));
    };
    return setup;
}

DevicesModule::AccountEditor DevicesModule::accountEditor(HubBundle &hub)
{
    AccountHub &accounts = hub.accounts;
    return [&accounts](bool create, qint64 accountId) {
        accounts.services().PRO_CreateEditAcc_From_WorkAcc(create, quint32(accountId));
    };
}

DevicesModule::FormOpener DevicesModule::formOpener(HubBundle &hub)
{
    Router &router = hub.router;
    return [&router](int code, qint64 objectId, const QString &caption) {
        // An unavailable form code ends the call silently, so the calling form gets no sign that
        // nothing was opened.
        if (!router.isAvailable(code))
            return;
        FormRequest request;
        request.ID_Form4Show = code;
        request.FormCaption = caption;
        request.IDObject_4Work = int(objectId);
        router.show(request);
    };
}

// A provider without a test of its own here gets "not installed" in the
// form's memo.
PcPos2AccServices DevicesModule::settingsServices(HubBundle &hub)
{
    PcPos2AccServices s;
    s.editAccount = accountEditor(hub);
    s.openForm = formOpener(hub);
    // Needs the module's own providers, so this builder is a member while the other service
    // builders are static.
    s.tests = m_terminals.tests();
    return s;
}

DevicesModule::ContactCard DevicesModule::contactCard(HubBundle &hub)
{
    TForm_Pro &pro = hub.pro;
    return [&pro](int id, int accountId, int unitCode, const QString &nameOrPhone) {
        return pro.PRO_PhoneBookAddOrEdit(u"Form_PhoneBookAdd"_s, id, accountId, unitCode, nameOrPhone);
    };
}

PhoneBookServices DevicesModule::phoneBookServices(HubBundle &hub)
{
    PhoneBookServices s;
    s.contactCard = contactCard(hub);
    PrintHub &printing = hub.printing;
    s.print = [&printing](const MemoryTable &rows, bool design) {
        // The rows are converted at the moment of printing, so the report shows what the form
        // passes in that call; design is handed on unchanged.
        printing.phoneBook().PRO_PrintPhoneBook(ReportTable::fromMemoryTable(rows), design);
    };
    return s;
}

// The clock and the height are the main form's.
CallerIdServices DevicesModule::callerIdServices(HubBundle &hub)
{
    CallerIdServices s;
    s.editAccount = accountEditor(hub);
    s.openForm = formOpener(hub);
    s.contactCard = contactCard(hub);
    // The pointer is copied when the services are built, so a main form set later would not be
    // seen by these callbacks.
    QWidget *main = hub.mainForm;
    s.clockText = [main] {
        // The label is looked up on every call, which gives the current text; without a main form
        // or a label of that name the answer is an empty string.
        const QLabel *clock = main ? main->findChild<QLabel *>(u"Label_Time"_s) : nullptr;
        return clock ? clock->text() : QString();
    };
    // Height is likewise read at call time, so it follows resizing, and is 0 without a main form.
    s.mainFormHeight = [main] { return main ? main->height() : 0; };
    return s;
}
