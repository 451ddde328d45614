#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace setup {

// The ordered list of everything Setup has put on the machine: each folder it created, each file it installed
// and each shortcut it made, in the order they were made. The list starts with one empty slot that the first
// item fills; nothing is ever removed. Each item carries its kind from the moment it is added, because on this
// platform a name tells nothing (programs have no suffix, folders may hold a full stop); the install log is
// grouped by that kind.
class InstalledItems {
public:
    enum Kind { File, Shortcut, Folder };

    struct Item {
        QString path;
        Kind kind = File;
    };

    // A new list: one empty slot.
    InstalledItems();

    // The first item fills the empty first slot; every later one is appended at the end.
    void add(const QString& path, Kind kind);

    // Number of slots, the empty first one included (so a new list has size 1).
    int size() const { return static_cast<int>(m_items.size()); }
    const Item& at(int index) const { return m_items.at(index); }
    const QList<Item>& items() const { return m_items; }

    // The non-empty paths of one kind, in the list's order.
    QStringList paths(Kind kind) const;

    // Every non-empty path, in the list's order.
    QStringList paths() const;

private:
    QList<Item> m_items;
};

} // namespace setup
