/*
 * Builds the fixed-layout welcome page and, on Continue, runs the machine checks in order against
 * InstallerState::instance(): it fills in the special folders, makes sure a file-system object
 * exists, places any required controls, then tests write rights and data access. Form_Load has
 * already set SupportFolder, a new pause timer and a fresh InstalledItems list, so the checks and
 * the later pages start from them. The options page opens where this one stood, and this page
 * closes, only after every check has passed.
 */
#include "setup/frmfirst.h"
#include "setup/fittotexts.h"

#include "platform/gui/eventpump.h"
#include "platform/gui/messagebox.h"
#include "platform/gui/twips.h"
#include "setup/engine/appfunctions.h"
#include "setup/engine/installerstate.h"
#include "setup/frmsecond.h"
#include "setup/startchecks.h"
#include "setup/wizardpage.h"

#include <QDebug>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

namespace setup {

using platform::twipsPoint;
using platform::twipsSize;

namespace {

// The banner's artwork: a box with a green ribbon, drawn here rather than shipped.
QPixmap bannerArt(const QSize& size)
{
    QPixmap art(size);
    // The whole pixmap takes the banner frame's dark background colour, so the art blends into it.
    art.fill(QColor(64, 64, 64));
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    // The box is proportional to the pixmap: 18% in from the left, 22% down, 64% wide and 62%
    // high.
    const QRectF box(size.width() * 0.18, size.height() * 0.22, size.width() * 0.64, size.height() * 0.62);
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.setBrush(QColor(196, 160, 98));
    p.drawRect(box);
    QPainterPath lid;
    lid.moveTo(box.topLeft());
    lid.lineTo(box.left() + box.width() * 0.2, box.top() - size.height() * 0.14);
    lid.lineTo(box.right() + box.width() * 0.2 - box.width() * 0.2, box.top() - size.height() * 0.14);
    lid.lineTo(box.topRight());
    p.setBrush(QColor(222, 190, 130));
    p.drawPath(lid);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 255, 128));
    // The ribbon is a vertical band 16% of the box's width, centred on the box and running from
    // its top to its bottom.
    p.drawRect(QRectF(box.center().x() - box.width() * 0.08, box.top(), box.width() * 0.16, box.height()));
    return art;
}

} // namespace

frmFirst::frmFirst(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setUpWizardPage(this, QStringLiteral("frmFirst"));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    Frame1->setAutoFillBackground(true);
    QPalette banner = Frame1->palette();
    banner.setColor(QPalette::Window, QColor(64, 64, 64));
    // The banner's text colour matches the ribbon's green.
    banner.setColor(QPalette::WindowText, QColor(128, 255, 128));
    Frame1->setPalette(banner);
    Frame1->setGeometry(QRect(twipsPoint(120, 120), twipsSize(5415, 1215)));

    //: Vantrey Software is the maker's name.
    Label1 = new QLabel(tr("Install Powered By Vantrey Software"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(twipsPoint(1320, 360));
    // The label sizes itself to its text, since its place has no designed size.
    Label1->adjustSize();

    Image1 = new QLabel(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(twipsPoint(240, 240), twipsSize(1095, 855)));
    Image1->setScaledContents(true);
    // Drawn at the label's own size, so the scaled contents are shown one to one.
    Image1->setPixmap(bannerArt(Image1->size()));

    lblMain = new QLabel(this);
    lblMain->setObjectName(QStringLiteral("lblMain"));
    lblMain->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMain->setGeometry(QRect(twipsPoint(120, 1800), twipsSize(5415, 255)));

    //: "wizzard" is spelt so in English on purpose; translate it as "wizard".
    lblWizzard = new QLabel(tr("This wizzard will guide you through the installation."), this);
    lblWizzard->setObjectName(QStringLiteral("lblWizzard"));
    lblWizzard->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblWizzard->setGeometry(QRect(twipsPoint(120, 2160), twipsSize(5415, 255)));

    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(QRect(twipsPoint(2640, 4080), twipsSize(1335, 375)));

    cmdContinue = new QPushButton(tr("Continue >"), this);
    cmdContinue->setObjectName(QStringLiteral("cmdContinue"));
    cmdContinue->setGeometry(QRect(twipsPoint(4200, 4080), twipsSize(1335, 375)));
    cmdContinue->setDefault(true);

    connect(cmdContinue, &QPushButton::clicked, this, &frmFirst::cmdContinue_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFirst::cmdCancel_Click);

    Form_Load();
    fitToTexts(this);
}

void frmFirst::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centred only on the first show; m_placed keeps later shows wherever the window was moved to.
    if (!m_placed) {
        m_placed = true;
        if (QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

void frmFirst::Form_Load()
{
    //: %1 is the program's name.
    lblMain->setText(tr("You are about to install %1").arg(QStringLiteral("Chorewell")));
    InstallerState& state = InstallerState::instance();
    state.SupportFolder = AppFunctions::joinPath(AppFunctions::SetupFolder(), package::SupportFolderName);
    // A new timer and list replace any left from before, so the list starts with its one empty
    // slot.
    state.WaitTimer = std::make_shared<clsWaitableTimer>();
    state.InstalledItems = InstalledItems();
}

void frmFirst::ResolveSpecialFolders()
{
    InstallerState& state = InstallerState::instance();
    // On this platform System and CommonDesktop come back empty.
    state.SystemFolder = AppFunctions::GetSpecialFolder(SpecialFolder::System);
    state.ProgramFilesFolder = AppFunctions::GetSpecialFolder(SpecialFolder::ProgramFiles);
    state.DesktopFolder = AppFunctions::GetSpecialFolder(SpecialFolder::Desktop);
    state.ProgramsFolder = AppFunctions::GetSpecialFolder(SpecialFolder::Programs);
    state.CommonDesktopFolder = AppFunctions::GetSpecialFolder(SpecialFolder::CommonDesktop);
    state.CommonProgramsFolder = AppFunctions::GetSpecialFolder(SpecialFolder::CommonPrograms);
}

bool frmFirst::EnsureFileSystemObject()
{
    InstallerState& state = InstallerState::instance();
    // Our file-system object is part of Setup itself, so there is no library to install for it; one that a
    // caller has put in place already (a test's failing disk) is kept.
    try {
        if (!state.FileSystem)
            state.FileSystem = std::make_shared<platform::FileSystem>();
    } catch (const std::exception& error) {
        // A failing constructor is logged and leaves FileSystem empty, which the test below turns
        // into the message and the call to EndSetup.
        qWarning() << "Setup: no file-system object:" << error.what();
    }
    platform::pumpEvents(1);
    if (state.FileSystem)
        return true;
    platform::MessageBox::show(nullptr,
                               //: %1 is the path of the file.
                               tr("Unable to register required file.\n(%1)")
                                   .arg(AppFunctions::joinPath(state.SystemFolder, QStringLiteral("scrrun.dll"))));
    AppFunctions::EndSetup();
    return false;
}

void frmFirst::EnsureInstallerRequirements()
{
    const InstallerState& state = InstallerState::instance();
    platform::FileSystem* fs = state.FileSystem.get();
    // A file already in SystemFolder is left alone; a missing one is copied from SupportFolder and
    // registered. The list is empty by default, and then the loop does nothing.
    for (const QString& name : state.RequiredControlFiles) {
        try {
            // With no system folder there is nowhere to put the file: the copy fails, silently.
            if (!fs || state.SystemFolder.isEmpty() || state.SupportFolder.isEmpty())
                continue;
            const QString destination = AppFunctions::joinPath(state.SystemFolder, name);
            if (fs->FileExists(destination))
                continue;
            fs->CopyFile(AppFunctions::joinPath(state.SupportFolder, name), destination);
            AppFunctions::RegisterFile(destination);
        } catch (const std::exception& error) {
            // A throw only skips this one file; the rest of the list is still tried.
            qWarning() << "Setup: required file" << name << "not placed:" << error.what();
        }
    }
}

void frmFirst::cmdContinue_Click()
{
    // The checks let events run; a second click meanwhile must not start them again.
    if (m_checking)
        return;
    m_checking = true;
    try {
        // The order matters: the file-system object's message uses SystemFolder, and placing the
        // required files needs the object.
        ResolveSpecialFolders();
        if (!EnsureFileSystemObject())
            return;
        EnsureInstallerRequirements();
        // A false result from either check returns without opening the options page.
        if (!AppFunctions::TestWriteRights())
            return;
        if (!AppFunctions::RunDataAccessCheck())
            return;
        // The options page takes the welcome page's place, also when the check hid this page.
        const QPoint where = pos();
        // The options page is made without a parent, as a window of its own.
        auto* options = new frmSecond;
        options->move(where);
        options->show();
        // The welcome page closes only after the options page is shown.
        close();
    } catch (const std::exception& error) {
        //: %1 is the reason.
        platform::MessageBox::show(
            this, tr("Setup could not check this computer: %1").arg(QString::fromLocal8Bit(error.what())));
    }
    m_checking = false;
}

void frmFirst::cmdCancel_Click()
{
    close();
}

} // namespace setup
