#pragma once

#include <QColor>
#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QUrl;

namespace help {

// The about window: the program's name, its fixed and its built version, and two links (the maker's web site and
// a new mail to support) handed to the desktop's browser and mail program. Shown modal without an owner (see
// ShowAbout in helpcommands.h); "Close" or the close box unloads it.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    // Hands an address to the desktop; tests put their own in place of QDesktopServices::openUrl.
    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit frmAbout(QWidget* parent = nullptr);

    // Asks the desktop to open URL with the program registered for it. A window style has no counterpart on this
    // platform and is not passed on. Reports no failure.
    void OpenInternet(const QString& URL, qint32 WindowStyle);

    // The links' normal text colour, taken from the web site link at load.
    QColor LinkColor() const { return m_LinkColor; }

    // Replaces the desktop's URL opener for every about window; an empty function restores the desktop's own.
    static void setUrlOpener(UrlOpener opener);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addLabel(const char* name, const QString& text, int left, int top, int width, int height);
    void fitLabelFonts();
    void Form_Load();
    void Form_MouseMove();
    void lblWebsite_MouseMove();
    void lblEmail_MouseMove();
    void lblWebsite_Click();
    void lblEmail_Click();
    void cmdClose_Click();
    static void openAddress(const QString& address);

    QLabel* Image1 = nullptr;
    QLabel* lblAppName = nullptr;
    QLabel* lblVirtualVersion = nullptr;
    QLabel* lblHardVersion = nullptr;
    QLabel* lblWebsite = nullptr;
    QLabel* lblEmail = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* m_pressedLink = nullptr;
    QColor m_LinkColor;
};

} // namespace help
