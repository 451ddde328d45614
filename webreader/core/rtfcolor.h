#pragma once

#include <QString>

namespace webreader {

// One colour of the converter's colour table: its three components and the control words that name it there
// ("\red255\green0\blue0"). Two colours are the same entry exactly when their TableEntry texts are equal.
struct RTFColor {
    quint8 Red = 0;
    quint8 Green = 0;
    quint8 Blue = 0;
    QString TableEntry;
};

} // namespace webreader
