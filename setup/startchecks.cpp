#include "setup/startchecks.h"

#include "platform/gui/messagebox.h"
#include "setup/engine/appfunctions.h"
#include "setup/frmtestado.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace setup::AppFunctions {

namespace {
std::function<void()>& endSetupHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

QString invalidInstallationMessage()
{
    //: "Scenerio" is spelt so in English on purpose; translate it as "Scenario".
    return QCoreApplication::translate(
        "SetupChecks",
        "Invalid Installation Scenerio.\n\n"
        "If you are attempting to perform this installation from a CD or other write-protected drive, please move "
        "the installation package to the root folder of the computer.  This is usually the C:\\\n\n"
        "If the package is already on the local drive, make sure your computer administrator has given you rights "
        "to create, edit, and delete files, as well as install programs and register .dll and .ocx files");
}

bool TestWriteRights()
{
    const QString path = joinPath(SetupFolder(), QStringLiteral("testrights.txt"));
    bool ok = true;
    // An earlier file (or a link) of that name goes first, so the test writes a file of its own and can never
    // write through a link into some other file.
    if (QFileInfo(path).isSymLink() || QFileInfo::exists(path))
        ok = QFile::remove(path);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text))
            ok = false;
        else if (file.write("TESTING\n") != 8)
            ok = false;
        if (file.isOpen()) {
            file.close();
            if (file.error() != QFileDevice::NoError)
                ok = false;
        }
    }
    if (QFileInfo::exists(path) && !QFile::remove(path))
        ok = false;
    if (ok)
        return true;
    platform::MessageBox::show(nullptr, invalidInstallationMessage());
    EndSetup();
    return false;
}

void EndSetup()
{
    if (endSetupHook()) {
        endSetupHook()();
        return;
    }
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
    // Also when the event loop has not started yet.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void setEndSetup(std::function<void()> end)
{
    endSetupHook() = std::move(end);
}

bool RunDataAccessCheck()
{
    frmTestADO check;
    check.exec();
    return !check.endedSetup();
}

} // namespace setup::AppFunctions
