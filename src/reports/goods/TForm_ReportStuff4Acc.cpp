/*
 * Sets up the shared trade report as a list of goods items with the accounts they were traded
 * with. The design names the database procedure and the filter texts, and the constructor hands it
 * to the base, then builds the grid, its menu and its keys. The overrides supply the procedure's
 * parameters and the print and export texts. The commands themselves are inherited from
 * TradeReportForm; nothing is loaded or calculated here.
 */
#include "reports/goods/TForm_ReportStuff4Acc.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/ReadOnlyColumn.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using F = GridColumn::Footer;

// The invoice of an extreme: its number, date and the figure.
QList<GridColumn> extreme(const QString &titles, const QString &prefix, const QString &figureTitle,
                          const QString &format)
{
    // The prefix is both the field of the figure and the stem of the other two: Fee_Min gives
    // Fee_Min_WorkNum, Fee_Min_Date and Fee_Min. The three titles differ only after the last bar.
    return {readOnlyColumn(prefix + u"_WorkNum"_s, titles + u"|شناسه"_s, 60),
            readOnlyColumn(prefix + u"_Date"_s, titles + u"|تاریخ"_s, 75),
            readOnlyColumn(prefix, titles + u"|"_s + figureTitle, 80, format)};
}

QList<GridColumn> columns()
{
    const QString quantity = u"مقدار در فاکتورها|"_s;
    const QString price = u"بهای واحد در فاکتورها|"_s;
    QList<GridColumn> c{readOnlyColumn(u"StuffShakhes"_s, u"کالا|شاخص"_s, 70, {}, F::Count),
                        readOnlyColumn(u"StuffName"_s, u"کالا|نام"_s, 150),
                        readOnlyColumn(u"Accshakhes"_s, u"حساب|شاخص"_s, 70),
                        readOnlyColumn(u"AccName"_s, u"حساب|نام"_s, 150),
                        readOnlyColumn(u"ValueUnit02_Sum"_s, quantity + u"جمع|واحد کل"_s, 80, {}, F::Sum),
                        readOnlyColumn(u"ValueUnit01_Sum"_s, quantity + u"جمع|واحد جز"_s, 80, {}, F::Sum),
                        readOnlyColumn(u"Unit01_Name"_s, quantity + u"جمع|نام واحد"_s, 70)};
    // The quantity extremes use the ValueUnit01 fields only and pass an empty format, while the
    // price extremes below carry the "###," format.
    c += extreme(quantity + u"کمترین مقدار برای فاکتور"_s, u"ValueUnit01_Min"_s, u"مقدار"_s, QString());
    c += extreme(quantity + u"بیشترین مقدار برای فاکتور"_s, u"ValueUnit01_Max"_s, u"مقدار"_s, QString());
    c << readOnlyColumn(u"Fee_Sum"_s, price + u"جمع کل بها"_s, 110, u"###,"_s, F::Sum);
    c += extreme(price + u"کمترین بهای واحد برای فاکتور"_s, u"Fee_Min"_s, u"بها"_s, u"###,"_s);
    c += extreme(price + u"بیشترین بهای واحد برای فاکتور"_s, u"Fee_Max"_s, u"بها"_s, u"###,"_s);
    return c;
}

// Evaluated as an argument of the base constructor, before the form exists, so it may use
// constants and literals but no members of the form.
TradeReportForm::Variant design()
{
    TradeReportForm::Variant v;
    v.objectName = "Form_ReportStuff4Acc";
    v.caption = u"گزارش طرف حساب های یک کالا"_s;
    v.formNUpMenu = TForm_ReportStuff4Acc::kFormNUpMenu;
    v.layoutTopic = TForm_ReportStuff4Acc::kLayoutTopic;
    v.procedure = u"AV_Stuff4Acc"_s;
    v.accountTitle = u"طرف حساب"_s;
    v.accountChosen = u"حساب خاص"_s;
    v.pickRefreshes = true;
    v.dateKind = 6;
    return v;
}

} // namespace

TForm_ReportStuff4Acc::TForm_ReportStuff4Acc(TradeReportServices services, QWidget *parent)
    : TradeReportForm(std::move(services), design(), parent)
{
    build(columns());
    addGridMenu("N_PrintReport", u"چاپ گزارش F11"_s, [this] { Bit_F11Click(); });
    addMenuSeparator(grid());
    addGridMenu("N_KardexStuff", u"کاردکس کالا Ctrl+F5"_s, [this] { kardex(); });
    addMenuSeparator(grid());
    addGridMenu("N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, [this] { editAccount(); });
    addGridMenu("N_ReportAcc", u"گزارش این حساب Ctrl+F6"_s, [this] { accountReport(); });
    addMenuSeparator(grid());
    addGridMenu("N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { exportSheet(); });
    addGridMenu("N_SearchCol", u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); });
    addSelectionMenu();
    // These keys repeat menu entries above whose captions show the key as plain text, so a changed
    // shortcut must be changed in both places.
    addGridKey(Qt::Key_F5, Qt::ControlModifier, [this] { kardex(); });
    addGridKey(Qt::Key_F6, Qt::ControlModifier, [this] { accountReport(); });
    addGridKey(Qt::Key_F2, Qt::ControlModifier, [this] { editAccount(); });
    addKey(Qt::Key_F4, Qt::NoModifier, [this] { columnSearch(); });
}

// Values go by name, so the spellings, @IDSaller_In for the marketer included, must match the
// procedure named in design(). The dates are read from the form at the moment of the call.
ProcParams TForm_ReportStuff4Acc::parameters(qint64 goods, qint64 account, qint64 marketer) const
{
    return {{u"@IDStuff_In"_s, goods},     {u"@IDAcc_In"_s, account}, {u"@IDInput_In"_s, WorkStuff_ID},
            {u"@IDSaller_In"_s, marketer}, {u"@Date01_In"_s, from()}, {u"@Date02_In"_s, to()}};
}

// The printout carries no title of its own.
QString TForm_ReportStuff4Acc::printTitle() const
{
    return QString();
}

TradeReportForm::ExportTexts TForm_ReportStuff4Acc::exportTexts() const
{
    return {u"AccWorkStuff"_s, u"فاکتور: "_s + kindCaption(), rangeText()};
}
