/*
 * A QList whose first slot starts empty; add fills that slot first, and both paths() overloads
 * skip empty paths, so the slot never shows.
 */
#include "setup/engine/installeditems.h"

namespace setup {

InstalledItems::InstalledItems() : m_items(1) {}

void InstalledItems::add(const QString& path, Kind kind)
{
    // Example: a new list has size 1; add(a) keeps size 1, and add(b) makes it 2.
    if (!m_items.isEmpty() && m_items.first().path.isEmpty())
        m_items.first() = {path, kind};
    else
        m_items.append({path, kind});
}

QStringList InstalledItems::paths(Kind kind) const
{
    QStringList result;
    for (const Item& item : m_items) {
        if (!item.path.isEmpty() && item.kind == kind)
            result.append(item.path);
    }
    return result;
}

QStringList InstalledItems::paths() const
{
    QStringList result;
    for (const Item& item : m_items) {
        if (!item.path.isEmpty())
            result.append(item.path);
    }
    return result;
}

} // namespace setup
