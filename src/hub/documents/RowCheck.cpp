#include "hub/documents/RowCheck.h"

#include "platform/data/MemoryTable.h"
#include "platform/widgets/MsgDlgTypes.h"

namespace {

constexpr int kYes = 11;

QString p(const char *text)
{
    return QString::fromLatin1(text);
}

// Reads a column the form's table may lack as empty.
QVariant valueOf(const MemoryTable &t, const char *field)
{
    return t.hasField(p(field)) ? t.value(p(field)) : QVariant();
}

bool blank(const MemoryTable &t)
{
    const QString shakhes = valueOf(t, "Shakhes").toString().trimmed();
    return shakhes.isEmpty() || shakhes == QLatin1String("0");
}

bool within(int kind, int first, int last)
{
    return kind >= first && kind <= last;
}

bool isChequeRowKind(int kind)
{
    return kind == 2 || kind == 3 || within(kind, 20, 39) || kind == 134 || kind == 234 || kind == 1101
           || kind == 1102 || kind == 1151 || kind == 1152;
}

bool isGoodsRowKind(int kind)
{
    return kind == 6 || kind == 7 || kind == 15 || kind == 16 || within(kind, 60, 65) || within(kind, 70, 75)
           || kind == 601702 || within(kind, 601720, 601729) || kind == 602701 || within(kind, 602720, 602729);
}

bool isProductionRowKind(int kind)
{
    return kind == 67001 || kind == 67002 || kind == 67006 || kind == 67021 || kind == 67022;
}

const QString kRowDetails = QStringLiteral("جزئیات ردیف سند را وارد نمایید");
const QString kBadRow = QStringLiteral("داده های این ردیف نادرست است");
const QString kTafsili = QStringLiteral("تفصیل را مشخص نمایید");

} // namespace

void RowCheck::error(const QString &text) const
{
    if (m_prompts.message)
        m_prompts.message(text, QStringLiteral("خطا"), QStringLiteral("بازگشت"), mtError);
}

bool RowCheck::tafsiliMissing(const MemoryTable &t) const
{
    return m_settings.Employer2_Ts4UseTafsili == kYes && valueOf(t, "Ts4Tafsili").toInt() == kYes
           && valueOf(t, "IdTafsili").toLongLong() == 0;
}

void RowCheck::stampPassingRow(MemoryTable &t, qint64 headerId) const
{
    if (t.hasField(p("ID_EditUser")))
        t.setValue(p("ID_EditUser"), m_settings.UserID);
    if (headerId != 0 && t.hasField(p("Id_Main")))
        t.setValue(p("Id_Main"), headerId);
    t.Post();
}

RowCheck::Outcome RowCheck::testVoucherRow(MemoryTable &t, qint64 headerId)
{
    const qint64 amount = valueOf(t, "RialBed").toLongLong() + valueOf(t, "RialBes").toLongLong();
    QString refusal;
    if (valueOf(t, "RowDesc").toString().trimmed().isEmpty() || amount <= 0)
        refusal = kRowDetails;
    else if (m_settings.IdGroup7_Ts4ForceUseInAccDoc == kYes && valueOf(t, "CostCentral").toInt() == kYes
             && valueOf(t, "IdCostCentral").toLongLong() == 0)
        refusal = QStringLiteral("مرکز هزینه را مشخص نمایید");
    else if (m_settings.IdGroup6_Ts4ForceUseInAccDoc == kYes && valueOf(t, "ProjectCentral").toInt() == kYes
             && valueOf(t, "IdProjectCentral").toLongLong() == 0)
        refusal = QStringLiteral("پروژه را مشخص نمایید");
    else if (tafsiliMissing(t))
        refusal = kTafsili;
    if (!refusal.isEmpty()) {
        error(refusal);
        return Outcome::Failed;
    }
    stampPassingRow(t, headerId);
    return Outcome::Passed;
}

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
    if (calc)
        calc(false);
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
    if (valueOf(t, "ValueUnit01").toDouble() == 0) {
        t.Delete();
        return Outcome::Deleted;
    }
    return Outcome::Passed;
}

RowCheck::Outcome RowCheck::testRow(MemoryTable &t, qint64 headerId, const std::function<bool(bool)> &calc, int kind,
                                    bool showError)
{
    if (isChequeRowKind(kind))
        return testChequeRow(t, showError);
    if (isGoodsRowKind(kind))
        return testGoodsRow(t, calc, showError);
    if (isProductionRowKind(kind))
        return testProductionRow(t, calc, showError);
    if (kind == 601701)
        return testAdjustmentRow(t, calc);
    return testVoucherRow(t, headerId);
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
    bool result = false;
    t.First();
    if (dropsBlankRows() && !t.Eof() && blank(t)) {
        if (t.RecordCount() < 2)
            error(QStringLiteral("هیچ ردیفی برای ذخیره وارد نشده است"));
        t.Delete();
        if (!t.Eof()) {
            t.Edit();
            t.Post();
        }
    }
    while (!t.Eof()) {
        if (dropsBlankRows() && blank(t)) {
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
    if (!table.hasField(p("Id_Main")))
        return;
    table.First();
    const int count = table.RecordCount();
    for (int i = 0; i < count; ++i) {
        table.Edit();
        table.setValue(p("Id_Main"), IDDoc_4Work);
        table.Post();
        table.Next();
    }
}
