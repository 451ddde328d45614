/*
 * Builds a fixed-size folder picker whose drive box lists the mounted, ready file systems and
 * whose list shows the current folder's path and subfolders. Everything runs through
 * setCurrentFolder: it checks the path, stores it as m_current, remembers it as its drive's
 * folder, then refills the list and the read-only path box. Changing the drive returns to the
 * folder remembered for it, or else to its root. Accept writes the folder into the owner's path
 * box and closes; closing deletes the dialog.
 */
#include "setup/frmbrowsefolders.h"
#include "setup/fittotexts.h"

#include "platform/gui/formregistry.h"
#include "platform/gui/twips.h"
#include "setup/frmsecond.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>

namespace setup {

using platform::twipsPoint;
using platform::twipsSize;

namespace {

// Each list entry keeps its full, cleaned path under this role, apart from its indented display
// text.
constexpr int PathRole = Qt::UserRole;

// Folders whose file system is of no use for installing a program.
bool isPseudoFileSystem(const QStorageInfo& volume)
{
    static const QList<QByteArray> pseudo{"proc",    "sysfs",    "devtmpfs",  "devpts",      "cgroup",     "cgroup2",
                                          "mqueue",  "pstore",   "debugfs",   "tracefs",     "securityfs", "bpf",
                                          "fusectl", "configfs", "hugetlbfs", "binfmt_misc", "autofs",     "overlay"};
    // The root is kept even when its type is listed, as with a root on overlay, so "/" is never
    // dropped here.
    return pseudo.contains(volume.fileSystemType()) && volume.rootPath() != QLatin1String("/");
}

} // namespace

frmBrowseFolders::frmBrowseFolders(frmSecond* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      m_owner(owner)
{
    setObjectName(QStringLiteral("frmBrowseFolders"));
    platform::FormRegistry::instance().add(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Locate Folder"));
    // Sizes and places are in twips, converted by twipsSize and twipsPoint; fitToTexts may later
    // enlarge this fixed size.
    setFixedSize(twipsSize(5025, 3885));

    const auto place = [](QWidget* widget, int left, int top, int width, int height) {
        widget->setGeometry(QRect(twipsPoint(left, top), twipsSize(width, height)));
    };
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    place(Drive1, 120, 120, 1815, 315);
    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    // Right clicks on the list are handled by eventFilter on its viewport instead, which opens
    // mnuPopUp.
    Dir1->setContextMenuPolicy(Qt::NoContextMenu);
    place(Dir1, 120, 600, 4815, 1890);
    Label1 = new QLabel(tr("Install Folder"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(twipsPoint(120, 2640));
    txtFolder = new QLineEdit(this);
    txtFolder->setObjectName(QStringLiteral("txtFolder"));
    txtFolder->setReadOnly(true);
    place(txtFolder, 120, 2880, 4815, 285);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    place(cmdCancel, 2640, 3360, 1095, 375);
    cmdAccept = new QPushButton(tr("Accept"), this);
    cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
    place(cmdAccept, 3840, 3360, 1095, 375);
    cmdAccept->setDefault(true);

    //: The title of the folder list's pop-up menu (screen readers name the menu by it).
    mnuPopUp = new QMenu(tr("PopUp"), this);
    mnuPopUp->setObjectName(QStringLiteral("mnuPopUp"));
    mnuAccept = mnuPopUp->addAction(tr("Accept Folder"));
    mnuAccept->setObjectName(QStringLiteral("mnuAccept"));

    // Filled before any connection, so the items added fire no Drive1_Change.
    fillDrives();
    Dir1->viewport()->installEventFilter(this);
    connect(Drive1, &QComboBox::currentIndexChanged, this, &frmBrowseFolders::Drive1_Change);
    // A single click only highlights; opening a folder is a double click (or Return).
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setCurrentFolder(folderOf(item)); });
    connect(cmdAccept, &QPushButton::clicked, this, &frmBrowseFolders::cmdAccept_Click);
    connect(mnuAccept, &QAction::triggered, this, &frmBrowseFolders::cmdAccept_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBrowseFolders::cmdCancel_Click);

    // fitToTexts runs last, once every caption is set.
    Form_Load();
    fitToTexts(this);
}

void frmBrowseFolders::fillDrives()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !isPseudoFileSystem(volume))
            roots.append(volume.rootPath());
    }
    // "/" is always offered, even when the volume query did not report it, so the "/" that driveOf
    // falls back to is always in the box.
    if (!roots.contains(QStringLiteral("/")))
        roots.prepend(QStringLiteral("/"));
    roots.removeDuplicates();
    // Sorting puts "/" first, since it is a prefix of every other root.
    roots.sort();
    // Adding the first item would make it current and fire Drive1_Change; the blocker keeps that
    // quiet.
    const QSignalBlocker quiet(Drive1);
    for (const QString& root : roots)
        Drive1->addItem(root, root);
}

QString frmBrowseFolders::driveOf(const QString& path) const
{
    // The mounted file system that holds the path: the longest root that leads to it.
    QString best = QStringLiteral("/");
    for (int i = 0; i < Drive1->count(); ++i) {
        const QString root = Drive1->itemData(i).toString();
        // A root only holds a path on a whole-name boundary: with the roots "/home" and "/home2",
        // "/home2/x" goes to "/home2", not to "/home".
        const bool holds = path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + '/');
        if (holds && root.size() > best.size())
            best = root;
    }
    return best;
}

void frmBrowseFolders::Form_Load()
{
    // The current folder of the drive Setup itself works in, as the list's starting point.
    const QString working = QDir::currentPath();
    // Seeds the drive of the working folder, so choosing that drive opens there rather than at its
    // root.
    m_driveFolders.insert(driveOf(working), working);

    const QString path = m_owner ? m_owner->txtInstallPath->text() : QString();
    // With no owner or an empty path box, the working folder picks the drive.
    const QString drive = driveOf(path.isEmpty() ? working : path);
    {
        const QSignalBlocker quiet(Drive1);
        // The index is set silently and Drive1_Change is then called once by hand; driveOf only
        // yields "/" or a listed root, so findData finds it.
        Drive1->setCurrentIndex(Drive1->findData(drive));
    }
    Drive1_Change();
    // The path itself, when it exists already; on a first installation it does not, and the list stays on
    // the drive's current folder.
    if (!path.isEmpty())
        setCurrentFolder(path);
}

void frmBrowseFolders::Drive1_Change()
{
    const QString drive = Drive1->currentData().toString();
    if (drive.isEmpty())
        return;
    // A drive that cannot be read leaves the lists as they were.
    setCurrentFolder(m_driveFolders.value(drive, drive));
}

bool frmBrowseFolders::setCurrentFolder(const QString& path)
{
    const QFileInfo info(path);
    // Rejected: empty, relative, not a folder, or unreadable; m_current and both lists stay as
    // they were.
    if (path.isEmpty() || !info.isAbsolute() || !info.isDir() || !info.isReadable())
        return false;
    m_current = QDir::cleanPath(info.absoluteFilePath());
    m_driveFolders.insert(driveOf(m_current), m_current);
    fillFolders();
    Dir1_Change();
    return true;
}

void frmBrowseFolders::fillFolders()
{
    Dir1->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The path, level by level, each one step further in; the current folder last of them.
    QStringList levels;
    // Walks up with QFileInfo::path until it reaches "/", where path() returns the same string;
    // prepending puts the root first. Example: "/srv/data/docs" yields "/", "/srv", "/srv/data",
    // "/srv/data/docs" at depths 0 to 3.
    for (QString level = m_current;; level = QFileInfo(level).path()) {
        levels.prepend(level);
        if (level == QLatin1String("/") || QFileInfo(level).path() == level)
            break;
    }
    int depth = 0;
    for (const QString& level : levels) {
        const QString name = level == QLatin1String("/") ? level : QFileInfo(level).fileName();
        // Each depth indents by two spaces, so in that example the current folder sits at six
        // spaces and its subfolders at eight.
        auto* item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + name, Dir1);
        item->setData(PathRole, level);
        ++depth;
    }
    Dir1->setCurrentRow(Dir1->count() - 1);
    // Then the folders inside it.
    const QFileInfoList children =
        QDir(m_current).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& child : children) {
        auto* item = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + child.fileName(), Dir1);
        item->setData(PathRole, QDir::cleanPath(child.absoluteFilePath()));
    }
}

QString frmBrowseFolders::folderOf(const QListWidgetItem* item)
{
    return item ? item->data(PathRole).toString() : QString();
}

void frmBrowseFolders::Dir1_Change()
{
    txtFolder->setText(m_current);
}

bool frmBrowseFolders::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Dir1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // The menu opens at the pointer whatever row is under it; its Accept uses the current
            // folder, not the row that was clicked.
            mnuPopUp->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmBrowseFolders::cmdAccept_Click()
{
    if (m_owner)
        m_owner->txtInstallPath->setText(txtFolder->text().isEmpty() ? m_current : txtFolder->text());
    close();
}

void frmBrowseFolders::cmdCancel_Click()
{
    close();
}

} // namespace setup
