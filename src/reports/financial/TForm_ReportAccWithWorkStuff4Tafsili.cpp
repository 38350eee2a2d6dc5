/*
 * Runs the goods-line turnover for two account choices kept side by side: the detail account in
 * the inherited boxes and a ledger account in boxes added here. The name boxes are for display,
 * while the hidden ids Ed_IDAcc and Ed_MoinID are what the query reads. A change of Ed_MoinID
 * starts a run by itself, so code that fills or empties a choice writes the id last. Keys and
 * double clicks on the two name boxes pass through eventFilter, which sends them to the lookup
 * belonging to that box.
 */
#include "reports/financial/TForm_ReportAccWithWorkStuff4Tafsili.h"

#include "platform/widgets/DBGridEh.h"
#include "reports/common/ReportControls.h"
#include "reports/financial/TurnoverParameters.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::Literals::StringLiterals;

namespace {

// A ledger account's name this long means one is chosen.
constexpr int kChosenNameLength = 3;

} // namespace

TForm_ReportAcc::Variant TForm_ReportAccWithWorkStuff4Tafsili::variant()
{
    // Starts from the parent's variant, so whatever is not set below stays as in the goods-line
    // report.
    Variant v = TForm_ReportAccWithWorkStuff::variant();
    v.formNUpMenu = kFormNUpMenu;
    v.procedure = u"AV_ReportDoc4Tafsili"_s;
    v.size = QSize(1433, 915);
    v.finalNumberColumn = false;
    return v;
}

// The base is initialised first and gets a copy of services; the move into m_services comes after
// it and leaves the base's copy whole.
TForm_ReportAccWithWorkStuff4Tafsili::TForm_ReportAccWithWorkStuff4Tafsili(TurnoverServices services,
                                                                           QWidget *parent)
    : TForm_ReportAccWithWorkStuff(services, variant(), parent), m_services(std::move(services))
{
    setObjectName(u"Form_ReportAccWithWorkStuff4Tafsili"_s);
    setWindowTitle(u"گردش تفصیلی"_s);
    buildLedgerBox();
}

TForm_ReportAccWithWorkStuff4Tafsili::~TForm_ReportAccWithWorkStuff4Tafsili() = default;

// The detail account's name stays where the account's was; the index box
// (the detail account's code or index number), the telephone and the
// balance are not shown. Below them the two boxes and the ledger account.
void TForm_ReportAccWithWorkStuff4Tafsili::buildLedgerBox()
{
    Ed_Shakh->hide();
    Label_Tel->hide();
    Label_ViewAccFee->hide();
    QWidget *box = Ed_Name->parentWidget();
    RzCheck_Tafsil = ReportControls::namedBox("RzCheck_Tafsil", u"تفصیل"_s, box);
    RzCheck_Moin = ReportControls::namedBox("RzCheck_Moin", u"حساب"_s, box);
    Ed_MoinName = ReportControls::namedEdit("Ed_MoinName", box);
    Ed_MoinName->setReadOnly(true);
    // The box is read-only, so typed keys do not edit it; eventFilter turns them into a ledger
    // lookup.
    Ed_MoinName->installEventFilter(this);
    Ed_MoinID = ReportControls::namedEdit("Ed_MoinID", box);
    Ed_MoinID->hide();
    QGridLayout *grid = accountGrid();
    // Read once before the widgets go in, because rowCount grows as rows are added. With 4 rows
    // present, the detail box lands in row 4 and the ledger box in row 5.
    const int row = grid->rowCount();
    grid->addWidget(RzCheck_Tafsil, row, 0);
    grid->addWidget(RzCheck_Moin, row + 1, 0);
    grid->addWidget(Ed_MoinName, row + 1, 1, 1, 3);
    // clicked, not toggled: setChecked from code sends no clicked signal, so a pick or
    // clearAccount can set the ticks without these handlers emptying the boxes.
    connect(RzCheck_Tafsil, &QCheckBox::clicked, this, [this] { RzCheck_TafsilClick(); });
    connect(RzCheck_Moin, &QCheckBox::clicked, this, [this] { RzCheck_MoinClick(); });
    // More than three characters after trimming tick the ledger box: "abc" does not, "abcd" does.
    // A shorter name never unticks it; that is left to clearAccount and the user.
    connect(Ed_MoinName, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.trimmed().size() > kChosenNameLength)
            RzCheck_Moin->setChecked(true);
    });
    // Emptying the id runs the report too. Setting the same id again changes no text, so it starts
    // no run.
    connect(Ed_MoinID, &QLineEdit::textChanged, this, [this] { Bit_F5Click(); });
}

// ------------------------------------------------------------------ show

void TForm_ReportAccWithWorkStuff4Tafsili::prepare()
{
    TForm_ReportAccWithWorkStuff::prepare();
    // Comes after the parent's prepare and before the user sees the grid of this showing.
    showMainUnitColumns();
}

// Decided on every showing: the invoice settings may have changed since.
void TForm_ReportAccWithWorkStuff4Tafsili::showMainUnitColumns()
{
    DBGridEh *grid = goodsGrid();
    for (const QString &field : {u"WorkStuff2ValueUnit02"_s, u"WorkStuff2NameUnit02"_s}) {
        const int column = grid->columnOf(field);
        // A field without a column gives a negative index and is skipped.
        if (column >= 0)
            grid->setColumnHidden(column, !settings().showMainUnit);
    }
}

void TForm_ReportAccWithWorkStuff4Tafsili::clearAccount()
{
    TForm_ReportAccWithWorkStuff::clearAccount();
    // Holds back textChanged of Ed_MoinID until the method ends; without it, clearing the id would
    // start a run in the middle of the reset. Ed_MoinName needs no blocker, as an empty name fails
    // the length test of its handler.
    const QSignalBlocker quiet(Ed_MoinID);
    Ed_MoinName->clear();
    Ed_MoinID->clear();
    RzCheck_Tafsil->setChecked(false);
    RzCheck_Moin->setChecked(false);
}

void TForm_ReportAccWithWorkStuff4Tafsili::readPassedAccount(qint64 id)
{
    if (!m_services.readDetailAccount)
        return;
    const DetailAccountChoice account = m_services.readDetailAccount(id);
    // Ed_Shakh is hidden here but still filled, because eventFilter looks at whether it is empty
    // when a key reaches the name box.
    Ed_Shakh->setText(account.index);
    Ed_Name->setText(account.name);
    RzCheck_Tafsil->setChecked(account.id > 0);
}

void TForm_ReportAccWithWorkStuff4Tafsili::focusAccount()
{
    Ed_Name->setFocus();
}

// ------------------------------------------------------------------ run

bool TForm_ReportAccWithWorkStuff4Tafsili::accountChosen() const
{
    // One id is enough; with both set, the detail account is narrowed to the ledger account.
    return !Ed_IDAcc->text().trimmed().isEmpty() || !Ed_MoinID->text().trimmed().isEmpty();
}

ProcParams TForm_ReportAccWithWorkStuff4Tafsili::queryParameters(const TurnoverParameters &p) const
{
    // Works on a copy in which the ledger id takes the place of the accounts, since Ed_IDAcc holds
    // the detail account in this form. With detail account 57 and ledger account 12, @Id_Tafsili
    // is "57" and the accounts passed to params() are "12".
    TurnoverParameters ledger = p;
    ledger.accounts = Ed_MoinID->text();
    ProcParams params{{u"@Id_Tafsili"_s, Ed_IDAcc->text()}};
    const ProcParams rest = ledger.params();
    for (const auto &item : rest.items())
        params.add(item.first, item.second);
    return params;
}

// ------------------------------------------------------------------ the two accounts

void TForm_ReportAccWithWorkStuff4Tafsili::RzCheck_TafsilClick()
{
    // Ticking the box chooses nothing by itself; the account comes from a lookup. Unticking
    // empties the name and index first and the id last, so the run it starts finds them already
    // gone.
    if (RzCheck_Tafsil->isChecked())
        return;
    Ed_Name->clear();
    Ed_Shakh->clear();
    Ed_IDAcc->clear();   // runs the report for the ledger account alone
}

void TForm_ReportAccWithWorkStuff4Tafsili::RzCheck_MoinClick()
{
    if (RzCheck_Moin->isChecked())
        return;
    // Same order as for the detail account: the id goes last because its change starts the run.
    Ed_MoinName->clear();
    Label_ViewAccFee->setText(u"-"_s);
    Ed_MoinID->clear();   // runs the report for the detail account alone
}

void TForm_ReportAccWithWorkStuff4Tafsili::lookup(int key, const QString &keyText)
{
    // The detail account picker takes the typed text alone, so the key code has no use here.
    Q_UNUSED(key)
    pickDetailAccount(keyText);
}

void TForm_ReportAccWithWorkStuff4Tafsili::pickDetailAccount(const QString &keyText)
{
    forgetLookupRow();
    if (!m_services.pickDetailAccount)
        return;
    const DetailAccountChoice chosen = m_services.pickDetailAccount(RzCheck_NoVisableAcc->isChecked(), keyText);
    // An id below 1 means nothing was picked, and the account chosen before stays in the boxes.
    if (chosen.id < 1)
        return;
    // The id is written after the tick, name and code, so that a run started by its change finds
    // the whole choice in place.
    RzCheck_Tafsil->setChecked(true);
    Ed_Name->setText(chosen.name);
    Ed_Shakh->setText(chosen.code);
    Ed_IDAcc->setText(QString::number(chosen.id));
}

void TForm_ReportAccWithWorkStuff4Tafsili::lookupLedger(int key, const QString &keyText)
{
    // Ed_Free takes the two places of the target that the ledger account has no box for, which
    // keeps the lookup from writing into the detail account's boxes.
    lookupAccount({Ed_MoinID, Ed_Free, Ed_MoinName, Ed_Free}, key, keyText);
}

bool TForm_ReportAccWithWorkStuff4Tafsili::eventFilter(QObject *watched, QEvent *event)
{
    // Events of other watched objects go to the parent's filter unchanged.
    const bool ownBox = watched == Ed_MoinName || watched == Ed_Name;
    if (!ownBox)
        return TForm_ReportAccWithWorkStuff::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Ed_Name)
            pickDetailAccount(QString());
        else
            lookupLedger(Qt::Key_Return, QString());
        // True ends the double click here, so the edit does not also select a word.
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return TForm_ReportAccWithWorkStuff::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == Ed_Name) {
        // False lets the key go on to the edit itself, for instance a key that moves the focus;
        // the parent's filter is not asked about it.
        if (!opensLookup(key, Ed_Shakh->text().trimmed().isEmpty()))
            return false;
        pickDetailAccount(key->text().trimmed());
        return true;
    }
    if (!opensLookup(key, Ed_IDAcc->text().trimmed().isEmpty()))
        return false;
    lookupLedger(key->key(), key->text().trimmed());
    return true;
}
