/*
 * Reads RTF into an RtfDocument, or, when the input does not begin with "{\rtf", reads it as plain
 * text with CR, LF or CRLF as paragraph breaks. The Parser walks the input once. Braces push and
 * pop a GroupState holding the character format and the destination. Control words change that
 * state or the parser-wide paragraph alignment, and ordinary characters go to the text, to the
 * colour table or nowhere, by destination. Text whose format is unchanged extends the last run,
 * and parsing stops when the outermost group closes or the input ends.
 */
#include "webreader/core/rtfreader.h"

#include <QList>

#include <algorithm>

namespace webreader {

namespace {

// Where characters and control words currently go: the document text, the colour table being read,
// or nowhere (font tables, pictures, \* groups and the like).
enum class Destination { Text, ColourTable, Skipped };

// Saved on each '{' and restored on its '}', so format and destination changes end with their
// group; paragraph alignment is not part of it and outlives groups.
struct GroupState {
    RtfDocument::CharFormat format;
    Destination destination = Destination::Text;
};

bool isLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

int hexDigit(char16_t c)
{
    if (isDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

class Parser {
public:
    explicit Parser(QStringView rtf) : m_in(rtf.utf16()), m_size(rtf.size()) { m_doc.text.reserve(rtf.size()); }

    RtfDocument run()
    {
        while (m_pos < m_size && !m_finished) {
            const char16_t c = m_in[m_pos];
            switch (c) {
            case u'{':
                ++m_pos;
                m_skipSpace = false;
                // The state before the group is saved; changes inside the group apply to the live
                // m_state.
                m_stack.append(m_state);
                break;
            case u'}':
                ++m_pos;
                closeGroup();
                break;
            case u'\\':
                m_skipSpace = false;
                control();
                break;
            // Raw line breaks are not content; only \par or a backslash before a line break ends a
            // paragraph.
            case u'\r':
            case u'\n':
                ++m_pos;
                break;
            default:
                text();
                break;
            }
        }
        // The last paragraph is closed at the end of the text with the alignment current then,
        // even when no \par came.
        m_doc.paragraphs.last().end = m_doc.text.size();
        m_doc.paragraphs.last().alignment = m_alignment;
        return std::move(m_doc);
    }

private:
    void closeGroup()
    {
        m_skipSpace = false;
        // A '}' without a matching '{' is ignored.
        if (m_stack.isEmpty())
            return;
        const Destination closed = m_state.destination;
        m_state = m_stack.takeLast();
        if (m_stack.isEmpty()) {
            m_finished = true; // the document's own group has ended; anything after it is not part of it
            return;
        }
        // After "{\colortbl ...}" closes back into text, one leading space of the following text
        // is dropped.
        if (closed == Destination::ColourTable && m_state.destination == Destination::Text)
            m_skipSpace = true;
    }

    // A stretch of ordinary characters up to the next brace, backslash or line break.
    void text()
    {
        const qsizetype from = m_pos;
        while (m_pos < m_size) {
            const char16_t c = m_in[m_pos];
            if (c == u'{' || c == u'}' || c == u'\\' || c == u'\r' || c == u'\n')
                break;
            ++m_pos;
        }
        QStringView chars(m_in + from, m_pos - from);
        // Inside the colour table only ';' matters: each one closes an entry from the components
        // seen since the previous one, so "\red255\green0\blue0;" adds one colour and a bare ";"
        // adds an automatic one.
        if (m_state.destination == Destination::ColourTable) {
            for (QChar ch : chars) {
                if (ch == u';')
                    endColour();
            }
            return;
        }
        // chars holds at least one character here, because text() is only entered on an ordinary
        // character.
        if (m_skipSpace && chars.front() == u' ')
            chars = chars.sliced(1);
        m_skipSpace = false;
        appendText(chars);
    }

    void appendText(QStringView chars)
    {
        if (chars.isEmpty() || m_state.destination != Destination::Text)
            return;
        m_doc.text += chars;
        // A piece in the same format as the previous run extends it: "ab" then "cd" in one format
        // make a single run of length 4.
        if (!m_doc.runs.isEmpty() && m_doc.runs.last().format == m_state.format)
            m_doc.runs.last().length += chars.size();
        else
            m_doc.runs.append({chars.size(), m_state.format});
    }

    void endColour()
    {
        RtfDocument::Colour colour;
        // An entry with none of \red, \green or \blue since the last ';' is marked automatic.
        colour.automatic = !m_colourSet;
        // Components are clamped to 0..255, so \red300 gives 255 and \red-5 gives 0.
        colour.red = quint8(std::clamp(m_red, 0, 255));
        colour.green = quint8(std::clamp(m_green, 0, 255));
        colour.blue = quint8(std::clamp(m_blue, 0, 255));
        m_doc.colours.append(colour);
        m_colourSet = false;
        m_red = m_green = m_blue = 0;
    }

    void endParagraph()
    {
        // Paragraph marks inside skipped groups or the colour table do not split the text.
        if (m_state.destination != Destination::Text)
            return;
        m_doc.paragraphs.last().end = m_doc.text.size();
        m_doc.paragraphs.last().alignment = m_alignment;
        // The new paragraph starts as Left; its actual alignment is written when it ends.
        m_doc.paragraphs.append(RtfDocument::Paragraph{});
    }

    void control()
    {
        ++m_pos; // the backslash
        // A backslash as the last character of the input is dropped.
        if (m_pos >= m_size)
            return;
        const char16_t c = m_in[m_pos];
        if (isLetter(c)) {
            controlWord();
            return;
        }
        ++m_pos;
        switch (c) {
        case u'\\':
        case u'{':
        case u'}':
            appendText(QStringView(&c, 1));
            break;
        case u'\r':
        case u'\n':
            endParagraph(); // a backslash before a raw line break is \par
            break;
        case u'~': {
            const char16_t nbsp = 0x00A0;
            appendText(QStringView(&nbsp, 1));
            break;
        }
        case u'\'': {
            // \'hh: a character by its code; taken as Latin-1.
            int value = 0;
            int digits = 0;
            while (digits < 2 && m_pos < m_size && hexDigit(m_in[m_pos]) >= 0) {
                value = value * 16 + hexDigit(m_in[m_pos]);
                ++m_pos;
                ++digits;
            }
            if (digits > 0) {
                // One or two hex digits give a value up to 255, e.g. \'e9 gives 0xE9; with no
                // digit nothing is added and what follows is read as text.
                const char16_t ch = char16_t(value);
                appendText(QStringView(&ch, 1));
            }
            break;
        }
        case u'*':
            // Marks the rest of the current group as ignored; the previous destination comes back
            // with the group's '}'.
            m_state.destination = Destination::Skipped;
            break;
        default:
            break; // other control symbols (optional hyphen and the like) show nothing
        }
    }

    void controlWord()
    {
        const qsizetype from = m_pos;
        while (m_pos < m_size && isLetter(m_in[m_pos]))
            ++m_pos;
        const QStringView word(m_in + from, m_pos - from);
        bool hasParameter = false;
        bool negative = false;
        long long parameter = 0;
        // A minus counts only when a digit follows, so "\li-" reads as the word "li" followed by
        // the text "-".
        if (m_pos < m_size && m_in[m_pos] == u'-' && m_pos + 1 < m_size && isDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_size && isDigit(m_in[m_pos])) {
            hasParameter = true;
            // The parameter is capped at 1,000,000,000, so any run of digits still fits in int
            // after the cast below.
            parameter = std::min(parameter * 10 + (m_in[m_pos] - u'0'), 1'000'000'000LL);
            ++m_pos;
        }
        // Only one space is consumed; a second space is text.
        if (m_pos < m_size && m_in[m_pos] == u' ')
            ++m_pos; // the delimiter belongs to the control word
        const int value = int(negative ? -parameter : parameter);
        apply(word, hasParameter, value);
    }

    void apply(QStringView word, bool hasParameter, int value)
    {
        // A toggle without a parameter or with a non-zero one switches on: \b and \b1 set bold,
        // \b0 clears it.
        const bool on = !hasParameter || value != 0;
        RtfDocument::CharFormat& f = m_state.format;
        // Inside a skipped group every control word is ignored, including \colortbl and \par.
        if (m_state.destination == Destination::Skipped)
            return;
        if (word == u"colortbl") {
            m_state.destination = Destination::ColourTable;
            // Pending components are reset so the table's first entry starts from zero.
            m_colourSet = false;
            m_red = m_green = m_blue = 0;
        } else if (word == u"fonttbl" || word == u"stylesheet" || word == u"info" || word == u"pict" ||
                   word == u"header" || word == u"footer" || word == u"filetbl" || word == u"object") {
            m_state.destination = Destination::Skipped;
        } else if (m_state.destination == Destination::ColourTable) {
            if (word == u"red" || word == u"green" || word == u"blue") {
                // When a component word repeats, the last value wins; it is clamped only when the
                // entry ends.
                m_colourSet = true;
                (word == u"red" ? m_red : word == u"green" ? m_green : m_blue) = value;
            }
        } else if (m_state.destination != Destination::Text) {
            return;
        } else if (word == u"par") {
            endParagraph();
        } else if (word == u"pard") {
            // \pard resets only the alignment; character formatting is left as it is.
            m_alignment = RtfDocument::Alignment::Left;
        } else if (word == u"ql") {
            m_alignment = RtfDocument::Alignment::Left;
        } else if (word == u"qr") {
            m_alignment = RtfDocument::Alignment::Right;
        } else if (word == u"qc") {
            m_alignment = RtfDocument::Alignment::Center;
        } else if (word == u"qj") {
            m_alignment = RtfDocument::Alignment::Justify;
        } else if (word == u"plain") {
            // \plain resets all character formatting, size and colour included.
            f = {};
        } else if (word == u"b") {
            f.bold = on;
        } else if (word == u"i") {
            f.italic = on;
        } else if (word == u"ul") {
            f.underline = on;
        } else if (word == u"ulnone") {
            f.underline = false;
        } else if (word == u"strike") {
            f.strike = on;
        } else if (word == u"sub") {
            f.vertical = RtfDocument::VerticalAlignment::Subscript;
        } else if (word == u"super") {
            f.vertical = RtfDocument::VerticalAlignment::Superscript;
        } else if (word == u"nosupersub") {
            f.vertical = RtfDocument::VerticalAlignment::Normal;
        } else if (word == u"fs") {
            // Half-points; no value or a silly one gives RTF's default 12 pt, a huge one the largest size.
            f.halfPoints = (hasParameter && value > 0) ? std::min(value, 3276) : 24;
        } else if (word == u"cf") {
            // A negative index becomes 0, the automatic colour; an index past the table is kept
            // and is read as automatic.
            f.colour = std::max(value, 0);
        } else if (word == u"tab") {
            const char16_t tab = u'\t';
            appendText(QStringView(&tab, 1));
        }
    }

    const char16_t* m_in;
    qsizetype m_size;
    qsizetype m_pos = 0;
    bool m_finished = false;
    bool m_skipSpace = false;
    GroupState m_state;
    QList<GroupState> m_stack;
    RtfDocument::Alignment m_alignment = RtfDocument::Alignment::Left;
    bool m_colourSet = false;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    RtfDocument m_doc;
};

// Each CR, LF or CRLF ends a paragraph: "a\r\n\nb" gives text "ab" with paragraphs ending at 1, 1
// and 2, and the whole text is one run in the default format.
RtfDocument readPlainText(QStringView text)
{
    RtfDocument doc;
    doc.text.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            doc.paragraphs.last().end = doc.text.size();
            doc.paragraphs.append(RtfDocument::Paragraph{});
            i += (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
        } else {
            doc.text += c;
            ++i;
        }
    }
    doc.paragraphs.last().end = doc.text.size();
    if (!doc.text.isEmpty())
        doc.runs.append(RtfDocument::Run{doc.text.size(), {}});
    return doc;
}

} // namespace

RtfDocument RtfReader::read(QStringView rtf)
{
    // Only input that begins exactly with "{\rtf" is parsed as RTF; anything else is taken as
    // plain text.
    if (!rtf.startsWith(u"{\\rtf"))
        return readPlainText(rtf);
    return Parser(rtf).run();
}

} // namespace webreader
