#pragma once

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace platform {

// Every message box of the programs goes through here: one caption for the program ("CWL" or "Setup"),
// the buttons a message names, and a seam so tests answer instead of clicking.
class MessageBox {
public:
    enum Button { Ok, Cancel, Yes, No, Abort, Retry, Ignore };
    enum Buttons { OkOnly, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };
    enum Icon { NoIcon, Information, Question, Warning, Critical };

    struct Shown {
        QString text;
        QString title;
        Buttons buttons;
        Button defaultButton = Ok;
    };

    // Shows the message and returns the button pressed; closing the box counts as its escape button. Return
    // presses the first button offered unless defaultButton names another.
    static Button show(QWidget* parent, const QString& text, Buttons buttons = OkOnly, Icon icon = NoIcon,
                       std::optional<Button> defaultButton = std::nullopt);

    // The caption of every box; set once at start-up.
    static void setApplicationTitle(const QString& title);
    static QString applicationTitle();

    // Tests: queue the answer to the next box; with auto-answer on, a box with nothing queued
    // answers its first button. Either way no window is shown and the box is recorded.
    static void setNextAnswer(Button answer);
    static void setAutoAnswer(bool enabled);
    static QList<Shown> history();
    static void clearHistory();
};

} // namespace platform
