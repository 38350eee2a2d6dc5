/*
 * Carries out the commands of the invoice list: sending invoices, corrections and cancellations to
 * the tax system, and asking for the results of those sent before. Both click handlers first load
 * the tax settings into the client and stop if these are incomplete. Sending then branches on the
 * chosen subject, and an inquiry goes through the selected rows one at a time. Questions, messages
 * and stored records go through the doors, while the client holds the reference number and answer
 * that decide what is recorded. The list is refreshed at the end.
 */
#include "tax/TaxListActions.h"

#include "platform/dates/SolarCalendar.h"
#include "shared/TForm_Pro.h"
#include "shared/TextNumberProcedures.h"
#include "tax/TForm_TaxMovadin.h"
#include "tax/TaxInvoiceText.h"
#include "tax/TaxResultTexts.h"

#include <QFile>
#include <QLineEdit>
#include <QTime>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSale = 6;
// Compared with ID_Input, while the equal number below is compared with TaxReferenceStatus; the
// two are separate codes.
constexpr int kCancelling = 666;
constexpr int kCancelled = 666;
constexpr int kCorrected = 6661;
constexpr int kAwaiting = 3;
// This code and the next tell createCancelEdit which kind of record to make.
constexpr int kCancelWork = 666666;
constexpr int kCorrectWork = 6666661;
constexpr int kTaxIdLength = 22;
constexpr int kLatestDays = 11;

const QString kTwoBreaks = u"\r\n\r\n"_s;

// Empty when the text gives no day, so the callers must test the result before using it.
std::optional<qint64> dayOf(const QString &date)
{
    return SolarCalendar::toJulianDay(SolarCalendar::parse(date.trimmed()));
}

QString dateOf(qint64 day)
{
    return SolarCalendar::format(SolarCalendar::fromJulianDay(day));
}

QString amount(qint64 value)
{
    return TextNumberProcedures::PRO_Bakhsh_Text(QString::number(value));
}

} // namespace

TaxListActions::TaxListActions(TForm_TaxMovadin &client, TaxListDoors &doors)
    : m_client(client), m_doors(doors), m_rows(client, doors)
{
}

QString TaxListActions::settingsProblem(const QString &memoryId, const QString &privateKey)
{
    // The memory id must have exactly six characters, and both key markers must be present; the
    // key itself is not tried here. An empty result means ready.
    const bool ready = memoryId.size() == 6 && privateKey.contains(u"BEGIN PRIVATE KEY"_s)
                       && privateKey.contains(u"END PRIVATE KEY"_s);
    return ready ? QString() : u"تنظیمات کارپوشه مودیان در نرم افزار انجام نشده است"_s;
}

bool TaxListActions::settingsReady()
{
    Label9 = u"---"_s;
    const TAppDetail &app = m_client.pro().DetailsApp;
    const QString problem = settingsProblem(app.Employer2_TaxMemID, app.Employer2_TaxPrivateKey);
    if (!problem.isEmpty()) {
        Label9 = problem;
        return false;
    }
    // Dropped on every run, so that no earlier token is used with the settings loaded here.
    m_client.client().TaxToken.clear();
    m_client.client().TaxUniqueID = app.Employer2_TaxMemID;
    m_client.client().TaxPrivateKeyInp = app.Employer2_TaxPrivateKey;
    return true;
}

void TaxListActions::refuse(const QString &text)
{
    if (m_doors.message)
        m_doors.message(text, u"خطا"_s, false, u"بازگشت"_s);
}

void TaxListActions::refreshList()
{
    if (refresh)
        refresh();
}

bool TaxListActions::firstRowAllows(const TaxListRow &row)
{
    if (row.SalerMelliCode.trimmed().size() <= 10) {
        refuse(u"شناسه مالیاتی شما در نرم افزار ثبت نشده است"_s);
        return false;
    }
    // A cancelled invoice brings a warning only, and the send goes on.
    if (row.TaxReferenceStatus == kCancelled && m_doors.message)
        m_doors.message(u"این صورت حساب ابطال شده است"_s + kTwoBreaks + u"شناسه صورت حساب ابطالی: "_s
                            + QString::number(row.CancelId_WokInput),
                        u"هشدار"_s, true, u"ادامه"_s);
    return true;
}

void TaxListActions::N_Send4TaxMovadionClick(const QList<TaxListRow> &selection, const TaxInvoiceChoices &choices,
                                             bool saleChecked)
{
    if (!settingsReady())
        return;
    // Cleared only once the settings are in order, so a refusal for the settings leaves the
    // earlier messages in place.
    m_rows.Memo4_ErrorMainWork.clear();
    m_rows.Memo4_ErrorRowWork.clear();
    m_rows.Memo4TaxMovadian.clear();
    if (!saleChecked || selection.isEmpty() || selection.first().IdMain == 0)
        return;
    const TaxListRow &first = selection.first();
    if (!firstRowAllows(first))
        return;
    // Tested before the corrected status, so an invoice that has a correction can still be
    // cancelled. Cancellation and correction take the first selected row only; an ordinary send
    // takes them all.
    if (choices.ins == 3) {
        sendCancellation(first);
    } else if (first.TaxReferenceStatus == kCorrected) {
        refuse(u"برای این صورت حساب، اصلاحیه ارسال شده است"_s + kTwoBreaks + u"امکان ارسال وجود ندارد"_s);
        return;
    } else if (choices.ins == 2) {
        sendCorrection(first, choices);
    } else if (choices.ins == 1) {
        sendMain(selection, choices);
    }
    // Also reached when the user declines a question or a send is refused inside one of the
    // branches.
    refreshList();
}

void TaxListActions::sendMain(const QList<TaxListRow> &selection, const TaxInvoiceChoices &choices)
{
    for (qsizetype i = 0; i < selection.size(); ++i) {
        const TaxListRow &row = selection.at(i);
        // Every row passes the checks the first one passed.
        const bool unfit = row.IdMain == 0 || row.SalerMelliCode.trimmed().size() <= 10
                           || row.TaxReferenceStatus == kCorrected;
        // The first row was checked by the caller, which stops the whole send. A later unfit row
        // is noted in the message area and skipped, and the rows after it still go.
        if (i > 0 && unfit) {
            m_rows.Memo4_ErrorMainWork.append(row.WorkName + u" :"_s + QString::number(row.Id_WokInput) + u" -"_s
                                              + u"ارسال نشد: شناسه مالیاتی یا وضعیت اصلاحیه صورت حساب"_s);
            continue;
        }
        m_rows.PRO_SendRowelect4TaxMovadion(row, choices);
    }
}

void TaxListActions::sendCorrection(const TaxListRow &row, const TaxInvoiceChoices &choices)
{
    if (row.ID_Input != kSale)
        return refuse(u"اصلاح فقط برای صورت حساب اصلی فروش ارسال میشود"_s);
    // AccDesc must hold the 22-character tax id of the invoice being corrected; the invoice text
    // writes it as irtaxid.
    const QString reference = row.AccDesc.trimmed();
    if (reference.size() != kTaxIdLength)
        return refuse(u"این صورت حساب شناسه یکتای مرجع سامانه مودیان را ندارد"_s + kTwoBreaks
                      + u"امکان فرستادن با موضوع صورت حساب اصلاحی نیست"_s);
    const QString question = u"درخواست صورت حساب اصلاحی"_s + kTwoBreaks + u"برای صورت حساب:  "_s + row.NameAcc
                             + kTwoBreaks + u"مبلغ:  "_s + amount(row.FeePure) + kTwoBreaks + u"شناسه پیگیری:  "_s
                             + reference + kTwoBreaks + u"به سامانه مودیان ارسال شود"_s;
    // Without a door to ask through, nothing is sent: the user's consent is required.
    if (!m_doors.ask || !m_doors.ask(question, u"اصلاح صورت حساب"_s, u"اصلاح"_s, u"خیر"_s))
        return;
    m_rows.PRO_SendRowelect4TaxMovadion(row, choices);
    // A correction the tax system did not take is not recorded: recorded,
    // it would refuse every later send of the invoice.
    if (!m_client.referenceNumber().isEmpty() && m_doors.createCancelEdit)
        m_doors.createCancelEdit(row.IdMain, QString(), kCorrectWork);
}

QString TaxListActions::proposedCancellationDate(const QString &invoiceDate, const QString &today)
{
    const std::optional<qint64> invoice = dayOf(invoiceDate);
    const std::optional<qint64> now = dayOf(today);
    if (!invoice || !now)
        return today;
    // The later of the day after the invoice and 11 days before today. An invoice 3 days old gives
    // the day 2 days ago; one 20 days old gives the day 11 days ago. If either date cannot be
    // read, today is proposed.
    return dateOf(qMax(*invoice + 1, *now - kLatestDays));
}

QString TaxListActions::cancellationDate(const TaxListRow &row)
{
    const QString today = m_client.pro().DetailsApp.Tarikh_Main;
    const QString proposed = proposedCancellationDate(row.DocDate, today);
    QString date = m_doors.askDate ? m_doors.askDate(u"دریافت تاریخ"_s,
                                                     u"تاریخ پیشنهادی برای صورت حساب ابطالی را وارد نمایید"_s,
                                                     u"تایید"_s, proposed)
                                   : proposed;
    // A blank answer takes the proposed date, so an empty result of this method always means a
    // refusal that the user has been told of.
    if (date.trimmed().isEmpty())
        date = proposed;
    const std::optional<qint64> day = dayOf(date);
    const std::optional<qint64> now = dayOf(today);
    const std::optional<qint64> invoice = dayOf(row.DocDate);
    // With today counted this allows 12 days back: 11 days ago passes and 12 days ago is refused.
    // A date that cannot be read is refused here as well.
    if (!day || !now || *day < *now - kLatestDays) {
        refuse(u"تاریخ صورت حساب ابطالی:  "_s + date + kTwoBreaks + u"نمی تواند بیشتر از 12 روز از تاریخ امروز باشد"_s);
        return QString();
    }
    // The cancellation must be at least one day later than the invoice; the same day is refused.
    if (!invoice || *day < *invoice + 1) {
        refuse(u"تاریخ صورت حساب ابطالی:  "_s + date + kTwoBreaks + u"نمی تواند کوچکتر یا برابر"_s + kTwoBreaks
               + u"تاریخ صورت حساب اصلی باشد"_s);
        return QString();
    }
    return date;
}

void TaxListActions::sendCancellation(const TaxListRow &row)
{
    // A row that is itself a cancellation record passes too, as long as it has a full tax id.
    if (row.ID_Input != kSale && row.ID_Input != kCancelling)
        return refuse(u"ابطال فقط برای صورت حساب اصلی فروش ارسال میشود"_s);
    const QString taxId = row.TaxID.trimmed();
    if (taxId.size() != kTaxIdLength)
        return refuse(u"امکان فرستادن صورت حساب ابطالی نیست"_s + kTwoBreaks
                      + u"این صورت حساب شناسه یکتای سامانه مودیان را ندارد"_s);
    const QString date = cancellationDate(row);
    if (date.isEmpty())
        return;
    const QString question = u"درخواست ابطال"_s + kTwoBreaks + u"برای صورت حساب:  "_s + row.NameAcc + kTwoBreaks
                             + u"مبلغ:  "_s + amount(row.FeePure) + kTwoBreaks + u"شناسه پیگیری:  "_s + taxId
                             + kTwoBreaks + u"به تاریخ پیشنهادی: "_s + date + kTwoBreaks
                             + u"به سامانه مودیان ارسال شود"_s;
    if (!m_doors.ask || !m_doors.ask(question, u"ابطال صورت حساب"_s, u"ابطال"_s, u"خیر"_s))
        return;
    // The record is made before the send, because its id becomes the serial of the cancellation
    // and its invoice number goes to the client. An id of 0 means that no record was made, and the
    // steps below are then skipped.
    const qint64 cancelling = m_doors.createCancelEdit ? m_doors.createCancelEdit(row.IdMain, date, kCancelWork) : 0;
    // Moves the end of the list forward, never back, so that the new record falls within it. The
    // dates are compared as text, which follows the calendar for yyyy/mm/dd with leading zeros.
    if (cancelling > 0 && listEndDate < date)
        listEndDate = date;
    if (cancelling > 0 && m_doors.createCancelRow)
        m_doors.createCancelRow(cancelling, taxId);
    const qint64 number = cancelling > 0 && m_doors.invoiceNumber ? m_doors.invoiceNumber(cancelling) : 0;
    if (cancelling <= 0 || number <= 0)
        return;
    // The client must have these values before the text is sent: number and kind of the
    // cancellation, and the two ids of the invoice it refers to.
    m_client.TaxId_WokInput = QString::number(number);
    m_client.TaxID_Input = u"666"_s;
    m_client.RefrenceIdMain = QString::number(row.IdMain);
    m_client.RefrenceId_WokInput = QString::number(row.Id_WokInput);
    m_client.TaxFactorDate = date;
    m_client.TaxFactorInno = QString::number(cancelling);
    m_rows.sendText(cancelling, TaxInvoiceText::cancellation(taxId, row.SalerMelliCode), date,
                    QString::number(cancelling));
}

QString TaxListActions::responseFileName(const QString &folder, const TaxListRow &row, const QTime &now) const
{
    const TAppDetail &app = m_client.pro().DetailsApp;
    const QString time = now.isValid() ? now.toString(u"hhmmss"_s) : u"010101"_s;
    // The folder is put straight in front of the name, so it must end with its separator. IdMain
    // 15, Id_WokInput 7, 1403/02/05 and 09:30:00 give a name ending in IdMn15 -IdWk7
    // -14030205-093000.txt before safeFileName() sees it. The slashes go because they would split
    // the path.
    return folder
           + TForm_TaxMovadin::safeFileName(app.Employer2_TaxMemID + u"-Resp- IdMn"_s + QString::number(row.IdMain)
                                            + u" -IdWk"_s + QString::number(row.Id_WokInput) + u" -"_s
                                            + QString(app.Tarikh_Main).remove(u'/') + u'-' + time + u".txt"_s);
}

void TaxListActions::N_GetResultREFERENCE4TaxMovadionClick(const QList<TaxListRow> &selection, bool saleChecked)
{
    if (!settingsReady())
        return;
    Memo4_ResultReference.clear();
    Memo4_ShortResultReference.clear();
    const QString folder = m_client.traceFolder();
    if (!saleChecked)
        return;
    for (const TaxListRow &row : selection)
        followRow(row, folder);
    refreshList();
}

void TaxListActions::followRow(const TaxListRow &row, const QString &folder)
{
    // Emptied for each row, even one that is skipped below, so after a run the areas show the last
    // row's result or nothing.
    Memo4_ResultReference.clear();
    Memo4_ShortResultReference.clear();
    const QString reference = row.TaxReferenceNumber.trimmed();
    const QString taxId = row.TaxID.trimmed();
    // Only an invoice that is still awaiting its verdict and has both a reference and a tax id is
    // asked about; others are passed over without a message.
    if (reference.size() < 11 || taxId.size() <= 10 || row.TaxReferenceStatus != kAwaiting)
        return;
    // Found by object name, so the name here must stay in step with the form.
    m_client.findChild<QLineEdit *>(u"Ed_TaxID"_s)->setText(taxId);
    m_client.setReferenceNumber(reference);
    m_client.setImmediateInquiry(u"11"_s);
    TaxClient &client = m_client.client();
    // Emptied before the inquiry, so that the response file and the test for an empty answer below
    // concern this row alone.
    client.responseArea.clear();
    client.TaxInquiryAnswer.clear();
    // The answer is read straight after this call, so the inquiry has to be complete when it
    // returns.
    m_client.Button_INQUIRY_BY_REFERENCE_NUMBERClick();
    if (!folder.isEmpty()) {
        QFile file(responseFileName(folder, row, QTime::currentTime()));
        // A file that cannot be written is reported, and the answer is still evaluated and stored.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(client.responseArea.join(u"\r\n"_s).toUtf8()) < 0)
            m_doors.reportError(u"The tax response file cannot be written: "_s + file.errorString(), u"TaxResp"_s);
    }
    // An inquiry the tax system refused tells nothing of the invoice: the
    // stored verdict stays.
    if (client.TaxInquiryAnswer.isEmpty()) {
        m_rows.Memo4_ErrorMainWork.append(row.WorkName + u" :"_s + QString::number(row.Id_WokInput) + u" -"_s
                                          + u"پاسخی از سامانه مودیان دریافت نشد"_s);
        if (m_doors.reportError)
            m_doors.reportError(u"The tax system refused the inquiry of "_s + reference, u"TaxInquiry"_s);
        return;
    }
    const TaxResultTexts texts = TaxResultTexts::of(client.TaxInquiryAnswer, m_doors.reportError);
    Memo4_ResultReference = texts.full;
    Memo4_ShortResultReference = texts.shortResult;
    // A failure to store one result is caught here, so the remaining rows are still followed.
    try {
        m_doors.store(row.IdMain, taxId, reference, texts.full.join(u"\r\n"_s), texts.shortResult.join(u"\r\n"_s));
    } catch (const std::exception &error) {
        if (m_doors.reportError)
            m_doors.reportError(QString::fromUtf8(error.what()), u"AU_TaxMovadin2MainWorkStuff"_s);
    }
}

QString TaxListActions::showResultText(const TaxListRow &row)
{
    // An IdMain of 0 marks a row without an invoice, which has no result to show.
    if (row.IdMain == 0)
        return QString();
    return row.WorkName + u": "_s + QString::number(row.Id_WokInput) + u"\n"_s + u"تاریخ: "_s + row.DocDate
           + u"\n"_s + row.TaxResult;
}
