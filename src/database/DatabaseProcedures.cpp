/*
 * Fills one procedure registry by handing it to the registration function of each area in turn.
 * The function keeps no state and returns nothing: its whole effect is what those functions do to
 * the registry passed in. An include only makes an area's function known, so a new area needs both
 * its header and a call in the body; with the header alone the code still compiles but the area is
 * left out. The headers and the calls are not in the same order, so compare them by name.
 */
#include "DatabaseProcedures.h"

#include "platform/data/ProcedureRegistry.h"
#include "database/procedures/company/CompanyProcedures.h"
#include "database/procedures/company/WorkstationKeyProcedures.h"
#include "database/procedures/years/YearsProcedures.h"
#include "database/procedures/users/UsersProcedures.h"
#include "database/procedures/users/UserListsProcedures.h"
#include "database/procedures/lookups/LookupsProcedures.h"
#include "database/procedures/documents/DocumentsProcedures.h"
#include "database/procedures/accounts/AccountsProcedures.h"
#include "database/procedures/goods/GoodsProcedures.h"
#include "database/procedures/printing/PrintingProcedures.h"
#include "database/procedures/printing/WorkStuffPrintProcedures.h"
#include "database/procedures/printing/PrintListProcedures.h"
#include "database/procedures/vouchers/VouchersProcedures.h"
#include "database/procedures/personnel/PersonnelProcedures.h"
#include "database/procedures/settings/SettingsProcedures.h"
#include "database/procedures/invoices/InvoiceSettingsProcedures.h"
#include "database/procedures/pricing/PricingProcedures.h"
#include "database/procedures/invoices/InvoiceRowProcedures.h"
#include "database/procedures/invoices/InvoiceRowWriteProcedures.h"
#include "database/procedures/invoices/InvoiceVoucherProcedures.h"
#include "database/procedures/cheques/ChequesProcedures.h"
#include "database/procedures/invoices/LastPriceProcedures.h"
#include "database/procedures/invoices/WorkStuffReportProcedures.h"
#include "database/procedures/invoices/InvoicePickerProcedures.h"
#include "database/procedures/invoices/PreInvoicePaymentProcedures.h"
#include "database/procedures/counter/ScaleLoadProcedures.h"
#include "database/procedures/counter/ShopCounterProcedures.h"
#include "database/procedures/counter/CarListProcedures.h"
#include "database/procedures/settlement/InvoiceSettlementProcedures.h"
#include "database/procedures/settlement/GroupPaymentProcedures.h"
#include "database/procedures/upkeep/CompanyCopyProcedures.h"
#include "database/procedures/upkeep/UpkeepProcedures.h"
#include "database/procedures/reports/ReportsProcedures.h"
#include "database/procedures/tax/TaxProcedures.h"

void registerDatabaseProcedures(ProcedureRegistry &registry)
{
    // One line per area, in the order the areas were built.
    registerCompanyProcedures(registry);
    // Has its own header beside the company one, and the call above does not stand for it.
    registerWorkstationKeyProcedures(registry);
    registerYearsProcedures(registry);
    registerUsersProcedures(registry);
    registerLookupsProcedures(registry);
    registerDocumentsProcedures(registry);
    registerAccountsProcedures(registry);
    registerGoodsProcedures(registry);
    registerPrintingProcedures(registry);
    // The printing folder takes three calls: the general one before this, this one and the print
    // lists after it.
    registerWorkStuffPrintProcedures(registry);
    registerPrintListProcedures(registry);
    registerVouchersProcedures(registry);
    registerPersonnelProcedures(registry);
    registerSettingsProcedures(registry);
    registerInvoiceSettingsProcedures(registry);
    registerPricingProcedures(registry);
    // From here the invoices folder is spread over several calls, one for each header; its
    // settings call came earlier, ahead of pricing.
    registerInvoiceRowProcedures(registry);
    registerInvoiceRowWriteProcedures(registry);
    registerInvoiceVoucherProcedures(registry);
    registerLastPriceProcedures(registry);
    registerWorkStuffReportProcedures(registry);
    registerInvoicePickerProcedures(registry);
    // Belongs to the users folder but is registered apart from registerUsersProcedures, so
    // removing either call leaves the other's procedures in place.
    registerUserListsProcedures(registry);
    registerChequesProcedures(registry);
    registerShopCounterProcedures(registry);
    registerScaleLoadProcedures(registry);
    registerCarListProcedures(registry);
    registerInvoiceSettlementProcedures(registry);
    registerGroupPaymentProcedures(registry);
    // Declared under invoices, though called after the settlement areas.
    registerPreInvoicePaymentProcedures(registry);
    registerUpkeepProcedures(registry);
    registerTaxProcedures(registry);
    // Shares the upkeep folder with registerUpkeepProcedures, yet is a registration of its own.
    registerCompanyCopyProcedures(registry);
    registerReportsProcedures(registry);
}
