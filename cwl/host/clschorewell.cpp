#include "cwl/host/clschorewell.h"

#include "cwl/store/storeerror.h"
#include "cwl/tray/frmsystray.h"
#include "platform/gui/isformloaded.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <exception>

const QString clsChorewell::ServiceName = QStringLiteral("com.vantrey.CWL");
const QString clsChorewell::ObjectPath = QStringLiteral("/clsChorewell");
const QString clsChorewell::InterfaceName = QStringLiteral("com.vantrey.CWL.clsChorewell");
const QString clsChorewell::ErrorName = QStringLiteral("com.vantrey.CWL.Error.Failed");

bool clsChorewell::publish(QDBusConnection& bus)
{
    // The object first: a caller queued on the name (bus activation) must find it the moment the name is ours.
    if (!bus.registerObject(ObjectPath, this, QDBusConnection::ExportScriptableSlots))
        return false;
    const auto reply = bus.interface()->registerService(ServiceName, QDBusConnectionInterface::DontQueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    return reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
}

void clsChorewell::ShowMainScreen()
{
    QString failure;
    try {
        if (!IsFormLoaded(QStringLiteral("frmSysTray")))
            new frmSysTray();
        frmSysTray::showMainScreen();
        return;
    } catch (const store::StoreError& error) {
        failure = error.description();
    } catch (const std::exception& error) {
        failure = QString::fromStdString(error.what());
    } catch (...) {
        failure = QStringLiteral("An unexpected error occurred.");
    }
    if (calledFromDBus())
        sendErrorReply(ErrorName, failure);
}
