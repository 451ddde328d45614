#include "tests/support/clipping.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

QStringList clipped(QWidget& window)
{
    QStringList found;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // A spin or date box's own text field is laid out by the box, which is checked itself.
        if (!control->isVisibleTo(&window) || control->window() != &window ||
            qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
            continue;
        const QSize hint = control->sizeHint();
        const QSize room = control->size();
        const QString name =
            control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName();
        bool fits = true;
        if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->hasHeightForWidth()) {
            fits = room.height() >= button->heightForWidth(room.width()); // its caption wraps
        } else if (button) {
            // Buttons ask for a style's minimum size (a square one, a designed one); their caption is what must fit.
            fits = room.height() >= button->fontMetrics().height() + 4 &&
                   room.width() >= button->fontMetrics().horizontalAdvance(button->text()) + 4;
        } else if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
            // A wrapping label may trade width for lines; a picture may be drawn to any size.
            fits = label->wordWrap() ? room.height() >= label->heightForWidth(room.width())
                                     : room.width() >= hint.width() && room.height() >= hint.height();
        } else if (qobject_cast<QDateEdit*>(control)) {
            fits = room.width() >= hint.width() && room.height() >= hint.height();
        } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
            // A line of text inside the frame.
            fits = room.height() >=
                   line->fontMetrics().height() + 2 * line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
            fits = room.height() >= 3 * box->fontMetrics().lineSpacing(); // a few lines, not one
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            const QSize least = group->minimumSizeHint();
            fits = room.height() >= least.height() &&
                   room.width() >= group->fontMetrics().horizontalAdvance(group->title());
        }
        // And what the control shows lies within its parent, which cuts off what lies outside: a label's text
        // where its alignment puts it, other controls whole.
        auto* label = qobject_cast<QLabel*>(control);
        const bool placed = (label && !label->text().isEmpty()) || qobject_cast<QPushButton*>(control) ||
                            qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control) ||
                            qobject_cast<QGroupBox*>(control) || qobject_cast<QDateEdit*>(control);
        const QRect shown = label ? QStyle::alignedRect(control->layoutDirection(), label->alignment(),
                                                        room.boundedTo(hint), control->geometry())
                                  : control->geometry();
        if (placed && !control->parentWidget()->rect().contains(shown))
            found.append(QStringLiteral("%1 outside its parent").arg(name));
        if (!fits)
            found.append(QStringLiteral("%1 %2x%3 < %4x%5")
                             .arg(name)
                             .arg(room.width())
                             .arg(room.height())
                             .arg(hint.width())
                             .arg(hint.height()));
    }
    return found;
}
