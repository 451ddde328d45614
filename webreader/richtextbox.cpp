/*
 * Renders RtfReader's output into the text edit and keeps a plain-text copy of it. setTextRTF
 * walks the paragraphs and the format runs side by side, inserting each piece of text with its
 * run's format, then stores the document's plainText(). While loading, m_loading stops the
 * contentsChanged handler from overwriting that copy; later edits rebuild the copy from the
 * blocks. The selection accessors map the start and length properties onto cursor positions
 * clamped to the document.
 */
#include "webreader/richtextbox.h"

#include "webreader/core/rtfreader.h"

#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace webreader {

namespace {

// Left and right carry AlignAbsolute so they do not swap in a right-to-left layout; any other
// value falls to left.
Qt::Alignment toQt(RtfDocument::Alignment alignment)
{
    switch (alignment) {
    case RtfDocument::Alignment::Right:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case RtfDocument::Alignment::Center:
        return Qt::AlignHCenter;
    case RtfDocument::Alignment::Justify:
        return Qt::AlignJustify;
    case RtfDocument::Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignAbsolute;
}

QTextCharFormat toQt(const RtfDocument::CharFormat& f, const QList<RtfDocument::Colour>& colours)
{
    QTextCharFormat format;
    format.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(f.italic);
    format.setFontUnderline(f.underline);
    format.setFontStrikeOut(f.strike);
    switch (f.vertical) {
    case RtfDocument::VerticalAlignment::Subscript:
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        break;
    case RtfDocument::VerticalAlignment::Superscript:
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        break;
    case RtfDocument::VerticalAlignment::Normal:
        format.setVerticalAlignment(QTextCharFormat::AlignNormal);
        break;
    }
    // Half-points become points, so \fs24 gives 12 pt; a size of zero leaves the document's
    // default size in place.
    if (f.halfPoints > 0)
        format.setFontPointSize(f.halfPoints / 2.0);
    // Index 0, an index past the table and an automatic entry all leave the foreground unset.
    if (f.colour > 0 && f.colour < colours.size() && !colours[f.colour].automatic) {
        const RtfDocument::Colour& c = colours[f.colour];
        format.setForeground(QColor(c.red, c.green, c.blue));
    }
    return format;
}

// QTextCursor would turn these into paragraph or frame breaks; on screen they show as a space so that the
// paragraphs stay those of the document (the plain text keeps the characters as they are).
QString displayText(QStringView text)
{
    auto breaksBlock = [](QChar c) {
        return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c.unicode() == 0xFDD0 ||
               c.unicode() == 0xFDD1;
    };
    QString out = text.toString();
    // Each character is replaced by exactly one space, so runs keep their lengths and positions
    // still match doc.text.
    if (std::any_of(text.begin(), text.end(), breaksBlock))
        std::replace_if(out.begin(), out.end(), breaksBlock, QChar(u' '));
    return out;
}

} // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    // Pasted rich text arrives as plain text, and loads and edits build no undo history.
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setBackColor(Qt::white);
    // Fires for edits made through setTextRTF too; m_loading keeps those from replacing the copy
    // taken from the parsed document.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_loading)
            recomputePlainText();
    });
}

void RichTextBox::setTextRTF(const QString& rtf)
{
    const RtfDocument doc = RtfReader::read(rtf);
    m_loading = true;
    QTextDocument* target = document();
    // clear leaves one empty block, which the first paragraph fills; each later paragraph opens a
    // new block.
    target->clear();
    QTextCursor cursor(target);
    cursor.beginEditBlock();
    qsizetype position = 0;
    qsizetype run = 0;
    // position indexes doc.text, and runLeft counts the characters of the current run not yet
    // inserted.
    qsizetype runLeft = doc.runs.isEmpty() ? 0 : doc.runs.first().length;
    for (qsizetype p = 0; p < doc.paragraphs.size(); ++p) {
        if (p > 0)
            cursor.insertBlock();
        QTextBlockFormat block;
        block.setAlignment(toQt(doc.paragraphs[p].alignment));
        cursor.setBlockFormat(block);
        const qsizetype end = doc.paragraphs[p].end;
        while (position < end) {
            // Skips runs of length zero. With runs of lengths 3, 0 and 5 and a paragraph ending at
            // 6, run 0 gives 3 characters, run 1 is skipped, and run 2 gives 3.
            while (runLeft == 0)
                runLeft = doc.runs[++run].length;
            // A run that crosses a paragraph end is split, and its rest goes into the next block.
            const qsizetype take = std::min(runLeft, end - position);
            cursor.insertText(displayText(QStringView(doc.text).sliced(position, take)),
                              toQt(doc.runs[run].format, doc.colours));
            position += take;
            runLeft -= take;
        }
    }
    cursor.endEditBlock();
    // Taken from the parsed document, so the line-break characters displayText replaced are kept.
    m_plainText = doc.plainText();
    // Cleared only after endEditBlock, where the grouped change is reported, so that report is
    // ignored too.
    m_loading = false;
}

void RichTextBox::recomputePlainText()
{
    QString text;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // Two blocks "a" and "b" give "a\r\nb"; block.text() itself holds no paragraph mark.
        if (block != document()->begin())
            text += QLatin1String("\r\n");
        text += block.text();
    }
    m_plainText = text;
}

QColor RichTextBox::backColor() const
{
    return palette().color(QPalette::Base);
}

void RichTextBox::setBackColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

int RichTextBox::selStart() const
{
    return textCursor().selectionStart();
}

void RichTextBox::setSelStart(int start)
{
    QTextCursor cursor = textCursor();
    // characterCount includes the final paragraph mark, so for "ab" (count 3) a start of 10
    // becomes 2.
    cursor.setPosition(std::clamp(start, 0, document()->characterCount() - 1));
    setTextCursor(cursor);
}

int RichTextBox::selLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichTextBox::setSelLength(int length)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    // Negative lengths become zero. With start 1 and length 5 in "ab", the end clamps to 2, giving
    // a length of 1.
    cursor.setPosition(std::clamp(start + length, start, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

} // namespace webreader
