#include "webreader/core/htmltortf.h"

#include "webreader/core/conversionerror.h"

#include <QCoreApplication>
#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

#ifdef __linux__
#include <sys/mman.h>
#endif
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace webreader {

namespace {

[[noreturn]] void invalidArgument()
{
    throw ConversionError(QCoreApplication::translate("HtmlToRtf", "Invalid procedure call or argument"));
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

// Tags are nearly always ASCII, so they are lower-cased by hand into the caller's buffer; anything else
// takes Qt's Unicode rules.
QStringView lowerCase(QStringView s, QVarLengthArray<char16_t, 256>& buffer)
{
    buffer.resize(s.size());
    const char16_t* in = s.utf16();
    qsizetype i = 0;
#ifdef __SSE2__
    // Eight at a time while all are ASCII: 'A'..'Z' gain 0x20.
    const __m128i beforeA = _mm_set1_epi16(short(u'A' - 1));
    const __m128i afterZ = _mm_set1_epi16(short(u'Z' + 1));
    const __m128i nonAscii = _mm_set1_epi16(short(0xFF80));
    const __m128i caseBit = _mm_set1_epi16(short(0x20));
    for (; s.size() - i >= 8; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, nonAscii), _mm_setzero_si128())) != 0xFFFF)
            break;
        const __m128i upper = _mm_and_si128(_mm_cmpgt_epi16(v, beforeA), _mm_cmplt_epi16(v, afterZ));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(buffer.data() + i),
                         _mm_add_epi16(v, _mm_and_si128(upper, caseBit)));
    }
#endif
    for (; i < s.size(); ++i) {
        const char16_t c = in[i];
        if (c >= 0x80) {
            const QString unicode = s.toString().toLower();
            buffer.resize(unicode.size());
            std::copy_n(QStringView(unicode).utf16(), unicode.size(), buffer.data());
            break;
        }
        buffer[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
    }
    return QStringView(buffer.data(), buffer.size());
}

struct TagRtf {
    std::string_view tag;
    std::string_view rtf;
};

constexpr TagRtf kTagTable[] = {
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
constexpr qsizetype kLongestTableTag = 7;

// A lower-case ASCII tag of at most seven characters packed into one number: a byte per character and the
// length in the top byte, so comparing tags is comparing numbers.
constexpr quint64 packedTag(std::string_view tag)
{
    quint64 key = quint64(tag.size()) << 56;
    for (size_t i = 0; i < tag.size(); ++i)
        key |= quint64(uchar(tag[i])) << (8 * i);
    return key;
}

// The table's tags spread over 128 slots by a multiplier found when compiling, so that no two share a slot
// and a lookup is one comparison. A free slot holds key 0, which no tag of the table packs to.
struct TagSlot {
    quint64 key = 0;
    std::string_view rtf;
};

constexpr unsigned kTagSlotShift = 57;

constexpr std::pair<quint64, std::array<TagSlot, 128>> tagSlots()
{
    for (quint64 multiplier = 0x9E3779B97F4A7C15ull;; multiplier += 0x2545F4914F6CDD1Dull * 2) {
        std::array<TagSlot, 128> table{};
        bool clash = false;
        for (const TagRtf& entry : kTagTable) {
            TagSlot& slot = table[(packedTag(entry.tag) * multiplier) >> kTagSlotShift];
            if (slot.key != 0) {
                clash = true;
                break;
            }
            slot = {packedTag(entry.tag), entry.rtf};
        }
        if (!clash)
            return {multiplier, table};
    }
}

constexpr auto kTagSlots = tagSlots();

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

// The RTF for a tag of the table, matched as a whole and without regard to case; empty when it is not there.
std::string_view tableRtf(QStringView tag)
{
    if (tag.size() > kLongestTableTag)
        return {};
    quint64 key = quint64(tag.size()) << 56;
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
        const char16_t lowered = (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
        key |= quint64(lowered) << (8 * i);
    }
    const TagSlot& slot = kTagSlots.second[(key * kTagSlots.first) >> kTagSlotShift];
    return slot.key == key ? slot.rtf : std::string_view();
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

// ParseColor's numbers: "#" dropped, then each pair of characters read as hexadecimal up to its first
// non-digit.
RTFColor parseComponents(QStringView value)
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
    return colour;
}

// "\red255\green0\blue0", written by hand into entry (room for 32 characters); returns its end.
char* writeTableEntry(const RTFColor& colour, char* entry)
{
    char* out = entry;
    for (const auto& [word, component] : {std::pair<std::string_view, quint8>{"\\red", colour.Red},
                                          {"\\green", colour.Green},
                                          {"\\blue", colour.Blue}}) {
        out = std::copy(word.begin(), word.end(), out);
        out = std::to_chars(out, entry + 32, component).ptr;
    }
    return out;
}

QString tableEntry(const RTFColor& colour)
{
    char entry[32];
    const char* const end = writeTableEntry(colour, entry);
    return QString::fromLatin1(entry, end - entry);
}

// The body under construction. It writes straight into one buffer that grows by half again when full, and it
// drops "&nbsp;" as the text arrives: removing it from the finished body left to right without looking back
// at what a removal joins is the same as dropping each occurrence that starts after the last one dropped.
class BodyWriter {
public:
    explicit BodyWriter(qsizetype expected) : m_inputTotal(expected)
    {
        grow(kGap + expected + expected / 8 + 64, kGap + expected);
    }

    void appendAscii(std::string_view s)
    {
        reserve(qsizetype(s.size()));
        for (char c : s)
            m_data[m_length++] = char16_t(uchar(c));
    }

    void appendNumber(qsizetype n)
    {
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, n);
        appendAscii(std::string_view(digits, size_t(result.ptr - digits)));
    }

    void appendDigits(QStringView digits)
    {
        reserve(digits.size());
        std::memcpy(m_data + m_length, digits.utf16(), size_t(digits.size()) * sizeof(char16_t));
        m_length += digits.size();
    }

    // Copies text from p up to the next "<" (returned) or end: "\\", "{" and "}" get a backslash in front,
    // everything else is copied as it stands. Plain stretches (without those, "<" or ';', which may end an
    // "&nbsp;") are copied eight characters at a time while they are looked through: each block is stored
    // whole and the output then advances only past its plain front, the room for a chunk written at worst
    // twice over leaving space for the overshoot.
    const char16_t* appendText(const char16_t* p, const char16_t* const end)
    {
        constexpr qsizetype kChunk = 16384;
        while (p < end) {
            const char16_t* const chunkEnd = p + std::min<qsizetype>(end - p, kChunk);
            reserve(2 * (chunkEnd - p) + 8);
            char16_t* out = m_data + m_length;
            while (p < chunkEnd) {
#ifdef __SSE2__
                while (chunkEnd - p >= 8) {
                    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
                    const int mask = specialMask(v);
                    if (mask != 0) {
                        const int plain = __builtin_ctz(unsigned(mask)) / 2;
                        p += plain;
                        out += plain;
                        goto special;
                    }
                    p += 8;
                    out += 8;
                }
#endif
                while (p < chunkEnd && !isSpecial(*p))
                    *out++ = *p++;
                if (p == chunkEnd)
                    break;
#ifdef __SSE2__
            special:
#endif
                const char16_t c = *p;
                if (c == u'<') {
                    m_length = out - m_data;
                    return p;
                }
                ++p;
                if (c != u';') {
                    *out++ = u'\\';
                    *out++ = c;
                } else if (endsWithNbspStem(out)) {
                    out -= 5;
                    m_guard = out - m_data;
                } else {
                    *out++ = c;
                }
            }
            m_length = out - m_data;
        }
        return p;
    }

    static constexpr std::string_view kHead = "{\\rtf {\\colortbl;";

    static qsizetype headLength(qsizetype colourTableLength)
    {
        return qsizetype(kHead.size()) + colourTableLength + 2;
    }

    // Adds an entry to the colour table. The table is written into the gap in front of the body, after room
    // for the document's opening, and moved up against the body once the page is done; inputDone (how much of
    // the page has been read) tells how far the table may still grow.
    void appendTableEntry(std::string_view entry, qsizetype inputDone)
    {
        keepRoomForHead(m_tableLength + qsizetype(entry.size()), inputDone);
        char16_t* out = m_data + kHead.size() + m_tableLength;
        for (char c : entry)
            *out++ = char16_t(uchar(c));
        m_tableLength += qsizetype(entry.size());
    }

    // "{\rtf {\colortbl;" + colour table + "} " + body + "}". The body was written behind a gap at the front of
    // its buffer that the head always fits, so the table moves up against the body, the opening goes in front
    // of it, and the string starts at the head.
    QString finish()
    {
        appendAscii("}");
        const qsizetype headAt = m_gap - headLength(m_tableLength);
        std::memmove(m_data + headAt + kHead.size(), m_data + kHead.size(), size_t(m_tableLength) * sizeof(char16_t));
        char16_t* out = m_data + headAt;
        for (char c : kHead)
            *out++ = char16_t(uchar(c));
        out += m_tableLength;
        *out++ = u'}';
        *out++ = u' ';
        m_buffer.resize(m_length);
        if (headAt > 0)
            m_buffer.remove(0, headAt); // drops the unused front of the gap without moving anything
        return std::move(m_buffer);
    }

private:
    // Widens the gap in front of the body once the head would no longer fit it, to what the colour table
    // promises to grow to by the end of the page (its length so far scaled by the share of the page read, and
    // a quarter more), at least doubling it. The body is still short when the table outgrows the first gap, so
    // moving it then costs far less than moving the whole body once it is complete.
    void keepRoomForHead(qsizetype colourTableLength, qsizetype inputDone)
    {
        const qsizetype needed = headLength(colourTableLength);
        if (needed <= m_gap)
            return;
        qsizetype wanted = needed * m_inputTotal / std::max<qsizetype>(inputDone, 1);
        wanted += wanted / 4;
        wanted = std::max(wanted, 2 * needed);
        wanted = std::min(wanted, needed + 2 * (m_inputTotal - inputDone)); // a colour costs a tag of the page
        const qsizetype shift = wanted - m_gap;
        reserve(shift);
        std::memmove(m_data + wanted, m_data + m_gap, size_t(m_length - m_gap) * sizeof(char16_t));
        m_length += shift;
        m_guard += shift;
        m_gap = wanted;
    }

    static bool isSpecial(char16_t c)
    {
        static constexpr auto kSpecial = [] {
            std::array<bool, 128> table{};
            table[u'<'] = table[u'\\'] = table[u'{'] = table[u'}'] = table[u';'] = true;
            return table;
        }();
        return c < 128 && kSpecial[c];
    }

#ifdef __SSE2__
    // Two bits per character of v that needs attention in text (see isSpecial).
    static int specialMask(__m128i v)
    {
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(short(u'<'))),
                                                       _mm_cmpeq_epi16(v, _mm_set1_epi16(short(u'\\')))),
                                          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(short(u'{'))),
                                                                    _mm_cmpeq_epi16(v, _mm_set1_epi16(short(u'}')))),
                                                       _mm_cmpeq_epi16(v, _mm_set1_epi16(short(u';')))));
        return _mm_movemask_epi8(hits);
    }
#endif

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
            grow(std::max(m_length + extra, m_buffer.size() + m_buffer.size() / 2), m_length + extra);
    }

    // A new buffer of the given capacity, advised and partly prefaulted before anything is written to it, with
    // the body written so far (not the unused rest of the old buffer) copied over.
    void grow(qsizetype capacity, qsizetype prefaultChars)
    {
        QString bigger;
        bigger.reserve(capacity);
        adviseHugePages(bigger.data(), capacity);
        prefault(bigger.data(), prefaultChars);
        bigger.resize(capacity);
        if (m_data)
            std::memcpy(reinterpret_cast<char16_t*>(bigger.data()), m_data, size_t(m_length) * sizeof(char16_t));
        m_buffer = std::move(bigger);
        m_data = reinterpret_cast<char16_t*>(m_buffer.data());
    }

    // A body of many megabytes is written once from front to back into fresh memory, so much of the cost of
    // a large page can be the kernel handing out 4 KB pages one fault at a time. Asking for 2 MB pages, and
    // for the pages the body is expected to fill (about as many characters as the page has) in one call, saves
    // most of those faults. Both are only advice: where the kernel declines, the faults happen as usual.
    static constexpr qsizetype kAdviseFrom = 512 * 1024; // characters; smaller buffers come from the heap

    static void adviseHugePages([[maybe_unused]] QChar* from, [[maybe_unused]] qsizetype chars)
    {
#ifdef __linux__
        if (chars < kAdviseFrom)
            return;
        const auto [begin, end] = pageRange(from, chars, 2 * 1024 * 1024);
        if (end > begin)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
    }

    static void prefault([[maybe_unused]] QChar* from, [[maybe_unused]] qsizetype chars)
    {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
        if (chars < kAdviseFrom)
            return;
        const auto [begin, end] = pageRange(from, chars, 4096);
        if (end > begin)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#endif
    }

    // The whole pages of the given size inside [from, from + chars).
    static std::pair<quintptr, quintptr> pageRange(QChar* from, qsizetype chars, quintptr pageSize)
    {
        const quintptr begin = (reinterpret_cast<quintptr>(from) + pageSize - 1) & ~(pageSize - 1);
        const quintptr end = reinterpret_cast<quintptr>(from + chars) & ~(pageSize - 1);
        return {begin, end};
    }

    // Room for the document's head and a colour table of some two hundred entries.
    static constexpr qsizetype kGap = 4096;
    qsizetype m_gap = kGap;
    qsizetype m_tableLength = 0; // the colour table, written at the front of the gap after room for kHead
    qsizetype m_inputTotal = 0;

    QString m_buffer;
    char16_t* m_data = nullptr;
    qsizetype m_length = kGap;
    qsizetype m_guard = kGap; // no "&nbsp;" may start before this position (the end of the last one dropped)
};

// The colours met so far, each once, in the order first met; their table entries go into the body's gap as
// they arrive.
class ColourTable {
public:
    // The 0-based position in the table of the colour value names, adding it when it is new. Colours are
    // keyed by their components, which is the same as by their table entry texts.
    qsizetype indexOf(QStringView value, BodyWriter& body, qsizetype inputDone)
    {
        const RTFColor rgb = parseComponents(value);
        const quint32 key = (quint32(rgb.Red) << 16) | (quint32(rgb.Green) << 8) | rgb.Blue;
        const auto it = m_index.constFind(key);
        if (it != m_index.constEnd())
            return *it;
        const qsizetype index = m_index.size();
        m_index.insert(key, index);
        char entry[33];
        char* const end = writeTableEntry(rgb, entry);
        *end = ';';
        body.appendTableEntry(std::string_view(entry, size_t(end + 1 - entry)), inputDone);
        return index;
    }

private:
    QHash<quint32, qsizetype> m_index;
};

// Whether s is exactly word, compared inline (attribute names and values are short).
template <size_t N> bool is(QStringView s, const char16_t (&word)[N])
{
    return s.size() == qsizetype(N - 1) && std::memcmp(s.utf16(), word, (N - 1) * sizeof(char16_t)) == 0;
}

// A tag that is neither in the table nor empty: only font and p attributes write anything, but every
// attribute is read, so a lone '"' value fails the conversion whatever the tag. inputDone: how much of the page
// has been read.
void handleAttributes(QStringView tag, qsizetype inputDone, BodyWriter& body, ColourTable& colours)
{
    if (std::find(tag.begin(), tag.end(), u' ') == tag.end())
        return; // lower-casing never makes a space
    QVarLengthArray<char16_t, 256> loweredBuffer;
    const QStringView lowered = lowerCase(tag, loweredBuffer);
    const char16_t* const a = lowered.utf16();
    const qsizetype n = lowered.size();
    const qsizetype c = std::find(a, a + n, u' ') - a;
    const QStringView name = lowered.first(c);
    const bool isFont = is(name, u"font");
    const bool isParagraph = is(name, u"p");

    // The attribute text is lowered[start, n). It only ever loses characters at its front, so where its next
    // space and "=" stand (absolute positions, -1: none left) is searched again only once they are passed;
    // the cuts SplitFirst would make are then taken at those positions.
    qsizetype start = c + 1;
    qsizetype nextSpace = -2;
    qsizetype nextEquals = -2;
    auto firstFrom = [&](char16_t ch, qsizetype& cached) -> qsizetype {
        if (cached != -1 && cached < start) {
            const qsizetype found = std::find(a + start, a + n, ch) - a;
            cached = found < n ? found : -1;
        }
        return cached;
    };

    while (start < n) {
        const qsizetype d = firstFrom(u' ', nextSpace);
        const qsizetype e = firstFrom(u'=', nextEquals);
        qsizetype nameEnd = 0;
        qsizetype valueBegin = 0;
        qsizetype valueEnd = 0;
        const qsizetype nameBegin = start;
        if (d >= 0 && d < e) {
            // A space before the first "=": "size = 30" reads as size and 30. The name is cut at the "=", the
            // rest loses its leading spaces (it has no trailing ones: the tag was trimmed), and the value runs
            // to the next space.
            nameEnd = e;
            start = e + 1;
            while (start < n && a[start] == u' ')
                ++start;
            const qsizetype space = firstFrom(u' ', nextSpace);
            valueBegin = start;
            valueEnd = space < 0 ? n : space;
            start = space < 0 ? n : space + 1;
        } else {
            // The item runs to the next space; its name is cut at its first "=".
            const qsizetype itemEnd = d < 0 ? n : d;
            nameEnd = (e >= 0 && e < itemEnd) ? e : itemEnd;
            valueBegin = (e >= 0 && e < itemEnd) ? e + 1 : itemEnd;
            valueEnd = itemEnd;
            start = d < 0 ? n : d + 1;
        }
        QStringView attribute = lowered.sliced(nameBegin, nameEnd - nameBegin);
        QStringView value = lowered.sliced(valueBegin, valueEnd - valueBegin);
        attribute = trimSpaces(attribute);
        value = trimSpaces(value);
        if (!value.isEmpty() && value.front() == u'"' && value.back() == u'"') {
            if (value.size() == 1)
                invalidArgument();
            value = trimSpaces(value.sliced(1, value.size() - 2));
        }

        if (isFont) {
            if (is(attribute, u"color")) {
                body.appendAscii("\\cf");
                body.appendNumber(colours.indexOf(value, body, inputDone) + 1);
                body.appendAscii(" ");
            } else if (is(attribute, u"size")) {
                const bool digits = !value.isEmpty() && std::all_of(value.begin(), value.end(),
                                                                    [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
                if (digits) {
                    body.appendAscii("\\fs");
                    body.appendDigits(value);
                    body.appendAscii(" ");
                }
            }
        } else if (isParagraph) {
            body.appendAscii("\\par");
            if (is(attribute, u"align")) {
                if (is(value, u"left"))
                    body.appendAscii("\\ql ");
                else if (is(value, u"right"))
                    body.appendAscii("\\qr ");
                else if (is(value, u"center"))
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
    RTFColor colour = parseComponents(value);
    colour.TableEntry = tableEntry(colour);
    return colour;
}

QString HTMLToRTF(QStringView html)
{
    // NextToken's cuts, done in one walk: a text piece is copied (escaped) straight into the body while looking
    // for the "<" that ends it, and a tag is found by its first ">". A tag with which the input ends is never
    // converted.
    BodyWriter body(html.size());
    ColourTable colours;
    const char16_t* p = html.utf16();
    const char16_t* const end = p + html.size();
    while (p < end) {
        if (*p != u'<') {
            p = body.appendText(p, end);
            continue;
        }
        const char16_t* close = p + 1;
#ifdef __SSE2__
        const __m128i greaterThan = _mm_set1_epi16(short(u'>'));
        while (end - close >= 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(close));
            const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(v, greaterThan));
            if (mask != 0) {
                close += __builtin_ctz(unsigned(mask)) / 2;
                break;
            }
            close += 8;
        }
#endif
        while (close < end && *close != u'>')
            ++close;
        if (close == end)
            invalidArgument();
        const QStringView tag = trimSpaces(QStringView(p + 1, close));
        p = close + 1;
        if (p == end)
            break;
        if (tag.isEmpty())
            continue;
        if (const std::string_view rtf = tableRtf(tag); !rtf.empty())
            body.appendAscii(rtf);
        else
            handleAttributes(tag, p - html.utf16(), body, colours);
    }
    return body.finish();
}

} // namespace webreader
