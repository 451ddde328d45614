/*
 * Keeps the loaded windows as bare QObject pointers; add() connects each window's destroyed() to
 * remove(), which drops it and emits lastFormUnloaded() when the list becomes empty.
 */
#include "platform/gui/formregistry.h"

namespace platform {

FormRegistry& FormRegistry::instance()
{
    static FormRegistry registry;
    return registry;
}

void FormRegistry::add(QWidget* form)
{
    // A second add() of the same window is ignored, so it never gets a second destroyed()
    // connection.
    if (m_forms.contains(form))
        return;
    m_forms.append(form);
    connect(form, &QObject::destroyed, this, &FormRegistry::remove);
}

QList<QWidget*> FormRegistry::loadedForms() const
{
    QList<QWidget*> forms;
    for (QObject* form : m_forms)
        forms.append(static_cast<QWidget*>(form));
    return forms;
}

bool FormRegistry::isLoaded(const QString& name) const
{
    return find(name) != nullptr;
}

QWidget* FormRegistry::find(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    QWidget* found = nullptr;
    // The loop keeps every match in turn, so of two windows whose names differ only in case, the
    // later-loaded one is returned.
    for (QWidget* form : loadedForms()) {
        if (form->objectName().toUpper() == name.toUpper())
            found = form;
    }
    return found;
}

void FormRegistry::remove(QObject* form)
{
    // Called from destroyed(): only the QObject part is left, so compare pointers only.
    if (m_forms.removeAll(form) > 0 && m_forms.isEmpty())
        emit lastFormUnloaded();
}

} // namespace platform
