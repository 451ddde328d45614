#include "cwl/syncmodule/syncmodule.h"

#include "cwl/sync/account.h"
#include "platform/gui/command.h"
#include "platform/gui/firstpaint.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTextStream>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <dlfcn.h>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>

// The bytes of modules/cwl-sync.so inside the CWL program (cwl/host); every other program leaves them out, and
// these weak references are null there.
extern "C" {
extern const char chorewellCarriedModule[] __attribute__((weak));
extern const char chorewellCarriedModuleEnd[] __attribute__((weak));
}

namespace syncmodule {

namespace {

const Calls* linkedCalls = nullptr;
const Calls* loadedCalls = nullptr;
QString loadFailure; // why the module could not be loaded, once it was tried

// The module's calls from the shared object at path, which messages call name.
QString open(const QString& path, const QString& name, const Calls** loaded)
{
    // RTLD_NOW: a module that needs a symbol CWL does not have fails here, not in the middle of a command.
    void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return QString::fromLocal8Bit(::dlerror());
    using Entry = const Calls* (*)();
    auto entry = reinterpret_cast<Entry>(::dlsym(handle, EntryPoint));
    const Calls* module = entry ? entry() : nullptr;
    if (!module || module->version != CallsVersion) {
        ::dlclose(handle);
        return QStringLiteral("%1 is not the one this CWL was built with.").arg(name);
    }
    // The module stays for the rest of the process: its windows and objects may live that long.
    *loaded = module;
    return {};
}

// The copy CWL carries, loaded from an anonymous file in memory.
QString openCarried(const Calls** loaded)
{
    const char* bytes = chorewellCarriedModule;
    const size_t size = size_t(chorewellCarriedModuleEnd - chorewellCarriedModule);
    const int fd = ::memfd_create(ModuleFileName, MFD_CLOEXEC);
    if (fd < 0)
        return QStringLiteral("no memory file for its module (%1).").arg(QString::fromLocal8Bit(std::strerror(errno)));
    for (size_t written = 0; written < size;) {
        const ssize_t wrote = ::write(fd, bytes + written, size - written);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            const int error = errno;
            ::close(fd);
            return QStringLiteral("its module could not be written to memory (%1).")
                .arg(QString::fromLocal8Bit(std::strerror(error)));
        }
        written += size_t(wrote);
    }
    // The mapping dlopen makes keeps the file's contents once the descriptor is closed.
    const QString failure =
        open(QStringLiteral("/proc/self/fd/%1").arg(fd), QStringLiteral("The module inside CWL"), loaded);
    ::close(fd);
    return failure;
}

QString load(const Calls** loaded)
{
    // The module installed beside CWL (the Debian package, the build tree), else the copy inside CWL itself (a CWL
    // copied on its own, as Setup installs it).
    const QString path = modulePath();
    if (QFileInfo::exists(path))
        return open(path, path, loaded);
    if (!chorewellCarriedModule || !chorewellCarriedModuleEnd)
        return QStringLiteral("%1 is missing.").arg(path);
    return openCarried(loaded);
}

} // namespace

QString modulePath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(ModuleFolder) + QLatin1Char('/') +
           QLatin1String(ModuleFileName);
}

const Calls& calls()
{
    if (linkedCalls)
        return *linkedCalls;
    if (!loadedCalls && loadFailure.isEmpty()) {
        loadFailure = load(&loadedCalls);
        if (!loadFailure.isEmpty())
            loadFailure = QStringLiteral("Sync and calendar files are not available: ") + loadFailure;
    }
    if (!loadedCalls)
        throw std::runtime_error(loadFailure.toStdString());
    return *loadedCalls;
}

void useLinked(const Calls* linked)
{
    linkedCalls = linked;
}

void addCalendarFileItems(QMenu* menu, QWidget* parent, store::TaskConnection& db, std::function<void()> changed)
{
    menu->addSeparator();
    QAction* exportItem = menu->addAction(QStringLiteral("Export Tasks..."));
    QAction* importItem = menu->addAction(QStringLiteral("Import Tasks..."));
    exportItem->setObjectName(QStringLiteral("mnuExportTasks"));
    importItem->setObjectName(QStringLiteral("mnuImportTasks"));
    QObject::connect(exportItem, &QAction::triggered, parent, [parent, &db]() {
        platform::runCommand(parent, [parent, &db]() { calls().exportTasks(parent, db); });
    });
    QObject::connect(importItem, &QAction::triggered, parent, [parent, &db, changed]() {
        platform::runCommand(parent, [parent, &db, changed]() { calls().importTasks(parent, db, changed); });
    });
}

void addSyncSettingsItem(QMenu* extras, QWidget* mainScreen)
{
    extras->addSeparator();
    QAction* settings = extras->addAction(QStringLiteral("Sync Settings..."));
    settings->setObjectName(QStringLiteral("mnuSyncSettings"));
    QObject::connect(settings, &QAction::triggered, mainScreen, [mainScreen] {
        platform::runCommand(mainScreen, [mainScreen] { calls().openSyncSettings(mainScreen); });
    });
}

void startScheduleWhenSyncing()
{
    const caldav::Account account = caldav::Account::load();
    if (!account.isConfigured() || account.intervalMinutes <= 0)
        return;
    // Not on the way to the first paint: the schedule's first sync is seconds away anyway, and it takes in every
    // change made before it starts.
    const auto start = [] {
        try {
            calls().startSchedule();
        } catch (const std::exception& error) {
            caldav::LastSync last;
            last.finished = QDateTime::currentDateTimeUtc();
            last.ok = false;
            last.text = QString::fromStdString(error.what());
            last.save();
            QTextStream(stderr) << "CWL: " << last.text << '\n';
        }
    };
    platform::afterFirstPaint(QCoreApplication::instance(), start, std::chrono::seconds(2));
}

} // namespace syncmodule
