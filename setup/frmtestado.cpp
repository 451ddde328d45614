#include "setup/frmtestado.h"
#include "setup/fittotexts.h"

#include "platform/gui/eventpump.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/twips.h"
#include "setup/checkwindowcaption.h"
#include "setup/engine/appfunctions.h"
#include "setup/engine/installerstate.h"
#include "setup/frmpromptado.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTimer>

namespace setup {

using platform::twipsPoint;
using platform::twipsSize;

frmTestADO::frmTestADO(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmTestADO"));
    platform::FormRegistry::instance().add(this);
    //: The title of the window that checks the data-access components (ADO).
    setWindowTitle(tr("ADO Test"));
    setFixedSize(twipsSize(6180, 990));
    setModal(true);

    Label1 = new QLabel(tr("Checking For ADO Components..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont big = font();
    big.setBold(true);
    big.setPointSizeF(13.5);
    Label1->setFont(big);
    Label1->setGeometry(QRect(twipsPoint(480, 240), twipsSize(5415, 375)));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmTestADO::Timer1_Timer);

    m_test = new QProcess(this);
    m_test->setProcessChannelMode(QProcess::ForwardedChannels);
    m_caption = new CheckWindowCaption(
        this, [this] { return testProcessId(); }, this);
    // Load.
    Activated = false;
    fitToTexts(this);
}

frmTestADO::~frmTestADO()
{
    m_caption->withdraw();
    // A test program still running has missed its verdict; it is not left behind.
    if (m_test->state() != QProcess::NotRunning) {
        m_test->kill();
        m_test->waitForFinished(2000);
    }
}

qint64 frmTestADO::testProcessId() const
{
    return m_test->state() == QProcess::Running ? m_test->processId() : 0;
}

void frmTestADO::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!Activated) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        // A window manager activates the window, but without one (a bare X server) no activation comes; the
        // first showing starts the check either way, once the window has been drawn.
        QTimer::singleShot(0, this, &frmTestADO::Form_Activate);
    }
}

bool frmTestADO::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && isVisible())
        Form_Activate();
    return handled;
}

void frmTestADO::Form_Activate()
{
    // Acts on the first activation only; later ones are ignored.
    if (Activated || m_activating || m_finishing)
        return;
    // Events run below; an activation arriving meanwhile must not start a second test.
    m_activating = true;
    try {
        platform::pumpEvents(2);
        Activated = true;
        setWindowTitle(tr("ADO Test"));
        m_caption->reset();
        Timer1->stop();
        Timer1->setInterval(1000);
        TickCount = 0;
        // Where the test cannot report (no session bus), the check simply fails after three seconds.
        if (!m_caption->publish())
            qWarning() << "Setup: the data-access test cannot report: no session bus object";
        const InstallerState& state = InstallerState::instance();
        m_test->setProgram(AppFunctions::joinPath(state.SupportFolder, package::DataAccessTest));
        m_test->setArguments({});
        m_test->setWorkingDirectory(state.SupportFolder);
        m_test->setProcessEnvironment(ProcessLauncher::environment());
        // Not waited for; a program that does not start only means no report comes.
        m_test->start();
        Timer1->start();
        m_activating = false;
    } catch (const std::exception& error) {
        qWarning() << "Setup: the data-access check could not start:" << error.what();
        Timer1->start();
        m_activating = false;
    }
}

void frmTestADO::Timer1_Timer()
{
    if (TickCount < 2) {
        ++TickCount;
        return;
    }
    Timer1->stop();
    platform::pumpEvents(1);
    if (m_caption->caption().toUpper().contains(QLatin1String("SUCCESS"))) {
        finish();
        return;
    }
    // The verdict is taken once: from here on the test program can no longer change anything.
    m_caption->withdraw();
    if (QWidget* welcome = platform::FormRegistry::instance().find(QStringLiteral("frmFirst")))
        welcome->hide();
    platform::pumpEvents(1);
    frmPromptADO prompt(this);
    prompt.exec();
    if (prompt.endedSetup()) {
        m_endedSetup = true;
        m_finishing = true;
        QDialog::done(QDialog::Rejected);
        return;
    }
    finish();
}

void frmTestADO::finish()
{
    m_finishing = true;
    m_caption->withdraw();
    QDialog::done(QDialog::Accepted);
}

void frmTestADO::reject()
{
    if (m_finishing)
        QDialog::reject();
}

void frmTestADO::closeEvent(QCloseEvent* event)
{
    if (m_finishing)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

} // namespace setup
