#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace platform {

// A text box's text as a program stores it: exactly the characters it was given and the user typed.
//
// A QPlainTextEdit's document keeps no line-end characters (CR LF, CR, LF and U+2029 all become one block
// break) and its toPlainText() turns U+00A0 into a space and U+2028 into LF, so a text only viewed and read
// back would change. setTextBoxText() remembers what it loaded; textBoxText() gives back that text for every
// part the user left alone and the document's own characters for what the user typed (a new line as the
// loaded text ends its lines, else LF).
//
// A line of many thousand characters without a break makes Qt lay the whole line out at once (minutes for
// a megabyte without a space). setTextBoxText() therefore shows a long line as pieces of a few thousand
// characters, each starting a line of its own; the pieces are joined again when the text is read back.
void setTextBoxText(QPlainTextEdit* box, const QString& text);
QString textBoxText(const QPlainTextEdit* box);

// A one-line box that takes a text of any length (a QLineEdit cuts at 32767 characters by default).
void allowAnyLength(QLineEdit* box);

} // namespace platform
