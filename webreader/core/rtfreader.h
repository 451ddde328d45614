#pragma once

#include "webreader/core/rtfdocument.h"

#include <QStringView>

namespace webreader {

// Reads the RTF that HTMLToRTF writes (and copes with any other text): groups, the colour table, bold, italic,
// underline, strike, sub/superscript and their ends, \fs sizes, \cf colours, \par, \ql \qr \qc \qj, \pard,
// \plain, \tab and the escapes \\ \{ \} \' \~. Raw line breaks are not text (RTF's rule), other destinations
// (font table, style sheet, "\*" groups) are skipped, unknown control words are ignored, and the space that
// follows the colour table's closing brace separates it from the body rather than being text. Text that does
// not begin with "{\rtf" is taken as plain text, one paragraph per line. Linear in the input; never fails.
class RtfReader {
public:
    static RtfDocument read(QStringView rtf);
};

} // namespace webreader
