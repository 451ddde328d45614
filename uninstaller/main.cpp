// ChorewellUninstaller: removes the installation it stands in, as Setup's install log describes it.
#include "platform/core/language.h"
#include "platform/gui/messagebox.h"
#include "uninstaller/uninstaller.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::language::install();
    QApplication::setApplicationName(QStringLiteral("ChorewellUninstaller"));
    platform::MessageBox::setApplicationTitle(QCoreApplication::translate("Uninstaller", "Uninstall Chorewell"));
    try {
        // The uninstaller's own folder is taken as the installation to remove; the XDG data and
        // config homes tell where the service file and log-on entry would be.
        uninstall::Uninstaller uninstaller(QCoreApplication::applicationDirPath(),
                                           QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        const uninstall::Uninstaller::Result result = uninstaller.run();
        QTextStream(stdout) << result.message << '\n';
        platform::MessageBox::show(nullptr, result.message, platform::MessageBox::OkOnly,
                                   result.logFound ? platform::MessageBox::Information : platform::MessageBox::Warning);
        // The exit code is 1 whenever no matching log was found, even though nothing failed; the
        // message goes both to stdout and to a box.
        return result.logFound ? 0 : 1;
    } catch (const std::exception& error) {
        const QString text = QCoreApplication::translate("Uninstaller", "The uninstaller stopped: %1")
                                 .arg(QString::fromLocal8Bit(error.what()));
        QTextStream(stderr) << text << '\n';
        platform::MessageBox::show(nullptr, text, platform::MessageBox::OkOnly, platform::MessageBox::Critical);
        return 1;
    }
}
