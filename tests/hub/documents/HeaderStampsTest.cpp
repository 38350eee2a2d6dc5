/*
 * Saves a cash receipt, moves its stamps into the past, saves it again as an edit and compares the
 * two dates. Both saves go through FinalSave; the dates are read straight from MainChek.
 */
#include "hub/documents/CashReceiptRows.h"
#include "hub/documents/DocumentEngineTest.h"

#include "hub/documents/FinalSave.h"
#include "platform/dates/SolarCalendar.h"

namespace {

class HeaderStampsTest : public DocumentEngineTest
{
};

// A cheque, cash or bank header records the day it was made and the day it
// was last saved; an edit moves only the second.
TEST_P(HeaderStampsTest, ChequeHeadersCarryTheirCreateAndEditDays)
{
    bindAccount(1, 1001);
    CashReceiptRows rows(db(), *ctx);
    rows.addLine(2001, 1000);
    FinalSaveRequest &created = rows.request(0, 0);
    ASSERT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(created));
    const qint64 id = created.IdMain_4Work;
    const QString today = SolarCalendar::format(SolarCalendar::today());
    // Queries again at each call, so the same lambda shows the stamps before and after the edit.
    auto stamps = [&] {
        const DataSet row = db().query(QStringLiteral("SELECT CreateDate, EditDate FROM MainChek WHERE id = :id"),
                                       {{QStringLiteral("id"), id}});
        return row.allRows().value(0);
    };
    EXPECT_EQ(stamps(), (QVariantList{today, today}));

    // Both saves happen in one run, so without an old date a stamp left alone and one written
    // again would look the same.
    db().exec(QStringLiteral("UPDATE MainChek SET CreateDate = '1400/01/01', EditDate = '1400/01/01'"));
    const qint64 voucher = db().scalar(QStringLiteral("SELECT ID_Doc FROM MainChek WHERE id = :id"),
                                       {{QStringLiteral("id"), id}})
                               .toLongLong();
    // Passing the document's id and its voucher makes this an edit, where the first request had 0
    // for both.
    FinalSaveRequest &edited = rows.request(id, voucher);
    ASSERT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(edited));
    EXPECT_EQ(stamps(), (QVariantList{QStringLiteral("1400/01/01"), today}));
}

VARDA_ON_BOTH_ENGINES(HeaderStampsTest);

} // namespace
