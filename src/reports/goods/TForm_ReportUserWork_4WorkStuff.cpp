/*
 * Shows one row per user with the invoice amounts by kind for a date range, in a grid that can be
 * printed, exported and searched. The constructor wires the date pair, buttons, keys and menu.
 * prepare() fills the dates and starts the first run, and Bit_F5Click() replaces the rows with
 * those of the current dates. Printing and export read the same two edits for their headings.
 */
#include "reports/goods/TForm_ReportUserWork_4WorkStuff.h"

#include "hub/HubEnvironment.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/ReadOnlyColumn.h"
#include "reports/goods/InvoiceDatePair.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

// Bit_F5Click() queries only while TS4_CanView equals this value.
constexpr int kReady = 11;
constexpr int kAnyKind = 0;

QList<GridColumn> columns()
{
    // One pattern for the eight amount columns keeps their digit grouping alike; the user name has
    // none.
    const QString rials = u"###,"_s;
    return {readOnlyColumn(u"UserName"_s, u"نام کاربر"_s, 140),
            readOnlyColumn(u"SumFee_Sale"_s, u"فروش"_s, 110, rials),
            readOnlyColumn(u"SumFee_PreSale2Sale"_s, u"پیش فاکتور فروش شده"_s, 110, rials),
            readOnlyColumn(u"SumFee_PreSale"_s, u"پیش فاکتور فروش"_s, 110, rials),
            readOnlyColumn(u"SumFee_ReSale"_s, u"برگشت از فروش"_s, 110, rials),
            readOnlyColumn(u"SumFee_Buy"_s, u"خرید"_s, 110, rials),
            readOnlyColumn(u"SumFee_PreBuy2Buy"_s, u"پیش فاکتور خرید شده"_s, 110, rials),
            readOnlyColumn(u"SumFee_PreBuy"_s, u"پیش فاکتور خرید"_s, 110, rials),
            readOnlyColumn(u"SumFee_ReBuy"_s, u"برگشت از خرید"_s, 110, rials)};
}

} // namespace

TForm_ReportUserWork_4WorkStuff::TForm_ReportUserWork_4WorkStuff(InvoiceWorkServices services, QWidget *parent)
    : InvoiceWorkForm(std::move(services), {kFormNUpMenu, kLayoutTopic, QSize(1150, 600), QSize()}, parent)
{
    setObjectName(u"Form_ReportUserWork_4WorkStuff"_s);
    setWindowTitle(u"گزارش فروش کاربران"_s);
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(panel);
    auto *dates = new InvoiceDatePair(this);
    MaskDate01 = dates->first();
    MaskDate02 = dates->second();
    dates->setAfterSecond(nullptr, {Qt::Key_Return, Qt::Key_Enter});
    // The check is handed over as a callback, so the pair tests dates with this form's own
    // dateHolds().
    dates->setDateCheck([this](const QString &date) { return dateHolds(date); });
    // Accepting the second date runs the report just as F5 and the button do.
    connect(dates, &InvoiceDatePair::secondAccepted, this, [this] { Bit_F5Click(); });
    row->addWidget(dates->panel());
    addButton(row, "Bit_F5", u"نمايش F5"_s, [this] { Bit_F5Click(); });
    addButton(row, "Bit_F11", u"چاپF11"_s, [this] { Bit_F11Click(); });
    addButton(row, "Bit_Exit", u"بستن Esc"_s, [this] { close(); });
    row->addWidget(new QLabel(u"ستون های جدول = فلش جدول"_s, panel));
    row->addWidget(new QLabel(u"ابزار=راست کلیک"_s, panel));
    row->addStretch(1);
    reportLayout()->addWidget(panel);
    DBGrid_Work = addReportGrid("DBGrid_Work", columns(), ReportFooters::none());
    reportLayout()->addWidget(DBGrid_Work, 1);
    addMenuItem(DBGrid_Work, "N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { exportSheet(); });
    addMenuItem(DBGrid_Work, "N_Search", u"جستجو F4"_s, [this] { searchColumn(DBGrid_Work); });
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { Bit_F11Click(); });
}

void TForm_ReportUserWork_4WorkStuff::prepare()
{
    // Without a callback the day settings are 1 for the start and 0 for the end.
    const std::pair<qint16, qint16> days =
        work().invoiceDays ? work().invoiceDays() : std::pair<qint16, qint16>{1, 0};
    MaskDate01->setText(defaultStart(days.first, kAnyKind));
    MaskDate02->setText(defaultEnd(days.second, kAnyKind));
    MaskDate01->setFocus();
    // Comes last because the run reads both date edits.
    Bit_F5Click();
}

void TForm_ReportUserWork_4WorkStuff::Bit_F5Click()
{
    // The old rows go even when the check below stops the run. env() must exist because the year
    // id comes from it.
    closeReport();
    if (TS4_CanView != kReady || !env())
        return;
    openReport(u"AV_UserWork_4WorkStuff"_s, {{u"@StartDate"_s, MaskDate01->text()},
                                            {u"@EndDate"_s, MaskDate02->text()},
                                            {u"@YearsID_In"_s, qint64(env()->details().YearsID)}});
}

void TForm_ReportUserWork_4WorkStuff::Bit_F11Click()
{
    // Without env() the programme date at the end of the title stays blank and the rest is
    // unchanged.
    const QString today = env() ? env()->details().Tarikh_Main : QString();
    printGridAsked(DBGrid_Work,
                   u"گزارش کارکرد خرید و فروش کاربران\r\n\r\nاز تاریخ  "_s + MaskDate01->text() + u"  تا  "_s
                       + MaskDate02->text() + u"\r\n\r\nتاریخ برنامه : "_s + today,
                   false);
}

QString TForm_ReportUserWork_4WorkStuff::exportSheet()
{
    // The empty argument leaves out the filter heading that other reports pass here: besides the
    // dates, this one has no filter to name.
    return exportGrid(DBGrid_Work, u"UserWorkStuff"_s, QString(),
                      u"از تاریخ"_s + MaskDate01->text() + u" تا "_s + MaskDate02->text());
}
