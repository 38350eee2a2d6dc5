#pragma once

#include "hub/router/FormPresenter.h"
#include "hub/router/FormRegistry.h"
#include "hub/router/InstanceCounters.h"

#include <QPointer>
#include <memory>

// The form side of the hub that the router, the generic opener and the
// report opener share: the registered form classes with their shared
// instances, the instance counters, the presenter that shows forms, and the
// record of the form most recently created by an opener (FormCreatedTmp).
class HubForms
{
public:
    HubForms();

    FormRegistry &registry() { return m_registry; }
    InstanceCounters &counters() { return m_counters; }
    FormPresenter &presenter() { return *m_presenter; }
    void setPresenter(std::unique_ptr<FormPresenter> presenter);

    void recordCreated(QWidget *form);
    QWidget *createdForm() const { return m_created.data(); }
    QString createdFormName() const { return m_createdName; }

private:
    FormRegistry m_registry;
    InstanceCounters m_counters;
    std::unique_ptr<FormPresenter> m_presenter;
    QPointer<QWidget> m_created;
    QString m_createdName;
};
