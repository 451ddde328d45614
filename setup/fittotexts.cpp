#include "setup/fittotexts.h"

#include "platform/core/language.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace setup {

namespace {

// Makes widget larger by dw, dh; the siblings below it (or beside it on the right) move along, and its parent
// grows by as much, up to the window.
void grow(QWidget* widget, int dw, int dh)
{
    if (widget->isWindow()) {
        const QSize size = widget->size() + QSize(dw, dh);
        if (widget->minimumSize() == widget->maximumSize())
            widget->setFixedSize(size);
        else
            widget->resize(size);
        return;
    }
    const QRect old = widget->geometry();
    widget->resize(old.size() + QSize(dw, dh));
    QWidget* parent = widget->parentWidget();
    for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling == widget || sibling->isWindow())
            continue;
        const QRect place = sibling->geometry();
        const bool below = place.top() > old.center().y();
        const bool sameRow = place.top() < old.bottom() && place.bottom() > old.top();
        const bool right = sameRow && place.left() > old.center().x();
        sibling->move(place.x() + (right ? dw : 0), place.y() + (below ? dh : 0));
    }
    grow(parent, dw, dh);
}

// Whether the control shows a text of its own.
bool hasText(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return !label->text().isEmpty();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return !button->text().isEmpty();
    return qobject_cast<QGroupBox*>(control) != nullptr;
}

// The room a control's text needs at its present width.
QSize needed(QWidget* control)
{
    const QSize size = control->size();
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->text().isEmpty())
            return size;
        if (!label->wordWrap() && label->sizeHint().width() > size.width())
            label->setWordWrap(true);
        return label->wordWrap() ? QSize(size.width(), label->heightForWidth(size.width())) : label->sizeHint();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (button->text().isEmpty())
            return size;
        if (button->hasHeightForWidth())
            return {size.width(), button->heightForWidth(size.width())};
        if (qobject_cast<QPushButton*>(button)) // the caption and a little margin on either side
            return {button->fontMetrics().horizontalAdvance(button->text()) + 8, size.height()};
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            return {button->sizeHint().width(), size.height()};
    }
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return {group->fontMetrics().horizontalAdvance(group->title()) + 16, size.height()};
    return size;
}

} // namespace

void fitToTexts(QWidget* window)
{
    // In English, the texts the pages were designed for, every page keeps its designed size and places.
    if (!platform::language::localeDates())
        return;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isWindow() || !hasText(control))
            continue;
        const QSize room = control->size();
        const QSize need = needed(control);
        const int dw = std::max(0, need.width() - room.width());
        const int dh = std::max(0, need.height() - room.height());
        if (dw > 0 || dh > 0)
            grow(control, dw, dh);
        // A control that reaches past its parent's edge widens the parent, keeping a margin.
        QWidget* parent = control->parentWidget();
        const int overflow = control->geometry().right() + 1 - parent->width();
        if (overflow > 0)
            grow(parent, overflow + std::min(control->x(), 8), 0);
    }
}

} // namespace setup
