#pragma once

#include "webreader/core/rtfcolor.h"

#include <QString>
#include <QStringView>

namespace webreader {

// Turns the small set of HTML formatting tags a page reader cares about into RTF for the rich text box: one
// pass from left to right, text copied with RTF's three special characters escaped, a colour table built from
// the font colours met, "&nbsp;" dropped, and the result wrapped as "{\rtf {\colortbl;...} body}".
// Throws ConversionError for a "<" that no ">" follows and for an attribute value that is a lone '"'.
// Linear in the input and without any limit on its length or on the number of colours.
QString HTMLToRTF(QStringView html);

// The converter's steps, public so they can be checked on their own. They work on views into the caller's
// text, so cutting a token off the front never copies what remains.

// Cuts the next token off the front of remaining: either a text piece (returned, tag set empty) or a tag (an
// empty piece returned, tag set to the text between "<" and the first ">", spaces trimmed, letter case as
// written: the converter compares tags without regard to case). Throws ConversionError when remaining begins
// with "<" and holds no ">".
QStringView NextToken(QStringView& remaining, QStringView& tag);

// Returns the text before the first delimiter and leaves source holding what follows it; without a delimiter
// the whole source is returned and source becomes empty.
QStringView SplitFirst(QStringView& source, QStringView delimiter);

// Reads "#RRGGBB" (the "#" optional): each pair of characters as a hexadecimal number made of its leading
// hexadecimal digits, 0 without any; missing characters read as 0. So "red" is 0, 13, 0.
RTFColor ParseColor(QStringView value);

} // namespace webreader
