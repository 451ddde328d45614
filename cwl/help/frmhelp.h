#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace help {

// The help window: a list of the help topics and a read-only text area showing the chosen one.
// One instance at a time, shown modeless without an owner (see ShowHelp in helpcommands.h); closing it unloads it.
class frmHelp : public QWidget {
    Q_OBJECT

public:
    explicit frmHelp(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void txtTopic_Click();

    QLabel* Label1 = nullptr;
    QComboBox* txtTopic = nullptr;
    QPlainTextEdit* txtHelp = nullptr;
};

} // namespace help
