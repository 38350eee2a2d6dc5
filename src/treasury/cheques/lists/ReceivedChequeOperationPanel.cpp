/*
 * Runs group operations on received cheques, where one header account serves a whole group of
 * cheques. Choosing an operation empties the account edits, hides the cheques it does not accept
 * and either presets an account or enables the account box for the user. The edits, hidden ones
 * included, are the panel's state: the pickers and presets write to them, and passHeader() reads
 * them back when a document is written. Two layouts exist, plain accounts and detail accounts, and
 * a panel builds just one, so code touching the edits must first check m_detail. The event filter
 * turns keys and clicks in those edits into pickers and focus moves.
 */
#include "treasury/cheques/lists/ReceivedChequeOperationPanel.h"

#include "database/vocabulary/ChequeCodes.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/pickers/HubPickers.h"
#include "shared/TAppDetail.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/ChequeFormControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

namespace {

using R = ChequeRules;

struct OperationButton
{
    const char *name;
    int operation;
    const char *caption;
    const char *accountCaption;
};

// The order matters twice: it gives the buttons their places in the grid, and the first entry is
// what buttonOf() falls back to. The caption of the first entry is replaced each time the panel
// opens.
const OperationButton kButtons[] = {
    {"Radio_WorkCash", R::CollectDirectly, "وصولی چک (درجریان وصول به حساب بانک پذیرنده)", "وصولی به حساب"},
    {"Radio_WorkToWork", R::ToCollection, "جريان وصول", "بانک پذيرنده"},
    {"Radio_WorkSale", R::Endorse, "خرج کردن", "دریافت کننده"},
    {"Radio_WorkReturn", R::Bounce, "برگشت شده", "حساب"},
    {"Radio_WorkAccReturn", R::ReturnToPayer, "برگشت به پرداخت کننده", "پرداخت کننده"},
    {"Radio_WorkAvailable", R::BackToCashBox, "تغيير به موجود", "حساب"},
};

const OperationButton &buttonOf(int operation)
{
    for (const OperationButton &b : kButtons)
        if (b.operation == operation)
            return b;
    return kButtons[0];
}

// For the other operations the account box is disabled, and the account is preset by role or left
// at 0.
bool userChoosesAccount(int operation)
{
    return operation == R::CollectDirectly || operation == R::ToCollection || operation == R::Endorse;
}

} // namespace

ReceivedChequeOperationPanel::ReceivedChequeOperationPanel(const ChequePanelServices &services, bool detail,
                                                           QWidget *parent)
    : ChequeGroupOperationPanel(services, detail,
                                {u"StrChechInp"_s, ChequeCodes::kReceivedKind, QSize(950, 610), QSize(980, 670),
                                 u"DBGrid_WorkCheck"_s,
                                 {GridColumn::of("DocDate", u"دريافت"_s, 75, true),
                                  GridColumn::of("WorkDate", u"چک|سرسيد"_s, 75, true),
                                  GridColumn::of("ChekNumber", u"چک|شماره"_s, 90, true), amountColumn(),
                                  GridColumn::of("Lv01_AccDesc", u"چک|بانک"_s, 110, true),
                                  GridColumn::of("Mn_Name", u"دريافت از"_s, 150, true),
                                  GridColumn::of("Str_Status", u"وضعيت|نوع"_s, 90, true),
                                  GridColumn::of("Name_AccLast", u"وضعيت|حساب"_s, 130, true)}},
                                parent)
{
    QWidget *operations = buildOperations();
    // Both boxes are complete before buildUi() runs, and the plain edits handed to the account
    // tools below exist only after buildAccount().
    buildUi(operations, buildAccount());
    // The tools serve the plain layout alone. In the detail layout, or without the account side or
    // the records, m_account is not created, which is why its users test it first. The context is
    // asked for through a function, so it is made when the tools need it and may come back null.
    if (!detail && services.accounts && services.records) {
        ChequeAccountTools::Controls c;
        c.id = Ed_WorkIDAcc;
        c.index = Ed_WorkAccShakhes;
        c.name = Ed_WorkAccName;
        c.description = Ed_WorkAccDesc;
        c.balance = Label_WorkViewAccFee;
        c.telephone = Label_WorkTel;
        c.address = Label_WorkAddress;
        c.costFlag = Ed_CostCentral;
        c.projectFlag = Ed_ProjectCentral;
        c.costBox = RzCheck_CostCentral;
        c.costId = Ed_IdCostCentral;
        c.costName = Ed_NameCostCentral;
        c.projectBox = RzCheck_ProjectCentral;
        c.projectId = Ed_IdProjectCentral;
        c.projectName = Ed_NameProjectCentral;
        m_account = new ChequeAccountTools(*services.accounts, *services.records, services.pickers,
                                           [this] { return ensureContext() ? context() : nullptr; }, c, this);
    }
}

ReceivedChequeOperationPanel::~ReceivedChequeOperationPanel() = default;

QWidget *ReceivedChequeOperationPanel::buildOperations()
{
    auto *box = new QGroupBox(u"  نوع عمليات    "_s, this);
    box->setObjectName(u"Group_Work"_s);
    auto *grid = new QGridLayout(box);
    int i = 0;
    for (const OperationButton &b : kButtons) {
        // Three buttons to a row: the fifth, with i = 4, lands in row 1, column 1.
        grid->addWidget(addOperation(box, b.name, b.caption, b.operation), i / 3, i % 3);
        ++i;
    }
    return box;
}

QWidget *ReceivedChequeOperationPanel::buildAccount()
{
    Group_WorkAcc = new QGroupBox(this);
    Group_WorkAcc->setObjectName(u"Group_WorkAcc"_s);
    // The caption label must exist before either builder runs, since both place it in their grid.
    Label_CaptWorkerAcc = label("Label_CaptWorkerAcc", QString(), Group_WorkAcc);
    if (m_detail)
        buildDetailAccount(Group_WorkAcc);
    else
        buildPlainAccount(Group_WorkAcc);
    return Group_WorkAcc;
}

QWidget *ReceivedChequeOperationPanel::buildPlainAccount(QGroupBox *box)
{
    auto *grid = new QGridLayout(box);
    Ed_WorkIDAcc = edit("Ed_WorkIDAcc", box);
    Ed_WorkAccShakhes = edit("Ed_WorkAccShakhes", box, 7);
    Ed_WorkAccName = edit("Ed_WorkAccName", box, 40);
    Ed_WorkAccDesc = edit("Ed_WorkAccDesc", box, 50);
    Ed_WorkAccDesc->setPlaceholderText(u"شرح حساب"_s);
    Label_WorkViewAccFee = label("Label_WorkViewAccFee", u"0"_s, box);
    Label_WorkAddress = label("Label_WorkAddress", u"--"_s, box);
    Label_WorkTel = label("Label_WorkTel", u"--"_s, box);
    Ed_CostCentral = edit("Ed_CostCentral", box);
    Ed_ProjectCentral = edit("Ed_ProjectCentral", box);
    Ed_IdCostCentral = edit("Ed_IdCostCentral", box);
    Ed_IdProjectCentral = edit("Ed_IdProjectCentral", box);
    // These hidden edits hold ids and flags as text. The cost and project flags read "11" when the
    // account takes a cost centre or a project.
    for (QLineEdit *e : {Ed_WorkIDAcc, Ed_CostCentral, Ed_ProjectCentral, Ed_IdCostCentral, Ed_IdProjectCentral})
        e->hide();
    RzCheck_CostCentral = new QCheckBox(u"مرکز هزینه"_s, box);
    RzCheck_CostCentral->setObjectName(u"RzCheck_CostCentral"_s);
    Ed_NameCostCentral = edit("Ed_NameCostCentral", box);
    RzCheck_ProjectCentral = new QCheckBox(u"پروژه"_s, box);
    RzCheck_ProjectCentral->setObjectName(u"RzCheck_ProjectCentral"_s);
    Ed_NameProjectCentral = edit("Ed_NameProjectCentral", box);
    grid->addWidget(Label_CaptWorkerAcc, 0, 0);
    grid->addWidget(Ed_WorkAccShakhes, 0, 1);
    grid->addWidget(Ed_WorkAccName, 0, 2);
    grid->addWidget(Ed_WorkAccDesc, 0, 3);
    grid->addWidget(Label_WorkViewAccFee, 0, 4);
    grid->addWidget(Label_WorkTel, 1, 1);
    grid->addWidget(Label_WorkAddress, 1, 2, 1, 3);
    grid->addWidget(RzCheck_CostCentral, 2, 0);
    grid->addWidget(Ed_NameCostCentral, 2, 1, 1, 2);
    grid->addWidget(RzCheck_ProjectCentral, 2, 3);
    grid->addWidget(Ed_NameProjectCentral, 2, 4);
    for (QLineEdit *e : {Ed_WorkAccShakhes, Ed_WorkAccName, Ed_WorkAccDesc, Ed_NameCostCentral, Ed_NameProjectCentral})
        e->installEventFilter(this);
    // Read-only edits still receive key events, so the filter can open a picker from them while
    // their text changes only through a choice.
    for (QLineEdit *e : {Ed_WorkAccName, Ed_NameCostCentral, Ed_NameProjectCentral})
        e->setReadOnly(true);
    return box;
}

QWidget *ReceivedChequeOperationPanel::buildDetailAccount(QGroupBox *box)
{
    auto *grid = new QGridLayout(box);
    Ed_WorkedIDAcc4_GroupTafsili = edit("Ed_WorkedIDAcc4_GroupTafsili", box);
    Ed_WorkedNameAcc4_GroupTafsili = edit("Ed_WorkedNameAcc4_GroupTafsili", box, 40);
    Ed_WorkedTs4Tafsili_GroupTafsili = edit("Ed_WorkedTs4Tafsili_GroupTafsili", box);
    Ed_WorkedIdAcc4_Tafsili = edit("Ed_WorkedIdAcc4_Tafsili", box);
    Ed_WorkedShakhTafsili = edit("Ed_WorkedShakhTafsili", box, 7);
    Ed_WorkedNameAcc4_Tafsili = edit("Ed_WorkedNameAcc4_Tafsili", box, 40);
    Ed_WorkedDescTafsili = edit("Ed_WorkedDescTafsili", box, 50);
    // The hidden edits keep the ledger id, its detail flag and the detail id. A flag of "11" means
    // the ledger account needs a detail account; other text, the empty one included, means it does
    // not.
    for (QLineEdit *e : {Ed_WorkedIDAcc4_GroupTafsili, Ed_WorkedTs4Tafsili_GroupTafsili, Ed_WorkedIdAcc4_Tafsili})
        e->hide();
    grid->addWidget(Label_CaptWorkerAcc, 0, 0);
    grid->addWidget(Ed_WorkedNameAcc4_GroupTafsili, 0, 1);
    grid->addWidget(Ed_WorkedShakhTafsili, 1, 0);
    grid->addWidget(Ed_WorkedNameAcc4_Tafsili, 1, 1);
    grid->addWidget(Ed_WorkedDescTafsili, 1, 2);
    for (QLineEdit *e : {Ed_WorkedNameAcc4_GroupTafsili, Ed_WorkedDescTafsili, Ed_WorkedShakhTafsili,
                         Ed_WorkedNameAcc4_Tafsili})
        e->installEventFilter(this);
    Ed_WorkedNameAcc4_Tafsili->setReadOnly(true);
    return box;
}

void ReceivedChequeOperationPanel::opened()
{
    // One copied cheque in collection is enough to change the button's text, which then tells the
    // user that such cheques go to the bank holding them.
    bool inCollection = false;
    const int status = m_copied.fieldIndex(u"Id_Status"_s);
    for (const QVariantList &row : m_copied.allRows())
        inCollection = inCollection || row.at(status).toInt() == ChequeCodes::InCollection;
    findChild<QRadioButton *>(u"Radio_WorkCash"_s)
        ->setText(inCollection ? u"وصولی چک (درجریان وصول ها به حساب بانک پذیرنده میروند)"_s : u"وصولی چک "_s);
    // The three labels belong to the plain layout, and clearAccount() does not reset them.
    if (!m_detail) {
        Label_WorkAddress->setText(u"--"_s);
        Label_WorkTel->setText(u"--"_s);
        Label_WorkViewAccFee->setText(u"0"_s);
    }
    // The last call decides the opening state: direct collection, with an empty account and the
    // account box enabled.
    chooseOperation(R::ToCollection);
    chooseOperation(R::CollectDirectly);
    findChild<QRadioButton *>(u"Radio_WorkCash"_s)->setFocus();
}

void ReceivedChequeOperationPanel::clearAccount()
{
    // Ids go to "0" and names to blank, so accountChosen() sees no account until a preset or a
    // pick fills one in. The detail branch returns early because the plain edits further down are
    // not built in that layout.
    ID4_4AccAuto = 0;
    if (m_detail) {
        Ed_WorkedIDAcc4_GroupTafsili->setText(u"0"_s);
        Ed_WorkedNameAcc4_GroupTafsili->clear();
        Ed_WorkedTs4Tafsili_GroupTafsili->clear();
        Ed_WorkedIdAcc4_Tafsili->setText(u"0"_s);
        Ed_WorkedShakhTafsili->clear();
        Ed_WorkedNameAcc4_Tafsili->clear();
        Ed_WorkedDescTafsili->clear();
        return;
    }
    for (QLineEdit *e : {Ed_WorkIDAcc, Ed_CostCentral, Ed_ProjectCentral, Ed_IdCostCentral, Ed_IdProjectCentral})
        e->setText(u"0"_s);
    for (QLineEdit *e : {Ed_WorkAccShakhes, Ed_WorkAccName, Ed_WorkAccDesc, Ed_NameCostCentral, Ed_NameProjectCentral})
        e->clear();
    RzCheck_CostCentral->setChecked(false);
    RzCheck_ProjectCentral->setChecked(false);
}

// Each click of an operation: the account, cost centre and project start
// empty, the cheques the operation does not accept hide, and the account
// the operation presets is put in.
void ReceivedChequeOperationPanel::chooseOperation(int operation)
{
    m_operation = operation;
    const OperationButton &b = buttonOf(operation);
    if (auto *radio = findChild<QRadioButton *>(QString::fromLatin1(b.name)))
        radio->setChecked(true);
    // Clearing has to come before the switch below, or it would wipe the account just preset.
    clearAccount();
    Group_WorkAcc->setEnabled(userChoosesAccount(operation));
    // Filtering before the switch means BackToCashBox reads its current row after the unaccepted
    // cheques are hidden.
    showOnly([operation](int status) { return R::allowedFrom(operation, status, R::Entry::Group); });
    Label_CaptWorkerAcc->setText(QString::fromUtf8(b.accountCaption));
    switch (operation) {
    case R::Bounce:
        presetRole(ChequeCodes::BouncedCheques);
        break;
    // No role is looked up here: the account id stays at the 0 set by clearAccount(), and
    // accountChosen() does not ask for one with this operation. In the detail layout "12" marks
    // the ledger as taking no detail account.
    case R::ReturnToPayer:
        if (m_detail) {
            Ed_WorkedTs4Tafsili_GroupTafsili->setText(u"12"_s);
            Ed_WorkedShakhTafsili->setText(u"0"_s);
        } else {
            Ed_WorkAccShakhes->setText(u"0"_s);
        }
        break;
    // With no current row, as when the filter hides every cheque, the type falls back to
    // Commercial so that a role can still be found.
    case R::BackToCashBox: {
        // The notes account of the type of the cheque under the cursor.
        const int type = m_table.RecNo() > 0 ? m_table.value(u"CommericalType"_s).toInt() : ChequeCodes::Commercial;
        presetRole(ChequeCodes::notesRole(ChequeCodes::kReceivedKind, type));
        break;
    }
    default:
        break;
    }
}

void ReceivedChequeOperationPanel::presetRole(int role)
{
    // Without a context the account simply stays empty, as chooseOperation() left it.
    if (!ensureContext())
        return;
    if (m_detail) {
        // The starting values describe an empty account that takes no detail, so a lookup that
        // fills in nothing leaves the edits in that state.
        qint32 acc = 0, detail = 0, takes = 12;
        QString name, detailName;
        AccAutoLookup(*context()).PRO_GetAccAutoNew(role, 0, acc, detail, name, detailName, takes, true);
        useLedger(acc, name, takes == 11, detail, detailName);
        return;
    }
    ID4_4AccAuto = roleAccount(role);
    // The sign is tested before the cast, because a negative id would turn into a huge unsigned
    // one.
    if (ID4_4AccAuto > 0)
        useAccount(quint32(ID4_4AccAuto));
}

void ReceivedChequeOperationPanel::useAccount(quint32 accountId)
{
    // Without the tools nothing is filled in, so the id stays 0 and an operation that needs an
    // account is refused by accountChosen().
    if (m_account)
        m_account->show(accountId);
}

void ReceivedChequeOperationPanel::useLedger(qint64 ledger, const QString &name, bool takesDetail, qint64 detail,
                                             const QString &detailName)
{
    if (!m_detail)
        return;
    // The detail account's code and description are not written here. chooseOperation() has
    // already emptied them before a preset, and pickAccount() empties them when the ledger account
    // changes.
    Ed_WorkedIDAcc4_GroupTafsili->setText(QString::number(ledger));
    Ed_WorkedNameAcc4_GroupTafsili->setText(name);
    Ed_WorkedTs4Tafsili_GroupTafsili->setText(takesDetail ? u"11"_s : u"12"_s);
    Ed_WorkedIdAcc4_Tafsili->setText(QString::number(detail));
    Ed_WorkedNameAcc4_Tafsili->setText(detailName);
}

QString ReceivedChequeOperationPanel::statusWord(int operation)
{
    // These words are fixed text for the message in runPasses(). They do not follow from
    // ChequeRules::allowedFrom(), so a change of the accepted statuses has to be repeated here.
    switch (operation) {
    case R::BackToCashBox:
        return u"غیر موجود"_s;
    case R::ToCollection:
    case R::Endorse:
        return u"موجود"_s;
    case R::Bounce:
    case R::ReturnToPayer:
        return u"غیر برگشتی"_s;
    default:
        return u"موجود یا جریان وصول"_s;
    }
}

// 32 and 33 need the account; collection needs it when a cheque comes from
// the cash box (those in collection go to the bank that holds them).
bool ReceivedChequeOperationPanel::accountChosen(const QList<ChequeLine> &lines) const
{
    // For direct collection the lines decide: two cheques in collection need no account, but
    // adding one from the cash box makes it required for the run.
    bool needed = m_operation == R::ToCollection || m_operation == R::Endorse;
    if (m_operation == R::CollectDirectly)
        for (const ChequeLine &l : lines)
            needed = needed || l.status == ChequeCodes::WithCashBox;
    if (!needed)
        return true;
    if (!m_detail)
        return numberIn(Ed_WorkIDAcc) > 0;
    if (numberIn(Ed_WorkedIDAcc4_GroupTafsili) <= 0)
        return false;
    // A ledger account flagged "11" is complete only with a detail account: ledger 40 with detail
    // 0 is refused under "11" but accepted under "12".
    return Ed_WorkedTs4Tafsili_GroupTafsili->text() != u"11"_s || numberIn(Ed_WorkedIdAcc4_Tafsili) > 0;
}

ChequeOperationHeader ReceivedChequeOperationPanel::passHeader() const
{
    // The edits are read at the moment of the call, so two calls in one run can give different
    // headers; runPasses() relies on this. Cost centre and project are filled in for plain
    // accounts only.
    ChequeOperationHeader h = commonHeader(m_operation);
    if (m_detail) {
        h.account = numberIn(Ed_WorkedIDAcc4_GroupTafsili);
        h.accountName = Ed_WorkedNameAcc4_GroupTafsili->text();
        // The detail form's header text is the ledger account's name.
        h.accountDesc = h.accountName;
        h.detailAccount = numberIn(Ed_WorkedIdAcc4_Tafsili);
        return h;
    }
    h.account = numberIn(Ed_WorkIDAcc);
    h.accountName = Ed_WorkAccName->text();
    h.accountDesc = Ed_WorkAccDesc->text();
    h.dimensions.cost = numberIn(Ed_IdCostCentral);
    h.dimensions.project = numberIn(Ed_IdProjectCentral);
    h.dimensions.accountHasCost = Ed_CostCentral->text() == u"11"_s;
    h.dimensions.accountHasProject = Ed_ProjectCentral->text() == u"11"_s;
    return h;
}

bool ReceivedChequeOperationPanel::runPasses()
{
    // The order of the checks counts: first whether a cheque is left for the operation, then
    // whether the account those cheques need is chosen. Either refusal returns false before a
    // document is written.
    m_operation = checkedOperation();
    const QList<ChequeLine> accepted = visibleLines();
    if (accepted.isEmpty()) {
        // The text is read from the radio and not from kButtons, because opened() rewrites the
        // caption of direct collection.
        const QString caption = findChild<QRadioButton *>(QString::fromLatin1(buttonOf(m_operation).name))->text();
        tell(u"عملیات  : "_s + caption + u"\r\r"_s + u"فقط روی چک با وضعیت"_s + u"\r\r"_s + statusWord(m_operation)
                 + u"\r\r"_s + u"انجام میشود"_s,
             u"خطا در نوع عملیات"_s);
        // Choosing the operation again empties the account edits and repeats its filter and
        // preset.
        chooseOperation(m_operation);
        return false;
    }
    if (!accountChosen(accepted)) {
        tell(u"حساب را انتخاب کنید"_s);
        return false;
    }
    // Apart from direct collection, an operation puts its cheques into a single document.
    if (m_operation != R::CollectDirectly) {
        runPass(passHeader(), accepted);
        return true;
    }
    // Collection: the cheques at the cash box, then those in collection.
    QList<ChequeLine> atCashBox, inCollection;
    // A status other than WithCashBox counts as in collection, which relies on the filter having
    // hidden the statuses this operation does not accept. Three cheques at the cash box and two in
    // collection give two documents, with three lines and two.
    for (const ChequeLine &l : accepted)
        (l.status == ChequeCodes::WithCashBox ? atCashBox : inCollection) << l;
    // The cash-box document must go first: its header needs the chosen account, which the plain
    // layout empties before the second one.
    if (!atCashBox.isEmpty())
        runPass(passHeader(), atCashBox);
    if (!inCollection.isEmpty()) {
        if (!m_detail) {
            // The second document names no account: each cheque goes to the
            // bank that holds it.
            Ed_WorkIDAcc->setText(u"0"_s);
            Ed_WorkAccShakhes->setText(u"0"_s);
            Ed_WorkAccName->clear();
            Ed_WorkAccDesc->clear();
            Label_WorkAddress->setText(u"--"_s);
            Label_WorkTel->setText(u"--"_s);
            Label_WorkViewAccFee->setText(u"0"_s);
        }
        // The header is built afresh, since one kept from the first document would still carry the
        // account emptied above.
        runPass(passHeader(), inCollection);
    }
    return true;
}

QWidget *ReceivedChequeOperationPanel::afterExplanation() const
{
    // A disabled account box cannot take the focus, so the way leads straight to the save button.
    if (!Group_WorkAcc->isEnabled())
        return Bit_WorkSave;
    return m_detail ? Ed_WorkedNameAcc4_GroupTafsili : Ed_WorkAccShakhes;
}

void ReceivedChequeOperationPanel::pickAccount(const QString &keyText)
{
    if (!m_services.accounts)
        return;
    AccountHub &hub = *m_services.accounts;
    AccountHub::PickRequest request;
    // Handing over to collection asks for sub-account view 2, the ledger accounts; other
    // operations use view 0.
    request.subAcc = m_operation == R::ToCollection ? 2 : 0;
    request.left = x() + (m_detail ? 650 : 0);
    request.top = y() + (m_detail ? 70 : 0);
    request.visible = 1;
    request.keyText = keyText;
    // The hub reports a choice through this flag. It is lowered first, because a value left from
    // an earlier pick would make a cancelled one look like a choice and the hub's old record would
    // be taken.
    hub.SelectNewRow_From_ViewForms = false;
    hub.PRO_Views_Acc(request);
    if (!hub.SelectNewRow_From_ViewForms)
        return;
    const auto &acc = hub.record().Main1Acc;
    if (m_detail) {
        // The comparison must come before useLedger() overwrites the id. A detail account is
        // picked within its ledger account, so it survives only if the same ledger is chosen
        // again: with ledger 40 and detail 7, picking 40 keeps 7, while picking 41 sets the detail
        // to 0 and clears its name, code and description.
        const bool other = numberIn(Ed_WorkedIDAcc4_GroupTafsili) != qint64(acc.IdAcc);
        const qint64 keptDetail = other ? 0 : numberIn(Ed_WorkedIdAcc4_Tafsili);
        const QString keptName = other ? QString() : Ed_WorkedNameAcc4_Tafsili->text();
        useLedger(acc.IdAcc, acc.Nm4Acc, acc.Ts4Tafsili == 11, keptDetail, keptName);
        if (other) {
            Ed_WorkedShakhTafsili->clear();
            Ed_WorkedDescTafsili->clear();
        }
        (acc.Ts4Tafsili == 11 ? Ed_WorkedShakhTafsili : Ed_WorkedDescTafsili)->setFocus();
        return;
    }
    useAccount(acc.IdAcc);
    Ed_WorkAccDesc->setFocus();
}

// The floating detail accounts of the chosen ledger account.
void ReceivedChequeOperationPanel::pickDetail(int key, const QString &keyText)
{
    if (!m_services.pickers)
        return;
    // The picker gets the edits themselves, so the chosen detail account goes into them without a
    // result to copy here. The ledger id edit goes along to limit the choice.
    LookupEdits edits;
    edits.FormObj = this;
    edits.Ed_Id = Ed_WorkedIdAcc4_Tafsili;
    edits.Ed_Shak = Ed_WorkedShakhTafsili;
    edits.Ed_Name = Ed_WorkedNameAcc4_Tafsili;
    edits.Edt_Desc = Ed_WorkedDescTafsili;
    edits.NextObj = Ed_WorkedDescTafsili;
    HubPickers::TafsiliLookup lookup;
    lookup.Ed_IDAcc4GroupAccTafsili = Ed_WorkedIDAcc4_GroupTafsili;
    lookup.SubAcc_Value = 1;
    lookup.Key_Inp = key;
    lookup.VisableRow_In = 1;
    lookup.keyText = keyText;
    m_services.pickers->PRO_ShowTafsili(edits, lookup);
}

bool ReceivedChequeOperationPanel::centreKey(QLineEdit *name, QKeyEvent *key)
{
    const int k = key->key();
    // Backspace, Enter and Delete are named because their text is not printable. Tab and the
    // arrows carry no printable text and so keep their usual effect.
    const bool opens = k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Delete
                       || (!key->text().isEmpty() && key->text().at(0).isPrint());
    if (!opens || !m_account)
        return false;
    const bool cost = name == Ed_NameCostCentral;
    const QPoint at(x() + 850, y() + Group_WorkAcc->y() + 70);
    // The key counts as used even when nothing is picked; the focus returns to the edit only after
    // a choice.
    if (m_account->pickCentre(cost ? ChequeAccountTools::kCostCentreGroup : ChequeAccountTools::kProjectGroup, at))
        name->setFocus();
    return true;
}

bool ReceivedChequeOperationPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A click in a lookup's edit acts as the key "0" typed in it.
    const QList<QObject *> lookups{Ed_WorkAccShakhes,      Ed_WorkAccName,           Ed_NameCostCentral,
                                   Ed_NameProjectCentral,  Ed_WorkedNameAcc4_GroupTafsili, Ed_WorkedShakhTafsili,
                                   Ed_WorkedNameAcc4_Tafsili};
    if (event->type() == QEvent::MouseButtonPress && watched && lookups.contains(watched)) {
        // The made-up key passes through this same filter, so a click opens the picker that typing
        // would, with "0" as its first text, and is consumed exactly when that key is.
        QKeyEvent zero(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, u"0"_s);
        return eventFilter(watched, &zero);
    }
    if (event->type() != QEvent::KeyPress)
        return ChequeGroupOperationPanel::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Keys with Shift, Ctrl or Alt open no picker from here. On the plain account's code and name
    // they go to the account tools; elsewhere the edit handles them itself.
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
        if (m_account && (watched == Ed_WorkAccShakhes || watched == Ed_WorkAccName))
            return m_account->ctrlKey(*key);
        return false;
    }
    const int k = key->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    // The test follows Unicode, so Persian letters and digits count as typed text too.
    const bool typed = !key->text().isEmpty() && key->text().at(0).isLetterOrNumber();
    if (watched == Ed_NameCostCentral || watched == Ed_NameProjectCentral)
        return centreKey(static_cast<QLineEdit *>(watched), key);
    if (watched == Ed_WorkAccShakhes || watched == Ed_WorkAccName || watched == Ed_WorkedNameAcc4_GroupTafsili) {
        const auto *e = static_cast<QLineEdit *>(watched);
        // Enter opens the picker only while the edit is blank; once it has text, Enter moves on to
        // the description.
        if (k == Qt::Key_Backspace || k == Qt::Key_Delete || k == Qt::Key_F3 || typed
            || (enter && e->text().trimmed().isEmpty())) {
            pickAccount(typed ? key->text() : QString());
            return true;
        }
        if (enter) {
            (m_detail ? static_cast<QWidget *>(Ed_WorkedDescTafsili) : Ed_WorkAccDesc)->setFocus();
            return true;
        }
        return false;
    }
    if (watched == Ed_WorkedShakhTafsili || watched == Ed_WorkedNameAcc4_Tafsili) {
        // The key that opened the picker is not put into the edit: its text goes to the picker,
        // and Backspace, Delete and F3 pass an empty one.
        if (k == Qt::Key_Backspace || k == Qt::Key_Delete || k == Qt::Key_F3 || typed) {
            pickDetail(k, typed ? key->text() : QString());
            return true;
        }
        // Enter moves on even without a detail account, because Enter in the description asks for
        // it when it is still missing.
        if (enter) {
            Ed_WorkedDescTafsili->setFocus();
            return true;
        }
        return false;
    }
    if (watched == Ed_WorkAccDesc || watched == Ed_WorkedDescTafsili) {
        QLineEdit *code = m_detail ? Ed_WorkedShakhTafsili : Ed_WorkAccShakhes;
        if (k == Qt::Key_Up) {
            code->setFocus();
            return true;
        }
        if (enter) {
            const QLineEdit *named = m_detail ? Ed_WorkedNameAcc4_Tafsili : Ed_WorkAccName;
            // Enter reaches the save button once the account is named, or at once when the ledger
            // account takes no detail. With flag "11" and a blank detail name the detail picker
            // opens instead, and in the plain layout a blank name opens the account picker.
            if (!named->text().trimmed().isEmpty() || (m_detail && Ed_WorkedTs4Tafsili_GroupTafsili->text() != u"11"_s))
                Bit_WorkSave->setFocus();
            else if (m_detail)
                pickDetail(k, QString());
            else
                pickAccount(QString());
            return true;
        }
        return false;
    }
    return ChequeGroupOperationPanel::eventFilter(watched, event);
}
