/*
 * Describes the phone book to CallerRowsReport, which does the printing, and adds today's date
 * through a callback.
 */
#include "hub/printing/PhoneBookPrint.h"

#include "hub/HubEnvironment.h"
#include "hub/printing/CallerRowsReport.h"
#include "platform/report/Report.h"
#include "shared/TAppDetail.h"

void PhoneBookPrint::PRO_PrintPhoneBook(const ReportTable &DataSP_PrintPhoneBook, bool TS4_Desing)
{
    // Guard::None and Header::None ask for no guard and no company header. The callback uses the
    // report it is handed, so the date lands in the one being printed.
    CallerRowsReport(m_routine).print(
        DataSP_PrintPhoneBook,
        {QStringLiteral("frxDB_AV_PhoneBook"), templateName(), CallerRowsReport::Guard::None,
         CallerRowsReport::Header::None, PrintRoutine::DesignRight::Administrator,
         QStringLiteral("PRO_PrintPhoneBook")},
        CallerRowsReport::Output::Preview, {TS4_Desing}, [&](Report &report) {
            PrintRoutine::fillMemo(report, QStringLiteral("Memo_CreateDate"),
                                   m_routine.environment().details().Tarikh_Main);
        });
}
