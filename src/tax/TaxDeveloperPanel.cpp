/*
 * Builds the developer's view of the tax exchanges: a row of tabs on one side and the three logs
 * on the other. The constructor calls one builder per tab, and each builder creates its controls
 * through the small helpers and stores them in the public members, so all of those pointers are
 * set once construction ends. The panel connects no signals and sends nothing; whoever owns it
 * reads the edits, fills the memos and wires the buttons. Templates shown here come from the same
 * functions that the client fills its requests from.
 */
#include "tax/TaxDeveloperPanel.h"

#include "tax/TaxRequestTemplates.h"
#include "tax/TaxSheetInvoice.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The object name repeats the member's name, so a control can be looked up by it at run time. The
// direction is forced to left to right because JSON and keys would be hard to read in a
// right-to-left layout.
QPlainTextEdit *memo(QWidget *parent, const QString &name, const QString &text = QString(), bool readOnly = false)
{
    auto *edit = new QPlainTextEdit(text, parent);
    edit->setObjectName(name);
    edit->setLayoutDirection(Qt::LeftToRight);
    edit->setReadOnly(readOnly);
    return edit;
}

QLineEdit *line(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

// With auto-default off, pressing Enter in an edit cannot start an exchange if the panel stands
// inside a dialog.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// A tab of a template and the button that posts it.
QWidget *templateTab(QPlainTextEdit *&text, const QString &name, const QString &content, QPushButton *&run,
                     const QString &buttonName, const QString &caption)
{
    // The tab is made without a parent because the tab widget takes ownership when the page is
    // added. The two pointers are passed by reference, so the assignments below set the panel's
    // own members.
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    text = memo(tab, name, content);
    run = button(tab, buttonName, caption);
    layout->addWidget(text);
    layout->addWidget(run);
    return tab;
}

} // namespace

// The order of the addTab calls fixes the page indexes, from 0 for the economic-code lookup to 6
// for the outputs, so inserting a page shifts those after it. The stretch factors share the width
// 3 to 2: of 1000 free pixels the tabs get about 600 and the areas 400, as far as minimum sizes
// allow.
TaxDeveloperPanel::TaxDeveloperPanel(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(u"PageControl1"_s);
    tabs->addTab(economicTab(), u"استعلام اطلاعات شماره اقتصادی"_s);
    tabs->addTab(stuffListTab(), u"دریافت لیست کامل شناسه کالا"_s);
    tabs->addTab(sendTab(), u"ارسال صورتحساب"_s);
    tabs->addTab(settingsTab(), u"تنظیمات"_s);
    tabs->addTab(fiscalTab(), u"استعلام حافظه مالیاتی"_s);
    tabs->addTab(inquiryTab(), u"استعلام صورتحساب"_s);
    tabs->addTab(outputTab(), u"خروجی ها"_s);
    layout->addWidget(tabs, 3);
    layout->addWidget(areas(), 2);
}

// The template stays editable, since this exchange posts the text as the developer leaves it.
QWidget *TaxDeveloperPanel::economicTab()
{
    return templateTab(Memo4_GET_ECONOMIC_CODE, u"Memo4_GET_ECONOMIC_CODE"_s, TaxRequestTemplates::economicCode(),
                       Button1, u"Button1"_s, u"استعلام اطلاعات شماره اقتصادی"_s);
}

// Built like the economic-code tab, with an editable template that is loaded once and not reset
// after a change.
QWidget *TaxDeveloperPanel::stuffListTab()
{
    return templateTab(Memo3, u"Memo3"_s, TaxRequestTemplates::serviceStuffList(), Button3, u"Button3"_s,
                       u"دریافت لیست کامل شناسه کالا"_s);
}

QWidget *TaxDeveloperPanel::sendTab()
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    auto *templates = new QHBoxLayout;
    // These three are read-only because GetServerInformation and GetToken take their templates
    // from TaxRequestTemplates, not from the memos, so typing here would change nothing that is
    // sent.
    Memo_get_data = memo(tab, u"Memo_get_data"_s, TaxRequestTemplates::serverInformation(), true);
    Memo_token_request = memo(tab, u"Memo_token_request"_s, TaxRequestTemplates::token(), true);
    Memo_packet = memo(tab, u"Memo_packet"_s, TaxRequestTemplates::packet(), true);
    for (QPlainTextEdit *t : {Memo_get_data, Memo_token_request, Memo_packet})
        templates->addWidget(t);
    layout->addLayout(templates);
    // The one large memo of this tab that accepts typing; its stretch of 1 gives it the spare
    // height ahead of the templates and the form rows.
    Memo_data01 = memo(tab, u"Memo_data01"_s);
    layout->addWidget(Memo_data01, 1);
    auto *form = new QFormLayout;
    Edit_factordate01 = line(tab, u"Edit_factordate01"_s);
    Edit_factorinno01 = line(tab, u"Edit_factorinno01"_s);
    Ed_TaxID = line(tab, u"Ed_TaxID"_s);
    Ed4_TsResultREFERENCE_NUMBER = line(tab, u"Ed4_TsResultREFERENCE_NUMBER"_s);
    // The preset "11" makes a send from this tab inquire straight away, as that is the value the
    // form compares the flag with. Another text sends without the inquiry.
    Ed4_TsResultREFERENCE_NUMBER->setText(u"11"_s);
    form->addRow(u"تاریخ فاکتور به شمسی"_s, Edit_factordate01);
    form->addRow(u"شماره سریال فاکنور "_s, Edit_factorinno01);
    form->addRow(u"شماره سریال فاکنور- TaxID"_s, Ed_TaxID);
    form->addRow(u"استعلام بلافاصله"_s, Ed4_TsResultREFERENCE_NUMBER);
    layout->addLayout(form);
    auto *buttons = new QHBoxLayout;
    Button_send = button(tab, u"Button_send"_s, u"ارسال صورت حساب"_s);
    Button6 = button(tab, u"Button6"_s, u"ارسال اکسل"_s);
    buttons->addWidget(Button_send);
    buttons->addWidget(Button6);
    // The stretch takes up the remaining width and keeps the two buttons together at the leading
    // edge.
    buttons->addStretch();
    layout->addLayout(buttons);
    return tab;
}

// The key and the memory id start empty and are used where the developer types them. The two lists
// below only show which keys a workbook's header and rows are read by.
QWidget *TaxDeveloperPanel::settingsTab()
{
    auto *tab = new QWidget;
    auto *form = new QFormLayout(tab);
    Memo_PrivateKey = memo(tab, u"Memo_PrivateKey"_s);
    Ed_TaxUniqueID = line(tab, u"Ed_TaxUniqueID"_s);
    // Each key stands on its own line. The lists are read-only because they are defined in
    // TaxSheetInvoice and a change here would not reach it.
    Memo_header = memo(tab, u"Memo_header"_s, TaxSheetInvoice::headerKeys().join(u'\n'), true);
    Memo_body = memo(tab, u"Memo_body"_s, TaxSheetInvoice::rowKeys().join(u'\n'), true);
    form->addRow(u"کلید خصوصی ما"_s, Memo_PrivateKey);
    form->addRow(u"شناسه یکتای مالیاتی"_s, Ed_TaxUniqueID);
    auto *keys = new QHBoxLayout;
    keys->addWidget(Memo_header);
    keys->addWidget(Memo_body);
    form->addRow(keys);
    return tab;
}

// Only the template and its button are here; the identity for this exchange is typed on the
// settings tab.
QWidget *TaxDeveloperPanel::fiscalTab()
{
    return templateTab(Memo_FISCAL_INFORMATION, u"Memo_FISCAL_INFORMATION"_s,
                       TaxRequestTemplates::fiscalInformation(), Button02, u"Button02"_s, u"استعلام"_s);
}

// Holds both inquiries, each with its template above a row of edit and button. The controls
// already have the tab as parent, so the row layouts merely place them and can be added to the
// main layout last.
QWidget *TaxDeveloperPanel::inquiryTab()
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    Memo_INQUIRY_BY_REFERENCE_NUMBER =
        memo(tab, u"Memo_INQUIRY_BY_REFERENCE_NUMBER"_s, TaxRequestTemplates::inquiryByReferenceNumber(), true);
    Memo_INQUIRY_BY_UID = memo(tab, u"Memo_INQUIRY_BY_UID"_s, TaxRequestTemplates::inquiryByUid(), true);
    // This edit works both ways: a send leaves its reference number here, and the inquiry reads it
    // from here, so a number can also be typed by hand.
    Edit_referenceNumber = line(tab, u"Edit_referenceNumber"_s);
    Edit_uid = line(tab, u"Edit_uid"_s);
    Button_INQUIRY_BY_REFERENCE_NUMBER =
        button(tab, u"Button_INQUIRY_BY_REFERENCE_NUMBER"_s, u"استعلام referenceNumber"_s);
    Button5 = button(tab, u"Button5"_s, u"استعلام uid"_s);
    auto *reference = new QHBoxLayout;
    reference->addWidget(Edit_referenceNumber, 1);
    reference->addWidget(Button_INQUIRY_BY_REFERENCE_NUMBER);
    auto *uid = new QHBoxLayout;
    uid->addWidget(Edit_uid, 1);
    uid->addWidget(Button5);
    layout->addWidget(Memo_INQUIRY_BY_REFERENCE_NUMBER);
    layout->addLayout(reference);
    layout->addWidget(Memo_INQUIRY_BY_UID);
    layout->addLayout(uid);
    return tab;
}

// Views of the last packet, empty until the form fills them and read-only because nothing is sent
// from them.
QWidget *TaxDeveloperPanel::outputTab()
{
    auto *tab = new QWidget;
    auto *form = new QFormLayout(tab);
    Memo_TaxInvoiceText = memo(tab, u"Memo_TaxInvoiceText"_s, {}, true);
    Memo_TaxNormalText = memo(tab, u"Memo_TaxNormalText"_s, {}, true);
    Memo_TaxDataSignature = memo(tab, u"Memo_TaxDataSignature"_s, {}, true);
    form->addRow(u"جیسون صورتحساب ارسالی"_s, Memo_TaxInvoiceText);
    form->addRow(u"جیسون صورتحساب ارسالی نرمال"_s, Memo_TaxNormalText);
    form->addRow(u"امضای داده"_s, Memo_TaxDataSignature);
    return tab;
}

QWidget *TaxDeveloperPanel::areas()
{
    // Unlike the tab pages, this widget gets the panel as its parent at once. The areas have equal
    // stretch and so share the height, and they follow the order of the client's response, error
    // and send lists.
    auto *side = new QWidget(this);
    auto *layout = new QVBoxLayout(side);
    Mem_Respons = memo(side, u"Mem_Respons"_s);
    Memo_error = memo(side, u"Memo_error"_s);
    Memosend = memo(side, u"Memosend"_s);
    layout->addWidget(new QLabel(u"کل نتایج دریافتی"_s, side));
    layout->addWidget(Mem_Respons);
    layout->addWidget(new QLabel(u"کل خطای دریافتی"_s, side));
    layout->addWidget(Memo_error);
    layout->addWidget(new QLabel(u"کل مقادیر ارسالی"_s, side));
    layout->addWidget(Memosend);
    return side;
}
