/*
 * Binds the names of the company copy procedures to the code that runs them. Two groups register
 * themselves through their own functions; the voucher, invoice and chart copies are added here
 * directly, each with its parameter names and the static run of its class.
 */
#include "CompanyCopyProcedures.h"

#include "database/procedures/upkeep/ChartGoodsCopy.h"
#include "database/procedures/upkeep/InvoiceStepProcedures.h"
#include "database/procedures/upkeep/InvoicesCopy.h"
#include "database/procedures/upkeep/TargetCompanyProcedures.h"
#include "database/procedures/upkeep/VoucherRowsCopy.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

void registerCompanyCopyProcedures(ProcedureRegistry &registry)
{
    registerTargetCompanyProcedures(registry);
    registerInvoiceStepProcedures(registry);
    registry.add(u"AU_DocBetweenComp"_s,
                 {u"@DB4First"_s, u"@IDMn4First"_s, u"@IDRowDoc4Insert"_s, u"@DayNum4Last"_s, u"@DocDate4Last"_s,
                  u"@IDCreateUser4Last"_s, u"@YearsID4Last"_s},
                 VoucherRowsCopy::run);
    // InvoicesCopy::run asks its context for arguments by these names, so a parameter renamed here
    // has to be renamed there as well.
    registry.add(u"AU_WorkStuffBetweenComp"_s,
                 {u"@DB4First"_s, u"@IDMain4Insert"_s, u"@IDDoc4Insert"_s, u"@IDInput4Last"_s, u"@DayNum4Last"_s,
                  u"@DocDate4Last"_s, u"@IDCreateUser4Last"_s, u"@YearsID4Last"_s},
                 InvoicesCopy::run);
    registry.add(u"AU_AccStuffBetweenComp"_s,
                 {u"@DB4First"_s, u"@Accounts_In"_s, u"@Goods_In"_s, u"@DayNum4Last"_s, u"@DocDate4Last"_s,
                  u"@IDCreateUser4Last"_s, u"@YearsID4Last"_s},
                 ChartGoodsCopy::run);
}
