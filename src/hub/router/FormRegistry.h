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
    QHash<QString, QPointer<QWidget>> m_shared;
    QList<QPointer<QWidget>> m_instances;
};
