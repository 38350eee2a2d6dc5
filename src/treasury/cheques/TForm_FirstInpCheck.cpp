/*
 * Sets up the opening entry of received cheques on top of the shared opening-cheque form: the
 * constructor hands the base its codes, texts and switches, and the overrides add the columns and
 * the rule for opening the centres. The bank column has its own route: F1, a double click and
 * Enter on an empty cell all end in openBankNames. That opens a floating panel working directly on
 * the grid and the row table, and keysPaused answers true while the panel is visible.
 */
#include "treasury/cheques/TForm_FirstInpCheck.h"

#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/StoredTextsPanel.h"
#include "platform/widgets/DBGridEh.h"
#include "treasury/cheques/OpeningChequeRules.h"

#include <QKeyEvent>

using namespace Qt::Literals::StringLiterals;

TForm_FirstInpCheck::TForm_FirstInpCheck(AccountHub &hub, HubRecords &records, QWidget *parent)
    : OpeningChequeForm(hub, records,
                        {OpeningChequeRules::kReceived, 3, kFormNUpMenu, u"چک های دریافتی اول دوره"_s,
                         u"فقط طرف اسناد دریافتنی در سند حسابداری ذخیره شود"_s, true,
                         u"با این کار\nسند بدون تراز\nو فقط طرف اسناد دریافتی\nذخیره میشود"_s, u"AccDesc"_s, true},
                        parent)
{
    setObjectName(u"TForm_FirstInpCheck"_s);
    // Called from this constructor and not the base's, because virtual calls made during base
    // construction would not reach this class's overrides such as columns(). It also comes before
    // the panel, which takes Panel_Work as its parent.
    buildUi();
    // Saved bank names float over the grid, outside the layout.
    Panel_TmpDesc = new StoredTextsPanel(true, Panel_Work);
}

TForm_FirstInpCheck::~TForm_FirstInpCheck() = default;

QList<GridColumn> TForm_FirstInpCheck::columns() const
{
    GridColumn number = GridColumn::of("ChekNumber", u"شماره چک"_s, 100);
    GridColumn account = GridColumn::of("ChekAccNumber", u"شماره حساب"_s, 110);
    GridColumn fee = GridColumn::of("Fee", u"مبلغ"_s, 110);
    fee.DisplayFormat = u"###,"_s;
    fee.FooterKind = GridColumn::Footer::Sum;
    // The loop goes through pointers, so the alignment lands in the three locals themselves. It
    // must run before the return list, which copies them.
    for (GridColumn *c : {&number, &account, &fee})
        c->Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    return {GridColumn::of("ShakhesAcc_Main", u"پرداخت کننده|شاخص"_s, 60, true),
            GridColumn::of("NameAcc_Main", u"پرداخت کننده|نام"_s, 150, true),
            GridColumn::of("WorkDate", u"سررسيد"_s, 80),
            GridColumn::of("AccDesc", u"بانک چک"_s, 110),
            number,
            account,
            fee,
            GridColumn::of("Explanation", u"توضيح"_s, 140),
            GridColumn::of("CodeCostCentral", u"مرکز هزینه|شماره"_s, 55, true),
            GridColumn::of("NameCostCentral", u"مرکز هزینه|نام"_s, 90, true),
            GridColumn::of("CodeProjectCentral", u"پروژه|شماره"_s, 55, true),
            GridColumn::of("NameProjectCentral", u"پروژه|نام"_s, 90, true)};
}

// The cost centre and project follow the payer: they open once the row has
// one.
bool TForm_FirstInpCheck::centresOpen() const
{
    // The payer's id decides, not the index or name on show: an id of 0 keeps the centres shut
    // whatever those cells hold.
    return MemoryTable::wholeNumberOf(m_table.value(u"IDAcc_Main"_s)) != 0;
}

bool TForm_FirstInpCheck::ownKey(const QString &field, QKeyEvent *key)
{
    // Other keys are answered with false and stay with the caller. F1 is answered with true on
    // every column, although only the bank column opens something.
    if (key->key() != Qt::Key_F1)
        return false;
    if (field == u"AccDesc"_s)
        openBankNames();
    return true;
}

bool TForm_FirstInpCheck::ownDoubleClick(const QString &field)
{
    if (field != u"AccDesc"_s)
        return false;
    openBankNames();
    return true;
}

bool TForm_FirstInpCheck::ownEmptyEnter(const QString &field)
{
    // An empty bank cell behaves as if double clicked; on other columns the answer is false.
    return ownDoubleClick(field);
}

bool TForm_FirstInpCheck::keysPaused() const
{
    return Panel_TmpDesc->isVisible();
}

// The user's saved bank names beside the grid; the chosen one goes into
// the row's bank and the grid moves on.
void TForm_FirstInpCheck::openBankNames()
{
    // The panel is opened with *m_ctx, so without a context nothing may go further.
    if (!ensureContext())
        return;
    StoredTextsPanel::Target target;
    target.grid = DBGrid_Work;
    // The panel gets the address of the form's own table, not a copy, so a chosen name can go
    // straight into the row.
    target.rows = &m_table;
    target.field = u"AccDesc"_s;
    target.kind = OpeningChequeRules::kReceived;
    Panel_TmpDesc->open(*m_ctx, target, 0);
}
