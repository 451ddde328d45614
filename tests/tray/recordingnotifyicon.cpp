/*
 * Test double for the notify-icon seam. Each add, modify, remove and pop-up is appended to the
 * icon's own calls and also to a static journal that outlives the icon. A present flag makes the
 * answers behave like a notification area. install() registers a factory that builds these icons
 * and remembers the newest one for last().
 */
#include "tests/tray/recordingnotifyicon.h"

namespace {

// Held in a QPointer, so last() gives null once the newest icon has been destroyed instead of a
// dangling pointer.
QPointer<RecordingNotifyIcon>& lastIcon()
{
    static QPointer<RecordingNotifyIcon> icon;
    return icon;
}

} // namespace

bool RecordingNotifyIcon::add(const platform::NotifyIconData& data)
{
    calls.append({QStringLiteral("add"), data});
    journal().append(calls.last());
    // A second add while present is refused and the flag stays set, but the call is still recorded
    // above.
    if (present)
        return false;
    present = true;
    return true;
}

bool RecordingNotifyIcon::modify(const platform::NotifyIconData& data)
{
    calls.append({QStringLiteral("modify"), data});
    journal().append(calls.last());
    return present;
}

bool RecordingNotifyIcon::remove()
{
    calls.append({QStringLiteral("remove"), {}});
    journal().append(calls.last());
    // Reports whether an icon was there, so removing twice returns true, then false.
    const bool was = present;
    present = false;
    return was;
}

void RecordingNotifyIcon::popUpMenu(QMenu* menu)
{
    Q_UNUSED(menu);
    calls.append({QStringLiteral("popUpMenu"), {}});
    journal().append(calls.last());
}

QStringList RecordingNotifyIcon::ops() const
{
    QStringList list;
    for (const Call& call : calls)
        list.append(call.op);
    return list;
}

void RecordingNotifyIcon::install()
{
    platform::NotifyIcon::setFactory([](QObject* parent) {
        auto icon = std::make_unique<RecordingNotifyIcon>(parent);
        // The returned unique_ptr owns the icon; only a guarded pointer is kept here.
        lastIcon() = icon.get();
        return icon;
    });
}

void RecordingNotifyIcon::uninstall()
{
    platform::NotifyIcon::setFactory({});
}

RecordingNotifyIcon* RecordingNotifyIcon::last()
{
    return lastIcon().data();
}

QList<RecordingNotifyIcon::Call>& RecordingNotifyIcon::journal()
{
    static QList<Call> calls;
    return calls;
}
