#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QMenu;

namespace platform {
class NotifyIcon;
class PropertyBag;
struct NotifyIconData;
} // namespace platform

// The reusable notification-area icon control: it keeps one icon's picture and tooltip in step with its
// properties and turns mouse actions on the icon into Clicked, RClicked and DblClicked. The icon is either the
// TrayIcon picture or, with TrayType 1, a 16 x 16 image drawn from TrayText. Its host saves and restores the
// properties through a PropertyBag. On screen the control is an empty 480 x 480 twips face.
class SysTray : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool TrayVisible READ TrayVisible WRITE setTrayVisible)
    Q_PROPERTY(int TrayType READ TrayType WRITE setTrayType)
    Q_PROPERTY(QIcon TrayIcon READ TrayIcon WRITE setTrayIcon)
    Q_PROPERTY(QString TrayTip READ TrayTip WRITE setTrayTip)
    Q_PROPERTY(QString TrayText READ TrayText WRITE setTrayText)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_PROPERTY(qint16 PosX READ PosX WRITE setPosX)
    Q_PROPERTY(qint16 PosY READ PosY WRITE setPosY)
    Q_PROPERTY(QColor Transparency READ Transparency WRITE setTransparency)

public:
    // The longest tooltip the notification area is given.
    static constexpr int MaxTipLength = 63;
    static constexpr int IconPixels = 16;
    static constexpr int FaceTwips = 480;

    explicit SysTray(QWidget* parent = nullptr);
    ~SysTray() override;

    bool TrayVisible() const { return m_trayVisible; }
    void setTrayVisible(bool visible);
    int TrayType() const { return m_trayType; }
    void setTrayType(int type);
    QIcon TrayIcon() const { return m_trayIcon; }
    void setTrayIcon(const QIcon& icon);
    QString TrayTip() const { return m_trayTip; }
    void setTrayTip(const QString& tip);
    QString TrayText() const { return m_trayText; }
    void setTrayText(const QString& text);
    QColor BackColor() const;
    void setBackColor(const QColor& color);
    QColor ForeColor() const;
    void setForeColor(const QColor& color);
    // The font of the drawn text. It belongs to the text surface, not to the control's face, so this hides
    // QWidget::setFont on purpose.
    QFont Font() const;
    void setFont(const QFont& font);
    qint16 PosX() const { return m_posX; }
    void setPosX(qint16 x);
    qint16 PosY() const { return m_posY; }
    void setPosY(qint16 y);
    QColor Transparency() const { return m_transparency; }
    void setTransparency(const QColor& color);

    // The host's persistence: every key in a fixed order, each with its default.
    void writeProperties(platform::PropertyBag& bag) const;
    // Sets the stored values only; the host assigns TrayIcon, Transparency and TrayVisible to make them count.
    void readProperties(platform::PropertyBag& bag);

    // The host's icon menu: handed to the notification area for hosts that show it themselves, and opened
    // at the mouse position by popUpMenu().
    void setTrayMenu(QMenu* menu);
    void popUpMenu(QMenu* menu);

    // The last text image drawn (the persistent image of the text surface) and its preview in the icon box.
    QImage textImage() const { return m_textImage; }
    QImage iconPreview() const { return m_iconPreview; }

signals:
    void Clicked();
    void RClicked();
    void DblClicked();

    // Every property assignment, for the host's persistence.
    void propertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool AddTrayIcon();
    bool UpdateTrayIcon();
    bool RemoveTrayIcon();
    void ApplyTrayVisible();
    void RenderTrayText();

    platform::NotifyIconData buildRecord();
    QIcon extractMaskedIcon() const;
    void decodeMouseMessage(int message);
    QFont hostFont() const;

    std::unique_ptr<platform::NotifyIcon> m_shell;

    bool m_trayVisible = false;
    int m_trayType = 0;
    QIcon m_trayIcon;
    QString m_trayTip;
    QString m_trayText;
    qint16 m_posX = 0;
    qint16 m_posY = 0;
    QColor m_transparency = QColor(0, 0, 0);

    // picText: the text surface; it carries BackColor, ForeColor and Font, and keeps what is drawn on it.
    QWidget* m_picText = nullptr;
    QImage m_textImage;
    // picIcon: holds the TrayIcon picture (the picture icon's source), and a preview of the last text image.
    QLabel* m_picIcon = nullptr;
    QIcon m_picIconPicture;
    QImage m_iconPreview;
    // imgListTray: always exactly one 16 x 16 image; its mask colour turns into transparency.
    QImage m_imageListImage;
    QColor m_maskColor = QColor(0, 0, 0);
};
