#include "cwl/syncmodule/syncmodule.h"

#include "cwl/syncaccount/account.h"
#include "platform/gui/command.h"
#include "platform/gui/firstpaint.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTextStream>

#include <chrono>
#include <dlfcn.h>
#include <stdexcept>

namespace syncmodule {

namespace {

const Calls* linkedCalls = nullptr;
const Calls* loadedCalls = nullptr;
QString loadFailure; // why the module could not be loaded, once it was tried

QString load(const Calls** loaded)
{
    const QString path = modulePath();
    if (!QFileInfo::exists(path))
        return QStringLiteral("%1 is missing.").arg(path);
    // RTLD_NOW: a module that needs a symbol CWL does not have fails here, not in the middle of a command.
    void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return QString::fromLocal8Bit(::dlerror());
    using Entry = const Calls* (*)();
    auto entry = reinterpret_cast<Entry>(::dlsym(handle, EntryPoint));
    const Calls* module = entry ? entry() : nullptr;
    if (!module || module->version != CallsVersion) {
        ::dlclose(handle);
        return QStringLiteral("%1 is not the one this CWL was built with.").arg(path);
    }
    // The module stays for the rest of the process: its windows and objects may live that long.
    *loaded = module;
    return {};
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
