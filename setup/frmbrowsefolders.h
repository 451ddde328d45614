#pragma once

#include <QDialog>
#include <QHash>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace setup {

class frmSecond;

// The folder browser of the options page: a list of the machine's mounted file systems (the "drives") and a
// folder list showing the current folder's path, level by level, and the folders in it. Opening a folder (a
// double click) makes it current; Accept (or "Accept Folder" on the right-click menu) hands the current
// folder to the options page's path box, whose rule then appends the product's folder.
class frmBrowseFolders : public QDialog {
    Q_OBJECT

public:
    explicit frmBrowseFolders(frmSecond* owner);

    // The folder list's current folder.
    QString currentFolder() const { return m_current; }

    // Makes a folder the folder list's current one; false (nothing changes) when it cannot be read.
    bool setCurrentFolder(const QString& path);

    // The path of a folder-list entry.
    static QString folderOf(const QListWidgetItem* item);

    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtFolder = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdAccept = nullptr;
    QMenu* mnuPopUp = nullptr;
    QAction* mnuAccept = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void cmdAccept_Click();
    void cmdCancel_Click();
    void fillDrives();
    void fillFolders();
    QString driveOf(const QString& path) const;

    frmSecond* m_owner = nullptr;
    QString m_current;
    // Each drive's current folder while the browser is open: where the list goes back to on that drive.
    QHash<QString, QString> m_driveFolders;
};

} // namespace setup
