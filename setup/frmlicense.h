#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace setup {

// The licence page, Setup's first window: the end-user licence agreement across the whole screen, and
// "Continue >" only once the user has ticked the acceptance box. Continue leads to the welcome page; Cancel
// ends Setup.
class frmLicense : public QWidget {
    Q_OBJECT

public:
    explicit frmLicense(QWidget* parent = nullptr);
    ~frmLicense() override;

    // The agreement, lines separated by CR LF.
    static QString agreementText();

    QLabel* lblTop = nullptr;
    QPlainTextEdit* txtLicense = nullptr;
    QLabel* lblCheckLeft = nullptr;
    QCheckBox* chkAccept = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdContinue = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void fitToScreen();
    void chkAccept_Click();
    void cmdContinue_Click();
    void cmdCancel_Click();

    QSize m_frame;
};

} // namespace setup
