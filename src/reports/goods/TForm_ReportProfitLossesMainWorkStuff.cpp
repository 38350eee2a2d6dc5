/*
 * Supplies the per-invoice profit and loss case of the shared invoice header report. The
 * constructor hands the description built by variant() (procedure, invoice kinds, columns, summed
 * fields) to the base form, which does the rest of the report's work. What this class adds is the
 * due date column: a hidden check box remembers whether it shows, beforeQuery() sets box and
 * column from the checked kind and the user's setting, and prepare() brings the column back in
 * step with the box. params() fills the procedure's parameters from the date boxes and the lists
 * passed to it.
 */
#include "reports/goods/TForm_ReportProfitLossesMainWorkStuff.h"

#include "hub/HubEnvironment.h"
#include "reports/common/ReportColumns.h"
#include "shared/TAppDetail.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// These two must stay equal to the sale and purchase numbers in variant()'s kinds, because
// beforeQuery() compares the checked kind with them.
constexpr int kSale = 6;
constexpr int kBuy = 7;
constexpr int kShowDueDate = 11;
// The column list and the showColumn() calls share this name, so the column that is hidden is the
// one that was defined.
const QString kDueField = u"WorkDate"_s;

using ReportColumns::of;

QList<GridColumn> columns()
{
    using F = GridColumn::Footer;
    // A footer counts the invoices under the identifier and sums the amounts. The summed columns
    // are the same nine fields that variant() lists in summedFields, so a new amount column
    // belongs in both places.
    return {of(u"WorkName"_s, u"فاکتور|نوع"_s, 70),
            of(u"DecisiveNum"_s, u"فاکتور|شماره"_s, 60),
            of(u"Id_WokInput"_s, u"فاکتور|شناسه"_s, 60, F::Count),
            of(u"PaperNum"_s, u"فاکتور|حواله"_s, 60),
            of(u"DocDate"_s, u"فاکتور|تاريخ"_s, 80),
            of(kDueField, u"فاکتور|سررسید"_s, 80),
            of(u"NameAcc"_s, u"طرف حساب"_s, 170),
            of(u"FeePure"_s, u"قابل پرداخت       (خالص فاکتور)"_s, 110, F::Sum),
            of(u"SumFeeTrueRow"_s, u"جمع اولیه"_s, 100, F::Sum),
            of(u"SumFeeDisCount"_s, u"جمع تخفیف"_s, 90, F::Sum),
            of(u"SumFeeTax"_s, u"جمع مالیات"_s, 90, F::Sum),
            of(u"AllFeePluss"_s, u"جمع اضافات"_s, 90, F::Sum),
            of(u"AllFeeMinus"_s, u"جمع کسورات"_s, 90, F::Sum),
            of(u"FeeSallerCent"_s, u"مبلغ بازاریاب"_s, 90, F::Sum),
            of(u"UNameCreateUser"_s, u"کاربر ثبت کننده"_s, 100),
            of(u"Sum_ProfitLosses_AVG_Fee"_s, u"سود و زیان|میانگین خرید"_s, 100, F::Sum),
            of(u"Sum_ProfitLosses_LastBuy_Fee"_s, u"سود و زیان|آخرین خرید"_s, 100, F::Sum),
            of(u"SolarCreate"_s, u"تاریخ عملیات|ثبت"_s, 120),
            of(u"SolarEdit"_s, u"تاریخ عملیات|ویرایش"_s, 120)};
}

} // namespace

// Static because its result is an argument to the base constructor, at a time when no member of
// this class exists yet.
InvoiceHeaderReportForm::Variant TForm_ReportProfitLossesMainWorkStuff::variant()
{
    Variant v;
    v.objectName = "Form_ReportProfitLossesMainWorkStuff";
    v.caption = u"سود و زیان هر فاکتور"_s;
    v.formNUpMenu = 4080200;
    v.layoutTopic = 601;
    v.procedure = u"AV_ReportMainWorkStuff"_s;
    // The sale entry stands first; the constructor checks the first kind radio.
    v.kinds = {{6, "Radio_TSale", u"فروش"_s, u"StrSaleStuff"_s, u" - فروش "_s, true},
               {7, "Radio_TBuy", u"خريد"_s, u"StrBuyStuff"_s, u" - خرید "_s, false},
               {15, "Radio_TReSale", u"برگشت ف"_s, u"StrReSaleStuff"_s, u" - برگشت از فروش"_s, false},
               {16, "Radio_TReBuy", u"برگشت خ"_s, u"StrReBuyStuff"_s, u" - برگشت از خرید "_s, false},
               {62, "Radio_TPreSale", u"پیش ف. ف"_s, u"StrPreSaleStuff"_s, u" - پیش فاکتور فروش"_s, true},
               {72, "Radio_TPreBuy", u"پیش ف. خ"_s, u"StrPreBuyStuff"_s, u" - پیش فاکتور  خرید "_s, false}};
    v.columns = columns();
    v.summedFields = {u"FeePure"_s,     u"SumFeeTrueRow"_s, u"SumFeeDisCount"_s,
                      u"SumFeeTax"_s,   u"AllFeePluss"_s,   u"AllFeeMinus"_s,
                      u"FeeSallerCent"_s, u"Sum_ProfitLosses_AVG_Fee"_s, u"Sum_ProfitLosses_LastBuy_Fee"_s};
    v.sheet = u"ProfLossWorkStuff"_s;
    v.multiplePicks = true;
    v.errorBox = false;
    return v;
}

TForm_ReportProfitLossesMainWorkStuff::TForm_ReportProfitLossesMainWorkStuff(InvoiceHeaderReportServices services,
                                                                             QWidget *parent)
    : InvoiceHeaderReportForm(std::move(services), variant(), parent)
{
    // The box is never shown to the user. It only carries the due date state from one
    // beforeQuery() to the next prepare().
    Check_WorkDate = new QCheckBox(u"سررسید"_s, this);
    Check_WorkDate->setObjectName(u"Check_WorkDate"_s);
    Check_WorkDate->hide();
    // Relies on the base constructor having filled m_kindRadios from the variant; first() may not
    // be called on an empty list.
    m_kindRadios.first()->setChecked(true);
}

TForm_ReportProfitLossesMainWorkStuff::~TForm_ReportProfitLossesMainWorkStuff() = default;

void TForm_ReportProfitLossesMainWorkStuff::prepare()
{
    // The box starts unchecked, so the column is hidden on the first opening; later it follows
    // what beforeQuery() last decided.
    showColumn(kDueField, Check_WorkDate->isChecked());
    InvoiceHeaderReportForm::prepare();
}

// The due date shows after the user's setting of the checked sale or
// purchase; any other kind hides it. A setting other than 11 leaves it.
void TForm_ReportProfitLossesMainWorkStuff::beforeQuery()
{
    // With no kind checked the pointer is null; 0 equals neither sale nor purchase and so takes
    // the hiding branch.
    const InvoiceHeaderReportRules::Kind *k = checkedKind();
    const int kind = k ? k->kind : 0;
    if (kind != kSale && kind != kBuy) {
        showColumn(kDueField, false);
        Check_WorkDate->setEnabled(false);
        Check_WorkDate->setChecked(false);
        return;
    }
    // The setting is asked per kind and only if the service is supplied. Going from a sale set to
    // 11 straight to a purchase set otherwise keeps the column visible, while going through a
    // return (15) first hides it, and it then stays hidden.
    if (hooks().invoices.showDatePayment && hooks().invoices.showDatePayment(kind) == kShowDueDate) {
        showColumn(kDueField, true);
        Check_WorkDate->setEnabled(true);
        Check_WorkDate->setChecked(true);
    }
}

ProcParams TForm_ReportProfitLossesMainWorkStuff::params(const QString &kinds, const QString &accounts,
                                                         const QString &marketers) const
{
    // Only the invoice dates, counterparties, marketers, kinds and year vary. The due date bounds
    // go out empty, so this form shows due dates but passes no range for them.
    return {{u"@IdMain"_s, 0},
            {u"@IdAcc_In"_s, accounts},
            {u"@DocDate01"_s, MaskDate01->text()},
            {u"@DocDate02"_s, MaskDate02->text()},
            {u"@WorkDate01"_s, QString()},
            {u"@WorkDate02"_s, QString()},
            {u"@IDSaller"_s, marketers},
            {u"@Ts4Print_In"_s, 0},
            {u"@IdStatus_In"_s, 0},
            {u"@IDInput_Str"_s, kinds},
            {u"@YearsID_In"_s, qint64(env()->details().YearsID)}};
}
