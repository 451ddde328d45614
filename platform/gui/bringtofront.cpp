#include "platform/gui/bringtofront.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform {

namespace {

const char TokenVariable[] = "XDG_ACTIVATION_TOKEN";
const char StartupIdVariable[] = "DESKTOP_STARTUP_ID";

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// _NET_ACTIVE_WINDOW as an application's request, with the time of the user's action that started it: a window
// manager that prevents focus stealing compares that time with the user's last action in the focused window.
bool activateOnX11(QWidget* window, quint32 time)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t activeWindow = atom(connection, "_NET_ACTIVE_WINDOW");
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (activeWindow == XCB_ATOM_NONE || !screen)
        return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = activeWindow;
    event.data.data32[0] = 1; // from an application
    event.data.data32[1] = time;
    event.data.data32[2] = 0;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
    return true;
}

// Ends the desktop's startup notification for this id (the busy pointer, a task-bar entry "starting"), with the
// protocol's "remove" message in 20-byte pieces to the root window. Qt sends it itself only for the id this
// program was started with; a CWL already running is handed the launcher's id over the bus.
void endStartupNotification(const QString& startupId)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (startupId.isEmpty() || !x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    if (!screen || begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE)
        return;
    // The value quoted, with its own quotes and backslashes escaped; the message ends with its zero byte.
    QByteArray id = startupId.toUtf8();
    id.replace('\\', "\\\\").replace('"', "\\\"");
    const QByteArray message = "remove: ID=\"" + id + "\"" + QByteArray(1, '\0');
    const xcb_window_t sender = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, sender, screen->root, -100, -100, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
    for (qsizetype sent = 0; sent < message.size(); sent += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        event.type = sent == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + sent,
                    size_t(std::min<qsizetype>(20, message.size() - sent)));
        xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
    xcb_destroy_window(connection, sender);
    xcb_flush(connection);
}

void activate(QWidget* window, const Activation& activation)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        endStartupNotification(activation.startupId);
        if (const quint32 time = startupIdTime(activation.startupId); time != 0 && activateOnX11(window, time))
            return;
    } else if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && !activation.token.isEmpty()) {
        // Qt's xdg-shell takes the token from here when the window asks for the focus, and removes it.
        qputenv(TokenVariable, activation.token.toUtf8());
    }
    window->activateWindow();
}

// Asks for the focus once the window is on screen, right after its first frame has gone to the compositor.
class ActivateWhenExposed : public QObject {
public:
    ActivateWhenExposed(QWidget* window, Activation activation)
        : QObject(window), m_widget(window), m_activation(std::move(activation))
    {
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && m_widget && m_widget->windowHandle() == watched &&
            m_widget->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                if (m_widget)
                    activate(m_widget, m_activation);
                deleteLater();
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    Activation m_activation;
};

} // namespace

Activation takeStartupActivation()
{
    Activation activation{qEnvironmentVariable(TokenVariable), qEnvironmentVariable(StartupIdVariable)};
    qunsetenv(TokenVariable);
    return activation;
}

quint32 startupIdTime(const QString& startupId)
{
    // The digits after the last "_TIME", up to the end.
    const qsizetype at = startupId.lastIndexOf(QLatin1String("_TIME"));
    const QStringView digits = at < 0 ? QStringView() : QStringView(startupId).sliced(at + 5);
    if (digits.isEmpty() ||
        !std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    bool ok = false;
    const quint32 value = digits.toUInt(&ok);
    return ok ? value : 0;
}

void bringToFront(QWidget* window, const Activation& activation)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    QWindow* handle = window->windowHandle();
    if (handle && !handle->isExposed() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        new ActivateWhenExposed(window, activation);
    else
        activate(window, activation);
}

} // namespace platform
