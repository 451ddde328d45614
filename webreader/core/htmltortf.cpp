#include "webreader/core/htmltortf.h"

#include "webreader/core/conversionerror.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace webreader {

namespace {

[[noreturn]] void invalidArgument()
{
    throw ConversionError(QStringLiteral("Invalid procedure call or argument"));
}

// Only spaces count: a tab or line break inside a tag is part of its text.
QStringView trimSpaces(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s[begin] == u' ')
        ++begin;
    while (end > begin && s[end - 1] == u' ')
        --end;
    return s.sliced(begin, end - begin);
}

// Tags are nearly always ASCII, so they are lower-cased by hand; anything else takes Qt's Unicode rules.
QString lowerCase(QStringView s)
{
    QString out(s.size(), Qt::Uninitialized);
    auto* o = reinterpret_cast<char16_t*>(out.data());
    const char16_t* in = s.utf16();
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = in[i];
        if (c >= 0x80)
            return s.toString().toLower();
        o[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
    }
    return out;
}

bool equalsAscii(QStringView s, std::string_view ascii)
{
    if (s.size() != qsizetype(ascii.size()))
        return false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char(ascii[size_t(i)]))
            return false;
    }
    return true;
}

struct TagRtf {
    std::string_view tag;
    std::string_view rtf;
};

constexpr TagRtf kTagTable[] = {
    {"br", "\\par "},          {"p", "\\par "},          {"b", "\\b "},
    {"strong", "\\b "},        {"i", "\\i "},            {"em", "\\i "},
    {"u", "\\ul "},            {"strike", "\\strike "},  {"sub", "\\sub "},
    {"super", "\\super "},     {"/b", "\\b0 "},          {"/strong", "\\b0 "},
    {"/i", "\\i0 "},           {"/em", "\\i0 "},         {"/u", "\\ul0 "},
    {"/strike", "\\strike0 "}, {"/sub", "\\nosupersub "}, {"/super", "\\nosupersub "},
    {"/p", "\\par \\ql "},     {"/font", "\\fs20 \\cf0 \\f0"},
};
constexpr qsizetype kLongestTableTag = 7;

// The RTF for a tag of the table, matched as a whole and without regard to case; empty when it is not there.
std::string_view tableRtf(QStringView tag)
{
    if (tag.size() > kLongestTableTag)
        return {};
    char16_t lowered[kLongestTableTag];
    const char16_t* in = tag.utf16();
    for (qsizetype i = 0; i < tag.size(); ++i) {
        const char16_t c = in[i];
        if (c >= 0x80) {
            // Rare: a non-ASCII letter whose lower case is ASCII (the Kelvin sign) may still spell a tag.
            const QString unicodeLower = tag.toString().toLower();
            for (const TagRtf& entry : kTagTable) {
                if (equalsAscii(unicodeLower, entry.tag))
                    return entry.rtf;
            }
            return {};
        }
        lowered[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
    }
    const QStringView key(lowered, tag.size());
    for (const TagRtf& entry : kTagTable) {
        if (equalsAscii(key, entry.tag))
            return entry.rtf;
    }
    return {};
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The body under construction. It writes straight into one buffer that grows by half again when full, and it
// drops "&nbsp;" as the text arrives: removing it from the finished body left to right without looking back
// at what a removal joins is the same as dropping each occurrence that starts after the last one dropped.
class BodyWriter {
public:
    explicit BodyWriter(qsizetype expected) { grow(expected + expected / 8 + 64); }

    void appendAscii(std::string_view s)
    {
        reserve(qsizetype(s.size()));
        for (char c : s)
            m_data[m_length++] = char16_t(uchar(c));
    }

    void appendNumber(qsizetype n) { appendAscii(std::to_string(n)); }

    void appendDigits(QStringView digits)
    {
        reserve(digits.size());
        std::memcpy(m_data + m_length, digits.utf16(), size_t(digits.size()) * sizeof(char16_t));
        m_length += digits.size();
    }

    // Text between tags: "\", "{" and "}" get a backslash in front, everything else is copied as it stands.
    void appendText(QStringView piece)
    {
        constexpr qsizetype kChunk = 16384;
        const char16_t* in = piece.utf16();
        qsizetype left = piece.size();
        while (left > 0) {
            const qsizetype n = std::min(left, kChunk);
            reserve(2 * n);
            char16_t* out = m_data + m_length;
            for (qsizetype i = 0; i < n; ++i) {
                const char16_t c = in[i];
                if (c == u'\\' || c == u'{' || c == u'}') {
                    *out++ = u'\\';
                    *out++ = c;
                } else if (c == u';' && endsWithNbspStem(out)) {
                    out -= 5;
                    m_guard = out - m_data;
                } else {
                    *out++ = c;
                }
            }
            m_length = out - m_data;
            in += n;
            left -= n;
        }
    }

    // "{\rtf {\colortbl;" + colour table + "} " + body + "}", built in the body's own buffer when it has room.
    QString finish(const QString& colourTable)
    {
        static constexpr std::string_view kHead = "{\\rtf {\\colortbl;";
        const qsizetype prefix = qsizetype(kHead.size()) + colourTable.size() + 2;
        const qsizetype total = prefix + m_length + 1;
        if (total > m_buffer.size())
            grow(total);
        std::memmove(m_data + prefix, m_data, size_t(m_length) * sizeof(char16_t));
        char16_t* out = m_data;
        for (char c : kHead)
            *out++ = char16_t(uchar(c));
        std::memcpy(out, colourTable.utf16(), size_t(colourTable.size()) * sizeof(char16_t));
        out += colourTable.size();
        *out++ = u'}';
        *out++ = u' ';
        m_data[total - 1] = u'}';
        m_buffer.resize(total);
        return std::move(m_buffer);
    }

private:
    bool endsWithNbspStem(const char16_t* out) const
    {
        static constexpr char16_t kStem[] = u"&nbsp";
        if ((out - m_data) - m_guard < 5)
            return false;
        return std::memcmp(out - 5, kStem, 5 * sizeof(char16_t)) == 0;
    }

    void reserve(qsizetype extra)
    {
        if (m_length + extra > m_buffer.size())
            grow(std::max(m_length + extra, m_buffer.size() + m_buffer.size() / 2));
    }

    void grow(qsizetype capacity)
    {
        m_buffer.resize(capacity);
        m_data = reinterpret_cast<char16_t*>(m_buffer.data());
    }

    QString m_buffer;
    char16_t* m_data = nullptr;
    qsizetype m_length = 0;
    qsizetype m_guard = 0; // no "&nbsp;" may start before this body position (the end of the last one dropped)
};

// The colours met so far, each once, in the order first met; the table text is built as they arrive.
class ColourTable {
public:
    // The colour's 0-based position in the table, adding it when it is new.
    qsizetype indexOf(const RTFColor& colour)
    {
        const quint32 key = (quint32(colour.Red) << 16) | (quint32(colour.Green) << 8) | colour.Blue;
        const auto it = m_index.constFind(key);
        if (it != m_index.constEnd())
            return *it;
        const qsizetype index = m_index.size();
        m_index.insert(key, index);
        m_text += colour.TableEntry;
        m_text += u';';
        return index;
    }

    const QString& text() const { return m_text; }

private:
    QHash<quint32, qsizetype> m_index;
    QString m_text;
};

// A tag that is neither in the table nor empty: only font and p attributes write anything, but every
// attribute is read, so a lone '"' value fails the conversion whatever the tag.
void handleAttributes(QStringView tag, BodyWriter& body, ColourTable& colours)
{
    const QString lowered = lowerCase(tag);
    const qsizetype c = lowered.indexOf(u' ');
    if (c < 0)
        return;
    const QStringView name = QStringView(lowered).first(c);
    const bool isFont = name == u"font";
    const bool isParagraph = name == u"p";
    QStringView attributes = QStringView(lowered).sliced(c + 1);

    // Where the next space and "=" stand, as absolute positions in lowered (-1: none left). The attribute text
    // only ever loses characters at its front, so each is searched again only once it has been passed.
    const char16_t* base = QStringView(lowered).utf16();
    qsizetype nextSpace = -2;
    qsizetype nextEquals = -2;
    auto firstFrom = [&](char16_t ch, qsizetype& cached) -> qsizetype {
        const qsizetype from = attributes.utf16() - base;
        if (cached != -1 && cached < from) {
            const qsizetype found = attributes.indexOf(QChar(ch));
            cached = found < 0 ? -1 : from + found;
        }
        return cached < 0 ? -1 : cached - from;
    };

    while (!attributes.isEmpty()) {
        const qsizetype d = firstFrom(u' ', nextSpace);
        const qsizetype e = firstFrom(u'=', nextEquals);
        QStringView attribute;
        QStringView value;
        if (d >= 0 && d < e) {
            // A space before the first "=": "size = 30" reads as size and 30.
            attribute = SplitFirst(attributes, u"=");
            attributes = trimSpaces(attributes);
            value = SplitFirst(attributes, u" ");
        } else {
            QStringView item = SplitFirst(attributes, u" ");
            attribute = SplitFirst(item, u"=");
            value = item;
        }
        attribute = trimSpaces(attribute);
        value = trimSpaces(value);
        if (!value.isEmpty() && value.front() == u'"' && value.back() == u'"') {
            if (value.size() == 1)
                invalidArgument();
            value = trimSpaces(value.sliced(1, value.size() - 2));
        }

        if (isFont) {
            if (attribute == u"color") {
                body.appendAscii("\\cf");
                body.appendNumber(colours.indexOf(ParseColor(value)) + 1);
                body.appendAscii(" ");
            } else if (attribute == u"size") {
                const bool digits = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar ch) {
                    return ch >= u'0' && ch <= u'9';
                });
                if (digits) {
                    body.appendAscii("\\fs");
                    body.appendDigits(value);
                    body.appendAscii(" ");
                }
            }
        } else if (isParagraph) {
            body.appendAscii("\\par");
            if (attribute == u"align") {
                if (value == u"left")
                    body.appendAscii("\\ql ");
                else if (value == u"right")
                    body.appendAscii("\\qr ");
                else if (value == u"center")
                    body.appendAscii("\\qc ");
            }
        }
    }
}

} // namespace

QStringView NextToken(QStringView& remaining, QStringView& tag)
{
    const qsizetype a = remaining.indexOf(u'<');
    if (a < 0) {
        const QStringView piece = remaining;
        remaining = remaining.last(0);
        tag = {};
        return piece;
    }
    if (a > 0) {
        const QStringView piece = remaining.first(a);
        remaining = remaining.sliced(a);
        tag = {};
        return piece;
    }
    const qsizetype b = remaining.indexOf(u'>');
    if (b < 0)
        invalidArgument();
    tag = trimSpaces(remaining.sliced(1, b - 1));
    remaining = remaining.sliced(b + 1);
    return remaining.first(0);
}

QStringView SplitFirst(QStringView& source, QStringView delimiter)
{
    const qsizetype a = delimiter.size() == 1 ? source.indexOf(delimiter.front()) : source.indexOf(delimiter);
    if (a < 0) {
        const QStringView head = source;
        source = source.last(0);
        return head;
    }
    const QStringView head = source.first(a);
    source = source.sliced(a + delimiter.size());
    return head;
}

RTFColor ParseColor(QStringView value)
{
    if (value.startsWith(u'#'))
        value = value.sliced(1);
    auto pair = [value](qsizetype from) {
        int result = 0;
        for (qsizetype i = from; i < std::min(from + 2, value.size()); ++i) {
            const int digit = hexDigit(value[i]);
            if (digit < 0)
                break;
            result = result * 16 + digit;
        }
        return quint8(result);
    };
    RTFColor colour;
    colour.Red = pair(0);
    colour.Green = pair(2);
    colour.Blue = pair(4);
    colour.TableEntry = QStringLiteral("\\red%1\\green%2\\blue%3").arg(colour.Red).arg(colour.Green).arg(colour.Blue);
    return colour;
}

QString HTMLToRTF(QStringView html)
{
    BodyWriter body(html.size());
    ColourTable colours;
    QStringView remaining = html;
    QStringView tag;
    QStringView piece = NextToken(remaining, tag);
    // A tag with which the input ends leaves both empty and is never converted.
    while (!(piece.isEmpty() && remaining.isEmpty())) {
        if (tag.isEmpty()) {
            body.appendText(piece);
        } else if (const std::string_view rtf = tableRtf(tag); !rtf.empty()) {
            body.appendAscii(rtf);
        } else {
            handleAttributes(tag, body, colours);
        }
        piece = NextToken(remaining, tag);
    }
    return body.finish(colours.text());
}

} // namespace webreader
