#include "setup/frmthird.h"
#include "setup/fittotexts.h"

#include "platform/gui/eventpump.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/messagebox.h"
#include "platform/gui/twips.h"
#include "setup/engine/appfunctions.h"
#include "setup/engine/installation.h"
#include "setup/engine/installerstate.h"
#include "setup/frmmessage.h"
#include "setup/startchecks.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <cmath>
#include <functional>

namespace setup {

using platform::twipsPoint;
using platform::twipsSize;

namespace {

constexpr int TrackWidthTwips = 4695;

// Status lines, pauses, the bar and the messages ignore their errors; a step's own failure stops the
// installation (StartInstall).
template <typename Step> void ignoringErrors(const char* name, Step step)
{
    try {
        step();
    } catch (const std::exception& error) {
        qWarning() << "installation step" << name << "failed:" << error.what();
    } catch (...) {
        qWarning() << "installation step" << name << "failed";
    }
}

} // namespace

frmThird::frmThird(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmThird"));
    platform::FormRegistry::instance().add(this);
    //: Vantrey is the maker's name.
    setWindowTitle(tr("Vantrey Installer"));
    setFixedSize(twipsSize(5430, 2100));

    frameStatus = new QGroupBox(tr("Status"), this);
    frameStatus->setObjectName(QStringLiteral("frameStatus"));
    frameStatus->setGeometry(QRect(twipsPoint(120, 60), twipsSize(5175, 795)));
    //: "Initalizing" is spelt so in English on purpose; translate it as "Initializing".
    lblStatus = new QLabel(tr("Initalizing..."), frameStatus);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setGeometry(QRect(twipsPoint(120, 330), twipsSize(4935, 315)));

    frameProgress = new QGroupBox(tr("Progress"), this);
    frameProgress->setObjectName(QStringLiteral("frameProgress"));
    frameProgress->setGeometry(QRect(twipsPoint(120, 960), twipsSize(5175, 975)));
    Picture1 = new QWidget(frameProgress);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(QRect(twipsPoint(240, 390), twipsSize(TrackWidthTwips, 375)));
    Picture1->setAutoFillBackground(true);
    QPalette green = Picture1->palette();
    green.setColor(QPalette::Window, QColor(128, 255, 128));
    Picture1->setPalette(green);
    // The cover hides the unfilled part of the track; it slides right as the percentage grows.
    Picture2 = new QWidget(Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(QRect(twipsPoint(0, 0), twipsSize(5055, 735)));
    Picture2->setAutoFillBackground(true);
    QPalette face = Picture2->palette();
    face.setColor(QPalette::Window, palette().color(QPalette::Button));
    Picture2->setPalette(face);
    fitToTexts(this);
}

void frmThird::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmThird::closeEvent(QCloseEvent* event)
{
    // Once started, the installation cannot be cancelled.
    if (m_installing)
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void frmThird::Status(const QString& m_Status)
{
    lblStatus->setText(m_Status);
    emit statusChanged(m_Status);
    platform::pumpEvents(1);
}

QString frmThird::statusText() const
{
    return lblStatus->text();
}

void frmThird::ScrollBarPercent(int m_Percent)
{
    m_percent = m_Percent;
    m_coverLeftTwips = m_Percent > 0 ? static_cast<int>(std::lround(TrackWidthTwips / 100.0 * m_Percent)) : 0;
    Picture2->move(platform::twipsToPixels(m_coverLeftTwips), 0);
    emit percentChanged(m_Percent);
    platform::pumpEvents(1);
}

void frmThird::pause(int ms)
{
    const auto& timer = InstallerState::instance().WaitTimer;
    if (timer)
        timer->Wait(ms);
}

void frmThird::FinishScrollingProgressBar()
{
    int percent = ScrollBarPercent();
    while (percent < 100) {
        pause(200);
        percent += 2;
        ScrollBarPercent(percent);
    }
}

void frmThird::InstallSystemFiles()
{
    Installation::InstallSystemFiles();
}

void frmThird::CopyProgramFiles()
{
    Installation::CopyProgramFiles();
}

void frmThird::CreateIcons()
{
    Installation::CreateIcons();
}

void frmThird::FormatAndCreateIcon(const QString& m_TargetFolder, const QString& m_LinkName,
                                   const QString& m_SourceFileName, const QString& m_Description,
                                   const QString& m_IconName)
{
    Installation::FormatAndCreateIcon(m_TargetFolder, m_LinkName, m_SourceFileName, m_Description, m_IconName);
}

void frmThird::StartInstall()
{
    m_installing = true;
    setCursor(Qt::WaitCursor);

    // Each step gives what it could not put in place; the first step that gives anything stops the installation.
    struct Row {
        const char* status;
        std::function<QStringList()> work;
        bool pause;
        int percent;
    };
    // The statuses are translated when shown; their English names the step in the log.
    const Row rows[] = {
        // The folder tree was made when the options page was confirmed.
        {QT_TR_NOOP("Creating Folders..."), nullptr, true, 10},
        //: "Regestering" is spelt so in English on purpose; translate it as "Registering".
        {QT_TR_NOOP("Regestering Dlls..."),
         [] {
             Installation::InstallSystemFiles();
             return QStringList();
         },
         true, 15},
        {QT_TR_NOOP("Copying Files..."), &Installation::CopyProgramFiles, true, 30},
        {QT_TR_NOOP("Verifying Files..."), &Installation::VerifyProgramFiles, true, 50},
        //: The shortcuts in the menu and on the desktop.
        {QT_TR_NOOP("Creating Icons..."), &Installation::CreateIcons, true, 75},
        //: "Wiriting" is spelt so in English on purpose; translate it as "Writing".
        {QT_TR_NOOP("Wiriting Install Log..."),
         [] {
             const InstallerState& state = InstallerState::instance();
             return AppFunctions::WriteInstallLog() ? QStringList()
                                                    : QStringList{AppFunctions::installLogPath(state.InstallPath)};
         },
         true, 85},
        {QT_TR_NOOP("Cleaning Up..."),
         [this] {
             FinishScrollingProgressBar();
             return QStringList();
         },
         false, 100},
    };
    for (const Row& row : rows) {
        const QString status = tr(row.status);
        ignoringErrors(row.status, [&] { Status(status); });
        QStringList failed;
        try {
            if (row.work)
                failed = row.work();
        } catch (const std::exception& error) {
            failed = {QString::fromLocal8Bit(error.what())};
        } catch (...) {
            failed = {status};
        }
        if (!failed.isEmpty()) {
            stopInstall(status, failed);
            return;
        }
        if (row.pause)
            ignoringErrors("pause", [&] { pause(600); });
        ignoringErrors("progress", [&] { ScrollBarPercent(row.percent); });
    }

    ignoringErrors("complete", [&] {
        Status(tr("Installation Complete"));
        hide();
        platform::pumpEvents(1);
        frmMessage message(this);
        message.exec();
    });

    const InstallerState& state = InstallerState::instance();
    ignoringErrors("start", [&] {
        const QString program = AppFunctions::joinPath(state.InstallPath, package::Program);
        AppFunctions::RegisterFile(program);
        // Started on its own, CWL registers itself with the session bus and ends.
        for (int i = 0; i < 3; ++i) {
            if (state.Processes)
                state.Processes->startDetached(program, {}, state.InstallPath);
        }
        platform::pumpEvents(1);
        if (state.Processes)
            state.Processes->startDetached(AppFunctions::joinPath(state.InstallPath, package::Launcher), {},
                                           state.InstallPath);
    });

    m_installing = false;
    close();
    AppFunctions::EndSetup();
}

void frmThird::stopInstall(const QString& status, const QStringList& failed)
{
    // What was put in place goes into the log all the same, so the uninstaller can take it away again.
    ignoringErrors("log", [] { AppFunctions::WriteInstallLog(); });
    ignoringErrors("stop", [&] {
        platform::MessageBox::show(this,
                                   //: %1 is the step (such as "Copying Files..."), %2 the files or reasons, one a line.
                                   tr("Setup stopped at \"%1\": this could not be put in place:\n\n%2\n\n"
                                      "Chorewell is not installed completely and was not started.")
                                       .arg(status, failed.join(QLatin1Char('\n'))),
                                   platform::MessageBox::OkOnly, platform::MessageBox::Critical);
    });
    m_installing = false;
    close();
    AppFunctions::EndSetup();
}

} // namespace setup
