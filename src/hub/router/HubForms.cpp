/*
 * Holds the state openers share; the recorded name is a copy that survives the form.
 */
#include "hub/router/HubForms.h"

#include <QWidget>

HubForms::HubForms() : m_presenter(std::make_unique<FormPresenter>())
{
}

void HubForms::setPresenter(std::unique_ptr<FormPresenter> presenter)
{
    // presenter() dereferences this pointer, so null brings back a default.
    m_presenter = presenter ? std::move(presenter) : std::make_unique<FormPresenter>();
}

void HubForms::recordCreated(QWidget *form)
{
    m_created = form;
    m_createdName = form ? form->objectName() : QString();
}
