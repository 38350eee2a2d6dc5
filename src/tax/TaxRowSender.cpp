/*
 * Sends an invoice by working the form as a user would: it fills the inputs, runs the send action
 * and reads the tax id and reference number back from the form to store them. A list row is first
 * built into its tax text; a prepared text enters at sendText and takes the same path from there.
 * The form holds the state between these steps, so the sends must run one after another.
 */
#include "tax/TaxRowSender.h"

#include "tax/TForm_TaxMovadin.h"
#include "tax/TaxInvoiceText.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

// The form and the doors are kept by reference and must outlive this object.
TaxRowSender::TaxRowSender(TForm_TaxMovadin &client, TaxListDoors &doors) : m_client(client), m_doors(doors) {}

int TaxRowSender::PRO_SendRowelect4TaxMovadion(const TaxListRow &row, const TaxInvoiceChoices &choices)
{
    m_client.TaxFactorDate = row.DocDate;
    m_client.TaxFactorInno = QString::number(row.IdMain);
    m_client.TaxId_WokInput = QString::number(row.Id_WokInput);
    m_client.TaxID_Input = QString::number(row.ID_Input);
    Memo4TaxMovadian.clear();
    // Without the door the invoice is built with no goods rows.
    const QList<TaxGoodsRow> goods = m_doors.goodsRows ? m_doors.goodsRows(row.IdMain) : QList<TaxGoodsRow>();
    const TaxInvoiceText invoice = TaxInvoiceText::build(row, goods, choices);
    // Messages are added to those of earlier rows and not cleared here, while the tax text is
    // replaced for each row.
    Memo4_ErrorMainWork += invoice.headerMessages;
    Memo4_ErrorRowWork += invoice.rowMessages;
    if (m_doors.trace)
        for (const QString &line : invoice.trace)
            m_doors.trace(line);
    sendText(row.IdMain, invoice.text, row.DocDate, QString::number(row.IdMain));
    return 0;
}

void TaxRowSender::sendText(qint64 idMain, const QString &text, const QString &date, const QString &serial)
{
    Memo4TaxMovadian = text;
    // The three inputs are found by object name and used unchecked, so these names must match the
    // form's.
    m_client.findChild<QPlainTextEdit *>(u"Memo_data01"_s)->setPlainText(text);
    m_client.findChild<QLineEdit *>(u"Edit_factordate01"_s)->setText(date);
    m_client.findChild<QLineEdit *>(u"Edit_factorinno01"_s)->setText(serial);
    m_client.setImmediateInquiry(u"12"_s);
    // Must come before the click, as storeSend reads the form's outcome right after it.
    m_client.clearLastSend();
    m_client.Button_sendClick();
    // Reached only when the click has not thrown; neither the store nor the copy is made for a
    // failed exchange.
    storeSend(idMain);
    keepDeveloperCopy(idMain);
}

void TaxRowSender::storeSend(qint64 idMain)
{
    const QString taxId = m_client.taxIdText();
    const QString reference = m_client.referenceNumber();
    // A standard exception from the store ends here, so the developer's copy is still written and
    // the caller can go on.
    try {
        m_doors.store(idMain, taxId, reference, QString(), QString());
    } catch (const std::exception &error) {
        if (m_doors.reportError)
            m_doors.reportError(QString::fromUtf8(error.what()), u"AU_TaxMovadin2MainWorkStuff"_s);
        // The invoice went to the tax system: the user must be able to
        // write down what the database could not keep.
        if (m_doors.message)
            m_doors.message(u"پاسخ سامانه مودیان روی صورت حساب ذخیره نشد"_s + u"\n\n"_s + u"شماره صورت حساب: "_s
                                + m_client.TaxId_WokInput + u"\n"_s + u"شناسه مالیاتی: "_s + taxId + u"\n"_s
                                + u"شماره ارجاع: "_s + reference,
                            u"خطا"_s, false, u"بازگشت"_s);
    }
}

void TaxRowSender::keepDeveloperCopy(qint64 idMain) const
{
    if (developerMarker.isEmpty() || !QFile::exists(developerMarker) || exportFolder.isEmpty())
        return;
    // The folder is joined without a separator and must end with one: out/ and id 57 give
    // out/StrMovadian-57.txt. A second send of the same invoice overwrites its copy.
    QFile file(exportFolder + u"StrMovadian-"_s + QString::number(idMain) + u".txt"_s);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(Memo4TaxMovadian.toUtf8()) < 0) {
        if (m_doors.reportError)
            m_doors.reportError(u"The tax text cannot be written: "_s + file.errorString(), u"StrMovadian"_s);
    }
}
