/*
 * Shows one kind of salary item for the current year in a list and edits a single item at a time
 * in a panel laid over it. Bit_EditClick fills the panel from the current row, Bit_SaveItemClick
 * hands its contents to the subclass's writeItem, and closePanel returns to the list. m_editedRow
 * carries the row's ID from opening to saving, with 0 standing for a new item. While the panel is
 * open the grid is disabled and the command keys go to the panel.
 */
#include "personnel/SalaryItemsForm.h"

#include "hub/HubEnvironment.h"
#include "platform/data/ProcParams.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TAppDetail.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kYes = 1;

QList<GridColumn> itemColumns()
{
    GridColumn fee = GridColumn::of("Fee", u"مبلغ"_s, 110, true);
    fee.DisplayFormat = u"###,"_s;
    return {GridColumn::of("WorkCaption", u"عنوان عملیات"_s, 220, true), fee,
            GridColumn::of("InsuranceEffectedStr", u"مشمول بیمه"_s, 80, true),
            GridColumn::of("TaxEffectedStr", u"مشمول مالیات"_s, 80, true),
            GridColumn::of("MonthDayEffectedStr", u"تاثیر با روزهای ماه"_s, 100, true)};
}

} // namespace

// The base class is built before m_twin, so twin.caption is read before the twin is moved from.
// The panel's close button and its left signal both end in closePanel.
SalaryItemsForm::SalaryItemsForm(PersonnelServices services, SalaryTwin twin, Keys keys, QWidget *parent)
    : PersonnelListFrame(std::move(services), keys, twin.caption, parent), m_twin(std::move(twin))
{
    buildFrame(itemColumns());
    m_panel = new SalaryItemPanel(this);
    connect(m_panel->closeButton(), &QPushButton::clicked, this, &SalaryItemsForm::closePanel);
    connect(m_panel->saveButton(), &QPushButton::clicked, this, [this] { Bit_SaveItemClick(); });
    connect(m_panel, &SalaryItemPanel::left, this, &SalaryItemsForm::closePanel);
}

// Edit, Show, print and close, after the form's own commands.
void SalaryItemsForm::addPanelCommands()
{
    addButton(u"Bit_Edit"_s, u"ويرايش F2"_s, [this] { Bit_EditClick(); });
    addButton(u"Bit_View"_s, u"نمايش F5"_s, [this] { Bit_ViewClick(); });
    addButton(u"Bit_Print"_s, u"چاپ گزارش F11"_s, [this] { Bit_PrintClick(); });
    addButton(u"Bit_PrintFish"_s, u"چاپ فیشF11"_s, {}, false);
    addButton(u"Bit_PrintContract"_s, u"چاپ حکم قرارداد"_s, {}, false);
    m_buttons->addStretch(1);
    addButton(u"Bit_Exit"_s, u"بستن Esc"_s, [this] { close(); });
    addMenuItem(u"N_Edit"_s, u"ویرایش F2"_s, [this] { Bit_EditClick(); });
    addMenuItem(u"N_Print"_s, u"چاپ گزارش F11"_s, [this] { Bit_PrintClick(); });
    addMenuItem(u"N_ExportEhGrid2Excel"_s, u"خروجی به اکسل"_s, [this] { N_ExportClick(); });
    addMenuItem(u"N_SearchCol"_s, u"جستجوی درون ستونی F4"_s, [this] { N_SearchColClick(); });
}

int SalaryItemsForm::year() const
{
    return m_services.env ? int(m_services.env->details().Years4_ThisDate) : 0;
}

void SalaryItemsForm::openPanel(qint64 row, const SalaryItemPanel::Item &item)
{
    // Item holds no ID, so the row is remembered here until the save or the close.
    m_editedRow = row;
    grid()->setEnabled(false);
    m_panel->open(item);
}

void SalaryItemsForm::closePanel()
{
    m_editedRow = 0;
    m_panel->shut();
    // The grid must be enabled before it is given the focus, as a disabled widget cannot take it.
    grid()->setEnabled(true);
    grid()->setFocus();
}

void SalaryItemsForm::Bit_EditClick()
{
    if (!rows().Active())
        return;
    if (!hasRows()) {
        // With an empty list the command enters a new item, row 0, its three flags set as the twin
        // says; forms that need an existing row stop here.
        if (!editsWithoutRow())
            return;
        openPanel(0, {QString(), 0, m_twin.newItemChecked, m_twin.newItemChecked, m_twin.newItemChecked});
        return;
    }
    // A stored flag of 1 ticks its box and any other value leaves it clear; itemParams sends them
    // back as 1 or 2.
    openPanel(currentWhole(u"ID"_s),
              {rows().value(u"WorkCaption"_s).toString(), currentWhole(u"Fee"_s),
               currentWhole(u"InsuranceEffected"_s) == kYes, currentWhole(u"TaxEffected"_s) == kYes,
               currentWhole(u"MonthDayEffected"_s) == kYes});
}

bool SalaryItemsForm::Bit_SaveItemClick()
{
    const SalaryItemPanel::Item item = m_panel->item();
    if (item.caption.isEmpty() || !m_services.env)
        return false;
    try {
        writeItem(m_editedRow, item);
    } catch (const std::exception &e) {
        // The panel stays open with what was typed.
        m_services.env->reportError(&e, true, u"Saving the salary item failed"_s, objectName());
        return false;
    }
    Bit_ViewClick();
    closePanel();
    return true;
}

ProcParams SalaryItemsForm::itemParams(qint64 row, const SalaryItemPanel::Item &item) const
{
    return {{u"@ID_In"_s, row},
            {u"@IDYears_In"_s, year()},
            {u"@WorkCaption_In"_s, item.caption},
            {u"@Fee_In"_s, item.fee},
            {u"@PlusOrMinus_In"_s, m_twin.kind},
            {u"@TaxEffected_In"_s, SalaryItemPanel::flagOf(item.tax)},
            {u"@InsuranceEffected_In"_s, SalaryItemPanel::flagOf(item.insurance)},
            {u"@MonthDayEffected_In"_s, SalaryItemPanel::flagOf(item.monthDays)}};
}

bool SalaryItemsForm::commandKey(int key)
{
    // An open panel takes the keys first, so F2 cannot load a row over unsaved typing.
    if (m_panel->isVisible())
        return OverlayPanel::panelKey(key, [this] { closePanel(); }, [this] { Bit_SaveItemClick(); });
    switch (key) {
    case Qt::Key_F2: Bit_EditClick(); return true;
    case Qt::Key_F3: N_SearchColClick(); return true;
    default: return false;
    }
}
