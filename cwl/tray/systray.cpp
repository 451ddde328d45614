/*
 * Drives one notification-area icon through platform::NotifyIcon from a small widget whose face
 * holds nothing visible. Each property setter stores its value, emits propertyChanged with the
 * property's name, and, for most of them, pushes the change with UpdateTrayIcon, which does
 * nothing while the icon is hidden. buildRecord picks the picture: tray type 1 draws the tray text
 * onto an icon-sized image in the back and fore colours and turns pixels of the mask colour
 * transparent; any other type uses the icon given to setTrayIcon. Mouse messages from the shell
 * come back as the Clicked, RClicked and DblClicked signals.
 */
#include "cwl/tray/systray.h"

#include "platform/core/propertybag.h"
#include "platform/gui/notifyicon.h"
#include "platform/gui/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

// 96 dots per inch, so a font's point size draws at the size it has on the screen.
constexpr int DotsPerMeter96Dpi = 3780;

// The 96 dpi resolution keeps a font's point size from growing or shrinking when RenderTrayText
// draws into this image.
QImage blankImage(const QColor& color)
{
    QImage image(SysTray::IconPixels, SysTray::IconPixels, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter96Dpi);
    image.setDotsPerMeterY(DotsPerMeter96Dpi);
    image.fill(color);
    return image;
}

// The result is at most MaxTipLength UTF-16 units long. If the last kept unit opens a surrogate
// pair, it is dropped, so the result is one unit shorter.
QString cutTip(const QString& tip)
{
    if (tip.size() <= SysTray::MaxTipLength)
        return tip;
    QString cut = tip.left(SysTray::MaxTipLength);
    // Never leave half of a character that takes two UTF-16 units.
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

} // namespace

// The face keeps a fixed size in twips, and resizeEvent puts it back if it changes. The two child
// surfaces sit side by side, to the right of that face.
SysTray::SysTray(QWidget* parent) : QWidget(parent), m_shell(platform::NotifyIcon::create())
{
    setFixedSize(platform::twipsSize(FaceTwips, FaceTwips));

    // Both surfaces sit beyond the control's face, so a host never shows them.
    const int outside = platform::twipsToPixels(FaceTwips);
    m_picText = new QWidget(this);
    m_picText->setObjectName(QStringLiteral("picText"));
    m_picText->setGeometry(outside, 0, IconPixels, IconPixels);
    QPalette palette = m_picText->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 0));
    palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    m_picText->setPalette(palette);
    m_picText->setFont(hostFont());
    // This runs after the palette is set, so BackColor() already gives the black that was just
    // set.
    m_textImage = blankImage(BackColor());

    m_picIcon = new QLabel(this);
    m_picIcon->setObjectName(QStringLiteral("picIcon"));
    m_picIcon->setGeometry(outside + IconPixels, 0, IconPixels, IconPixels);

    // The image list's placeholder: one image in the mask colour, that is, nothing to see.
    m_imageListImage = blankImage(m_maskColor);

    connect(m_shell.get(), &platform::NotifyIcon::mouseMessage, this, &SysTray::decodeMouseMessage);
}

// Removes the icon even if it was never added, so it does not outlive the control.
SysTray::~SysTray()
{
    RemoveTrayIcon();
}

// Showing the icon adds a freshly built record and hiding it removes the icon. It does not go
// through UpdateTrayIcon, so it works whatever the previous state was.
void SysTray::setTrayVisible(bool visible)
{
    m_trayVisible = visible;
    emit propertyChanged(QStringLiteral("TrayVisible"));
    ApplyTrayVisible();
}

void SysTray::setTrayType(int type)
{
    m_trayType = type;
    emit propertyChanged(QStringLiteral("TrayType"));
    UpdateTrayIcon();
}

// m_trayIcon is what writeProperties saves, and m_picIconPicture is what buildRecord shows for
// every type other than 1.
void SysTray::setTrayIcon(const QIcon& icon)
{
    m_trayIcon = icon;
    emit propertyChanged(QStringLiteral("TrayIcon"));
    m_picIconPicture = icon;
    UpdateTrayIcon();
}

void SysTray::setTrayTip(const QString& tip)
{
    m_trayTip = tip;
    emit propertyChanged(QStringLiteral("TrayTip"));
    UpdateTrayIcon();
}

void SysTray::setTrayText(const QString& text)
{
    m_trayText = text;
    emit propertyChanged(QStringLiteral("TrayText"));
    UpdateTrayIcon();
}

QColor SysTray::BackColor() const
{
    return m_picText->palette().color(QPalette::Window);
}

void SysTray::setBackColor(const QColor& color)
{
    QPalette palette = m_picText->palette();
    palette.setColor(QPalette::Window, color);
    m_picText->setPalette(palette);
    emit propertyChanged(QStringLiteral("BackColor"));
    UpdateTrayIcon();
}

QColor SysTray::ForeColor() const
{
    return m_picText->palette().color(QPalette::WindowText);
}

void SysTray::setForeColor(const QColor& color)
{
    QPalette palette = m_picText->palette();
    palette.setColor(QPalette::WindowText, color);
    m_picText->setPalette(palette);
    emit propertyChanged(QStringLiteral("ForeColor"));
    UpdateTrayIcon();
}

QFont SysTray::Font() const
{
    return m_picText->font();
}

// Sends no update to the shell. A new font, like a new PosX or PosY, shows only when a later
// setter or show rebuilds the record.
void SysTray::setFont(const QFont& font)
{
    m_picText->setFont(font);
    emit propertyChanged(QStringLiteral("Font"));
}

void SysTray::setPosX(qint16 x)
{
    m_posX = x;
    emit propertyChanged(QStringLiteral("PosX"));
}

void SysTray::setPosY(qint16 y)
{
    m_posY = y;
    emit propertyChanged(QStringLiteral("PosY"));
}

void SysTray::setTransparency(const QColor& color)
{
    m_transparency = color;
    emit propertyChanged(QStringLiteral("Transparency"));
    // Takes effect at the next add or update; the icon on show is left as it is.
    m_maskColor = color;
}

// Each default here matches the one readProperties uses, so an untouched control reads back the
// same values it wrote.
void SysTray::writeProperties(platform::PropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("TrayTip"), m_trayTip, QString());
    bag.writeProperty(QStringLiteral("TrayIcon"), m_trayIcon, QIcon());
    bag.writeProperty(QStringLiteral("TrayText"), m_trayText, QString());
    bag.writeProperty(QStringLiteral("TrayVisible"), m_trayVisible, false);
    bag.writeProperty(QStringLiteral("TrayType"), m_trayType, 0);
    bag.writeProperty(QStringLiteral("BackColor"), BackColor(), QColor(0, 0, 0));
    bag.writeProperty(QStringLiteral("ForeColor"), ForeColor(), QColor(255, 255, 0));
    bag.writeProperty(QStringLiteral("Transparency"), m_transparency, QColor(0, 0, 0));
    bag.writeProperty(QStringLiteral("PosX"), m_posX, qint16(0));
    bag.writeProperty(QStringLiteral("PosY"), m_posY, qint16(0));
    bag.writeProperty(QStringLiteral("Font"), Font(), hostFont());
}

// Stores values only: it emits no propertyChanged and sends nothing to the shell. A TrayVisible
// read here is not acted on until setTrayVisible runs.
void SysTray::readProperties(platform::PropertyBag& bag)
{
    m_trayTip = bag.readProperty(QStringLiteral("TrayTip"), QString()).toString();
    m_trayIcon = bag.readProperty(QStringLiteral("TrayIcon"), QIcon()).value<QIcon>();
    m_trayText = bag.readProperty(QStringLiteral("TrayText"), QString()).toString();
    m_trayVisible = bag.readProperty(QStringLiteral("TrayVisible"), false).toBool();
    m_trayType = bag.readProperty(QStringLiteral("TrayType"), 0).toInt();
    QPalette palette = m_picText->palette();
    palette.setColor(QPalette::Window, bag.readProperty(QStringLiteral("BackColor"), QColor(0, 0, 0)).value<QColor>());
    palette.setColor(QPalette::WindowText,
                     bag.readProperty(QStringLiteral("ForeColor"), QColor(255, 255, 0)).value<QColor>());
    m_picText->setPalette(palette);
    m_transparency = bag.readProperty(QStringLiteral("Transparency"), QColor(0, 0, 0)).value<QColor>();
    m_posX = qint16(bag.readProperty(QStringLiteral("PosX"), qint16(0)).toInt());
    m_posY = qint16(bag.readProperty(QStringLiteral("PosY"), qint16(0)).toInt());
    m_picText->setFont(bag.readProperty(QStringLiteral("Font"), hostFont()).value<QFont>());
}

void SysTray::setTrayMenu(QMenu* menu)
{
    m_shell->setContextMenu(menu);
}

void SysTray::popUpMenu(QMenu* menu)
{
    m_shell->popUpMenu(menu);
}

// Any resize, whether from a layout or from a host, is undone so that the face keeps its twips
// size.
void SysTray::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize face = platform::twipsSize(FaceTwips, FaceTwips);
    if (size() != face)
        resize(face);
}

bool SysTray::AddTrayIcon()
{
    return m_shell->add(buildRecord());
}

// Returns false when hidden, without building a record, so a hidden type-1 control never draws its
// text.
bool SysTray::UpdateTrayIcon()
{
    // Nothing reaches the notification area, and nothing is drawn, while the icon is absent.
    if (!m_trayVisible)
        return false;
    return m_shell->modify(buildRecord());
}

bool SysTray::RemoveTrayIcon()
{
    return m_shell->remove();
}

void SysTray::ApplyTrayVisible()
{
    if (m_trayVisible)
        AddTrayIcon();
    else
        RemoveTrayIcon();
}

// m_iconPreview is cleared before drawing, so it is never left holding a picture from an earlier
// text.
void SysTray::RenderTrayText()
{
    const QColor back = BackColor();
    const QColor fore = ForeColor();
    m_textImage = blankImage(back);
    m_iconPreview = QImage();

    QPainter painter(&m_textImage);
    QFont font = Font();
    // A 16-pixel icon wants whole pixels in two colours, so the mask colour can find the background.
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(fore);
    // The rectangle is 64 icons wide and high, so the text is not wrapped or cut at the rectangle.
    // It starts at (PosX, PosY), and with PosX = -3 the first three pixel columns of the text fall
    // outside the image.
    const QRect area(m_posX, m_posY, IconPixels * 64, IconPixels * 64);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_trayText);
    painter.end();

    // The preview is scaled to the label's size and shown in picIcon, beside the text surface.
    m_iconPreview = m_textImage.scaled(m_picIcon->size());
    m_picIcon->setPixmap(QPixmap::fromImage(m_iconPreview));
}

platform::NotifyIconData SysTray::buildRecord()
{
    platform::NotifyIconData record;
    // Only type 1 draws text. The image is copied into the image-list slot first, so that
    // extractMaskedIcon masks the newly drawn picture.
    if (m_trayType == 1) {
        RenderTrayText();
        m_imageListImage = m_textImage.copy();
        record.icon = extractMaskedIcon();
    } else {
        record.icon = m_picIconPicture;
    }
    record.tip = cutTip(m_trayTip);
    return record;
}

// Compares colour alone and ignores alpha. With a black mask and a black back colour, the
// background becomes fully transparent, while yellow text keeps its pixels.
QIcon SysTray::extractMaskedIcon() const
{
    QImage icon = m_imageListImage.convertToFormat(QImage::Format_ARGB32);
    const QRgb mask = m_maskColor.rgb() & RGB_MASK;
    for (int y = 0; y < icon.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < icon.width(); ++x) {
            if ((line[x] & RGB_MASK) == mask)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QIcon(QPixmap::fromImage(icon));
}

// Only left-button up, right-button up and left double-click raise signals. Every other message is
// dropped.
void SysTray::decodeMouseMessage(int message)
{
    switch (message) {
    case platform::NotifyIcon::LeftButtonUp:
        emit Clicked();
        break;
    case platform::NotifyIcon::RightButtonUp:
        emit RClicked();
        break;
    case platform::NotifyIcon::LeftButtonDoubleClick:
        emit DblClicked();
        break;
    default:
        break;
    }
}

// This is the Font property's default, used both to start the control and as the default in the
// property bag.
QFont SysTray::hostFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}
