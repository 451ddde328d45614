/*
 * Every NotifyIcon registers itself in a static list from construction to destruction, which
 * iconsUnseen() scans; create() uses the test factory when one is set, otherwise a QtNotifyIcon.
 */
#include "platform/gui/notifyicon.h"

#include "platform/gui/qtnotifyicon.h"

#include <QList>

namespace platform {

namespace {

NotifyIcon::Factory& factory()
{
    static NotifyIcon::Factory f;
    return f;
}

QList<NotifyIcon*>& icons()
{
    static QList<NotifyIcon*> list;
    return list;
}

} // namespace

NotifyIcon::NotifyIcon(QObject* parent) : QObject(parent)
{
    icons().append(this);
}

NotifyIcon::~NotifyIcon()
{
    icons().removeOne(this);
}

bool NotifyIcon::iconsUnseen()
{
    // One icon whose area is missing is enough for true; with no icons at all the result is false.
    for (const NotifyIcon* icon : icons()) {
        if (!icon->areaPresent())
            return true;
    }
    return false;
}

std::unique_ptr<NotifyIcon> NotifyIcon::create(QObject* parent)
{
    if (factory())
        return factory()(parent);
    return std::make_unique<QtNotifyIcon>(parent);
}

void NotifyIcon::setFactory(Factory f)
{
    factory() = std::move(f);
}

} // namespace platform
