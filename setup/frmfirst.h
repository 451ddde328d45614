#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace setup {

// The welcome page: says what is about to be installed and, on Continue, runs the start checks in their
// fixed order (special folders, the file-system object, the installer's required components, the right to
// write in Setup's folder, the data-access check) before the options page takes its place. Cancel ends Setup.
class frmFirst : public QWidget {
    Q_OBJECT

public:
    explicit frmFirst(QWidget* parent = nullptr);

    // Puts each of the platform's required controls that the system folder lacks there and registers it;
    // errors are ignored and the next file is still handled. The list is empty on this platform.
    void EnsureInstallerRequirements();

    QFrame* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblMain = nullptr;
    QLabel* lblWizzard = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdContinue = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void ResolveSpecialFolders();
    // False when it ended Setup.
    bool EnsureFileSystemObject();
    void cmdContinue_Click();
    void cmdCancel_Click();

    bool m_placed = false;
    bool m_checking = false;
};

} // namespace setup
