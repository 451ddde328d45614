#include "uninstaller/uninstaller.h"

#include "platform/core/desktopentry.h"
#include "platform/gui/messagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace uninstall {

using platform::DesktopEntry;

namespace {

const QString LogName = QStringLiteral("CHOREWELL-InstallLog.txt");
const QString DatabaseName = QStringLiteral("Chorewell.mdb");
const QString UninstallerName = QStringLiteral("ChorewellUninstaller");
const QString DesktopEntryGroup = QStringLiteral("Desktop Entry");
const QString ServiceGroup = QStringLiteral("D-BUS Service");

// An absolute path written the one plain way: no "." or ".." parts, no doubled or trailing "/", no control
// characters, not the root.
bool isPlainAbsolute(const QString& path)
{
    if (!path.startsWith(QLatin1Char('/')) || path == QLatin1String("/") || QDir::cleanPath(path) != path)
        return false;
    return std::none_of(path.begin(), path.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool isAncestorOrSelf(const QString& folder, const QString& path)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Where a path really leads: every folder above it resolved, the last part itself not followed (so a link
// stays the link). Empty when its folder does not exist.
QString realPath(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.path()).canonicalFilePath();
    if (folder.isEmpty())
        return {};
    return folder == QLatin1String("/") ? folder + info.fileName() : folder + QLatin1Char('/') + info.fileName();
}

int depth(const QString& path)
{
    return static_cast<int>(path.count(QLatin1Char('/')));
}

} // namespace

Uninstaller::Uninstaller(const QString& installFolder, const QString& dataHome, const QString& configHome)
    : m_installFolder(QDir::cleanPath(installFolder)), m_dataHome(dataHome), m_configHome(configHome)
{
}

QString Uninstaller::logPath() const
{
    return m_installFolder + QLatin1Char('/') + LogName;
}

QString Uninstaller::selfPath() const
{
    return m_installFolder + QLatin1Char('/') + UninstallerName;
}

bool Uninstaller::isInside(const QString& path) const
{
    return path.startsWith(m_installFolder + QLatin1Char('/'));
}

bool Uninstaller::startsThisInstallation(const QString& entryFile, const QString& group) const
{
    const QFileInfo info(entryFile);
    if (!info.isFile() || info.isSymLink())
        return false;
    // Both kinds of file share the format and its escapes; each splits Exec by its own rules.
    const QString exec = DesktopEntry::readKey(entryFile, group, QStringLiteral("Exec"));
    const QString program =
        group == DesktopEntryGroup ? DesktopEntry::programOf(exec) : DesktopEntry::splitBusExec(exec).value(0);
    return !program.isEmpty() && QDir::cleanPath(program) == program && isInside(program);
}

void Uninstaller::remove(const QString& path, Result& result)
{
    if (m_fs.DeleteFile(path))
        result.removed.append(path);
}

Uninstaller::Result Uninstaller::run(QWidget* parent)
{
    Result result;
    const std::optional<QStringList> lines = readLog(result);
    if (!lines)
        return result;
    const QList<Entry> entries = classify(*lines, result);
    removeShortcutsAndFiles(entries, result);
    removeRegistrations(result);
    if (!askAboutDatabase(entries, parent, result))
        removeUninstallerAndLog(entries, result);
    removeFolders(entries, result);
    result.message = closingMessage(result);
    return result;
}

// The log's lines without their line ends, when the log is there and is this folder's own: line 1 names the
// folder the uninstaller stands in. From then on the folder is compared in the log's own spelling.
std::optional<QStringList> Uninstaller::readLog(Result& result)
{
    QFile log(logPath());
    if (!log.open(QIODevice::ReadOnly)) {
        //: %1 is the folder, %2 the install log's file name.
        result.message = tr("Chorewell is not installed in %1: there is no install log \"%2\" there. "
                            "Nothing was removed.")
                             .arg(m_installFolder, LogName);
        return std::nullopt;
    }
    QStringList lines = QString::fromUtf8(log.read(4 * 1024 * 1024)).split(QLatin1Char('\n'));
    log.close();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    const QString prefix = QStringLiteral("INSTALLPATH=");
    const QString installPath = lines.first().startsWith(prefix) ? lines.first().mid(prefix.size()) : QString();
    if (!isPlainAbsolute(installPath) ||
        QFileInfo(installPath).canonicalFilePath() != QFileInfo(m_installFolder).canonicalFilePath()) {
        //: %1 is the folder.
        result.message = tr("The install log in %1 does not describe this folder, so it cannot be "
                            "trusted. Nothing was removed.")
                             .arg(m_installFolder);
        return std::nullopt;
    }
    m_installFolder = installPath;
    m_realInstallFolder = QFileInfo(installPath).canonicalFilePath();
    result.logFound = true;
    lines.removeFirst();
    return lines;
}

// What each line is, and the lines refused: shortcuts first (their folders make menu folders acceptable),
// files and the installation's folders, then the folders outside the installation.
QList<Uninstaller::Entry> Uninstaller::classify(const QStringList& lines, Result& result) const
{
    QList<Entry> entries;
    QStringList shortcutFolders;
    QStringList candidates;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (!isPlainAbsolute(line)) {
            result.refused.append(line);
            continue;
        }
        const QFileInfo info(line);
        if (line == m_installFolder) {
            entries.append({line, Folder});
        } else if (isInside(line)) {
            const QString real = realPath(line);
            if (real.isEmpty())
                continue; // its folder is gone: nothing is left there
            // A line that leads out of the installation through a link is not the installation's.
            if (!real.startsWith(m_realInstallFolder + QLatin1Char('/')))
                result.refused.append(line);
            else if (info.isDir() && !info.isSymLink())
                entries.append({line, Folder});
            else if (line == m_installFolder + QLatin1Char('/') + DatabaseName)
                entries.append({line, Database});
            else if (line != logPath())
                entries.append({line, File});
        } else if (line.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive)) {
            if (!info.exists() && !info.isSymLink()) {
                continue; // removed before
            } else if (startsThisInstallation(line, DesktopEntryGroup)) {
                entries.append({line, Shortcut});
                shortcutFolders.append(info.path());
            } else {
                result.refused.append(line);
            }
        } else {
            candidates.append(line);
        }
    }
    // A folder outside the installation is removed only when it holds the installation or one of its
    // shortcuts (checked above), and never the home folder or one above it; all compared where they really
    // lead, so no link makes one folder pass for another.
    QString home = QFileInfo(QDir::homePath()).canonicalFilePath();
    if (home.isEmpty())
        home = QDir::cleanPath(QDir::homePath());
    shortcutFolders.append(m_installFolder);
    for (QString& folder : shortcutFolders)
        folder = realPath(folder);
    for (const QString& folder : candidates) {
        const QString real = realPath(folder);
        const bool holdsShortcut = std::any_of(shortcutFolders.begin(), shortcutFolders.end(),
                                               [&](const QString& f) { return isAncestorOrSelf(real, f); });
        if (!real.isEmpty() && holdsShortcut && !isAncestorOrSelf(real, home))
            entries.append({folder, Folder});
        else
            result.refused.append(folder);
    }
    return entries;
}

// The shortcuts, then the files; the uninstaller itself goes last, with the log, and only when nothing is
// left for it to do.
void Uninstaller::removeShortcutsAndFiles(const QList<Entry>& entries, Result& result)
{
    for (const Kind kind : {Shortcut, File}) {
        for (const Entry& entry : entries) {
            if (entry.kind == kind && entry.path != selfPath())
                remove(entry.path, result);
        }
    }
}

// CWL's own registrations, when they start this installation's CWL.
void Uninstaller::removeRegistrations(Result& result)
{
    const QString service = m_dataHome + QStringLiteral("/dbus-1/services/com.vantrey.CWL.service");
    if (startsThisInstallation(service, ServiceGroup))
        remove(service, result);
    const QString autostart = m_configHome + QStringLiteral("/autostart/Chorewell.desktop");
    if (startsThisInstallation(autostart, DesktopEntryGroup))
        remove(autostart, result);
}

// The user's tasks go only when the user says so; Return answers No. True when a database is left.
bool Uninstaller::askAboutDatabase(const QList<Entry>& entries, QWidget* parent, Result& result)
{
    bool databaseLeft = false;
    for (const Entry& entry : entries) {
        if (entry.kind != Database || !QFileInfo::exists(entry.path))
            continue;
        const auto answer = platform::MessageBox::show(
            parent,
            //: %1 is the task database's path. "No" is the button of that name.
            tr("Delete the task database as well?\n\n%1\n\nIt holds all your tasks. "
               "Answer No to keep it.")
                .arg(entry.path),
            platform::MessageBox::YesNo, platform::MessageBox::Question, platform::MessageBox::No);
        if (answer == platform::MessageBox::Yes)
            remove(entry.path, result);
        databaseLeft = QFileInfo::exists(entry.path);
        result.databaseKept = databaseLeft;
    }
    return databaseLeft;
}

// A kept database keeps the log and the uninstaller beside it, so the user can still remove it later.
void Uninstaller::removeUninstallerAndLog(const QList<Entry>& entries, Result& result)
{
    if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.path == selfPath(); }))
        remove(selfPath(), result);
    remove(logPath(), result);
}

// Deepest first, each only when empty.
void Uninstaller::removeFolders(QList<Entry> entries, Result& result)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return depth(a.path) > depth(b.path); });
    for (const Entry& entry : entries) {
        if (entry.kind == Folder && QFileInfo(entry.path).isDir() && QDir().rmdir(entry.path))
            result.removed.append(entry.path);
    }
}

QString Uninstaller::closingMessage(const Result& result) const
{
    //: %1 is the folder that keeps the task database.
    QString message = result.databaseKept ? tr("Chorewell has been removed. Your task database was kept in %1; run "
                                               "the uninstaller there to remove it later.")
                                                .arg(m_installFolder)
                                          : tr("Chorewell has been removed.");
    if (!result.refused.isEmpty())
        //: %1 is the message above this one, %2 the entries of the install log, one a line.
        message = tr("%1\n\nThese entries of the install log lie outside the installation and were left alone:\n%2")
                      .arg(message, result.refused.join(QLatin1Char('\n')));
    return message;
}

} // namespace uninstall
