/*
 * Shows the window that lists store receipts and issues, where a document can be searched, stepped
 * through, edited, copied, printed and exported. The shared list base builds the layout described
 * here and calls back for the search parameters, key check, stepping and export names, which
 * mostly pass on to StoreWorkListRules. FactorType ties these together: chooseKind sets it from a
 * radio button and the user's rights, and 0 means that no kind is open. The settings loaded for
 * the kind decide which columns and detail texts show and whether a print carries the balance.
 */
#include "invoices/list/TForm_EdWorkStore.h"

#include "hub/HubEnvironment.h"
#include "hub/settings/FormSettings.h"
#include "hub/users/RightsSource.h"
#include "invoices/list/StoreWorkListRules.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kReportRight = 4;
// The user's settings hold this value for on; any other value counts as off.
constexpr int kOn = 11;

using Footer = GridColumn::Footer;

// Quantities and the row total carry a footer sum. The unit price has none, as adding prices of
// different goods would mean nothing.
QList<GridColumn> listColumns()
{
    const auto column = [](const QString &field, const QString &title, int width, Footer footer = Footer::None,
                           const QString &format = QString()) {
        return WorkStuffListBase::listColumn(field, title, width, footer, format);
    };
    // The tick column carries the grid's multi-selection.
    GridColumn tick = column(u"id"_s, QString(), 24);
    tick.Checkbox = true;
    const QString paper = u"برگه|"_s;
    const QString goods = u"کالا یا خدمات|"_s;
    return {tick,
            column(u"Id_WokInput"_s, paper + u"شناسه"_s, 60),
            column(u"DocDate"_s, paper + u"تاريخ"_s, 75),
            column(u"PaperNum"_s, paper + u"حواله"_s, 60),
            column(u"shakhesStuff"_s, goods + u"شاخص"_s, 60),
            column(u"StuffDesc"_s, goods + u"شرح"_s, 220),
            column(u"Serial"_s, goods + u"سریال"_s, 80),
            column(u"ValueUnit02"_s, u"واحد کل|مقدار"_s, 65, Footer::Sum),
            column(u"NameUnit02"_s, u"واحد کل|نام"_s, 60),
            column(u"ValueUnit01"_s, u"واحد جزء|مقدار"_s, 65, Footer::Sum),
            column(u"NameUnit01"_s, u"واحد جزء|نام"_s, 60),
            column(u"Fee"_s, u"بهاي واحد"_s, 95, Footer::None, u"###,"_s),
            column(u"FinalFeeRow"_s, u"بهاي کل (ريال)"_s, 110, Footer::Sum, u"###,"_s)};
}

} // namespace

TForm_EdWorkStore::TForm_EdWorkStore(WorkStuffListServices services, QWidget *parent)
    : WorkStuffListBase(std::move(services), className(), parent)
{
    setWindowTitle(u"ویرایش عملیات انبار"_s);
    setMinimumSize(900, 590);
    resize(1100, 650);
    buildUi();
}

TForm_EdWorkStore::~TForm_EdWorkStore() = default;

// ------------------------------------------------------------------ build

void TForm_EdWorkStore::buildUi()
{
    Layout layout;
    // buildLayout takes the finished description, so the kinds box and all the lists below must be
    // in place before that call.
    layout.kinds = buildKinds();
    layout.reviewHint = u"مرور  = Page Up , Page Down"_s;
    // Each entry gives the caption, the label's object name and the data field. applyKindSettings
    // looks some of these labels up by object name, so a renamed label would no longer follow its
    // setting.
    layout.detailFirst = {{u"حساب :"_s, u"DBT_NameAcc"_s, u"NameAcc"_s},
                          {u"بازاریاب:"_s, u"DBT_NameSaller"_s, u"NameSaller"_s},
                          {u"حواله :"_s, u"DBT_PaperNum"_s, u"PaperNum"_s},
                          {u"سند :"_s, u"DBT_IDDoc"_s, u"ID_Doc"_s}};
    layout.detailSecond = {{u"توضيح :"_s, u"DBT_MnExplan"_s, u"Mn_Explanation"_s},
                           {u"دريافت کننده :"_s, u"DBT_Trans"_s, u"transferee"_s},
                           {u"ش.پ خودرو :"_s, u"DBT_CarNum"_s, u"CarNumber"_s},
                           {u"کاربر:"_s, u"DBT_UNameCreateUser"_s, u"UNameCreateUser"_s}};
    layout.gridName = u"DBGridEh_WorkStuff"_s;
    layout.columns = listColumns();
    layout.buttons = viewEditDeleteButtons();
    layout.buttons << Command{u"Bit_Print"_s, u"چاپ برگه F11"_s, [this] { Bit_PrintClick(); }}
                   << Command{u"Bit_F4"_s, u"جستجوي درون ستوني F4"_s, [this] { columnSearch(); }};
    layout.copyButton = u"Bit_CopyWorkStuff"_s;
    layout.copyMenu = u"PopupMenu_CopyWorkStuff"_s;
    layout.menu = {{u"N_EditFactore"_s, u"ویرایش فاکتور F2"_s, [this] { Bit_EditClick(); }},
                   {u"N_Print"_s, u"چاپ F11"_s, [this] { Bit_PrintClick(); }},
                   {u"N_PrintFactore"_s, u"چاپ فاکتور F11"_s, [this] { Bit_PrintClick(); }},
                   {u"N_SearchCol"_s, u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); }},
                   copyEntry(u"N_CopyWorkStuff"_s)};
    layout.menu << rowLookupEntries() << exportEntry();
    buildLayout(layout);
    // The indicator title ticks every row or none; either way the selection
    // sums of the second footer go blank until the ticks change again.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logicalIndex) {
        // Clicks on other column titles are left alone here.
        DataGridModel *model = m_grid->dataModel();
        if (logicalIndex != model->tickColumn())
            return;
        for (const QString &field : {u"StuffDesc"_s, u"ValueUnit02"_s, u"ValueUnit01"_s, u"FinalFeeRow"_s})
            model->setTickedFooterTextOf(field, QString());
        m_grid->viewport()->update();
    });
}

QWidget *TForm_EdWorkStore::buildKinds()
{
    auto *group = new QGroupBox(u"  نوع عملیات    "_s, this);
    group->setObjectName(u"RzGroup_Kind"_s);
    auto *grid = new QVBoxLayout(group);
    const auto radio = [this, group, grid](const QString &name, const QString &caption, int tag) {
        auto *r = new QRadioButton(caption, group);
        r->setObjectName(name);
        r->setProperty("tag", tag);
        // Qt emits clicked for a user's click but not for setChecked, so code that checks a button
        // must call chooseKind itself, as setUp does. A click on the button already chosen loads
        // its kind again.
        connect(r, &QRadioButton::clicked, this, [this, tag] { chooseKind(tag); });
        grid->addWidget(r);
        return r;
    };
    Radio_TReceiptStore = radio(u"Radio_TReceiptStore"_s, u"رسید ورود انبار"_s, StoreWorkListRules::kReceiptTag);
    Radio_TOrderStore = radio(u"Radio_TOrderStore"_s, u"حواله خروج انبار"_s, StoreWorkListRules::kIssueTag);
    // The balance on the print follows the kind's setting; the box stays hidden.
    RzCheck_RemainAcc = new QCheckBox(u"چاپ وضعیت حساب"_s, group);
    RzCheck_RemainAcc->setObjectName(u"RzCheck_RemainAcc"_s);
    // Stays checked because the user cannot reach the hidden box, which leaves the print choice to
    // ShowRemainAcc.
    RzCheck_RemainAcc->setChecked(true);
    RzCheck_RemainAcc->hide();
    grid->addWidget(RzCheck_RemainAcc);
    return group;
}

// ------------------------------------------------------------------ show

// Both kinds are chosen in turn, so the window starts on the issues, by
// the document number.
void TForm_EdWorkStore::setUp()
{
    CanShow_Report = false;
    // settings and stepping dereference env, so nothing is set up without it.
    if (!m_services.env)
        return;
    Radio_TReceiptStore->setChecked(true);
    chooseKind(StoreWorkListRules::kReceiptTag);
    // The last choice wins: FactorType ends as the issue kind, or as 0 when the user lacks the
    // report right for issues.
    Radio_TOrderStore->setChecked(true);
    chooseKind(StoreWorkListRules::kIssueTag);
    chooseSearch(SearchType::Id);
    // The flag stays false while the kinds and the search type are being chosen; the view is then
    // asked for once more with it set.
    CanShow_Report = true;
    Bit_ViewClick();
    // Comes after the kind choices, which also change column visibility, so the restored layout is
    // applied on top of them.
    settings().restore(this, m_grid);
    fillCopyMenu();
}

FormSettings TForm_EdWorkStore::settings() const
{
    return FormSettings(*m_services.env, kFormCode, kLayoutOption);
}

// ------------------------------------------------------------------ kind

void TForm_EdWorkStore::chooseKind(int tag)
{
    // Cleared first, so an unknown tag, a missing rights source or a refused right leaves no kind
    // open instead of the previous one. With the right granted, tag 601702 leads to the column
    // StrReceiptStore and to FactorType 601722.
    FactorType = 0;
    const QString column = StoreWorkListRules::rightsColumn(tag);
    if (!column.isEmpty() && m_services.rights
        && m_services.rights->PRO_GetStatusOneCol_OfTableK(userId(), column, kReportRight) == 1)
        FactorType = StoreWorkListRules::storedKind(tag);
    // Runs for kind 0 too, so the newest entries are refreshed even when the kind was refused,
    // while the list itself is viewed just for an open kind.
    fillNewest(FactorType);
    if (FactorType != 0)
        Bit_ViewClick();
    applyKindSettings();
}

// The user's settings of the kind show the larger unit and the texts of
// the seller, paper number, explanation, receiver and car number.
void TForm_EdWorkStore::applyKindSettings()
{
    // With no kind open, the settings of the issues stand in, so the columns and labels still get
    // a definite state.
    const int kind = FactorType ? FactorType : StoreWorkListRules::kIssue;
    // Kept in a member because Bit_PrintClick reads ShowRemainAcc from it later.
    m_kindSettings = m_services.settings ? m_services.settings(kind, userId()) : TSettingWorkStuff{};
    setColumnsVisible({u"ValueUnit02"_s, u"NameUnit02"_s}, m_kindSettings.ShowUnit02 == kOn);
    showDetailField(u"DBT_NameSaller"_s, m_kindSettings.ShowSeller == kOn);
    showDetailField(u"DBT_PaperNum"_s, m_kindSettings.ShowPaperNum == kOn);
    showDetailField(u"DBT_MnExplan"_s, m_kindSettings.ShowDesc == kOn);
    showDetailField(u"DBT_Trans"_s, m_kindSettings.ShowTrans == kOn);
    showDetailField(u"DBT_CarNum"_s, m_kindSettings.ShowCarNum == kOn);
}

void TForm_EdWorkStore::showDetailField(const QString &name, bool shown)
{
    // The value and its caption are separate labels, such as DBT_Trans and DBT_Trans_Caption, and
    // must be shown or hidden together. A name that is not found is skipped.
    for (const QString &label : {name, name + u"_Caption"_s})
        if (auto *w = findChild<QLabel *>(label))
            w->setVisible(shown);
}

// Built anew on each call, so it follows the kind and year in force at that moment. It needs env
// to be set.
DocumentListStepping TForm_EdWorkStore::stepping() const
{
    return DocumentListStepping(m_services.env->connection(), FactorType, yearsId());
}

ProcParams TForm_EdWorkStore::searchParams(SearchType type, const QString &key) const
{
    return StoreWorkListRules::searchParams(type, key, FactorType, yearsId());
}

WorkStuffListRules::KeyCheck TForm_EdWorkStore::checkKey(SearchType type, const QString &key) const
{
    return StoreWorkListRules::checkKey(type, key, m_services.dateCheck);
}

WorkStuffListRules::ExportNames TForm_EdWorkStore::exportNames() const
{
    // With FactorType 0 this picks the issue button, but its caption goes unused because the rules
    // return empty names for that kind.
    const QRadioButton *radio = FactorType == StoreWorkListRules::kReceipt ? Radio_TReceiptStore : Radio_TOrderStore;
    return StoreWorkListRules::exportNames(FactorType, radio->text());
}

// ------------------------------------------------------------------ print

void TForm_EdWorkStore::Bit_PrintClick()
{
    if (!hasRows() || !m_services.printInvoice)
        return;
    // The balance is printed when both the hidden box and the kind's setting say so; the print
    // service then gets 11, otherwise 10.
    const bool remain = RzCheck_RemainAcc->isChecked() && m_kindSettings.ShowRemainAcc == kOn;
    m_services.printInvoice(quint32(currentWhole(u"IdMain"_s)), FactorType, remain ? kOn : 10);
}
