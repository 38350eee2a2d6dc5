#include "hub/router/FormRegistry.h"


FormRegistry::~FormRegistry()
{
    // Forms belong to the application; the ones still alive go with the
    // registry that made them. A form may own another (a tab host the forms
    // of its tabs), so each is deleted only while it is still alive.
    QList<QPointer<QWidget>> alive = m_shared.values();
    alive += m_instances;
    for (const QPointer<QWidget> &form : std::as_const(alive))
        delete form.data();
}

void FormRegistry::add(const QString &className, Factory factory)
{
    m_factories.insert(className, std::move(factory));
    m_registrants[className] << m_registrant;
}

bool FormRegistry::has(const QString &className) const
{
    return m_factories.contains(className);
}

QStringList FormRegistry::classNames() const
{
    QStringList names = m_factories.keys();
    names.sort();
    return names;
}

QWidget *FormRegistry::create(const QString &className) const
{
    const auto it = m_factories.constFind(className);
    return it == m_factories.cend() ? nullptr : it.value()();
}

QWidget *FormRegistry::sharedInstance(const QString &className)
{
    if (QWidget *existing = existingShared(className))
        return existing;
    QWidget *form = create(className);
    if (form)
        m_shared.insert(className, form);
    return form;
}

QWidget *FormRegistry::existingShared(const QString &className) const
{
    return m_shared.value(className).data();
}

QWidget *FormRegistry::newInstance(const QString &className)
{
    QWidget *form = create(className);
    if (!form)
        return nullptr;
    form->setAttribute(Qt::WA_DeleteOnClose);
    m_instances.removeAll(nullptr);
    m_instances << form;
    return form;
}
