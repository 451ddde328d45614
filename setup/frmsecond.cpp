/*
 * Collects the installation options and hands over to the progress page. The constructor lays out
 * widgets at fixed twip positions, wires the handlers and fills in defaults from InstallerState: a
 * folder under Program Files or the setup folder, and shortcut choices limited by which folders
 * exist or may be written. The path box is read-only, and a text-changed rule keeps it ending in
 * the product folder. Continue trims and checks the path, creates the folder, and requires it to
 * exist and be writable. Only then does it save the path and shortcut choices, hide this page and
 * start frmThird.
 */
#include "setup/frmsecond.h"
#include "setup/fittotexts.h"

#include "platform/gui/eventpump.h"
#include "platform/gui/messagebox.h"
#include "platform/gui/twips.h"
#include "setup/engine/appfunctions.h"
#include "setup/engine/installerstate.h"
#include "setup/frmbrowsefolders.h"
#include "setup/frmthird.h"
#include "setup/startchecks.h"
#include "setup/wizardpage.h"

#include <QButtonGroup>
#include <QDebug>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace setup {

using platform::twipsPoint;
using platform::twipsSize;

namespace {

const QString ProductFolder = QStringLiteral("Chorewell");

// Gives false for an empty path or when InstallerState has no FileSystem, so callers need not test
// either.
bool folderExists(const QString& path)
{
    const auto& fs = InstallerState::instance().FileSystem;
    return !path.isEmpty() && fs && fs->FolderExists(path);
}

} // namespace

frmSecond::frmSecond(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setUpWizardPage(this, QStringLiteral("frmSecond"));

    const auto place = [](QWidget* widget, int left, int top, int width, int height) {
        widget->setGeometry(QRect(twipsPoint(left, top), twipsSize(width, height)));
    };

    frameInstallPath = new QGroupBox(tr("Installation Folder"), this);
    frameInstallPath->setObjectName(QStringLiteral("frameInstallPath"));
    place(frameInstallPath, 120, 120, 5415, 855);
    txtInstallPath = new QLineEdit(frameInstallPath);
    txtInstallPath->setObjectName(QStringLiteral("txtInstallPath"));
    txtInstallPath->setReadOnly(true);
    QPalette face = txtInstallPath->palette();
    // Paints the read-only box in the button face colour rather than the usual edit background.
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    txtInstallPath->setPalette(face);
    place(txtInstallPath, 360, 360, 4215, 315);
    cmdBrowse = new QPushButton(QStringLiteral("..."), frameInstallPath);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    place(cmdBrowse, 4680, 360, 315, 300);

    // The button group is a child of its box, so it lives exactly as long as the frame;
    // exclusivity lets checking one option uncheck the other two.
    const auto frame = [&](const char* name, const QString& title, int top) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(QLatin1String(name));
        place(box, 120, top, 5415, 1335);
        // One choice per frame.
        auto* group = new QButtonGroup(box);
        group->setExclusive(true);
        return std::pair{box, group};
    };
    const auto option = [&](std::pair<QGroupBox*, QButtonGroup*> box, const char* name, const QString& text, int top) {
        auto* button = new QRadioButton(text, box.first);
        button->setObjectName(QLatin1String(name));
        button->move(twipsPoint(360, top));
        // The width comes from twips; the height of 0 there is replaced by the button's own size
        // hint.
        button->resize(twipsSize(4935, 0).width(), button->sizeHint().height());
        box.second->addButton(button);
        return button;
    };
    // Each frame is 1335 twips tall. The Start Menu frame spans 1080 to 2415, leaving 105 twips
    // before the Desktop frame at 2520, which ends at 3855, above the buttons at 4080.
    const auto start = frame("frameStartMenu", tr("Add to Start Menu"), 1080);
    frameStartMenu = start.first;
    optStartAllUsers = option(start, "optStartAllUsers", tr("All Users"), 300);
    optStartThisUser = option(start, "optStartThisUser", tr("This User Only"), 600);
    optStartNone = option(start, "optStartNone", tr("Do not add to the Start Menu"), 900);
    const auto desktop = frame("frameDesktop", tr("Create Desktop Icon"), 2520);
    frameDesktop = desktop.first;
    optIconAllUsers = option(desktop, "optIconAllUsers", tr("All Users"), 300);
    optIconThisUser = option(desktop, "optIconThisUser", tr("This User Only"), 600);
    optIconNone = option(desktop, "optIconNone", tr("Do not add a Desktop Icon"), 900);

    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    place(cmdCancel, 2640, 4080, 1335, 375);
    cmdContinue = new QPushButton(tr("Continue >"), this);
    cmdContinue->setObjectName(QStringLiteral("cmdContinue"));
    place(cmdContinue, 4200, 4080, 1335, 375);
    cmdContinue->setDefault(true);

    // This is connected before Form_Load, so the default path set there already passes through the
    // product-folder rule.
    connect(txtInstallPath, &QLineEdit::textChanged, this, &frmSecond::txtInstallPath_Change);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmSecond::cmdBrowse_Click);
    connect(cmdContinue, &QPushButton::clicked, this, &frmSecond::cmdContinue_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSecond::cmdCancel_Click);

    Form_Load();
    fitToTexts(this);
}

void frmSecond::Form_Load()
{
    SetDefaultInstallPath();
    SetShortcutDefaults();
}

void frmSecond::SetDefaultInstallPath()
{
    const InstallerState& state = InstallerState::instance();
    // Example: with Program Files present the box reads "<Program Files>/Chorewell"; without it,
    // "<setup folder>/Chorewell".
    if (folderExists(state.ProgramFilesFolder))
        txtInstallPath->setText(AppFunctions::joinPath(state.ProgramFilesFolder, ProductFolder));
    else
        txtInstallPath->setText(AppFunctions::joinPath(AppFunctions::SetupFolder(), ProductFolder));
}

void frmSecond::SetShortcutDefaults()
{
    const InstallerState& state = InstallerState::instance();
    // The all-users folders belong to the system: offered only to a user who may write there.
    optStartAllUsers->setEnabled(AppFunctions::FolderIsWritable(state.CommonProgramsFolder));
    optStartThisUser->setEnabled(folderExists(state.ProgramsFolder));
    optIconAllUsers->setEnabled(AppFunctions::FolderIsWritable(state.CommonDesktopFolder));
    optIconThisUser->setEnabled(folderExists(state.DesktopFolder));
    // Picks the first enabled choice in the order all users, this user, none. The none button is
    // never disabled here, so some option always ends up checked.
    const auto preselect = [](QRadioButton* allUsers, QRadioButton* thisUser, QRadioButton* none) {
        if (allUsers->isEnabled())
            allUsers->setChecked(true);
        else if (thisUser->isEnabled())
            thisUser->setChecked(true);
        else
            none->setChecked(true);
    };
    preselect(optStartAllUsers, optStartThisUser, optStartNone);
    preselect(optIconAllUsers, optIconThisUser, optIconNone);
}

// Examples: "/opt" and "/opt/" both give "/opt/Chorewell"; "/opt/Chorewell" is returned as is; an
// empty text stays empty. The comparison is case-sensitive, so "/opt/chorewell" gets "/Chorewell"
// added.
QString frmSecond::withProductFolder(const QString& text)
{
    if (text.isEmpty() || text.endsWith(ProductFolder, Qt::CaseSensitive))
        return text;
    if (text.endsWith(QLatin1Char('/')))
        return text + ProductFolder;
    return text + QLatin1Char('/') + ProductFolder;
}

void frmSecond::txtInstallPath_Change(const QString& text)
{
    try {
        const QString wanted = withProductFolder(text);
        // Setting the text runs this rule once more, which then leaves it alone.
        if (wanted != text)
            txtInstallPath->setText(wanted);
    } catch (...) {
    }
}

void frmSecond::cmdBrowse_Click()
{
    // One browser at a time: an open one comes forward.
    if (!m_browser)
        m_browser = new frmBrowseFolders(this);
    // m_browser is a QPointer, so it reads null once the browser is destroyed and a new one is
    // made; otherwise these three calls bring the existing one forward.
    m_browser->show();
    m_browser->raise();
    m_browser->activateWindow();
}

// "None" is stored only implicitly, as both of its flags being false.
void frmSecond::SaveShortcutChoices()
{
    InstallerState& state = InstallerState::instance();
    state.StartMenuAllUsers = optStartAllUsers->isChecked();
    state.StartMenuThisUser = optStartThisUser->isChecked();
    state.DesktopAllUsers = optIconAllUsers->isChecked();
    state.DesktopThisUser = optIconThisUser->isChecked();
}

void frmSecond::cmdContinue_Click()
{
    using platform::MessageBox;
    // Writing the trimmed text back runs the product-folder rule again, so the path is read from
    // the box afterwards rather than from the trimmed string.
    txtInstallPath->setText(txtInstallPath->text().trimmed());
    QString path = txtInstallPath->text();
    if (path.isEmpty()) {
        MessageBox::show(this, tr("Please select an Installation Folder"));
        return;
    }
    // Only one trailing slash is removed: "/opt/Chorewell/" becomes "/opt/Chorewell".
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // Only a folder given from the root can be made and found again by the installed program.
    const bool absolute = QDir::isAbsolutePath(path);
    if (absolute)
        AppFunctions::CreateFolderTree(path);
    platform::pumpEvents(1);
    // A relative path is never created, so it always gets the could-not-create message.
    if (!absolute || !folderExists(path)) {
        //: %1 is the folder's path.
        MessageBox::show(this, tr("The folder %1 could not be created.\nPlease select another folder").arg(path));
        return;
    }
    // A folder that exists but may not be written would end in an installation of nothing.
    if (!AppFunctions::FolderIsWritable(path)) {
        //: %1 is the folder's path.
        MessageBox::show(this, tr("The folder %1 cannot be written to.\nPlease select another folder").arg(path));
        return;
    }
    // InstallerState is written only after every check passed, so a refused Continue leaves the
    // stored path and choices as they were.
    InstallerState& state = InstallerState::instance();
    state.InstallPath = path;
    SaveShortcutChoices();
    // The wait cursor gets a chance to show before the long installation begins.
    setCursor(Qt::WaitCursor);
    platform::pumpEvents(1);

    // Closing the browser first keeps it from changing the path while the installation runs.
    if (m_browser)
        m_browser->close();
    hide();
    // The progress page has no parent and deletes itself when closed; this page is only hidden and
    // stays loaded, which main relies on to keep Setup running.
    auto* progress = new frmThird;
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->show();
    platform::pumpEvents(1);
    // Runs the installation and ends Setup.
    progress->StartInstall();
}

void frmSecond::cmdCancel_Click()
{
    // Cancel stores nothing in InstallerState; it only closes this page.
    close();
}

} // namespace setup
