#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;

namespace setup {

// The progress page: runs the installation step by step with a status line and a progress bar, shows the
// completion message, registers and starts the installed program and the launcher, and ends Setup. A step
// that cannot put everything in place stops it with a message naming what failed; the completion message
// comes only when every step succeeded. It has no buttons and cannot be closed while it runs. All its work goes through
// InstallerState::instance().
class frmThird : public QWidget {
    Q_OBJECT

public:
    explicit frmThird(QWidget* parent = nullptr);

    // Runs the whole installation and ends Setup (AppFunctions::EndSetup). Never throws.
    void StartInstall();

    // Sets the status line and lets it paint at once.
    void Status(const QString& m_Status);
    QString statusText() const;

    // The bar's percentage: read gives the stored value; write stores it and moves the bar's cover.
    int ScrollBarPercent() const { return m_percent; }
    void ScrollBarPercent(int m_Percent);

    // Animates the bar from the stored percentage to full in 200 ms steps of 2.
    void FinishScrollingProgressBar();

    // The installation steps; public so each can be run on its own.
    void InstallSystemFiles();
    void CopyProgramFiles();
    void CreateIcons();
    void FormatAndCreateIcon(const QString& m_TargetFolder, const QString& m_LinkName, const QString& m_SourceFileName,
                             const QString& m_Description, const QString& m_IconName);

    // Where the cover of the bar's unfilled part starts, in twips from the track's left edge.
    int coverLeftTwips() const { return m_coverLeftTwips; }

    QGroupBox* frameStatus = nullptr;
    QLabel* lblStatus = nullptr;
    QGroupBox* frameProgress = nullptr;
    QWidget* Picture1 = nullptr;
    QWidget* Picture2 = nullptr;

signals:
    // Each status text and percentage as it is set, for anyone following the installation.
    void statusChanged(const QString& text);
    void percentChanged(int percent);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void pause(int ms);
    void stopInstall(const QString& status, const QStringList& failed);

    int m_percent = 0;
    int m_coverLeftTwips = 0;
    bool m_installing = false;
};

} // namespace setup
