/*
 * Shows the support terms afresh each time the dialog opens and records a reading when it closes
 * with the box ticked. showEvent clears the tick and loads the text, so a tick left from an
 * earlier showing cannot count again. Closing then runs through done, which looks at the box and
 * not at the result code.
 */
#include "frame/settings/TForm_Contract.h"

#include "frame/settings/TrustCounter.h"
#include "shared/TForm_Pro.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TForm_Contract::TForm_Contract(TForm_Pro &pro, QWidget *parent) : QDialog(parent), m_pro(pro)
{
    setObjectName(u"Form_Contract"_s);
    setWindowTitle(u"قوانین و قرارداد نرم افزار"_s);
    // No title-bar buttons: the form closes through its own button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildUi();
}

// Static, so the wording can be had without a dialog. Long clauses are cut over several entries,
// each of which becomes a line of the memo; the runs of 73 and 155 spaces push the heading and the
// signature sideways.
QStringList TForm_Contract::termLines()
{
    return {
        QString(73, u' ') + u"قوانین و قرارداد پشتیبانی نرم افزار وردا حسابگر"_s,
        u"1) پشتباني محصول از تاريخ خرید به مدت يکسال خورشيدي مي باشد ."_s,
        u"2) تمديد زمان پشتيباني پس از پايان دوره یکساله قابل اجرا بوده و خريدار بايستي مبلغ 30% از بهای کل قيمت روز محصول را پرداخت کند."_s,
        u"2 -1 ) چنانچه پس از پايان بازه زمانی پشتيباني، خريدار مبلغي را برای تمديد پشتيباني به شرکت پرداخت نکند نرم افزار بدون پشتيباني بوده و "_s,
        u"پس از پرداخت دوباره آن، تاريخ شروع پشتيباني پايان دوره پشتيباني گذشته مي باشد (تعداد سال هاي گذشته از پشتيباني که براي آن وجهي دريافت "_s,
        u"نشده باشد، محاسبه و خريدار بايستي مبلغ کل آن را پرداخت نماييد) ."_s,
        u"3) پشتيباني فقط براي محصول خريداري شده قابل اجرا مي باشد. مشکلات سخت افزاري، ويروس، نصب ويندوز و ... شامل هزينه شوده و طبق تعرفه "_s,
        u"شرکت دريافت مي شود ."_s,
        u"4) نرم افزار فروخته شده تحت هيچ شرايطي قابل برگشت نميباشد."_s,
        u"5) نصب نرم افزار به عهده خريدار مي باشد. درصورت نياز، هزينه آن براساس تعرفه دريافت مي شود ."_s,
        u"6) پشتيباني نرم افزار از طريق تلفن و همچنين اينترنت مي باشد . پشتيباني در محل خريدار فقط در مدت پشتيباني و با پرداخت هزينه رفت و آمد "_s,
        u"همکاران پشتيباني مي باشد ."_s,
        u"7) گرفتن فايل پشتيبان (Back UP) به عهده خريدار مي باشد و تعهدي شامل شرکت نمي باشد ."_s,
        QString(),
        QString(155, u' ') + u"شرکت دانش بنیان وردا"_s,
    };
}

void TForm_Contract::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *memo = new QPlainTextEdit(this);
    memo->setObjectName(u"Memo1"_s);
    memo->setReadOnly(true);
    // Disabled as well as read-only, so the text takes no focus and cannot be selected.
    memo->setEnabled(false);
    memo->setMinimumSize(600, 300);
    layout->addWidget(memo, 1);
    auto *lower = new QHBoxLayout;
    m_accept = new QCheckBox(u"قرارداد را خوانده و میپذیرم"_s, this);
    m_accept->setObjectName(u"RzCheckBox1"_s);
    auto *close = new QPushButton(u"تایید و بستن"_s, this);
    close->setObjectName(u"Bit_Close"_s);
    lower->addWidget(m_accept);
    lower->addStretch(1);
    lower->addWidget(close);
    layout->addLayout(lower);
    // Accepts whether or not the box is ticked; the tick is weighed later, in done.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(910, 585);
}

void TForm_Contract::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_accept->setChecked(false);
    // The memo is not kept as a member, so it is found by the object name given in buildUi; the
    // two names must match or findChild returns null.
    findChild<QPlainTextEdit *>(u"Memo1"_s)->setPlainText(termLines().join(u'\n'));
}

// Esc also ends here, through reject, so a ticked box counts for that way out too.
void TForm_Contract::done(int result)
{
    if (m_accept->isChecked()) {
        TrustCounter counter(m_pro.DetailsApp.ExtractFileAddress, [this](const QString &english) {
            m_pro.reportError(english, u"TForm_Contract.FormClose"_s);
        });
        counter.addReading();
    }
    QDialog::done(result);
}
