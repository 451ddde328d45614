/*
 * Makes one running process the owner of a session-bus name and lets later starts hand their
 * activation to it. launch first exports the object and claims the name; if it gets the name, it
 * shows the main screen itself. Otherwise it withdraws its object and calls
 * ShowMainScreenWithToken on the process that holds the name. ShowMainScreen and
 * ShowMainScreenWithToken load the main screen, answer the bus caller before showing, and then
 * show the window through runCommand. Failures come back as text, and launch also shows them in a
 * message box.
 */
#include "cwl/host/clschorewell.h"

#include "cwl/store/storeerror.h"
#include "cwl/tray/frmsystray.h"
#include "platform/core/launchprotocol.h"
#include "platform/gui/command.h"
#include "platform/gui/isformloaded.h"
#include "platform/gui/messagebox.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <exception>

const QString clsChorewell::ServiceName = QStringLiteral("com.vantrey.CWL");
const QString clsChorewell::ObjectPath = QStringLiteral("/clsChorewell");
const QString clsChorewell::InterfaceName = QStringLiteral("com.vantrey.CWL.clsChorewell");
// A caller tells this object's own failure texts apart from bus failures by this error name.
const QString clsChorewell::ErrorName = QStringLiteral("com.vantrey.CWL.Error.Failed");

// The object is registered before the name is claimed, so a call queued on the name finds the
// object at once.
bool clsChorewell::publish(QDBusConnection& bus)
{
    // The object first: a caller queued on the name (bus activation) must find it the moment the name is ours.
    if (!bus.registerObject(ObjectPath, this, QDBusConnection::ExportScriptableSlots))
        return false;
    // DontQueueService makes a second process get a refusal at once instead of waiting in line for
    // the name; DontAllowReplacement keeps a later process from taking the name over. Only
    // ServiceRegistered counts as success, and an invalid reply (a bus error) counts as failure.
    const auto reply = bus.interface()->registerService(ServiceName, QDBusConnectionInterface::DontQueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    return reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
}

QString clsChorewell::launch(QDBusConnection& bus, bool* serves, const platform::Activation& activation)
{
    *serves = publish(bus);
    QString failure;
    if (*serves) {
        failure = showMainScreen(activation);
    } else {
        // This process will not serve, so the object registered by publish is withdrawn before the
        // owner is called.
        bus.unregisterObject(ObjectPath);
        QDBusMessage call = QDBusMessage::createMethodCall(
            ServiceName, ObjectPath, InterfaceName, QString::fromLatin1(launchprotocol::ShowMainScreenWithTokenMethod));
        call << activation.token << activation.startupId;
        // If the owner quits before this call arrives, the call fails with a bus error instead of
        // the bus starting another instance.
        call.setAutoStartService(false);
        // A blocking call, which waits for the owner's answer or the bus's timeout.
        const QDBusMessage reply = bus.call(call);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            //: %1 is the session bus's own description of the failure.
            failure = reply.errorName() == ErrorName
                          ? reply.errorMessage()
                          : tr("Chorewell could not reach CWL.\n%1").arg(reply.errorMessage());
        }
    }
    if (!failure.isEmpty()) {
        // The message box title is swapped only for this box and then restored, so later boxes
        // keep their usual title.
        const QString title = platform::MessageBox::applicationTitle();
        platform::MessageBox::setApplicationTitle(QStringLiteral("Chorewell"));
        platform::MessageBox::show(nullptr, failure, platform::MessageBox::OkOnly, platform::MessageBox::Critical);
        platform::MessageBox::setApplicationTitle(title);
    }
    return failure;
}

void clsChorewell::ShowMainScreen()
{
    answerAndShow({});
}

void clsChorewell::ShowMainScreenWithToken(const QString& activationToken, const QString& startupId)
{
    answerAndShow({activationToken, startupId});
}

void clsChorewell::answerAndShow(const platform::Activation& activation)
{
    QWidget* main = nullptr;
    const QString failure = loadMainScreen(&main);
    // The caller waits for this answer, and the outcome is known once the main screen is loaded: it goes now,
    // so that the caller ends while the window is shown and painted.
    if (calledFromDBus()) {
        // A delayed reply stops Qt from sending its own automatic reply when the slot returns,
        // because the reply is sent by hand just below; a call that asks for no reply gets none.
        setDelayedReply(true);
        const QDBusMessage& call = message();
        if (call.isReplyRequired())
            connection().send(failure.isEmpty() ? call.createReply() : call.createErrorReply(ErrorName, failure));
    }
    // Only a successfully loaded main screen is shown, after the caller has had its answer.
    if (main)
        platform::runCommand(nullptr, [activation] { frmSysTray::showMainScreen(activation); });
}

QString clsChorewell::showMainScreen(const platform::Activation& activation)
{
    QWidget* main = nullptr;
    const QString failure = loadMainScreen(&main);
    if (main)
        platform::runCommand(nullptr, [activation] { frmSysTray::showMainScreen(activation); });
    return failure;
}

QString clsChorewell::loadMainScreen(QWidget** main)
{
    // Every exception becomes text, so none escapes into the bus dispatch or into launch. Store
    // errors give their own description, other standard exceptions their what(), and anything else
    // a general message.
    try {
        // The tray form is created only when none with that name is loaded yet.
        if (!IsFormLoaded(QStringLiteral("frmSysTray")))
            new frmSysTray();
        *main = frmSysTray::loadMainScreen();
        return {};
    } catch (const store::StoreError& error) {
        return error.description();
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    } catch (...) {
        return tr("An unexpected error occurred.");
    }
}
