/*
 * Adds, edits and removes the current year's salary items of the kind its twin names. The
 * constructor passes the twin's code to the base form and adds the new and delete commands.
 * Bit_NewClick opens the shared panel with row 0, and writeItem sends an item to the same
 * procedure that Bit_DelClick calls for a removal. setParameters closes the panel before it names
 * the year and the kind.
 */
#include "personnel/YearSalaryItemsForm.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "platform/data/ProcParams.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/MsgDlgTypes.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kYes = 1;
// The removal call of a yearly item names the year 1 and no title.
constexpr int kRemovalYear = 1;

} // namespace

YearSalaryItemsForm::YearSalaryItemsForm(PersonnelServices services, SalaryTwin twin, QWidget *parent)
    : SalaryItemsForm(std::move(services), twin, {twin.code, 8010000, 8010000}, parent)
{
    addButton(u"Bit_New"_s, u"جديد F6"_s, [this] { Bit_NewClick(); });
    addButton(u"Bit_Del"_s, u"پاک F8"_s, [this] { Bit_DelClick(); });
    addPanelCommands();
    addMenuItem(u"N_Del"_s, u"پاک کردن F8"_s, [this] { Bit_DelClick(); });
}

void YearSalaryItemsForm::setParameters(ProcParams &params)
{
    closePanel();
    params.set(u"@IDYears_In"_s, year());
    params.set(u"@PlusOrMinus_In"_s, m_twin.kind);
    params.set(u"@WorkID"_s, 0);
}

void YearSalaryItemsForm::Bit_NewClick()
{
    // One flag of the twin presets all three marks, while the title starts empty and the amount at
    // 0.
    const bool checked = m_twin.newItemChecked;
    openPanel(0, {QString(), 0, checked, checked, checked});
}

void YearSalaryItemsForm::writeItem(qint64 row, const SalaryItemPanel::Item &item)
{
    m_services.env->connection().call(u"AA_CreateEdit_IOMinusPlusSalary"_s, itemParams(row, item));
}

bool YearSalaryItemsForm::confirmRemoval(const QString &caption) const
{
    // Without a way to ask, the answer is no and nothing is removed.
    if (!m_services.prompts)
        return false;
    const QString first = u"ردیف عملیاتی با عنوان"_s + u"\r\r"_s + caption + u"\r\r"_s + u"پاک شود"_s;
    // A no to the first question ends it; the second, with the twin's own text, must be confirmed
    // as well.
    if (!m_services.prompts->ask(first, u"پاک"_s, u"ادامه"_s, u"بازگشت"_s, mtWarning, false))
        return false;
    return m_services.prompts->ask(m_twin.removeQuestion + u"\r\r"_s + u"آیا پاک شود"_s, u"پاک"_s, u"ادامه"_s,
                                   u"بازگشت"_s, mtWarning, false);
}

void YearSalaryItemsForm::Bit_DelClick()
{
    const qint64 id = currentWhole(u"ID"_s);
    // The tests run left to right, so the title is read only when the list is open and an ID was
    // found.
    if (!rows().Active() || id == 0 || !confirmRemoval(rows().value(u"WorkCaption"_s).toString()))
        return;
    try {
        m_services.env->connection().call(u"AA_CreateEdit_IOMinusPlusSalary"_s,
                                          {{u"@ID_In"_s, id},
                                           {u"@IDYears_In"_s, kRemovalYear},
                                           {u"@WorkCaption_In"_s, QString()},
                                           {u"@Fee_In"_s, qint64(0)},
                                           {u"@PlusOrMinus_In"_s, kYes},
                                           {u"@TaxEffected_In"_s, kYes},
                                           {u"@InsuranceEffected_In"_s, kYes},
                                           {u"@MonthDayEffected_In"_s, kYes}});
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Removing the salary item failed"_s, objectName());
    }
    // Runs after a failed removal too, so the list is refreshed either way.
    Bit_ViewClick();
}

bool YearSalaryItemsForm::commandKey(int key)
{
    if (SalaryItemsForm::commandKey(key))
        return true;
    // With the panel open F6 and F8 are not taken here, so no new item replaces the typed one and
    // no row is removed beneath it.
    if (panel()->isVisible())
        return false;
    switch (key) {
    case Qt::Key_F6: Bit_NewClick(); return true;
    case Qt::Key_F8: Bit_DelClick(); return true;
    default: return false;
    }
}
