#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace setup {

// The completion message: a borderless "Installation Complete" box that beeps when it appears and closes
// itself after two seconds. Shown modally by the progress page.
class frmMessage : public QDialog {
    Q_OBJECT

public:
    explicit frmMessage(QWidget* parent = nullptr);

    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr; // 2000 ms; its first tick closes the box

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
};

} // namespace setup
