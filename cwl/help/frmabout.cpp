/*
 * Builds the fixed-size about dialog by hand: a banner picture, green captions, the version read
 * from the build, and two links that turn white under the mouse and return to blue when the mouse
 * moves over the window itself. All positions are given in twips and converted by the platform
 * helpers. The constructor lays out the widgets, registers the window, fills in the texts through
 * Form_Load and then shrinks the fonts if a caption overflows. The event filter turns presses and
 * releases on the links into clicks, which open an address through a replaceable opener or the
 * desktop handler.
 */
#include "cwl/help/frmabout.h"

#include "cwl/help/banner.h"
#include "cwl/help/buildinfo.h"
#include "cwl/help/designfonts.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/twips.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

using platform::twipsPoint;
using platform::twipsSize;

namespace help {

namespace {

const QColor background(64, 64, 64);
const QColor labelGreen(0, 255, 0);
const QColor linkBlue(128, 128, 255);
const QColor hoverWhite(255, 255, 255);
const QColor buttonFace(224, 224, 224);

constexpr qint32 normalWindowStyle = 1; // the show command for a normal window

// One opener is shared by every about window and is created on first use. While it is empty,
// addresses go to QDesktopServices instead.
frmAbout::UrlOpener& urlOpener()
{
    static frmAbout::UrlOpener opener;
    return opener;
}

// The window's handlers never report an error: a step that fails is left out and the next one runs.
template <typename Step> void ignoringErrors(Step&& step) noexcept
{
    // catch (...) takes every exception, so the noexcept promise holds and each handler returns
    // normally.
    try {
        step();
    } catch (...) {
    }
}

QColor textColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

// The colour lives in the label's own palette. Editing a copy and setting it back recolours only
// this label, not the window.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About..."));
    setFixedSize(twipsSize(6105, 6600));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setAutoFillBackground(true);
    // Moving over the window's own surface restores the links' colour, so it needs moves without a button held.
    setMouseTracking(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry({twipsPoint(480, 240), twipsSize(5010, 795)});
    Image1->setScaledContents(true);
    // A label 300 pixels wide on a screen with ratio 1.5 gets a banner 900 pixels wide, which
    // setScaledContents shrinks to fit.
    const qreal ratio = screen() ? screen()->devicePixelRatio() : 1.0;
    // Drawn at twice the place's size so the scaled picture stays smooth.
    Image1->setPixmap(DrawBanner(Image1->size() * 2 * ratio));

    QLabel* title = addLabel("Label1", QStringLiteral("Vantrey Software"), 165, 1080, 5655, 495);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    addLabel("Label2", tr("Program Title:"), 280, 1800, 1815, 375);
    lblAppName = addLabel("lblAppName", QString(), 2160, 1800, 3615, 375);
    //: The program's version as its users know it ("1.0").
    addLabel("Label3", tr("Virtual Version:"), 120, 2280, 1815, 375);
    lblVirtualVersion = addLabel("lblVirtualVersion", QString(), 2160, 2280, 3015, 375);
    //: The build's exact version number.
    addLabel("Label5", tr("Hard Version:"), 340, 2760, 1695, 375);
    lblHardVersion = addLabel("lblHardVersion", QString(), 2160, 2760, 3015, 375);
    //: Vantrey is the maker's name.
    addLabel("Label7", tr("Vantrey Website:"), 120, 3960, 2655, 375);
    lblWebsite = addLabel("lblWebsite", BuildInfo::website(), 1320, 4320, 3855, 375);
    addLabel("Label9", tr("Questions, Comments, Tech Support:"), 120, 4800, 4455, 375);
    lblEmail = addLabel("lblEmail", BuildInfo::supportEmail(), 1320, 5160, 4815, 375);

    // Both links send their events to this window's event filter. Mouse tracking lets the filter
    // see moves even when no button is held.
    for (QLabel* link : {lblWebsite, lblEmail}) {
        link->setFont(DesignFonts::palatinoLinotype(12, true, true));
        setTextColour(link, linkBlue);
        link->setCursor(Qt::PointingHandCursor);
        link->setMouseTracking(true);
        link->installEventFilter(this);
    }

    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry({twipsPoint(2350, 5800), twipsSize(1455, 495)});
    cmdClose->setFont(DesignFonts::msSansSerif(8.25, true));
    QPalette face = cmdClose->palette();
    face.setColor(QPalette::Button, buttonFace);
    face.setColor(QPalette::ButtonText, Qt::black);
    face.setColor(QPalette::Window, buttonFace);
    face.setColor(QPalette::WindowText, Qt::black);
    cmdClose->setPalette(face);
    connect(cmdClose, &QPushButton::clicked, this, &frmAbout::cmdClose_Click);

    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - rect().center());

    platform::FormRegistry::instance().add(this);
    Form_Load();
    // This runs last, after Form_Load has set every text, because the fit is measured on the final
    // captions.
    fitLabelFonts();
}

void frmAbout::fitLabelFonts()
{
    // Where the designed face is missing, a wider stand-in would cut the captions off at their designed places;
    // the labels then share one smaller size at which every text fits.
    const QList<QLabel*> labels = findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    const auto allFit = [&labels, this] {
        for (const QLabel* label : labels) {
            if (label != Image1 && QFontMetrics(label->font()).horizontalAdvance(label->text()) > label->width())
                return false;
        }
        return true;
    };
    constexpr qreal smallest = 7.0;
    constexpr qreal step = 0.25;
    // Each pass lowers every label by a quarter point and measures again. It stops once all texts
    // fit, or when the application name's label would drop below 7 points. Starting from 12
    // points, that allows at most 20 passes. The banner label is left out of the check because it
    // has no text.
    while (!allFit() && lblAppName->font().pointSizeF() - step >= smallest) {
        for (QLabel* label : labels) {
            QFont font = label->font();
            font.setPointSizeF(font.pointSizeF() - step);
            label->setFont(font);
        }
    }
}

// The position and size are in twips. Every caption starts in the bold 12-point face, green and
// aligned top-left.
QLabel* frmAbout::addLabel(const char* name, const QString& text, int left, int top, int width, int height)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry({twipsPoint(left, top), twipsSize(width, height)});
    label->setFont(DesignFonts::palatinoLinotype(12, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(label, labelGreen);
    // A move over any label belongs to that label, never to the window's surface behind it.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

// Each text is set in its own guarded step, so a step that throws leaves only its own text unset.
// The link colour is read back from lblWebsite once setup is done, and Form_MouseMove restores
// that blue.
void frmAbout::Form_Load()
{
    //: %1 is the program's name.
    ignoringErrors([this] { setWindowTitle(tr("About %1...").arg(QStringLiteral("Chorewell"))); });
    ignoringErrors([this] { lblAppName->setText(QStringLiteral("Chorewell")); });
    ignoringErrors([this] { lblVirtualVersion->setText(QStringLiteral("1.0")); });
    ignoringErrors([this] { lblHardVersion->setText(BuildInfo::hardVersionText(BuildInfo::version())); });
    ignoringErrors([this] { m_LinkColor = textColour(lblWebsite); });
}

void frmAbout::setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

void frmAbout::openAddress(const QString& address)
{
    // Tolerant mode lets QUrl accept the text as it is shown instead of rejecting small mistakes.
    // An opener that has been set replaces the desktop handler completely.
    const QUrl url(address, QUrl::TolerantMode);
    if (const UrlOpener& opener = urlOpener())
        opener(url);
    else
        QDesktopServices::openUrl(url);
}

void frmAbout::OpenInternet(const QString& URL, qint32 WindowStyle)
{
    Q_UNUSED(WindowStyle)
    ignoringErrors([&URL] { openAddress(URL); });
}

void frmAbout::mouseMoveEvent(QMouseEvent* event)
{
    // The base handler runs first, then both links return to their resting colour.
    QDialog::mouseMoveEvent(event);
    Form_MouseMove();
}

void frmAbout::Form_MouseMove()
{
    ignoringErrors([this] {
        if (textColour(lblEmail) != m_LinkColor)
            setTextColour(lblEmail, m_LinkColor);
        if (textColour(lblWebsite) != m_LinkColor)
            setTextColour(lblWebsite, m_LinkColor);
    });
}

void frmAbout::lblWebsite_MouseMove()
{
    ignoringErrors([this] {
        if (textColour(lblWebsite) != hoverWhite)
            setTextColour(lblWebsite, hoverWhite);
    });
}

void frmAbout::lblEmail_MouseMove()
{
    ignoringErrors([this] {
        if (textColour(lblEmail) != hoverWhite)
            setTextColour(lblEmail, hoverWhite);
    });
}

void frmAbout::lblWebsite_Click()
{
    ignoringErrors([this] { OpenInternet(lblWebsite->text(), normalWindowStyle); });
}

void frmAbout::lblEmail_Click()
{
    // The address is built from the build's support mailbox with the program's name as the
    // subject. The label's shown text is not used for it.
    ignoringErrors([this] {
        openAddress(QStringLiteral("mailto:") + BuildInfo::supportEmail() + QStringLiteral("?subject=") +
                    QStringLiteral("Chorewell"));
    });
}

void frmAbout::cmdClose_Click()
{
    ignoringErrors([this] { close(); });
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // qobject_cast gives null for anything that is not a label, and null matches neither link, so
    // every other watched object goes to the base filter.
    auto* link = qobject_cast<QLabel*>(watched);
    if (link != lblWebsite && link != lblEmail)
        return QDialog::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseMove:
        link == lblWebsite ? lblWebsite_MouseMove() : lblEmail_MouseMove();
        return true;
    case QEvent::MouseButtonPress:
        // A click is a left press and release on the same link.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_pressedLink = link;
        // Presses of any button are consumed, but only a left press is remembered.
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A release counts as a click only when it is a left release on the link that was pressed
        // and still inside that link. Letting go after dragging off the link opens nothing. The
        // pressed link is cleared on every release, so a release without a fresh press never
        // clicks.
        const bool clicked = mouse->button() == Qt::LeftButton && m_pressedLink == link &&
                             link->rect().contains(mouse->position().toPoint());
        m_pressedLink = nullptr;
        if (clicked)
            link == lblWebsite ? lblWebsite_Click() : lblEmail_Click();
        return true;
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}

} // namespace help
