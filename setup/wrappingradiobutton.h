#pragma once

#include <QRadioButton>

namespace setup {

// An option button whose caption wraps onto further lines within the button's width, as the long options of
// the installer's pages need: this platform's fonts are wider than the ones the pages were laid out for.
class WrappingRadioButton : public QRadioButton {
    Q_OBJECT

public:
    WrappingRadioButton(const QString& text, QWidget* parent = nullptr);

    // The height the caption needs at the present width.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QRect textRect(int width) const;
};

// Widens a control to the width its caption needs when the design's width is too narrow for this platform's
// font; a control that fits keeps its designed width.
void widenToFit(QWidget* widget);

} // namespace setup
