#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// Form classes by name, as each subsystem registers them at start, with the
// one shared instance of each class (the class's global). The hub includes
// no subsystem header: it knows a form only through its factory.
class FormRegistry
{
public:
    using Factory = std::function<QWidget *()>;

    FormRegistry() = default;
    FormRegistry(const FormRegistry &) = delete;
    FormRegistry &operator=(const FormRegistry &) = delete;
    ~FormRegistry();

    void add(const QString &className, Factory factory);
    bool has(const QString &className) const;
    QStringList classNames() const;

    // The name the classes added from now on are recorded under: the
    // module (or the link between two) that registers them.
    void setRegistrant(const QString &registrant) { m_registrant = registrant; }
    // Everyone who added the class, in order; more than one name means a
    // later registration replaced an earlier one.
    QStringList registrantsOf(const QString &className) const { return m_registrants.value(className); }

    // The class's shared instance, created on first use (and again after its
    // own code freed it); nullptr when the class has no factory.
    QWidget *sharedInstance(const QString &className);
    // The shared instance when it exists, without creating it.
    QWidget *existingShared(const QString &className) const;
    // A fresh instance owned by the application that frees itself on close.
    QWidget *newInstance(const QString &className);

private:
    QWidget *create(const QString &className) const;

    QHash<QString, Factory> m_factories;
    QString m_registrant;
    QHash<QString, QStringList> m_registrants;
    QHash<QString, QPointer<QWidget>> m_shared;
    QList<QPointer<QWidget>> m_instances;
};
