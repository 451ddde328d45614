#pragma once

#include <QList>
#include <QString>

namespace webreader {

// What the RTF reader makes of a document: its text, the character formatting of each stretch of it, where
// each paragraph ends and how it is aligned, and the colour table. The widgets draw it; the plain text comes
// from it directly.
class RtfDocument {
public:
    enum class VerticalAlignment { Normal, Subscript, Superscript };
    enum class Alignment { Left, Right, Center, Justify };

    struct CharFormat {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strike = false;
        VerticalAlignment vertical = VerticalAlignment::Normal;
        int halfPoints = 0; // 0: the box's own font size
        int colour = 0;     // index into colours; 0 (or an index without an entry) is the automatic colour

        bool operator==(const CharFormat&) const = default;
    };

    // Consecutive stretches of text; together they cover text exactly.
    struct Run {
        qsizetype length = 0;
        CharFormat format;
    };

    // A paragraph ends at this position in text; the last one ends where the document does.
    struct Paragraph {
        qsizetype end = 0;
        Alignment alignment = Alignment::Left;
    };

    struct Colour {
        bool automatic = true;
        quint8 red = 0;
        quint8 green = 0;
        quint8 blue = 0;
    };

    QString text;
    QList<Run> runs;
    QList<Paragraph> paragraphs{Paragraph{}};
    QList<Colour> colours;

    // The text with "\r\n" in place of each paragraph mark, as the rich text box reports it.
    QString plainText() const;
};

} // namespace webreader
