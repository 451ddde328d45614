#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace platform {

// The program's loaded windows, in the order they were loaded. A window is loaded from its construction
// (shown or not) until it is destroyed; its name is its objectName(). When the last one goes,
// lastFormUnloaded() fires, which is how a program knows it has nothing left to do.
class FormRegistry : public QObject {
    Q_OBJECT

public:
    static FormRegistry& instance();

    // Called by every window's constructor, after it has set its objectName().
    void add(QWidget* form);

    QList<QWidget*> loadedForms() const;

    // True when a loaded window has this name, compared without regard to letter case.
    bool isLoaded(const QString& name) const;

    // The loaded window of that name, or nullptr.
    QWidget* find(const QString& name) const;

signals:
    void lastFormUnloaded();

private:
    void remove(QObject* form);

    QList<QObject*> m_forms;
};

} // namespace platform
