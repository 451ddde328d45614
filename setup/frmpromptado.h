#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace setup {

// The prompt after a failed data-access check: explains what is missing and offers three ways on — open
// the download page and end Setup, go on without the components (after a confirmation), or abort (after a
// confirmation). Closing it by its close box means going on; Escape goes on only as Skip does, after its
// confirmation.
class frmPromptADO : public QDialog {
    Q_OBJECT

public:
    explicit frmPromptADO(QWidget* parent = nullptr);

    // True once OK has ended Setup (install or abort); the check window must not let the wizard go on then.
    bool endedSetup() const { return m_endedSetup; }

    // Tells the user to run Setup again afterwards, opens the download page and ends Setup.
    void LaunchInstallLink();

    // Opens an address with the desktop's handler for it; every error is ignored. The window style has no
    // counterpart here.
    static void OpenInternet(const QString& URL, long WindowStyle);

    // The download page of the components: the maker's site (a build setting) with the page's path and query.
    static QString downloadAddress();

    // Tests: who opens addresses (by default the desktop's handler); an empty function restores it.
    static void setUrlOpener(std::function<bool(const QUrl&)> opener);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optInstall = nullptr;
    QRadioButton* optSkip = nullptr;
    QRadioButton* optAbort = nullptr;
    QPushButton* cmdContinue = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdContinue_Click();
    void confirmSkip();
    void endSetup();

    bool m_endedSetup = false;
};

} // namespace setup
