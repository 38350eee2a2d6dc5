/*
 * Makes the bank of the cheque-book window a pair: a fixed ledger account and one of its detail
 * accounts. startBank fills the ledger account's id, name and detail mark; a click or key in the
 * two detail edits then leads to pickBank, which offers that account's detail accounts, and
 * useBank reads the chosen one by its id. The ids are kept as text in edits on the technical
 * panel, and bank() builds the pair from them. startBank has to come before any pick, since
 * pickBank does nothing without an account id.
 */
#include "treasury/cheques/TForm_CheckBookNew.h"

#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "treasury/cheques/ChequeFormControls.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

namespace {

// The detail-account picker: the bank's detail accounts (sub-account 1,
// every level, active rows, one choice, usable in documents, custom list
// 10), shown 850 pixels into the window.
constexpr int kPickerLeft = 850;
constexpr int kSubAccount = 1;
constexpr qint16 kActiveRows = 1;
constexpr quint16 kUsableInDocuments = 11;
constexpr quint16 kCustomList = 10;
// Kept as text because pickBank compares it with the edit that startBank fills.
const QString kTakesDetail = u"11"_s;

CheckBookWindow::Variant detailVariant()
{
    CheckBookWindow::Variant v;
    v.bankIndexCopy = "Ed_ShakhTafsili02";
    v.bankNameCopy = "Ed_NameAcc4_Tafsili02";
    v.receiverAccount = CheckBookWindow::listColumn("NameAccLv01", u"دریافت کننده|حساب"_s, 150);
    v.receiverName = CheckBookWindow::listColumn("NameTafsiliLv01", u"دریافت کننده|تفصیل"_s, 150);
    v.serialWidth = CheckBookSheets::SerialWidth::Bits64;
    return v;
}

} // namespace

TForm_CheckBookNew::TForm_CheckBookNew(AccountHub &hub, HubRecords &records, HubPickers *pickers, QWidget *parent)
    : CheckBookWindow(hub, records, pickers, detailVariant(), parent)
{
    setObjectName(u"Form_CheckBookNew"_s);
    buildBank();
}

TForm_CheckBookNew::~TForm_CheckBookNew() = default;

void TForm_CheckBookNew::buildBank()
{
    Ed_NameAcc4_GroupTafsili = edit("Ed_NameAcc4_GroupTafsili", this, 100);
    Ed_ShakhTafsili = edit("Ed_ShakhTafsili", this, 7);
    Ed_NameAcc4_Tafsili = edit("Ed_NameAcc4_Tafsili", this, 100);
    for (QLineEdit *e : {Ed_NameAcc4_GroupTafsili, Ed_ShakhTafsili, Ed_NameAcc4_Tafsili})
        e->setReadOnly(true);
    // The ledger account's name gets no filter, so clicks and keys there never open the picker.
    for (QLineEdit *e : {Ed_ShakhTafsili, Ed_NameAcc4_Tafsili})
        e->installEventFilter(this);
    bankArea()->addWidget(new QLabel(u"حساب"_s, this));
    bankArea()->addWidget(Ed_NameAcc4_GroupTafsili, 2);
    auto *detail = new QGroupBox(u"تفصیل"_s, this);
    auto *row = new QHBoxLayout(detail);
    row->addWidget(new QLabel(u"شاخص"_s, detail));
    row->addWidget(Ed_ShakhTafsili);
    row->addWidget(new QLabel(u"نام"_s, detail));
    row->addWidget(Ed_NameAcc4_Tafsili, 2);
    bankArea()->addWidget(detail, 3);

    Ed_IDAcc4_GroupTafsili = edit("Ed_IDAcc4_GroupTafsili", Panel1);
    Ed_Ts4Tafsili_GroupTafsili = edit("Ed_Ts4Tafsili_GroupTafsili", Panel1);
    Ed_IdAcc4_Tafsili = edit("Ed_IdAcc4_Tafsili", Panel1);
    // The bank account of this window is fixed: its index edit takes no key.
    Ed_Shakhes4GroupAccTafsili = edit("Ed_Shakhes4GroupAccTafsili", Panel1);
    Ed_Shakhes4GroupAccTafsili->setReadOnly(true);
    for (QLineEdit *e :
         {Ed_IDAcc4_GroupTafsili, Ed_Ts4Tafsili_GroupTafsili, Ed_IdAcc4_Tafsili, Ed_Shakhes4GroupAccTafsili})
        technicalArea()->addWidget(e);
    // Only the detail id is connected: setting the ledger account alone does not refresh the list.
    connect(Ed_IdAcc4_Tafsili, &QLineEdit::textChanged, this, &CheckBookWindow::refresh);
}

CheckBookSheets::Bank TForm_CheckBookNew::bank() const
{
    const qint64 account = numberIn(Ed_IDAcc4_GroupTafsili);
    const qint64 tafsili = numberIn(Ed_IdAcc4_Tafsili);
    // Half a pair counts as no bank: account 12 with detail account 0 gives the same empty result
    // as two zeros.
    if (account <= 0 || tafsili <= 0)
        return {};
    return {account, tafsili};
}

QString TForm_CheckBookNew::bankIndex() const
{
    return Ed_ShakhTafsili->text();
}

QString TForm_CheckBookNew::bankName() const
{
    return Ed_NameAcc4_Tafsili->text();
}

void TForm_CheckBookNew::clearBank()
{
    // The ledger account's edits are left alone, so another bank can be picked without startBank.
    // The id is cleared last, so its refresh finds the index and name already empty.
    for (QLineEdit *e : {Ed_ShakhTafsili, Ed_NameAcc4_Tafsili, Ed_IdAcc4_Tafsili})
        e->clear();
}

// The banks' ledger account is the user's automatic account of unit 1150;
// the detail account bound with it is not taken: the user picks the bank.
void TForm_CheckBookNew::startBank()
{
    // Without a context these zeros and empty names are what the edits get, and pickBank then
    // finds no account to offer.
    qint32 account = 0;
    qint32 tafsili = 0;
    qint32 takesDetail = 0;
    QString accountName;
    QString tafsiliName;
    if (DocumentEngineContext *ctx = context())
        AccAutoLookup(*ctx).PRO_GetAccAutoNew(kBanksUnit, 0, account, tafsili, accountName, tafsiliName, takesDetail,
                                              true);
    Ed_IDAcc4_GroupTafsili->setText(QString::number(qMax(0, account)));
    Ed_NameAcc4_GroupTafsili->setText(accountName);
    Ed_Ts4Tafsili_GroupTafsili->setText(QString::number(takesDetail));
}

void TForm_CheckBookNew::useBank(quint32 tafsiliId)
{
    // A reference to the shared record, so after the read below it shows what that read left
    // there.
    TMain1Tafsili &chosen = m_records.detailAccounts.Main1Tafsili;
    if (tafsiliId > 0)
        m_records.detailAccounts.PRO_Get_1Tafsili_Of_MainTafsili(int(tafsiliId));
    // The id is compared because the shared record may still hold another detail account; on a
    // mismatch the index and name go blank and the id becomes 0.
    const bool read = tafsiliId > 0 && chosen.IdAcc == tafsiliId;
    Ed_ShakhTafsili->setText(read ? QString::number(chosen.ShakhesAcc) : QString());
    Ed_NameAcc4_Tafsili->setText(read ? chosen.Nm4Acc : QString());
    // Last: its change reads the list.
    Ed_IdAcc4_Tafsili->setText(read ? QString::number(chosen.IdAcc) : u"0"_s);
}

// Only a bank account that takes a detail account offers its detail
// accounts; without one the window has no bank to choose.
void TForm_CheckBookNew::pickBank(const QString &keyText)
{
    const qint64 account = numberIn(Ed_IDAcc4_GroupTafsili);
    if (!m_pickers || account <= 0 || Ed_Ts4Tafsili_GroupTafsili->text() != kTakesDetail)
        return;
    // The account goes in as a list with a comma on both sides: 12 becomes ",12,".
    m_pickers->PRO_Views_MainTafsili(x() + kPickerLeft, y(), u","_s + QString::number(account) + u","_s, kSubAccount,
                                     0, 0, kActiveRows, 0, kUsableInDocuments, 0, kCustomList, QString(), 0, keyText);
    // Closing the picker without a choice keeps the current bank.
    if (!m_hub.SelectNewRow_From_ViewForms)
        return;
    // The id is passed by value, so the read in useBank may overwrite the record it came from.
    useBank(m_records.detailAccounts.Main1Tafsili.IdAcc);
    Ed_NameAcc4_Tafsili->setFocus();
}

bool TForm_CheckBookNew::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Ed_ShakhTafsili && watched != Ed_NameAcc4_Tafsili)
        return CheckBookWindow::eventFilter(watched, event);
    // A click opens the picker as a key would, with nothing typed.
    if (event->type() == QEvent::MouseButtonRelease) {
        pickBank(QString());
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Combinations such as Ctrl+C go to the base instead of opening the picker; Shift is not
        // tested, so a capital letter still counts as typed text.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return CheckBookWindow::eventFilter(watched, event);
        const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
        const int k = key->key();
        // Typing 4 opens the picker with "4", while Backspace, Delete and F3 open it with an empty
        // search. Keys such as Tab fall through to the base.
        if (printable || k == Qt::Key_Backspace || k == Qt::Key_Delete || k == Qt::Key_F3) {
            pickBank(printable ? key->text() : QString());
            return true;
        }
    }
    return CheckBookWindow::eventFilter(watched, event);
}
