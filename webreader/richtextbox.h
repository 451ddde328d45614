#pragma once

#include <QColor>
#include <QString>
#include <QTextEdit>

namespace webreader {

// The rich text box the web reader shows pages in: a QTextEdit that loads the RTF HTMLToRTF writes (through
// our own RtfReader) and shows it with its formatting, and reports its text the way the page reader needs it:
// "\r\n" for each paragraph mark. Selection and background colour are exposed as the control properties the
// web reader saves.
class RichTextBox : public QTextEdit {
    Q_OBJECT

public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // Replaces the whole content with the document described by rtf.
    void setTextRTF(const QString& rtf);

    // The text without formatting, "\r\n" for each paragraph mark.
    QString text() const { return m_plainText; }

    QColor backColor() const;
    void setBackColor(const QColor& colour);

    // Selection in characters, a paragraph mark counting as one. Setting the start places the insertion point
    // there (clamped to the text) and so drops the selection; the length then extends from the start.
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);

private:
    void recomputePlainText();

    QString m_plainText;
    bool m_loading = false;
};

} // namespace webreader
