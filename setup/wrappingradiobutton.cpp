/*
 * A radio button whose caption word-wraps. textRect finds where the style puts the caption, to the
 * right of the indicator. heightForWidth measures the wrapped text inside that area. paintEvent
 * has the style draw only the indicator, in a strip one line high, and then draws the wrapped
 * caption itself. hitButton makes the whole widget clickable, and widenToFit only ever widens a
 * widget to its size hint.
 */
#include "setup/wrappingradiobutton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace setup {

WrappingRadioButton::WrappingRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

QRect WrappingRadioButton::textRect(int width) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style places the contents against a rectangle of the width asked about, so the caption
    // starts where the style would put it at that width.
    option.rect = QRect(0, 0, width, height());
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    // qMax keeps the width at 1 or more when the given width ends at or before the contents' left
    // edge, so the text is never measured in a zero-width box.
    return QRect(contents.left(), 0, qMax(1, width - contents.left()), height());
}

int WrappingRadioButton::heightForWidth(int width) const
{
    const QRect area = textRect(width);
    const QRect needed = fontMetrics().boundingRect(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text());
    // A one-line caption still gets the full height of an ordinary button, and a wrapped one gets
    // its text height plus 2.
    return qMax(QRadioButton::sizeHint().height(), needed.height() + 2);
}

void WrappingRadioButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The indicator (and focus frame) by the style, level with the first line; the caption wrapped beside it.
    option.text.clear();
    // The style draws into a strip only one line high, so the indicator lines up with the first
    // caption line instead of being centred on the whole button.
    option.rect.setHeight(QRadioButton::sizeHint().height());
    painter.drawControl(QStyle::CE_RadioButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    QRect area = textRect(width());
    // Centres the first text line in that strip: a hint height of 20 and a font height of 14 give
    // a top of 3.
    area.setTop(qMax(0, (QRadioButton::sizeHint().height() - fontMetrics().height()) / 2));
    painter.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text());
}

bool WrappingRadioButton::hitButton(const QPoint& pos) const
{
    // Every point of the widget toggles it, including wrapped lines outside the area the style
    // would report.
    return rect().contains(pos);
}

void widenToFit(QWidget* widget)
{
    const int needed = widget->sizeHint().width();
    // A widget that is already wide enough keeps its width; this never shrinks one.
    if (needed > widget->width())
        widget->resize(needed, widget->height());
}

} // namespace setup
