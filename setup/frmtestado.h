#pragma once

#include <QDialog>

class QLabel;
class QProcess;
class QTimer;

namespace setup {

class CheckWindowCaption;

// The data-access check window: on its first showing it starts "ADO25Test" from the Support folder and,
// three ticks of a one-second timer later, takes its one verdict from its own caption, which the test program
// changes (through CheckWindowCaption, which keeps it in English) to a text containing SUCCESS when the
// components work. Without that
// it hides the welcome page and asks the user how to go on (frmPromptADO). The user cannot close it.
class frmTestADO : public QDialog {
    Q_OBJECT

public:
    explicit frmTestADO(QWidget* parent = nullptr);
    ~frmTestADO() override;

    // True once the prompt has ended Setup; the wizard must not go on then.
    bool endedSetup() const { return m_endedSetup; }

    // The process id of the started test program, 0 when none is running.
    qint64 testProcessId() const;

    // The caption as the test program sees and sets it.
    CheckWindowCaption* captionObject() const { return m_caption; }

    QLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr;
    bool Activated = false;
    int TickCount = 0;

public slots:
    // Closing by Escape or by the program's close request is refused: only the verdict closes the window.
    void reject() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Activate();
    void Timer1_Timer();
    void finish();

    QProcess* m_test = nullptr;
    CheckWindowCaption* m_caption = nullptr;
    bool m_activating = false;
    bool m_finishing = false;
    bool m_endedSetup = false;
};

} // namespace setup
