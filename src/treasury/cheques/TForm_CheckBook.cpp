/*
 * Lets the user choose a ledger account as the bank of the shared cheque-book window. A click or a
 * typed key in the read-only index or name edit opens the hub's account picker, and a choice goes
 * through useBank, which shows the account and refreshes the list. The account id is kept as text
 * in Ed_IdAcc; bank() reads it from there.
 */
#include "treasury/cheques/TForm_CheckBook.h"

#include "hub/accounts/AccountHub.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/ChequeFormControls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

namespace {

// The paid-cheque side's bank lookup (the account lookup's mode 2).
constexpr quint16 kBankLookup = 2;

CheckBookWindow::Variant plainVariant()
{
    CheckBookWindow::Variant v;
    v.bankIndexCopy = "Ed_Shakh02";
    v.bankNameCopy = "Ed_Name02";
    v.receiverAccount = CheckBookWindow::listColumn("ShakhesAccLv01", u"دریافت کننده|شاخص"_s, 70);
    v.receiverName = CheckBookWindow::listColumn("NameAccLv01", u"دریافت کننده|شرح"_s, 180);
    v.serialWidth = CheckBookSheets::SerialWidth::Bits32;
    return v;
}

} // namespace

TForm_CheckBook::TForm_CheckBook(AccountHub &hub, HubRecords &records, HubPickers *pickers, QWidget *parent)
    : CheckBookWindow(hub, records, pickers, plainVariant(), parent)
{
    setObjectName(u"Form_CheckBook"_s);
    // Built first, because the account tools below take their controls from this window.
    buildBank();
    m_account = new ChequeAccountTools(m_hub, m_records, m_pickers, [this] { return context(); },
                                       ChequeAccountTools::Controls::named(this), this);
}

TForm_CheckBook::~TForm_CheckBook() = default;

void TForm_CheckBook::buildBank()
{
    Label_CaptWorkerAcc = label("Label_CaptWorkerAcc", u"بانک چک"_s, this);
    Ed_Shakh = edit("Ed_Shakh", this, 7);
    Ed_Name = edit("Ed_Name", this, 40);
    for (QLineEdit *e : {Ed_Shakh, Ed_Name}) {
        e->setReadOnly(true);
        e->installEventFilter(this);
    }
    bankArea()->addWidget(Label_CaptWorkerAcc);
    bankArea()->addWidget(Ed_Shakh);
    bankArea()->addWidget(Ed_Name, 2);

    Ed_IdAcc = edit("Ed_IdAcc", Panel1);
    auto *viewAcc = new QCheckBox(Panel1);
    viewAcc->setObjectName(u"Check_ViewAcc"_s);
    QPushButton *addNull = button("Bit_AddNullRow", QString(), Panel1);
    for (QWidget *w : std::initializer_list<QWidget *>{Ed_IdAcc, viewAcc, addNull})
        technicalArea()->addWidget(w);
    // Each change of the id text refreshes the list, also when clearBank empties it.
    connect(Ed_IdAcc, &QLineEdit::textChanged, this, &CheckBookWindow::refresh);
}

CheckBookSheets::Bank TForm_CheckBook::bank() const
{
    // An empty, zero or negative id gives account 0; the second value, the detail account, stays 0
    // in this window.
    return {Ed_IdAcc->text().trimmed().isEmpty() ? 0 : qMax<qint64>(0, numberIn(Ed_IdAcc)), 0};
}

QString TForm_CheckBook::bankIndex() const
{
    return Ed_Shakh->text();
}

QString TForm_CheckBook::bankName() const
{
    return Ed_Name->text();
}

void TForm_CheckBook::clearBank()
{
    for (QLineEdit *e : {Ed_Shakh, Ed_Name, Ed_IdAcc})
        e->clear();
}

void TForm_CheckBook::useBank(quint32 accountId)
{
    m_account->show(accountId);
    // Needed when the same account is shown again: the id text then does not change, so
    // textChanged stays silent.
    refresh();
}

void TForm_CheckBook::pickBank(const QString &keyText)
{
    AccountHub::PickRequest request;
    request.left = x();
    request.top = y();
    request.subAcc = HeaderAccountLookup::subAccViewOf(kBankLookup);
    request.visible = 1;
    request.keyText = keyText;
    m_hub.PRO_Views_Acc(request);
    // Without a choice the bank already shown stays.
    if (m_hub.SelectNewRow_From_ViewForms)
        useBank(m_hub.record().Main1Acc.IdAcc);
}

bool TForm_CheckBook::eventFilter(QObject *watched, QEvent *event)
{
    // A click in the bank's index or name opens the bank picker, as a key
    // would, with no search text.
    if (event->type() == QEvent::MouseButtonPress && (watched == Ed_Shakh || watched == Ed_Name)) {
        pickBank(QString());
        // The press still goes on to the edit after the picker closes, while a key that opens the
        // picker is consumed.
        return false;
    }
    if (event->type() == QEvent::KeyPress && (watched == Ed_Shakh || watched == Ed_Name)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (m_account->ctrlKey(*key))
            return true;
        // Typing 5 opens the picker with "5" as search text; Backspace and F3 open it with an
        // empty one. Other keys, such as Tab, go on to the base.
        const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (printable || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_F3) {
            pickBank(printable ? key->text() : QString());
            return true;
        }
    }
    return CheckBookWindow::eventFilter(watched, event);
}
