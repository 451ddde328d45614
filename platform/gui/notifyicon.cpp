#include "platform/gui/notifyicon.h"

#include "platform/gui/qtnotifyicon.h"

namespace platform {

namespace {

NotifyIcon::Factory& factory()
{
    static NotifyIcon::Factory f;
    return f;
}

} // namespace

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
