/*
 * Walks a document's rows with the table's own cursor and sends each to the test its kind's
 * profile names. The answer of a test steers the walk: a passed row moves the cursor on, a deleted
 * one leaves it to the next row, and a failed one ends the walk on that row. The switches come
 * from settings copied at construction, so later changes of the context do not reach an existing
 * object. With NoFinal false no test runs and the rows only receive the header id.
 */
#include "hub/documents/RowCheck.h"

#include "database/vocabulary/DocumentKinds.h"
#include "shared/TAppDetail.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/SaveRefusal.h"

#include "platform/data/MemoryTable.h"
#include "platform/widgets/MsgDlgTypes.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The settings and the rows' own flag columns are both compared with 11; any other value counts as
// no.
constexpr int kYes = 11;

// Reads a column the form's table may lack as empty.
QVariant valueOf(const MemoryTable &t, const char *field)
{
    return t.hasField(QString::fromUtf8(field)) ? t.value(QString::fromUtf8(field)) : QVariant();
}

// A missing Shakhes column reads as empty too, so in such a table each row counts as blank.
bool blank(const MemoryTable &t)
{
    const QString shakhes = valueOf(t, "Shakhes").toString().trimmed();
    return shakhes.isEmpty() || shakhes == QLatin1String("0");
}

const QString kRowDetails = QStringLiteral("جزئیات ردیف سند را وارد نمایید");
const QString kBadRow = QStringLiteral("داده های این ردیف نادرست است");
const QString kTafsili = QStringLiteral("تفصیل را مشخص نمایید");

} // namespace

RowCheck::RowCheck(const DocumentEngineContext &ctx) : RowCheck(settingsOf(ctx), ctx.prompts)
{
}

RowCheck::Settings RowCheck::settingsOf(const DocumentEngineContext &ctx)
{
    const TSetting4_Acc accounts = ctx.accounts ? ctx.accounts->Setting4_Acc : TSetting4_Acc();
    Settings s;
    s.UserID = int(ctx.app.UserID);
    s.Employer2_Ts4UseTafsili = ctx.app.Employer2_Ts4UseTafsili;
    s.IdGroup7_Ts4ForceUseInAccDoc = accounts.IdGroup7_Ts4ForceUseInAccDoc;
    s.IdGroup6_Ts4ForceUseInAccDoc = accounts.IdGroup6_Ts4ForceUseInAccDoc;
    return s;
}

void RowCheck::error(const QString &text) const
{
    if (m_prompts.message)
        m_prompts.message(text, QStringLiteral("خطا"), QStringLiteral("بازگشت"), mtError);
}

// Both the company switch and the row's own Ts4Tafsili must be 11 before an IdTafsili of 0 is a
// fault. The switch is tested more strictly here than in dropsBlankRows, which accepts any
// positive value.
bool RowCheck::tafsiliMissing(const MemoryTable &t) const
{
    return m_settings.Employer2_Ts4UseTafsili == kYes && valueOf(t, "Ts4Tafsili").toInt() == kYes
           && valueOf(t, "IdTafsili").toLongLong() == 0;
}

void RowCheck::stampPassingRow(MemoryTable &t, qint64 headerId) const
{
    if (t.hasField(u"ID_EditUser"_s))
        t.setValue(u"ID_EditUser"_s, m_settings.UserID);
    // A header id of 0 leaves Id_Main as it is; stampHeaderId can fill it in once the id is known.
    if (headerId != 0 && t.hasField(u"Id_Main"_s))
        t.setValue(u"Id_Main"_s, headerId);
    t.Post();
}

// Returns the first refusal only, in the order cost centre, project, detail account; an empty
// string means the row may pass. Each test needs the setting and the row's own flag at 11, so a
// row not flagged for a cost centre passes without one.
QString RowCheck::voucherRefusal(const MemoryTable &t) const
{
    if (m_settings.IdGroup7_Ts4ForceUseInAccDoc == kYes && valueOf(t, "CostCentral").toInt() == kYes
        && valueOf(t, "IdCostCentral").toLongLong() == 0)
        return QStringLiteral("مرکز هزینه را مشخص نمایید");
    if (m_settings.IdGroup6_Ts4ForceUseInAccDoc == kYes && valueOf(t, "ProjectCentral").toInt() == kYes
        && valueOf(t, "IdProjectCentral").toLongLong() == 0)
        return QStringLiteral("پروژه را مشخص نمایید");
    if (tafsiliMissing(t))
        return kTafsili;
    return QString();
}

RowCheck::Outcome RowCheck::testVoucherRow(MemoryTable &t, qint64 headerId, bool voucher)
{
    // A row with 500 in RialBed and nothing in RialBes gives 500 and passes; two empty amounts
    // give 0 and are refused.
    const qint64 amount = valueOf(t, "RialBed").toLongLong() + valueOf(t, "RialBes").toLongLong();
    QString refusal;
    if (valueOf(t, "RowDesc").toString().trimmed().isEmpty() || amount <= 0)
        refusal = kRowDetails;
    else if (voucher)
        refusal = voucherRefusal(t);
    if (!refusal.isEmpty()) {
        error(refusal);
        return Outcome::Failed;
    }
    stampPassingRow(t, headerId);
    return Outcome::Passed;
}

// showError silences only the refusal of a zero fee; a missing detail account is told either way.
// A passing row is not stamped here, unlike a voucher row.
RowCheck::Outcome RowCheck::testChequeRow(MemoryTable &t, bool showError)
{
    if (valueOf(t, "Fee").toLongLong() == 0) {
        if (showError)
            error(kBadRow);
        return Outcome::Failed;
    }
    if (tafsiliMissing(t)) {
        error(kTafsili);
        return Outcome::Failed;
    }
    return Outcome::Passed;
}

RowCheck::Outcome RowCheck::testGoodsRow(MemoryTable &t, const std::function<bool(bool)> &calc, bool showError)
{
    // The calculation runs before the tests so that they judge the values it leaves in the row;
    // its own answer is not used.
    if (calc)
        calc(false);
    // A final fee of 0 and a negative quantity both pass; only a negative fee or a quantity of
    // exactly 0 fails.
    if (valueOf(t, "FinalFeeRow").toLongLong() < 0 || valueOf(t, "ValueUnit01").toDouble() == 0) {
        if (showError)
            error(kBadRow);
        return Outcome::Failed;
    }
    return Outcome::Passed;
}

RowCheck::Outcome RowCheck::testProductionRow(MemoryTable &t, const std::function<bool(bool)> &calc, bool showError)
{
    if (calc)
        calc(false);
    // Stricter than the goods test: a quantity of -2 fails here but passes there.
    if (valueOf(t, "ValueUnit01").toDouble() <= 0) {
        if (showError)
            error(kBadRow);
        return Outcome::Failed;
    }
    return Outcome::Passed;
}

RowCheck::Outcome RowCheck::testAdjustmentRow(MemoryTable &t, const std::function<bool(bool)> &calc)
{
    if (calc)
        calc(false);
    // A row without quantity is removed instead of refused, so it neither stops the save nor
    // counts as a passed row.
    if (valueOf(t, "ValueUnit01").toDouble() == 0) {
        t.Delete();
        return Outcome::Deleted;
    }
    return Outcome::Passed;
}

RowCheck::Outcome RowCheck::testRow(MemoryTable &t, qint64 headerId, const std::function<bool(bool)> &calc, int kind,
                                    bool showError)
{
    using T = DocumentKindProfile::RowTest;
    switch (DocumentKinds::profileOf(kind).rowTest) {
    case T::Cheque:
        return testChequeRow(t, showError);
    case T::Goods:
        return testGoodsRow(t, calc, showError);
    case T::Production:
        return testProductionRow(t, calc, showError);
    case T::Adjustment:
        return testAdjustmentRow(t, calc);
    case T::Voucher:
        return testVoucherRow(t, headerId, true);
    // Described leaves the switch for the return below, which tests description and amount without
    // the voucher tests.
    case T::Described:
        break;
    }
    return testVoucherRow(t, headerId, false);
}

bool RowCheck::PRO_RowUpdate_SaveDoc(MemoryTable *MemTable_Doc, qint64 IDDoc_4Work,
                                     const std::function<bool(bool)> &PRO_4OtherWork, int ID_Input, bool NoFinal,
                                     bool Show_Er, const std::function<void()> &focusGrid)
{
    if (!MemTable_Doc || !MemTable_Doc->Active())
        return false;
    MemoryTable &t = *MemTable_Doc;
    if (!NoFinal) {
        stampHeaderId(t, IDDoc_4Work);
        return true;
    }
    // Stays false until a row passes, so a document left without rows fails. Quantities 5, 0 and 3
    // in an adjustment give passed, deleted, passed, and the result is true.
    bool result = false;
    t.First();
    // A blank first row is handled before the walk because the count must be read before the
    // delete: below 2 means it was the only row, and the user is told there is nothing to save.
    if (dropsBlankRows() && !t.Eof() && blank(t)) {
        if (t.RecordCount() < 2)
            error(SaveRefusal::noRows());
        t.Delete();
        if (!t.Eof()) {
            t.Edit();
            t.Post();
        }
    }
    while (!t.Eof()) {
        if (dropsBlankRows() && blank(t)) {
            // There is no Next after a delete here or in the adjustment test: the loop relies on
            // the cursor then standing on the following row, and another step would skip it.
            t.Delete();
            continue;
        }
        const Outcome outcome = testRow(t, IDDoc_4Work, PRO_4OtherWork, ID_Input, Show_Er);
        if (outcome == Outcome::Failed) {
            result = false;
            break;
        }
        if (outcome == Outcome::Passed) {
            result = true;
            t.Next();
        }
    }
    if (!result && focusGrid)
        focusGrid();
    return result;
}

void RowCheck::stampHeaderId(MemoryTable &table, qint64 IDDoc_4Work)
{
    if (!table.hasField(u"Id_Main"_s))
        return;
    table.First();
    // The count is taken once and bounds the loop, so an empty table is left untouched.
    const int count = table.RecordCount();
    for (int i = 0; i < count; ++i) {
        table.Edit();
        table.setValue(u"Id_Main"_s, IDDoc_4Work);
        table.Post();
        table.Next();
    }
}
