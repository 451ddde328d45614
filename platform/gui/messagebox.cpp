/*
 * One function-local State holds the caption, the queued test answers, the auto-answer switch and
 * the record of answered boxes; show() consults it first and builds a QMessageBox only when
 * nothing is queued and auto-answer is off. The switch helpers translate the program's enums into
 * the offered buttons and Qt's buttons and icons.
 */
#include "platform/gui/messagebox.h"

#include <QMessageBox>
#include <QQueue>

namespace platform {

namespace {

// history grows only for boxes answered from the queue or by auto-answer; a box shown on screen is
// not recorded.
struct State {
    QString title = QStringLiteral("CWL");
    QQueue<MessageBox::Button> answers;
    bool autoAnswer = false;
    QList<MessageBox::Shown> history;
};

State& state()
{
    static State s;
    return s;
}

// The order matters: the first entry is the default for Return and the auto-answer, the last is
// returned when the box is closed without a button.
QList<MessageBox::Button> buttonsOf(MessageBox::Buttons buttons)
{
    switch (buttons) {
    case MessageBox::OkOnly:
        return {MessageBox::Ok};
    case MessageBox::OkCancel:
        return {MessageBox::Ok, MessageBox::Cancel};
    case MessageBox::YesNo:
        return {MessageBox::Yes, MessageBox::No};
    case MessageBox::YesNoCancel:
        return {MessageBox::Yes, MessageBox::No, MessageBox::Cancel};
    case MessageBox::AbortRetryIgnore:
        return {MessageBox::Abort, MessageBox::Retry, MessageBox::Ignore};
    case MessageBox::RetryCancel:
        return {MessageBox::Retry, MessageBox::Cancel};
    }
    return {MessageBox::Ok};
}

QMessageBox::StandardButton standardButton(MessageBox::Button button)
{
    switch (button) {
    case MessageBox::Ok:
        return QMessageBox::Ok;
    case MessageBox::Cancel:
        return QMessageBox::Cancel;
    case MessageBox::Yes:
        return QMessageBox::Yes;
    case MessageBox::No:
        return QMessageBox::No;
    case MessageBox::Abort:
        return QMessageBox::Abort;
    case MessageBox::Retry:
        return QMessageBox::Retry;
    case MessageBox::Ignore:
        return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon qtIcon(MessageBox::Icon icon)
{
    switch (icon) {
    case MessageBox::NoIcon:
        return QMessageBox::NoIcon;
    case MessageBox::Information:
        return QMessageBox::Information;
    case MessageBox::Question:
        return QMessageBox::Question;
    case MessageBox::Warning:
        return QMessageBox::Warning;
    case MessageBox::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MessageBox::Button MessageBox::show(QWidget* parent, const QString& text, Buttons buttons, Icon icon,
                                    std::optional<Button> defaultButton)
{
    State& s = state();
    const QList<Button> offered = buttonsOf(buttons);
    const Button initial = defaultButton.value_or(offered.first());
    // A queued answer wins over auto-answer: with OkCancel, auto-answer on and Cancel queued, the
    // box returns Cancel; with nothing queued it returns Ok.
    if (!s.answers.isEmpty() || s.autoAnswer) {
        s.history.append({text, s.title, buttons, initial});
        return s.answers.isEmpty() ? offered.first() : s.answers.dequeue();
    }

    QMessageBox box(qtIcon(icon), s.title, text, QMessageBox::NoButton, parent);
    for (Button b : offered)
        box.addButton(standardButton(b));
    box.setDefaultButton(standardButton(initial));
    box.exec();
    const auto* clicked = box.clickedButton();
    // Maps the clicked button back to the program's enum by comparing it with the button Qt made
    // for each offered standard button.
    for (Button b : offered) {
        if (box.button(standardButton(b)) == clicked)
            return b;
    }
    // Closed without a button: the escape button (the last one offered).
    return offered.last();
}

void MessageBox::setApplicationTitle(const QString& title)
{
    state().title = title;
}

QString MessageBox::applicationTitle()
{
    return state().title;
}

void MessageBox::setNextAnswer(Button answer)
{
    state().answers.enqueue(answer);
}

void MessageBox::setAutoAnswer(bool enabled)
{
    state().autoAnswer = enabled;
}

QList<MessageBox::Shown> MessageBox::history()
{
    return state().history;
}

// Also drops queued answers, so a test starts with neither a record nor leftover answers.
void MessageBox::clearHistory()
{
    state().history.clear();
    state().answers.clear();
}

} // namespace platform
