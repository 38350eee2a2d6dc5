/*
 * Sends one stored procedure call that ties the cheque-book leaves of a bank account to a
 * paid-cheque document.
 */
#include "treasury/cheques/ChequeLeafLinks.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kRecordUsedLeaves = 887755;

} // namespace

// Only the user, the bank, its detail account and the document vary; the other arguments go as 0
// or an empty text, and no single leaf is named. Nothing is caught here, so an exception from the
// call passes to the caller, which must let it stop the save.
void ChequeLeafLinks::record(ProcedureCaller &caller, int user, qint64 bank, qint64 bankDetail, qint64 document)
{
    caller.call(u"AU_UpDateCheckBook"_s, {{u"@Id_In"_s, 0},
                                          {u"@IdAcc_In"_s, bank},
                                          {u"@IDTafsili_In"_s, bankDetail},
                                          {u"@IdMain4MainCheck"_s, document},
                                          {u"@SerialCheck_In"_s, QString()},
                                          {u"@SayyadNum_In"_s, QString()},
                                          {u"@IdSource_In"_s, 0},
                                          {u"@IDStatus_In"_s, 0},
                                          {u"@WorkDate_In"_s, QString()},
                                          {u"@IdUser_In"_s, user},
                                          {u"@IDWork"_s, kRecordUsedLeaves}});
}
