/*
 * Asks for and starts the deletion of accounting documents, for the current fiscal period or for
 * all periods. Showing the dialog refreshes the company, period and list of periods; the action
 * button then runs deleteDocuments(), which goes on only after agreed() has had a yes to every
 * question. The deletion itself is a service in m_links that receives one flag, whether all
 * periods are meant. m_ready ties the steps together: while it is false the dialog may not close
 * and a second deletion can't start.
 */
#include "upkeep/TForm_DelOrTruncateDocComp.h"

#include "platform/data/DataSet.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TForm_Pro.h"
#include "upkeep/FiscalPeriodList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kBackupAdvice = u"بهتر است پیش از انجام کار، از داده ها پشتیبان گیری نمایید"_s;
const QString kCaption = u"پاک شدن"_s;

QLineEdit *shownEdit(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

} // namespace

TForm_DelOrTruncateDocComp::TForm_DelOrTruncateDocComp(TForm_Pro &pro, RepairFormLinks links, QWidget *parent)
    : StayOnTopDialog(parent), m_pro(pro), m_links(std::move(links))
{
    setObjectName(className());
    setWindowTitle(u"پاک  شدن اسناد "_s);
    buildUi();
}

void TForm_DelOrTruncateDocComp::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_company = shownEdit(this, u"Ed_CompName"_s);
    m_period = shownEdit(this, u"Ed_YearsTB"_s);
    m_periods = new QComboBox(this);
    m_periods->setObjectName(u"RzCombo_YearsTb"_s);
    // Disabled because the list is for information: no choice made in it reaches the deletion,
    // which depends on the radio buttons.
    m_periods->setEnabled(false);
    m_thisPeriod = new QRadioButton(
        u"پاک شدن همه سند ها، فاکتورها، نقد، چک و همه تراکنش در *** این دوره مالی ***"_s, this);
    m_thisPeriod->setObjectName(u"RzRadio_Delete_All_DocAndOther"_s);
    m_allPeriods = new QRadioButton(
        u"پاک شدن همه سند ها، فاکتورها، نقد، چک و همه تراکنش ها در *** همه دوره های مالی ***"_s, this);
    m_allPeriods->setObjectName(u"RzRadio_Truncate_All_DocAndOther"_s);
    for (QWidget *w : std::initializer_list<QWidget *>{m_company, m_period, m_periods, m_thisPeriod, m_allPeriods})
        layout->addWidget(w);
    layout->addLayout(buttonRow(this, u"انجام پاک شدن"_s, u"BitBtn_Delete"_s, [this] { deleteDocuments(); }));
    resize(640, 300);
}

void TForm_DelOrTruncateDocComp::showEvent(QShowEvent *event)
{
    m_ready = true;
    const TAppDetail &app = m_pro.DetailsApp;
    m_company->setText(app.NameComany);
    m_period->setText(u"شماره: "_s + QString::number(app.YearsShowingID) + u" - از تاریخ "_s
                      + app.Date4_StartThisYears + u" تا تاریخ "_s + app.Date4_EndThisYears);
    // The dialog can be shown more than once, so the old entries go before the list is filled
    // again.
    m_periods->clear();
    try {
        const FiscalPeriodList periods(m_links.periods());
        for (const FiscalPeriod &p : periods.all())
            m_periods->addItem(u"%1 : %2 - %3"_s.arg(p.number).arg(p.start, p.end), p.id);
    } catch (const std::exception &e) {
        m_links.report(e, false, u"AV_YearsTb"_s);
    }
    // Selects the last period: with 5 entries that is index 4. After a failed load the list is
    // empty and the index is -1, which Qt takes as no selection.
    m_periods->setCurrentIndex(m_periods->count() - 1);
    // Each showing starts from the narrower choice, so an earlier choice of all periods doesn't
    // carry over.
    m_thisPeriod->setChecked(true);
    StayOnTopDialog::showEvent(event);
}

// Asks up to three times and stops at the first no. The second question is built on the text of
// the first, so the chosen radio button's caption, which names the scope, appears in both.
bool TForm_DelOrTruncateDocComp::agreed()
{
    const QString nl = u"\n"_s;
    QString text = (m_thisPeriod->isChecked() ? m_thisPeriod : m_allPeriods)->text() + nl + kBackupAdvice;
    if (!m_links.ask(text, kCaption, mtWarning))
        return false;
    if (m_thisPeriod->isChecked())
        text = u"کاربر گرامی"_s + nl + u"آیا با "_s + nl + text + nl + u"موافق هستید"_s;
    text += nl + kBackupAdvice;
    if (!m_links.ask(text, kCaption, mtWarning))
        return false;
    return m_links.ask(u"کاربر گرامی"_s + nl + u"این کار بازگشت ندارد"_s + nl + u"آیا همه داده ها پاک شود"_s + nl
                           + kBackupAdvice,
                       kCaption, mtWarning);
}

void TForm_DelOrTruncateDocComp::deleteDocuments()
{
    // m_ready is tested first, so no question is asked while a deletion is under way.
    if (!m_ready || !agreed()) {
        raise();
        return;
    }
    m_ready = false;
    try {
        // The unchecked case needs no flag of its own: false means the current period.
        m_links.deleteDocuments(m_allPeriods->isChecked());
    } catch (const std::exception &e) {
        m_links.tell(u"خطا پاک شدن اسناد"_s, u"خطا"_s, u"بستن"_s, mtError);
        // Set again on the failure path too, otherwise the dialog would refuse to close and to
        // retry until it was shown anew.
        m_ready = true;
        m_links.report(e, true, u"AD_DelOrTruncateDocComp"_s);
        return;
    }
    m_links.tell(u"انجام شد"_s, u"انجام کار"_s, u"بستن"_s, mtInformation);
    raise();
    m_ready = true;
}
