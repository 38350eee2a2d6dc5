/*
 * Builds the program's modules one after another over a single hub bundle and takes them down
 * again in reverse. Before a module is made, its name is set in the bundle's form registry, so
 * classes registered by its constructor are recorded under it. Some modules need an earlier one:
 * the goods module's stock services go to invoices, printing and goods reports, and the upkeep
 * module gets callbacks into the internet link, the main window, goods and invoices. The remaining
 * methods hand out references to objects held by the hub or by this class.
 */
#include "app/SubsystemModules.h"

#include "app/CardTerminalLink.h"
#include "app/HubServices.h"
#include "app/InvoicePaymentLink.h"
#include "app/UpkeepInternetLink.h"
#include "accounts/AccountsModule.h"
#include "devices/DevicesModule.h"
#include "frame/FrameModule.h"
#include "frame/main/TForm1.h"
#include "platform/devices/SerialPortList.h"
#include "goods/GoodsModule.h"
#include "hub/router/FormRegistry.h"
#include "hub/stock/StockServices.h"
#include "invoices/InvoicesModule.h"
#include "personnel/PersonnelModule.h"
#include "printing/PrintingModule.h"
#include "tax/TaxModule.h"
#include "reports/financial/FinancialReportsModule.h"
#include "reports/goods/GoodsReportsModule.h"
#include "treasury/TreasuryModule.h"
#include "upkeep/UpkeepModule.h"

#include <QLineEdit>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

// If a module's constructor throws, the destructor's body does not run; the members made so far
// are then destroyed in reverse order of their declaration in the header.
SubsystemModules::SubsystemModules(Router &router, FormRegistry &forms, TForm_1View &view, RightsSource &rights,
                                   TForm_Pro &pro, QWidget *mainForm)
    : m_hub(std::make_unique<HubServices>(router, forms, view, rights, pro, mainForm))
{
    HubBundle &hub = m_hub->bundle();
    registering(u"frame"_s);
    m_frame = std::make_unique<FrameModule>(hub);
    registering(u"accounts"_s);
    m_accounts = std::make_unique<AccountsModule>(hub);
    registering(u"goods"_s);
    // Has to come before invoices, upkeep, printing and goods reports, which all reach
    // m_goods->stock().
    m_goods = std::make_unique<GoodsModule>(hub);
    // Invoices edit goods and read stock through the goods module's services.
    registering(u"invoices"_s);
    m_invoices = std::make_unique<InvoicesModule>(hub, m_goods->stock());
    registering(u"treasury"_s);
    m_treasury = std::make_unique<TreasuryModule>(hub);
    registering(u"invoice payments"_s);
    m_invoicePayments = std::make_unique<InvoicePaymentLink>(hub);
    registering(u"upkeep"_s);
    // Made before the upkeep module because upkeepDoors() calls m_internet->doors(); that method
    // also needs m_goods and m_invoices to exist already.
    m_internet = std::make_unique<UpkeepInternetLink>();
    m_upkeep = std::make_unique<UpkeepModule>(hub, upkeepDoors(mainForm));
    // The device settings list the serial ports the frame reads.
    registering(u"personnel"_s);
    m_personnel = std::make_unique<PersonnelModule>(
        hub, [](QComboBox *ports) { SerialPortList::PRO_PortList2RzComboBox(ports, false, {}, {}, {}); });
    registering(u"printing"_s);
    m_printing = std::make_unique<PrintingModule>(hub, m_goods->stock());
    registering(u"devices"_s);
    m_devices = std::make_unique<DevicesModule>(hub);
    m_invoices->setPhoneBookAvailable(true);
    // Built on the terminals of the devices module, so it follows m_devices here and is reset
    // before it in the destructor.
    m_cardTerminals = std::make_unique<CardTerminalLink>(m_devices->terminals());
    registering(u"tax"_s);
    m_tax = std::make_unique<TaxModule>(hub);
    registering(u"financial reports"_s);
    m_financialReports = std::make_unique<FinancialReportsModule>(hub);
    registering(u"goods reports"_s);
    m_goodsReports = std::make_unique<GoodsReportsModule>(hub, m_goods->stock());
    // Ends the last name, so a class registered after construction is not recorded under "goods
    // reports".
    registering(QString());
}

// The modules go in the reverse order of their making, the hub's services last.
SubsystemModules::~SubsystemModules()
{
    m_goodsReports.reset();
    m_financialReports.reset();
    m_tax.reset();
    m_cardTerminals.reset();
    m_devices.reset();
    m_printing.reset();
    m_personnel.reset();
    // Goes before the internet link, goods and invoices, because its doors hold raw pointers to
    // the HTTP object and the stock services.
    m_upkeep.reset();
    m_internet.reset();
    m_invoicePayments.reset();
    m_treasury.reset();
    m_invoices.reset();
    m_goods.reset();
    m_accounts.reset();
    // m_hub has no reset: it is the first member declared, so it is destroyed after this body and
    // after the other members.
    m_frame.reset();
}

// The upkeep forms reach the internet, the main window after a period
// switch, the goods' stock recompute and the invoices' save of an imported
// invoice through these.
UpkeepDoors SubsystemModules::upkeepDoors(QWidget *mainForm)
{
    UpkeepDoors doors = m_internet->doors();
    // Null when mainForm is not a TForm1, and it becomes null once the window is destroyed; the
    // callback then does nothing.
    QPointer<TForm1> main(qobject_cast<TForm1 *>(mainForm));
    doors.periodSwitched = [main](const QString &periodLine) {
        if (!main)
            return;
        main->Ed_Years->setText(periodLine);
        // This hook may be unset, so it is tested first; it runs after the new period line is in
        // Ed_Years.
        if (main->applyApplicationDetails)
            main->applyApplicationDetails();
        main->update();
    };
    // The pointer is taken once and kept by the callback, so it is good only while m_goods lives.
    StockServices *stock = &m_goods->stock();
    doors.recomputeAllStock = [stock] {
        // The door takes no arguments, so the span 1300/01/01 to 1500/01/01 and the other values
        // are fixed here.
        return stock->PRO_UpDateRemainStuff(0, u"1300/01/01"_s, u"1500/01/01"_s, 0, 0, 1);
    };
    doors.saveSaleInvoice = m_invoices->sheetInvoiceSave();
    return doors;
}

// The name stays in force until the next call, so call this before making the module it belongs
// to.
void SubsystemModules::registering(const QString &name)
{
    m_hub->bundle().forms.setRegistrant(name);
}

AccountHub &SubsystemModules::accounts()
{
    return m_hub->bundle().accounts;
}

HubRecords &SubsystemModules::records()
{
    return m_hub->bundle().records;
}

HubPickers &SubsystemModules::pickers()
{
    return m_hub->bundle().pickers;
}

DocumentDispatch &SubsystemModules::documentDispatch()
{
    return m_hub->bundle().dispatch;
}

// Valid only after the constructor has finished, since this module is the last one made.
GoodsReportsModule &SubsystemModules::goodsReports()
{
    return *m_goodsReports;
}
