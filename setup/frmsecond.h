#pragma once

#include <QPointer>
#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace setup {

class frmBrowseFolders;

// The options page: the installation folder (picked through the folder browser; the path box cannot be typed
// into, and whatever folder is picked gets the product's own folder inside it) and where the menu and desktop
// entries go. Continue checks and creates the folder, makes sure Setup may write into it, stores the choices in
// InstallerState and hands over to the progress page; Cancel ends Setup. "All Users" is offered only where
// the user running Setup may write.
class frmSecond : public QWidget {
    Q_OBJECT

public:
    explicit frmSecond(QWidget* parent = nullptr);

    // The path box's rule: a picked folder gets "Chorewell" appended unless it already ends with it.
    static QString withProductFolder(const QString& text);

    QGroupBox* frameInstallPath = nullptr;
    QLineEdit* txtInstallPath = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QGroupBox* frameStartMenu = nullptr;
    QRadioButton* optStartAllUsers = nullptr;
    QRadioButton* optStartThisUser = nullptr;
    QRadioButton* optStartNone = nullptr;
    QGroupBox* frameDesktop = nullptr;
    QRadioButton* optIconAllUsers = nullptr;
    QRadioButton* optIconThisUser = nullptr;
    QRadioButton* optIconNone = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdContinue = nullptr;

private:
    void Form_Load();
    void SetDefaultInstallPath();
    void SetShortcutDefaults();
    void SaveShortcutChoices();
    void txtInstallPath_Change(const QString& text);
    void cmdBrowse_Click();
    void cmdContinue_Click();
    void cmdCancel_Click();

    // The one folder browser while it is open.
    QPointer<frmBrowseFolders> m_browser;
};

} // namespace setup
