/*
 * Adds an employee choice to the salary items list and narrows its reads to that employee.
 * Choosing a name runs Bit_ViewClick, which asks mayShow and then setParameters; the latter
 * records the employee in m_shown, so the same name chosen again loads nothing. Saved items go to
 * the database through writeItem.
 */
#include "personnel/PersonSalaryItemsForm.h"

#include "hub/HubEnvironment.h"
#include "hub/records/EmployeeRecords.h"
#include "platform/data/ProcParams.h"
#include "platform/data/ProcedureCaller.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>

using namespace Qt::Literals::StringLiterals;

PersonSalaryItemsForm::PersonSalaryItemsForm(PersonnelServices services, SalaryTwin twin, QWidget *parent)
    : SalaryItemsForm(std::move(services), twin, {twin.code, 8020000, 8020000}, parent)
{
    auto *label = new QLabel(u"شخص"_s, this);
    m_people = new QComboBox(this);
    m_people->setObjectName(u"RzCombo_Person"_s);
    m_people->setMinimumWidth(200);
    m_buttons->addWidget(label);
    m_buttons->addWidget(m_people);
    addPanelCommands();
    // New, remove and the payslip have no command in these forms.
    addButton(u"Bit_New"_s, u"جديد F6"_s, {}, false);
    addButton(u"Bit_Del"_s, u"پاک F8"_s, {}, false);
    // The activated signal comes from the user's choice alone, so filling the list and clearing
    // its index in showEvent start no load.
    connect(m_people, &QComboBox::activated, this, &PersonSalaryItemsForm::employeeChosen);
}

void PersonSalaryItemsForm::showEvent(QShowEvent *event)
{
    // The names are filled once, before the base class handles the show. Index -1 makes
    // chosenEmployee 0, so mayShow holds the list back until a name is chosen.
    if (!event->spontaneous() && m_services.employees && m_people->count() == 0) {
        m_services.employees->PRO_Personal2RzCombo(m_people, false);
        m_people->setCurrentIndex(-1);
    }
    SalaryItemsForm::showEvent(event);
}

qint64 PersonSalaryItemsForm::chosenEmployee() const
{
    return m_people->currentIndex() < 0 ? 0 : m_people->currentData().toLongLong();
}

void PersonSalaryItemsForm::employeeChosen()
{
    if (chosenEmployee() != m_shown)
        Bit_ViewClick();
}

bool PersonSalaryItemsForm::mayShow() const
{
    return chosenEmployee() > 0;
}

void PersonSalaryItemsForm::setParameters(ProcParams &params)
{
    // An open panel belongs to a row of the list being replaced. This runs only after mayShow has
    // passed, so m_shown never takes 0 here.
    closePanel();
    m_shown = chosenEmployee();
    params.set(u"@IDAcc_In"_s, m_shown);
    params.set(u"@IDYears_In"_s, year());
    params.set(u"@PlusOrMinus_In"_s, m_twin.kind);
    params.set(u"@WorkID"_s, 0);
}

// The row alone names what changes: the employee and main item stay 0.
void PersonSalaryItemsForm::writeItem(qint64 row, const SalaryItemPanel::Item &item)
{
    ProcParams params = itemParams(row, item);
    params.set(u"@IdAcc_In"_s, 0);
    params.set(u"@IdMain_In"_s, 0);
    m_services.env->connection().call(u"AA_CreateEdit_IOMinusPlusSalary4Person"_s, params);
}

QString PersonSalaryItemsForm::reportTitle() const
{
    return m_twin.printTitle + m_people->currentText();
}
