/*
 * A modal prompt offered when the data-access components are missing. The constructor builds a
 * fixed-size window with an explanation, three radio choices with Install ticked first, and OK as
 * the default button. OK runs cmdContinue_Click, which opens the download page and ends Setup, or
 * asks and then accepts to go on, or asks and then ends Setup; Escape takes the Skip route.
 * endSetup records in m_endedSetup that Setup was ended, because the Rejected result alone looks
 * the same as closing by the close box.
 */
#include "setup/frmpromptado.h"
#include "setup/fittotexts.h"

#include "platform/gui/formregistry.h"
#include "platform/gui/messagebox.h"
#include "platform/gui/twips.h"
#include "setup/engine/appfunctions.h"
#include "setup/startchecks.h"
#include "setup/wrappingradiobutton.h"

#include <QDebug>
#include <QDesktopServices>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#ifndef CHOREWELL_DOWNLOAD_SITE
// Used only when the build defines no site of its own.
#define CHOREWELL_DOWNLOAD_SITE "https://www.example.com/"
#endif

namespace setup {

using platform::MessageBox;
using platform::twipsPoint;
using platform::twipsSize;

namespace {

const QString ProductName = QStringLiteral("Chorewell");

std::function<bool(const QUrl&)>& urlOpener()
{
    // The function-local static starts empty, so by default OpenInternet falls back to the
    // desktop's handler.
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

QFont boldFont(const QFont& base, qreal points)
{
    QFont font = base;
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

} // namespace

frmPromptADO::frmPromptADO(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmPromptADO"));
    platform::FormRegistry::instance().add(this);
    setWindowTitle(tr("Installation"));
    setFixedSize(twipsSize(5685, 4575));
    setFont(boldFont(font(), 8.25));

    Label1 = new QLabel(tr("Required Component Missing"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(boldFont(font(), 13.5));
    Label1->setGeometry(QRect(twipsPoint(600, 120), twipsSize(4215, 495)));
    widenToFit(Label1);

    Label2 = new QLabel(tr("In order for this program to function correctly, your computer must have "
                           "Microsoft MDAC 2.5 or higher installed.  This is a free component available "
                           "from Microsoft.  Broadband users can usually download the required file in "
                           "under 2 minutes. Dial-Up connections may take as long as 20 minutes."),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setGeometry(QRect(twipsPoint(240, 600), twipsSize(5055, 1215)));

    Frame1 = new QGroupBox(tr("Please Make A Selection"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(QRect(twipsPoint(240, 1920), twipsSize(5175, 1815)));
    const auto option = [this](const char* name, const QString& text, int top) {
        auto* button = new WrappingRadioButton(text, Frame1);
        button->setObjectName(QLatin1String(name));
        // Each choice spans the group box minus 480 twips at the left and 120 at the right, which
        // leaves 4575 twips. Its height comes from heightForWidth, so wrapped text fits in full.
        const int width = twipsSize(5175 - 480 - 120, 0).width();
        button->setGeometry(QRect(twipsPoint(480, top), QSize(width, button->heightForWidth(width))));
        return button;
    };
    optInstall = option("optInstall", tr("Install MDAC 2.5   (Recommended)"), 360);
    optSkip = option("optSkip", tr("Continue the installation without MDAC, and install MDAC manually later"), 840);
    optAbort = option("optAbort", tr("Abort the installation"), 1440);
    // The three buttons share a parent and are auto-exclusive, so ticking one unticks the others.
    optInstall->setChecked(true);

    cmdContinue = new QPushButton(tr("OK"), this);
    cmdContinue->setObjectName(QStringLiteral("cmdContinue"));
    cmdContinue->setGeometry(QRect(twipsPoint(4200, 4080), twipsSize(1335, 375)));
    // As the default button, OK is pressed by Enter wherever focus is in the dialog.
    cmdContinue->setDefault(true);
    connect(cmdContinue, &QPushButton::clicked, this, &frmPromptADO::cmdContinue_Click);
    fitToTexts(this);
}

void frmPromptADO::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmPromptADO::cmdContinue_Click()
{
    try {
        // Answering No to either question leaves the prompt open for another choice.
        if (optInstall->isChecked()) {
            LaunchInstallLink();
        } else if (optSkip->isChecked()) {
            confirmSkip();
        } else if (optAbort->isChecked()) {
            const auto answer = MessageBox::show(this, tr("Are you sure you want to abort the entire installation?"),
                                                 MessageBox::YesNo);
            if (answer == MessageBox::Yes)
                endSetup();
        }
    } catch (const std::exception& error) {
        qWarning() << "Setup: the prompt's choice failed:" << error.what();
    }
}

void frmPromptADO::confirmSkip()
{
    const auto answer = MessageBox::show(
        this,
        tr("Skipping the MDAC installation is not recommended.  This program may not function correctly. \n\n"
           "Are you sure you want to skip the MDAC installation?"),
        MessageBox::YesNo);
    if (answer == MessageBox::Yes)
        accept();
}

void frmPromptADO::keyPressEvent(QKeyEvent* event)
{
    // A dialog's Escape would close it at once and the wizard would go on unasked; here it asks as Skip does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Accepting the event keeps it from QDialog, whose Escape would reject the prompt at once.
        event->accept();
        try {
            confirmSkip();
        } catch (const std::exception& error) {
            qWarning() << "Setup: the prompt's Escape failed:" << error.what();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmPromptADO::LaunchInstallLink()
{
    try {
        MessageBox::show(this,
                         //: %1 is the program's name.
                         tr("PLEASE NOTE:\nYou will need to restart the %1 installation after MDAC has been installed.")
                             .arg(ProductName),
                         MessageBox::OkOnly, MessageBox::Information);
        OpenInternet(downloadAddress(), 1);
    } catch (const std::exception& error) {
        qWarning() << "Setup: the download page could not be opened:" << error.what();
    }
    // Placed outside the try, so Setup ends even when the note or the page failed.
    endSetup();
}

void frmPromptADO::endSetup()
{
    // Set before Setup is ended, so the flag is already true however the caller's event loop
    // returns.
    m_endedSetup = true;
    AppFunctions::EndSetup();
    // Whether or not ending Setup has already left the event loops, the prompt is done.
    done(QDialog::Rejected);
}

void frmPromptADO::OpenInternet(const QString& URL, long WindowStyle)
{
    Q_UNUSED(WindowStyle)
    try {
        // A string that does not parse in strict mode opens nothing. The opener's returned bool is
        // not used.
        const QUrl url(URL, QUrl::StrictMode);
        if (!url.isValid())
            return;
        if (urlOpener())
            urlOpener()(url);
        else
            QDesktopServices::openUrl(url);
    } catch (...) {
        // No browser or no handler: Setup ends all the same.
    }
}

QString frmPromptADO::downloadAddress()
{
    QString site = QStringLiteral(CHOREWELL_DOWNLOAD_SITE);
    // Adds a slash only when it is missing, so a site given with or without one gets exactly one
    // slash before the page path. The query carries the program's name.
    if (!site.endsWith(QLatin1Char('/')))
        site += QLatin1Char('/');
    return site + QStringLiteral("MDACInstallLink.asp?ProductName=") + ProductName;
}

void frmPromptADO::setUrlOpener(std::function<bool(const QUrl&)> opener)
{
    // Moving an empty function in restores the desktop handler, because OpenInternet tests the
    // static for emptiness before each use.
    urlOpener() = std::move(opener);
}

} // namespace setup
