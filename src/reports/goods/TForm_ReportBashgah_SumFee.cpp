/*
 * Shows purchase totals, shares and points per phone number. The form adds a base amount box to
 * the filters of ClubReportForm; prepare() gives it a starting value, and runReport() sends it
 * along with the range parameters.
 */
#include "reports/goods/TForm_ReportBashgah_SumFee.h"

#include "reports/goods/ClubReportRules.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<GridColumn> summaryColumns()
{
    using F = GridColumn::Footer;
    using Form = ClubReportForm;
    return {Form::column(u"PhoneNumber"_s, u"شماره همراه"_s, 110, F::Count),
            Form::column(u"PhoneNumber02"_s, u"شماره همراه"_s, 120),
            Form::column(u"FactoreCount"_s, u"فاکتور|تعداد"_s, 80, F::Sum),
            Form::column(u"FactoreCount_Cent"_s, u"فاکتور|درصد از همه"_s, 90),
            Form::column(u"SumFeePure4ThisPhonNum"_s, u"فاکتور|جمع مبلغ"_s, 140, F::Sum, true),
            Form::column(u"SumFeePure_Cent"_s, u"فاکتور|درصد از همه"_s, 90),
            Form::column(u"ScoreFee"_s, u"امتیاز براساس پایه"_s, 110)};
}

} // namespace

TForm_ReportBashgah_SumFee::TForm_ReportBashgah_SumFee(ClubReportServices services, QWidget *parent)
    : ClubReportForm(std::move(services), kFormCode, u"ReportBashgah_SumFee_"_s, parent)
{
    setObjectName(u"Form_ReportBashgah_SumFee"_s);
    setWindowTitle(u"گزارش درصد خرید باشگاه مشتریان"_s);
    // Ed_FeeBasic stays null until this callback has run, and both prepare() and runReport() use
    // it unchecked.
    build(summaryColumns(), "بازه مبلغ", [this] {
        addFilter(new QLabel(u"مبلغ پایه امتیاز"_s));
        Ed_FeeBasic = amountBox("Ed_FeeBasic");
        addFilter(Ed_FeeBasic);
    });
    // clicked is emitted for user actions, not for setChecked(), so ticking or clearing the box in
    // code does not reset the range.
    connect(RzCheck_Fee, &QCheckBox::clicked, this, [this](bool on) {
        if (!on)
            resetRange();
    });
}

void TForm_ReportBashgah_SumFee::prepare()
{
    ClubReportForm::prepare();
    // Set after the base class has prepared its own controls.
    Ed_FeeBasic->setText(u"1"_s);
}

void TForm_ReportBashgah_SumFee::runReport()
{
    // The text is turned into a number once and written back, so the box shows the same base that
    // the procedure receives.
    const qint64 base = ClubReportRules::baseOf(Ed_FeeBasic->text());
    Ed_FeeBasic->setText(ClubReportRules::shown(base));
    closeReport();
    ProcParams params{{u"@FeeBasic4Score"_s, base}};
    // Held in a named variable so that it outlives the loop over its items.
    const ProcParams range = rangeParams();
    for (const auto &[name, value] : range.items())
        params.add(name, value);
    if (openReport(u"AV_WorkStuff_PhoneSumFee"_s, params, false))
        applyAmountRange();
}
