/*
 * Converts a restricted HTML subset to an RTF string in one pass over tags and text. nextToken
 * splits off each piece of text or tag, and tableRtf maps tags without attributes. Tags with
 * attributes are split by splitFirst and handled only for font (colour, size) and p (align).
 * Colours seen so far sit in a list and a growing colour table, and together they give each
 * distinct colour its \cf number. mid throws InvalidArgument on a negative length, and HTMLToRTF
 * turns that into an empty optional.
 */
#include "tests/webreader/referenceconverter.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace reference {

namespace {

// Thrown only by mid, and caught only in HTMLToRTF, so any malformed tag or quote aborts the whole
// conversion.
struct InvalidArgument {};

// Trims spaces only: tabs and line breaks stay, as the converter expects.
QString trim(const QString& s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.mid(b, e - b);
}

// Mid(s, start, length) with 1-based start; a negative length is an invalid argument.
QString mid(const QString& s, qsizetype start, qsizetype length)
{
    if (length < 0)
        throw InvalidArgument{};
    return s.mid(start - 1, length);
}

// 1-based position of what in s, 0 when absent.
qsizetype inStr(const QString& s, const QString& what)
{
    return s.indexOf(what) + 1;
}

// Returns the text before the next '<' and puts the tag at the front, trimmed and lower-cased,
// into tag. A tag is read only when remaining starts with '<'. Text before a tag comes back first,
// with tag empty and remaining left at the '<'. Example "ab<b>c": the first call gives "ab" with
// remaining "<b>c", and the second gives "" with tag "b" and remaining "c". When a tag is
// returned, the piece is always empty.
QString nextToken(QString& remaining, QString& tag)
{
    const qsizetype a = inStr(remaining, QStringLiteral("<"));
    QString piece;
    if (a == 0) {
        piece = remaining;
        remaining.clear();
        tag.clear();
    } else {
        piece = remaining.left(a - 1);
        if (a == 1) {
            const qsizetype b = inStr(remaining, QStringLiteral(">"));
            // Without a '>', b is 0 and the length is -2, so "<b" throws. "<>" gives length 0 and
            // an empty tag.
            tag = mid(remaining, 2, b - 2).toLower();
            remaining = remaining.mid(b);
        } else {
            tag.clear();
            remaining = remaining.mid(a - 1);
        }
    }
    tag = trim(tag);
    return piece;
}

// Returns the part before the first delimiter and leaves source after it. With no delimiter, the
// whole of source is returned and source is emptied. Example: "size = 30" split on "=" gives "size
// " and leaves " 30".
QString splitFirst(QString& source, const QString& delimiter)
{
    const qsizetype a = inStr(source, delimiter);
    if (a == 0) {
        const QString head = source;
        source.clear();
        return head;
    }
    const QString head = source.left(a - 1);
    source = source.mid(a - 1 + delimiter.size());
    return head;
}

// Reads leading hex digits in either case and stops at the first other character, so "1g" is 1 and
// "" is 0. The 0x7f check stops at any non-ASCII character, even one whose lower case is a hex
// digit.
int hexValue(const QString& s)
{
    int v = 0;
    for (QChar c : s) {
        const int d = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        if (d < 0 || c.unicode() > 0x7f)
            break;
        v = v * 16 + d;
    }
    return v;
}

struct Colour {
    int red, green, blue;
    QString entry;
};

// Reads at most six characters after an optional '#', two per channel, and gives each slice to
// hexValue. Example "red": "re" stops at 'r' and gives 0, "d" gives 13, and the empty third slice
// gives 0. The entry string is what decides whether two colours are the same.
Colour parseColor(QString value)
{
    if (value.startsWith(u'#'))
        value = value.mid(1);
    Colour c{hexValue(value.mid(0, 2)), hexValue(value.mid(2, 2)), hexValue(value.mid(4, 2)), {}};
    c.entry = QStringLiteral("\\red%1\\green%2\\blue%3").arg(c.red).arg(c.green).arg(c.blue);
    return c;
}

// Matches only the exact lower-case tag with no attributes. An empty result means the tag is not
// in the table. "/font" is the one code with no trailing space.
QString tableRtf(const QString& t)
{
    static const QList<std::pair<QString, QString>> table = {
        {"br", "\\par "},
        {"p", "\\par "},
        {"b", "\\b "},
        {"strong", "\\b "},
        {"i", "\\i "},
        {"em", "\\i "},
        {"u", "\\ul "},
        {"strike", "\\strike "},
        {"sub", "\\sub "},
        {"super", "\\super "},
        {"/b", "\\b0 "},
        {"/strong", "\\b0 "},
        {"/i", "\\i0 "},
        {"/em", "\\i0 "},
        {"/u", "\\ul0 "},
        {"/strike", "\\strike0 "},
        {"/sub", "\\nosupersub "},
        {"/super", "\\nosupersub "},
        {"/p", "\\par \\ql "},
        {"/font", "\\fs20 \\cf0 \\f0"},
    };
    for (const auto& [tag, rtf] : table) {
        if (tag == t)
            return rtf;
    }
    return {};
}

QString convert(const QString& html)
{
    QString remaining = html;
    QString tag;
    QString body;
    QList<Colour> colours;
    QString colourTable;
    QString piece = nextToken(remaining, tag);
    // The loop stops when a token has no text and nothing follows. So a tag that ends the input is
    // never converted: "<B>Hi</B>" loses its "</B>".
    while (!(piece.isEmpty() && remaining.isEmpty())) {
        const QString t = tag.toLower();
        const QString rtf = tableRtf(t);
        if (!rtf.isEmpty()) {
            body += rtf;
        } else if (t.isEmpty()) {
            QString text = piece;
            text.replace(u"\\"_s, u"\\\\"_s).replace(u"{"_s, u"\\{"_s).replace(u"}"_s, u"\\}"_s);
            body += text;
        } else {
            // A tag with no space and no table entry, such as "sup" or "br/", writes nothing. A
            // tag with a space never matches the table, so "<b class=x>" is ignored too.
            const qsizetype c = inStr(t, QStringLiteral(" "));
            if (c > 0) {
                const QString name = t.left(c - 1).toLower();
                QString attributes = t.mid(c).toLower();
                while (!attributes.isEmpty()) {
                    const qsizetype d = inStr(attributes, QStringLiteral(" "));
                    const qsizetype e = inStr(attributes, QStringLiteral("="));
                    QString attribute;
                    QString value;
                    // A space before the first '=' means a spaced form such as "size = 30". It is
                    // split at '=', then the value runs to the next space. Otherwise each
                    // space-separated item is split at '='. Example "<p a  b>": the attributes "a
                    // b" give three items, "a", "" and "b", and each one writes \par.
                    if (d > 0 && d < e) {
                        attribute = splitFirst(attributes, QStringLiteral("="));
                        attributes = trim(attributes);
                        value = splitFirst(attributes, QStringLiteral(" "));
                    } else {
                        QString item = splitFirst(attributes, QStringLiteral(" "));
                        attribute = splitFirst(item, QStringLiteral("="));
                        value = item;
                    }
                    attribute = trim(attribute);
                    value = trim(value);
                    // A value that is a lone quote has size 1, so mid is called with length -1 and
                    // throws.
                    if (value.left(1) == u"\"" && value.right(1) == u"\"")
                        value = trim(mid(value, 2, value.size() - 2));
                    if (name == u"font") {
                        if (attribute.toLower() == u"color") {
                            const Colour colour = parseColor(value);
                            // Linear search by entry. The output table starts with an empty entry,
                            // so the first colour added is \cf1, which is k + 1.
                            qsizetype k = -1;
                            for (qsizetype i = 0; i < colours.size(); ++i) {
                                if (colours[i].entry == colour.entry) {
                                    k = i;
                                    break;
                                }
                            }
                            if (k < 0) {
                                colours.append(colour);
                                colourTable += colour.entry + u';';
                                k = colours.size() - 1;
                            }
                            body += QStringLiteral("\\cf%1 ").arg(k + 1);
                        } else if (attribute.toLower() == u"size") {
                            // Only a non-empty run of ASCII digits is written, and as typed: "024"
                            // stays "\fs024", while "+2" and "" write nothing.
                            bool digits = !value.isEmpty();
                            for (QChar ch : value)
                                digits = digits && ch >= u'0' && ch <= u'9';
                            if (digits)
                                body += u"\\fs"_s + value + u' ';
                        }
                    } else if (name == u"p") {
                        // Each attribute of a p tag writes \par, whatever it is. Only left, right
                        // and center add an alignment and its trailing space, so "<p class=x>Hi"
                        // gives "\parHi".
                        body += u"\\par";
                        if (attribute.toLower() == u"align") {
                            const QString v = value.toLower();
                            if (v == u"left")
                                body += u"\\ql ";
                            else if (v == u"right")
                                body += u"\\qr ";
                            else if (v == u"center")
                                body += u"\\qc ";
                        }
                    }
                }
            }
        }
        piece = nextToken(remaining, tag);
    }
    // The removal runs on the finished body in one case-sensitive, left-to-right pass. Text split
    // by a tag that writes nothing still joins, while "&&nbsp;nbsp;" leaves "&nbsp;".
    body.replace(QStringLiteral("&nbsp;"), QString());
    return u"{\\rtf {\\colortbl;"_s + colourTable + u"} "_s + body + u'}';
}

} // namespace

// Empty optional on InvalidArgument; no other exception is caught here.
std::optional<QString> HTMLToRTF(const QString& html)
{
    try {
        return convert(html);
    } catch (const InvalidArgument&) {
        return std::nullopt;
    }
}

} // namespace reference
