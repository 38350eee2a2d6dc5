/*
 * Handles paid cheques with the bank chosen as a detail account below the banks' ledger account.
 * The ledger account is read when the form is shown and kept in a hidden edit, from which the bank
 * picker and the cheque filter take it; Ed_IdAcc holds the detail id of the bank. Choosing another
 * bank empties the grid, as its cheques were picked for the former one. On saving, the ids of all
 * lines go with one header to ChequeDetailOperationSave in place of the base form's store step.
 */
#include "treasury/cheques/TForm_WorkOutChekNew.h"

#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AnalysisTreeServices.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/pickers/HubPickers.h"
#include "platform/widgets/DBGridEh.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/ChequeDetailOperationSave.h"
#include "treasury/cheques/ChequeFormControls.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

namespace {

// Form code that bankTool opens for the turnover of the chosen bank.
constexpr int kDetailTurnoverReport = 4021100;

} // namespace

TForm_WorkOutChekNew::TForm_WorkOutChekNew(AccountHub &hub, HubRecords &records, HubPickers *pickers,
                                           QWidget *parent)
    : TForm_WorkOutChek(hub, records, pickers,
                        {u"Form_WorkOutChekNew"_s, u"عملیات چک پرداختی"_s, u"    بازه تاريخ چک ها  "_s,
                         u"تاريخ پرداخت"_s, u"DBGrid_WorkOutCheck"_s,
                         u"بانک پرداخت کننده  مورد نظر را انتخاب نمایید"_s, ChequeCodes::kPaidKind,
                         ChequeRules::Pass, kLayoutCode, true},
                        parent)
{
    // The base constructor used here builds no window, so this call comes first; the edits used
    // below exist only after it.
    buildUi();
    resize(945, 700);
    // The bank is a detail account: its tools are those of a detail account.
    for (QLineEdit *e : {Ed_Shakh, Ed_Name}) {
        // Cuts the context menu handlers already connected, or a right click would run them as
        // well as the new menu.
        disconnect(e, &QWidget::customContextMenuRequested, nullptr, nullptr);
        m_account->menuWith(e, [this](ChequeAccountTools::Action action) { bankTool(int(action)); },
                            {u"PopupMenu_Acc"_s, u"N_EditAcc"_s, u"N_CreateAcc"_s, u"N_ReportAcc"_s});
    }
    // Entering a date of a range means filtering by it; Enter and Up walk a
    // range's box and dates.
    for (QWidget *w : std::initializer_list<QWidget *>{Check_InpDate, Mask_InpDate01, Mask_InpDate02, Check_OutDate,
                                                       Mask_OutDate01, Mask_OutDate02})
        w->installEventFilter(this);
}

TForm_WorkOutChekNew::~TForm_WorkOutChekNew() = default;

QWidget *TForm_WorkOutChekNew::buildOperations()
{
    // Pass stands first, so its button is the checked one, in line with the start operation given
    // to the constructor.
    return buildOperationRadios(u"  نوع عمليات    "_s, {ChequeRules::Pass, ChequeRules::PaidBackFromPassed});
}

// The ledger id is kept in an edit and not in a plain number because the lookup in pickBank takes
// a pointer to an edit.
QList<QLineEdit *> TForm_WorkOutChekNew::extraHidden()
{
    Ed_IDAcc4_GroupTafsiliBank = edit("Ed_IDAcc4_GroupTafsiliBank", this);
    Ed_NameAcc4_GroupTafsiliBank = edit("Ed_NameAcc4_GroupTafsiliBank", this);
    Ed_Ts4Tafsili_GroupTafsiliBank = edit("Ed_Ts4Tafsili_GroupTafsiliBank", this);
    return {Ed_IDAcc4_GroupTafsiliBank, Ed_NameAcc4_GroupTafsiliBank, Ed_Ts4Tafsili_GroupTafsiliBank};
}

void TForm_WorkOutChekNew::showEvent(QShowEvent *event)
{
    // An empty text means not read yet. A finished read writes at least 0, so later shows skip it;
    // if the context was not ready, the text stays empty and the next show tries again.
    if (Ed_IDAcc4_GroupTafsiliBank->text().isEmpty())
        readBanksLedger();
    TForm_WorkOutChek::showEvent(event);
}

// The banks' ledger account: the user's automatic account of the banks.
void TForm_WorkOutChekNew::readBanksLedger()
{
    if (!ensureContext())
        return;
    qint32 acc = 0;
    qint32 tafsili = 0;
    qint32 ts4Tafsili = 0;
    QString name;
    QString tafsiliName;
    // The call fills its arguments by reference. They start at 0 and empty, so if it sets nothing,
    // the hidden edits show 0 and no name.
    AccAutoLookup(*m_ctx).PRO_GetAccAutoNew(kBanksRole, 0, acc, tafsili, name, tafsiliName, ts4Tafsili, true);
    Ed_IDAcc4_GroupTafsiliBank->setText(QString::number(acc));
    Ed_NameAcc4_GroupTafsiliBank->setText(name);
    Ed_Ts4Tafsili_GroupTafsiliBank->setText(QString::number(ts4Tafsili));
}

qint64 TForm_WorkOutChekNew::banksLedger() const
{
    return numberIn(Ed_IDAcc4_GroupTafsiliBank);
}

void TForm_WorkOutChekNew::useBank(qint64 detailId, const QString &code, const QString &name)
{
    const QString before = Ed_IdAcc->text();
    // An id of 0 or less becomes an empty text and not 0. Otherwise going from no bank to no bank
    // would look like a change and empty the grid.
    Ed_IdAcc->setText(detailId > 0 ? QString::number(detailId) : QString());
    Ed_Shakh->setText(code);
    Ed_Name->setText(name);
    if (Ed_IdAcc->text() != before)
        openEmptyGrid();
}

// The bank picker: the detail accounts of the banks' ledger account that
// are active in the period. A bank other than before empties the grid.
void TForm_WorkOutChekNew::pickBank(const QString &keyText)
{
    if (!m_pickers)
        return;
    // Taken before the lookup, which writes straight into the edits. The comparison after the call
    // relies on the choice being finished when PRO_ShowTafsili returns.
    const QString before = Ed_IdAcc->text();
    LookupEdits edits;
    edits.FormObj = this;
    edits.Ed_Id = Ed_IdAcc;
    edits.Ed_Shak = Ed_Shakh;
    edits.Ed_Name = Ed_Name;
    edits.Edt_Desc = findChild<QLineEdit *>(u"Ed_Free"_s);
    edits.NextObj = Mask_InpDate02;
    HubPickers::TafsiliLookup lookup;
    // Ties the list to the banks' ledger account, so readBanksLedger has to have filled this edit
    // before.
    lookup.Ed_IDAcc4GroupAccTafsili = Ed_IDAcc4_GroupTafsiliBank;
    lookup.SubAcc_Value = 1;
    lookup.VisableRow_In = 1;
    lookup.keyText = keyText;
    m_pickers->PRO_ShowTafsili(edits, lookup);
    if (Ed_IdAcc->text() != before)
        openEmptyGrid();
}

// The action arrives as an int and is cast back, so callers have to pass a value of
// ChequeAccountTools::Action.
void TForm_WorkOutChekNew::bankTool(int action)
{
    const qint64 bank = numberIn(Ed_IdAcc);
    switch (ChequeAccountTools::Action(action)) {
    case ChequeAccountTools::Action::Create:
        // Creating needs no chosen bank, hence the 0; the other two tools do nothing without one.
        m_account->actOn(ChequeAccountTools::Action::Create, 0);
        break;
    case ChequeAccountTools::Action::Edit:
        if (bank > 0)
            m_hub.analysisTrees().PRO_ShowFrm4_InsertEdit1MainTafsili(false, quint32(bank),
                                                                      QString::number(banksLedger()));
        break;
    case ChequeAccountTools::Action::Turnover:
        // The order of the tests matters: m_ctx is read only once ensureContext has succeeded, and
        // showForm is called only if it is set.
        if (bank > 0 && ensureContext() && m_ctx->showForm)
            m_ctx->showForm(kDetailTurnoverReport, QString(), quint32(bank));
        break;
    }
}

TForm_WorkOutChekNew::PickerFilter TForm_WorkOutChekNew::detailPickerFilter() const
{
    PickerFilter f;
    // Assigns just the inherited part of the filter, with the ledger account as its account. The
    // bank itself goes into the added field: with ledger 300 and bank 45, the shared filter works
    // with 300 and bankDetail is 45.
    static_cast<PaidOperationChoice::PickerFilter &>(f) =
        PaidOperationChoice::pickerFilter(m_operation, banksLedger(), dateRanges());
    f.bankDetail = numberIn(Ed_IdAcc);
    return f;
}

void TForm_WorkOutChekNew::openPicker(QPoint at)
{
    const PickerFilter f = detailPickerFilter();
    // The ledger account and the bank's detail id go in separate arguments; the place of the payee
    // stays 0, as both operations of this form start from a bank.
    m_pickers->cheques.PRO_Views_ChekLv01(quint16(qMax(0, at.x())), quint16(qMax(0, at.y())),
                                          ChequeCodes::kPaidKind, quint16(f.status), 0, 0, quint32(f.bank),
                                          f.workDate01, f.workDate02, f.docDate01, f.docDate02, 0, QString(),
                                          QString(), 0, quint32(f.bankDetail), 0);
}

QString TForm_WorkOutChekNew::idList() const
{
    QList<ChequeLine> cheques;
    // Rows without a cheque have no id above 0 and are left out, so the list names just the
    // cheques picked so far.
    for (const ChequeLine &line : m_grid.lines())
        if (line.id > 0)
            cheques << line;
    return ChequeOperationSave::idList(cheques);
}

// The bank's edits open the bank picker on a typed key, Backspace, Delete
// and F3; a click opens it as well. An operation radio's Enter goes to the
// bank.
bool TForm_WorkOutChekNew::extraKey(QObject *watched, QKeyEvent *key)
{
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && qobject_cast<QRadioButton *>(watched)) {
        // Unlike in the base form, Enter only moves to the bank and opens no lookup.
        Ed_Shakh->setFocus();
        return true;
    }
    // Has to come before the test for the bank's edits, which would turn the range widgets away.
    if (rangeKey(watched, key))
        return true;
    if (watched != Ed_Shakh && watched != Ed_Name)
        return false;
    // A Ctrl key without a tool returns false, so shortcuts such as copy keep working in the
    // edits.
    if (key->modifiers() == Qt::ControlModifier) {
        if (const auto action = ChequeAccountTools::ctrlAction(*key)) {
            bankTool(int(*action));
            return true;
        }
        return false;
    }
    const bool typed = !key->text().isEmpty() && key->text().at(0).isLetterOrNumber();
    if (typed || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete || key->key() == Qt::Key_F3) {
        // The typed character is handed on so that it is not lost: 5 opens the picker with 5, F3
        // opens it with no text.
        pickBank(typed ? key->text() : QString());
        return true;
    }
    if (enter) {
        focusNextChild();
        return true;
    }
    return false;
}

// Enter goes from a range's box to its first date, to its second, to the
// paper number; Up goes back from the second date to the first and from the
// first to the box.
bool TForm_WorkOutChekNew::rangeKey(QObject *watched, QKeyEvent *key)
{
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool up = key->key() == Qt::Key_Up;
    if (!enter && !up)
        return false;
    // One table for both ranges keeps their key order the same; a further range needs just a row
    // here and its event filters.
    const struct
    {
        QCheckBox *box;
        QLineEdit *from;
        QLineEdit *to;
    } ranges[] = {{Check_InpDate, Mask_InpDate01, Mask_InpDate02}, {Check_OutDate, Mask_OutDate01, Mask_OutDate02}};
    for (const auto &r : ranges) {
        // Stays null for Up on a box and for widgets of the other range. If no range gives a
        // target, the key is not handled here. The casts give the two branches a common type,
        // since edit and box pointers do not convert to each other.
        QWidget *next = nullptr;
        if (watched == r.box)
            next = enter ? r.from : nullptr;
        else if (watched == r.from)
            next = enter ? static_cast<QWidget *>(r.to) : r.box;
        else if (watched == r.to)
            next = enter ? static_cast<QWidget *>(Ed_PaperNum) : r.from;
        if (next) {
            next->setFocus();
            return true;
        }
    }
    return false;
}

bool TForm_WorkOutChekNew::eventFilter(QObject *watched, QEvent *event)
{
    // Ticks the box however the focus arrives, also when rangeKey moves it there. The event is not
    // swallowed, so the edit still gets its focus, and leaving the date does not untick the box.
    if (event->type() == QEvent::FocusIn) {
        if (watched == Mask_InpDate01 || watched == Mask_InpDate02)
            Check_InpDate->setChecked(true);
        else if (watched == Mask_OutDate01 || watched == Mask_OutDate02)
            Check_OutDate->setChecked(true);
    }
    // A locked account panel opens no picker. When one does open, the release is swallowed and
    // does not reach the base form.
    if (event->type() == QEvent::MouseButtonRelease && (watched == Ed_Shakh || watched == Ed_Name)
        && Panel_Acc->isEnabled()) {
        pickBank(u"0"_s);
        return true;
    }
    return TForm_WorkOutChek::eventFilter(watched, event);
}

// The header takes the bank of the last line; the lines go to the
// operation procedure whole.
bool TForm_WorkOutChekNew::storeLines(const QList<ChequeLine> &lines)
{
    // Needs m_ctx to be set. The check is optional and runs before the paper number is read below,
    // so a number it changes in the edit is the one that gets saved.
    if (m_ctx->paperNumCheck)
        m_ctx->paperNumCheck(this, Ed_IdMain, Ed_PaperNum, u"MainChek"_s, ChequeCodes::kPaidKind, true, QString());
    ChequeDetailOperationHeader header;
    header.kind = m_operation;
    header.date = MaskDate->text();
    header.paperNum = Ed_PaperNum->text().trimmed();
    header.explanation = Ed_Explan->text();
    // The values below come from the current row, so the move to the last row has to precede them.
    m_table.setRecNo(m_table.RecordCount());
    header.account = m_table.value(u"Mn_IdAcc"_s).toLongLong();
    header.tafsili = m_table.value(u"Mn_IdTafsili"_s).toLongLong();
    header.accountText = m_table.value(u"Mn_Name"_s).toString();
    ChequeDetailOperationSave operationSave(*m_ctx);
    // On failure stored is not called and save reports false. On success it receives the id of the
    // new header.
    if (!operationSave.save(header, ChequeOperationSave::idList(lines)))
        return false;
    stored(operationSave.headerId());
    return true;
}
