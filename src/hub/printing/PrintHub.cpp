/*
 * Builds the print objects around one shared set of bindings, one settings loader and one print
 * routine. The two settings records belong to the caller and are held by reference, so they must
 * outlive the hub. A load refills them in place, which is how the prints holding the same
 * references get the new settings.
 */
#include "PrintHub.h"

#include "hub/HubEnvironment.h"
#include "hub/printing/PrintPrompts.h"
#include "hub/users/TableKUsers.h"

#include "platform/report/QtPrinterList.h"
#include "platform/report/QtReportOutput.h"
#include "shared/TForm_Pro.h"

#include <QPlainTextEdit>

namespace {

// An object made here is stored in the hub's own pointer, so the returned reference lasts as long
// as the hub. A given source stays the caller's to keep alive.
RightsSource &rightsOf(RightsSource *given, std::unique_ptr<TableKUsers> &own, HubEnvironment &env)
{
    if (given)
        return *given;
    own = std::make_unique<TableKUsers>(env);
    return *own;
}

} // namespace

// Members are initialised in the order the header declares them, not in the order of this list.
// The Qt device pointers must stay declared before m_devices, because withDefaults fills them
// while m_devices is being built, and m_counterSlips before m_workStuff, which receives it.
PrintHub::PrintHub(HubEnvironment &env, TSettingWorkStuff &settingWorkStuff, TSettingWorkDoc &settingWorkDoc,
                   RightsSource *rights, PrintDevices devices)
    : m_settingWorkStuff(settingWorkStuff), m_settingWorkDoc(settingWorkDoc),
      m_devices(withDefaults(devices, m_qtOutput, m_qtPrinters, m_boxPrompts)),
      m_loader(env, *m_devices.printers),
      m_routine(env, m_bindings, rightsOf(rights, m_users, env), m_devices),
      m_vouchers(m_routine, m_loader, m_settingWorkDoc),
      m_chequeDocuments(m_routine, m_loader, m_settingWorkDoc),
      m_chequeOperations(m_routine, m_loader, m_settingWorkDoc),
      m_storeTransfer(m_routine, m_settingWorkStuff,
                      [this](int kind, int user) { PRO_GetSettingWorkStuff(kind, user); }),
      m_stockReports(m_routine), m_accountReports(m_routine), m_balanceReports(m_routine), m_priceList(m_routine),
      m_phoneBook(m_routine),
      m_counterSlips(m_routine, m_settingWorkStuff),
      m_awardCoupons(m_routine, m_settingWorkStuff),
      m_workStuff(m_routine, m_settingWorkStuff, [this](int kind, int user) { PRO_GetSettingWorkStuff(kind, user); },
                  m_counterSlips)
{
}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs their full definitions.
PrintHub::~PrintHub() = default;

PrintDevices PrintHub::withDefaults(PrintDevices devices, std::unique_ptr<QtReportOutput> &output,
                                    std::unique_ptr<QtPrinterList> &printers,
                                    std::unique_ptr<BoxPrintPrompts> &prompts)
{
    if (!devices.output) {
        output = std::make_unique<QtReportOutput>();
        output->setPreviewPdfInfo(PrintRoutine::frxPDFExport01());
        devices.output = output.get();
    }
    if (!devices.printers) {
        printers = std::make_unique<QtPrinterList>();
        devices.printers = printers.get();
    }
    if (!devices.prompts) {
        prompts = std::make_unique<BoxPrintPrompts>();
        devices.prompts = prompts.get();
    }
    return devices;
}

void PrintHub::PRO_GetSettingWorkStuff(int IDInput_In, int IdUser_In)
{
    // A load that stops before the printer check leaves m_printerListText as it was, so the memo
    // then gets the earlier list again.
    m_loader.PRO_GetSettingWorkStuff(IDInput_In, IdUser_In, m_settingWorkStuff, m_printerListText);
    m_routine.environment().pro().Memo4English()->setPlainText(m_printerListText);
}

void PrintHub::PRO_GetSettingWorkDoc(int IDInput_In, int IdUser_In)
{
    m_loader.PRO_GetSettingWorkDoc(IDInput_In, IdUser_In, m_settingWorkDoc);
}
