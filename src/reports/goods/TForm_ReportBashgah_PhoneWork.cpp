/*
 * Lists invoices with their phone numbers and lets the user edit or print the current one.
 * runReport() loads the rows through ClubReportForm and then applies the amount range. Both
 * invoice actions go through currentInvoice(), which decides whether the row can be opened, and
 * then call the callbacks in club().
 */
#include "reports/goods/TForm_ReportBashgah_PhoneWork.h"

#include "platform/widgets/DBGridEh.h"
#include "reports/goods/ClubReportRules.h"

#include <QCheckBox>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<GridColumn> invoiceColumns()
{
    using F = GridColumn::Footer;
    using Form = ClubReportForm;
    return {Form::column(u"PhoneNumber"_s, u"شماره همراه"_s, 110, F::Count),
            Form::column(u"PhoneNumber02"_s, u"شماره همراه"_s, 120),
            Form::column(u"Id_WokInput"_s, u"فاکتور|شماره"_s, 80, F::Count),
            Form::column(u"DocDate"_s, u"فاکتور|تاریخ"_s, 90),
            Form::column(u"AccDesc"_s, u"فاکتور|شرح"_s, 220),
            Form::column(u"FeePure_WorkStuff"_s, u"فاکتور|جمع مبلغ"_s, 130, F::Sum, true),
            Form::column(u"ID_Doc"_s, u"فاکتور|سند"_s, 70)};
}

} // namespace

TForm_ReportBashgah_PhoneWork::TForm_ReportBashgah_PhoneWork(ClubReportServices services, QWidget *parent)
    : ClubReportForm(std::move(services), kFormCode, u"ReportBashgah_PhoneNum_"_s, parent)
{
    setObjectName(u"Form_ReportBashgah_PhoneWork"_s);
    setWindowTitle(u"گزارش فروش مشتری"_s);
    // The empty last argument means that this report adds no filter controls of its own.
    build(invoiceColumns(), "بازه مبلغ از", {});
    // The box only shows whether a range is in force.
    RzCheck_Fee->setEnabled(false);
    addButton("Bit_Edit", u"ويرايش F2"_s, [this] { editInvoice(); });
    addButton("Bit_PrintWorkStuff", u"چاپ فاکتور F11"_s, [this] { printInvoice(); });
}

void TForm_ReportBashgah_PhoneWork::runReport()
{
    // The previous result is closed before the new one is opened, and the amount range is applied
    // only if opening succeeded.
    closeReport();
    if (openReport(u"AV_WorkStuff_PhoneInDesc"_s, rangeParams()))
        applyAmountRange();
}

std::optional<std::pair<quint32, int>> TForm_ReportBashgah_PhoneWork::currentInvoice() const
{
    const MemoryTable &table = reportTable();
    // Record numbers count from 1, so a value below 1 means that no row is current.
    if (!hasRows() || table.RecNo() < 1)
        return std::nullopt;
    const qint64 idMain = table.value(u"IdMain"_s).toLongLong();
    const int kind = table.value(u"ID_Input"_s).toInt();
    if (!ClubReportRules::opensInvoice(idMain, kind))
        return std::nullopt;
    return std::pair{quint32(idMain), kind};
}

// Does nothing without a usable row or without the callback. Mind the order: editInvoice takes the
// kind first and then the id, while printInvoice takes the id first.
void TForm_ReportBashgah_PhoneWork::editInvoice()
{
    if (const auto invoice = currentInvoice(); invoice && club().editInvoice)
        club().editInvoice(invoice->second, invoice->first);
}

void TForm_ReportBashgah_PhoneWork::printInvoice()
{
    if (const auto invoice = currentInvoice(); invoice && club().printInvoice)
        club().printInvoice(invoice->first, invoice->second);
}
