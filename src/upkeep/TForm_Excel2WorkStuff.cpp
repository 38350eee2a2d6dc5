/*
 * Gathers sheet rows into sale invoices and saves them only at the end. checkColumns settles which
 * columns are usable and brings the number prefix into a plain form, beginTransfer empties the
 * gathered rows, importRow adds one row to m_rowsRead without saving anything, and finishTransfer
 * hands each invoice to the save function. Waiting until the end lets the rows of one invoice be
 * saved together. For the company with the preset national id, the columns and the prefix box are
 * filled in beforehand.
 */
#include "upkeep/TForm_Excel2WorkStuff.h"

#include "hub/HubEnvironment.h"
#include "platform/dates/SolarCalendar.h"
#include "shared/TAppDetail.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "upkeep/SheetCellValue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

// The eight leading characters RzCombo_ are cut off in fields to name the tick box, so RzCombo_Fee
// goes with RzCheckBox_Fee. The same keys are used to ask for a column and to read its cell.
const QString kNumber = u"RzCombo_Id_WokInput"_s;
const QString kDate = u"RzCombo_DocDate"_s;
const QString kAccount = u"RzCombo_CodeAccIdAcc"_s;
const QString kContract = u"RzCombo_AccDesc"_s;
const QString kRowNumber = u"RzCombo_IdRowUp4_SubRow_In"_s;
const QString kGoods = u"RzCombo_CodeStuffIdStuff"_s;
const QString kRowText = u"RzCombo_StuffDesc"_s;
const QString kQuantity = u"RzCombo_ValueUnit01"_s;
const QString kWholeQuantity = u"RzCombo_ValueUnit02"_s;
const QString kFee = u"RzCombo_Fee"_s;
const QString kWholeFee = u"RzCombo_FeeOut"_s;
const QString kDiscount = u"RzCombo_DisCount03"_s;

QList<SheetImportForm::Field> fields()
{
    const std::pair<QString, QString> all[] = {
        {kNumber, u"شماره فاکتور"_s},  {kDate, u"*تاریخ"_s},          {kAccount, u"*کدحساب"_s},
        {kContract, u"ش. قرارداد"_s},  {kRowNumber, u"*شماره ردیف"_s}, {kGoods, u"*کدکالا"_s},
        {kRowText, u"شرح کالا"_s},      {kQuantity, u"مقدار واحد"_s},  {kWholeQuantity, u"مقدارواحدکل"_s},
        {kFee, u"مبلغ واحد"_s},         {kWholeFee, u"مبلغ واحدکل"_s}, {kDiscount, u"جمع تخفیف"_s}};
    QList<SheetImportForm::Field> out;
    for (const auto &[combo, caption] : all)
        out.append({combo, u"RzCheckBox_"_s + combo.mid(8), caption});
    return out;
}

SheetImportForm::Texts texts()
{
    return {u"ورودی از اکسل به کالا"_s, u"انتقال فاکتورها به نرم افزار"_s,
            u"آیا جزئیات ستون فاکتور به درستی انتخاب کرده اید"_s,
            u"آیا ردیف های انتخاب شده جدول اکسل به فاکتورها اضافه شود"_s, u"  فاکتور به درستی اضافه شد"_s};
}

// Characters 2 to 4 of today's solar date: the year without its first digit.
QString yearPrefix()
{
    // For the solar year 1404 this gives 404.
    return SolarCalendar::format(SolarCalendar::today()).mid(1, 3);
}

} // namespace

TForm_Excel2WorkStuff::TForm_Excel2WorkStuff(Services services, SheetSaleInvoice::Save save,
                                             QString presetNationalId, QWidget *parent)
    : SheetImportForm(std::move(services), kFormCode, fields(), texts(), parent), m_save(std::move(save)),
      m_presetNationalId(std::move(presetNationalId))
{
    setObjectName(className());
    buildPrefix();
}

void TForm_Excel2WorkStuff::buildPrefix()
{
    auto *area = formArea();
    auto *row = static_cast<QHBoxLayout *>(area->layout());
    RzCheckBox_PerfixID = new QCheckBox(u"پیشوند شماره"_s, area);
    RzCheckBox_PerfixID->setObjectName(u"RzCheckBox_PerfixID"_s);
    Ed_PerfixID = new QLineEdit(area);
    Ed_PerfixID->setObjectName(u"Ed_PerfixID"_s);
    Ed_PerfixID->setMaxLength(5);
    Ed_PerfixID->setMaximumWidth(70);
    // Clearing the box puts 0 in the edit, which numberWithPrefix takes as no prefix. Ticking it
    // again does not bring the year back; the user types the prefix.
    connect(RzCheckBox_PerfixID, &QCheckBox::toggled, Ed_PerfixID, [this](bool ticked) {
        if (!ticked)
            Ed_PerfixID->setText(u"0"_s);
    });
    row->addWidget(RzCheckBox_PerfixID);
    row->addWidget(Ed_PerfixID);
    row->addWidget(new QLabel(u"* جزئیات و ستون های فاکتور را مشخص نمایید *"_s, area));
    row->addWidget(new QLabel(u"*ردیف فاکتورهای درخواستی را تیک بزنید *"_s, area));
    row->addStretch(1);
}

void TForm_Excel2WorkStuff::showEvent(QShowEvent *event)
{
    SheetImportForm::showEvent(event);
    // A spontaneous show event comes from the window system, for instance when a minimized window
    // is restored. Going on would overwrite a prefix the user has typed.
    if (event->spontaneous())
        return;
    // The year's digits are put in even while the box is clear, so ticking it is enough to use
    // them. If it stays clear, checkColumns turns them into 0 before the transfer.
    Ed_PerfixID->setText(yearPrefix());
    if (presetCompany())
        RzCheckBox_PerfixID->setChecked(true);
}

bool TForm_Excel2WorkStuff::presetCompany() const
{
    // The test for empty matters: with no preset company and no national id in the details, two
    // empty texts would be equal and count as a match.
    return !m_presetNationalId.isEmpty() && m_presetNationalId == env().details().Employer2_MelliCode;
}

// The preset company's sheets name their columns so.
void TForm_Excel2WorkStuff::afterRead()
{
    if (!presetCompany())
        return;
    // The contract and the two whole-amount columns are not in this list, so the user chooses them
    // where a sheet has them.
    const std::pair<QString, QString> titled[] = {
        {kNumber, u"شماره سند"_s},   {kDate, u"تاریخ"_s},         {kAccount, u"کد مشتری"_s},
        {kRowNumber, u"ردیف قلم"_s}, {kGoods, u"کد محصول"_s},    {kRowText, u"نام محصول"_s},
        {kQuantity, u"مقدار فروش"_s}, {kFee, u"فی"_s},            {kDiscount, u"مبلغ کاهنده"_s}};
    for (const auto &[combo, title] : titled)
        chooseColumnTitled(combo, title);
}

bool TForm_Excel2WorkStuff::checkColumns()
{
    // Column 0 means that nothing is chosen. The chain below stops at the first gap, so the user
    // gets one message at a time. Quantity and price each need just one of their two columns; the
    // invoice number, contract, row text and discount may be left out.
    const auto none = [this](const QString &combo) { return columnOf(combo) == 0; };
    QString refusal;
    if (none(kDate) || none(kAccount))
        refusal = u"تاریخ و کد حساب باید مشخص شود"_s;
    else if (none(kRowNumber) || none(kGoods))
        refusal = u"شماره ردیف فاکتور کالا و کد کالا باید باشد"_s;
    else if (none(kQuantity) && none(kWholeQuantity))
        refusal = u"مقدار واحد جز یا کل باید باشد"_s;
    else if (none(kFee) && none(kWholeFee))
        refusal = u"مبلغ واحد جز یا کل باید باشد"_s;
    if (!refusal.isEmpty()) {
        tellError(refusal, u"بستن"_s);
        return false;
    }
    bool ok = false;
    // With the box clear, ok stays false and the edit becomes 0, as it does for text that is not a
    // number. A ticked prefix is written back as a plain number, so 007 becomes 7. This has to
    // happen before the rows, since numberWithPrefix reads the edit and not the box.
    const qint64 prefix = RzCheckBox_PerfixID->isChecked() ? Ed_PerfixID->text().trimmed().toLongLong(&ok) : 0;
    Ed_PerfixID->setText(QString::number(ok ? prefix : 0));
    return true;
}

void TForm_Excel2WorkStuff::beginTransfer()
{
    // Without a fresh start, the invoices of an earlier transfer would be saved again with the new
    // ones.
    m_rowsRead = SheetInvoiceRows();
}

// A cell that cannot be read keeps its field at 0 or empty.
qint64 TForm_Excel2WorkStuff::whole(const QString &combo)
{
    return SheetCellValue::whole(cell(combo)).value_or(0);
}

double TForm_Excel2WorkStuff::real(const QString &combo)
{
    return SheetCellValue::real(cell(combo)).value_or(0);
}

QString TForm_Excel2WorkStuff::text(const QString &combo)
{
    return SheetCellValue::text(cell(combo)).trimmed();
}

// The prefix's digits in front of the number's; the number alone when
// there is no prefix or the two do not fit one number.
qint64 TForm_Excel2WorkStuff::numberWithPrefix(qint64 number) const
{
    const QString prefix = Ed_PerfixID->text().trimmed();
    if (prefix.isEmpty() || prefix == u"0"_s)
        return number;
    bool ok = false;
    // The two are joined as text, not added: prefix 404 and number 125 give 404125. When the
    // result is too long for 64 bits or is not above 0, ok or the second test fails and the
    // sheet's number is used alone.
    const qint64 joined = (prefix + QString::number(number)).toLongLong(&ok);
    return ok && joined > 0 ? joined : number;
}

void TForm_Excel2WorkStuff::importRow()
{
    SheetInvoiceRows::Read r;
    const qint64 number = whole(kNumber);
    // With a number column, 125 in the sheet gives invoice number 404125 under prefix 404, while
    // the paper number stays 125. Without one, the number is 0 and the paper number empty, and the
    // prefix is not applied.
    r.number = columnOf(kNumber) > 0 ? numberWithPrefix(number) : 0;
    r.paperNumber = columnOf(kNumber) > 0 ? QString::number(number) : QString();
    r.date = text(kDate);
    r.account = whole(kAccount);
    r.contract = text(kContract);
    // Kept with the row so that finishTransfer can tell the user which sheet rows belong to an
    // invoice that was not saved.
    r.row.sheetRow = currentSheetRow();
    r.row.rowNumber = whole(kRowNumber);
    r.row.goods = whole(kGoods);
    r.row.text = text(kRowText);
    r.row.quantity = real(kQuantity);
    r.row.wholeQuantity = real(kWholeQuantity);
    r.row.fee = real(kFee);
    r.row.wholeFee = real(kWholeFee);
    r.row.discount = whole(kDiscount);
    m_rowsRead.add(r);
}

// Each gathered invoice saved whole; the count is of the sheet rows that
// became invoice rows.
void TForm_Excel2WorkStuff::finishTransfer()
{
    // Messages about rows that could not be gathered come first; they do not keep the remaining
    // invoices from being saved.
    for (const QString &refusal : m_rowsRead.refusals())
        tellError(refusal, u"بستن"_s);
    for (const SheetSaleInvoice &invoice : m_rowsRead.invoices()) {
        // The save function may be empty; a default Outcome then stands in for its answer. Each
        // invoice is handled separately, so a refused one does not stop those after it.
        const SheetSaleInvoice::Outcome outcome = m_save ? m_save(invoice) : SheetSaleInvoice::Outcome{};
        if (outcome.saved) {
            // An invoice with three goods rows adds 3 to the count, and one that is refused adds
            // nothing.
            CounterTrueStuffAdd += int(invoice.rows.size());
            continue;
        }
        QStringList rows;
        for (const SheetSaleInvoice::Row &row : invoice.rows)
            rows << QString::number(row.sheetRow);
        QString text = u"فاکتور ردیف های %1 اکسل ثبت نشد"_s.arg(rows.join(u"، "_s));
        // The reason given by the save, when there is one, goes in front of the list of sheet
        // rows; otherwise the list stands alone.
        if (!outcome.refusal.isEmpty())
            text = outcome.refusal + u"؛ "_s + text;
        tellError(text, u"بستن"_s);
    }
}
