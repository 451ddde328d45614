#include "setup/checkwindowcaption.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDebug>

namespace setup {

CheckWindowCaption::CheckWindowCaption(QWidget* window, std::function<qint64()> allowedPid, QObject* parent)
    : QObject(parent), m_window(window), m_allowedPid(std::move(allowedPid))
{
}

CheckWindowCaption::~CheckWindowCaption()
{
    withdraw();
}

bool CheckWindowCaption::publish()
{
    if (m_published)
        return true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The object first, then the name, so a caller that sees the name finds the object.
    if (!bus.registerObject(platform::checkwindow::Path, this, QDBusConnection::ExportScriptableSlots))
        return false;
    if (!bus.registerService(platform::checkwindow::Service)) {
        qWarning() << "Setup: the check window's bus name is taken:" << bus.lastError().message();
        bus.unregisterObject(platform::checkwindow::Path);
        return false;
    }
    m_published = true;
    return true;
}

void CheckWindowCaption::withdraw()
{
    if (!m_published)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(platform::checkwindow::Service);
    bus.unregisterObject(platform::checkwindow::Path);
    m_published = false;
}

bool CheckWindowCaption::callerIsAllowed()
{
    if (!calledFromDBus())
        return true; // a call inside Setup
    const qint64 allowed = m_allowedPid ? m_allowedPid() : 0;
    if (allowed <= 0)
        return false;
    QDBusConnectionInterface* daemon = connection().interface();
    if (!daemon)
        return false;
    // The bus daemon vouches for the sender's process (GetConnectionUnixProcessID), unlike anything the
    // caller could say about itself.
    const QDBusReply<uint> pid = daemon->servicePid(message().service());
    return pid.isValid() && static_cast<qint64>(pid.value()) == allowed;
}

bool CheckWindowCaption::SetWindowText(const QString& caption, const QString& text)
{
    if (!callerIsAllowed()) {
        sendErrorReply(QDBusError::AccessDenied,
                       tr("Only the data-access test that Setup started may set the check window's caption."));
        return false;
    }
    // Compared with the caption the test program knows, never with the translated one the window shows.
    if (!m_window || m_caption != caption)
        return false;
    m_caption = text;
    m_window->setWindowTitle(text == platform::checkwindow::SuccessCaption ? tr("ADO Test: SUCCESS") : text);
    return true;
}

} // namespace setup
