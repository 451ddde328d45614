#pragma once

#include <QStringList>

class QWidget;

// Every control of window on show whose room is smaller than the room its text asks for, one line each ("name
// WxH < WxH"): labels, buttons, check boxes, radio buttons and date fields by their size hints, group boxes by
// their minimum size (title and contents), text boxes by the height of their text. Empty when nothing is cut.
QStringList clipped(QWidget& window);
