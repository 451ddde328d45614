/*
 * Builds a bodiless D-Bus method call and reads D-Bus messages from a byte stream in either byte
 * order. Writer appends little-endian values, padding with zeros to alignments counted from the
 * message's first byte; Reader walks one bounded span of a message the same way and fails on any
 * read past its end, non-zero padding or ill-formed value. read() checks the fixed 16-byte header
 * first, so a partial message gets NeedMore, then every header field, the padding before the body
 * and the fields each message type needs.
 */
#include "launcher/busmessage.h"

#include <cstring>

namespace launcher::busmessage {

namespace {

// The D-Bus header field codes, numbered 1 to 9 as the specification numbers them.
enum Field : std::uint8_t {
    PathField = 1,
    InterfaceField,
    MemberField,
    ErrorNameField,
    ReplySerialField,
    DestinationField,
    SenderField,
    SignatureField,
    UnixFdsField,
};

class Writer {
public:
    std::string out;

    // Pads to a multiple of n counted from the message's first byte: a size of 27 becomes 32 for n
    // = 8.
    void align(std::size_t n)
    {
        while (out.size() % n)
            out.push_back('\0');
    }
    void byte(std::uint8_t value) { out.push_back(char(value)); }
    void u32(std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            byte(std::uint8_t(value >> shift));
    }
    void string(const std::string& value)
    {
        align(4);
        u32(std::uint32_t(value.size()));
        out += value;
        out.push_back('\0');
    }
    // A header field: an 8-aligned code, then the variant's signature (length 1, the type, a zero)
    // and the value. A path "/x" at offset 16 fills 16 to 19 with 01 01 'o' 00, puts the length 2
    // at 20 and "/x" plus a zero at 24 to 26.
    void field(std::uint8_t code, char type, const std::string& value)
    {
        align(8);
        byte(code);
        byte(1);
        byte(std::uint8_t(type));
        byte(0);
        string(value);
    }
};

// Lead bytes C0, C1 and F5 or above can never start a valid sequence and are refused at once; a
// zero byte is refused because D-Bus strings may not hold one.
bool validUtf8(const unsigned char* text, std::size_t size)
{
    std::size_t i = 0;
    while (i < size) {
        const unsigned char c = text[i];
        if (c == 0)
            return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        std::uint32_t point;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            point = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            point = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            point = c & 0x07;
        } else {
            return false;
        }
        if (size - i < length)
            return false;
        // Builds the code point six bits per continuation byte: E0 80 80 gives 0, below 0x800 and
        // so overlong, and ED A0 80 gives 0xD800, a surrogate; both are refused below.
        for (std::size_t k = 1; k < length; ++k) {
            if ((text[i + k] & 0xC0) != 0x80)
                return false;
            point = (point << 6) | (text[i + k] & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and anything past U+10FFFF.
        if ((length == 3 && point < 0x800) || (length == 4 && (point < 0x10000 || point > 0x10FFFF)) ||
            (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

bool validSignature(const std::string& signature)
{
    for (char c : signature) {
        // strchr also finds its own terminator, so a zero byte would pass without the explicit
        // check.
        if (!std::strchr("ybnqiuxtdsogvah(){}", c) || c == '\0')
            return false;
    }
    return true;
}

// Reads within [pos, end) of one message; offsets count from the message's first byte, as alignment does.
class Reader {
public:
    Reader(const unsigned char* data, std::size_t end, bool bigEndian) : m_data(data), m_end(end), m_big(bigEndian) {}

    std::size_t pos = 0;

    void limit(std::size_t end) { m_end = end; }

    // Padding must be zero bytes.
    bool align(std::size_t n)
    {
        // Rounds pos up, 17 to 24 for n = 8, and fails if that passes the end.
        const std::size_t to = (pos + n - 1) / n * n;
        if (to > m_end)
            return false;
        for (; pos < to; ++pos) {
            if (m_data[pos] != 0)
                return false;
        }
        return true;
    }

    bool number(std::size_t bytes, std::uint64_t* value)
    {
        // Each number is aligned to its own size first. For little-endian the bytes are taken last
        // to first, so 01 00 00 00 reads as 1.
        if (!align(bytes) || m_end - pos < bytes)
            return false;
        *value = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            const std::size_t at = m_big ? i : bytes - 1 - i;
            *value = (*value << 8) | m_data[pos + at];
        }
        pos += bytes;
        return true;
    }

    bool u32(std::uint32_t* value)
    {
        std::uint64_t wide = 0;
        if (!number(4, &wide))
            return false;
        *value = std::uint32_t(wide);
        return true;
    }

    // A string or object path: length, UTF-8 without zero bytes, a zero byte.
    bool string(std::string* value)
    {
        std::uint32_t length = 0;
        // length < m_end - pos leaves room for the terminating zero, which must sit exactly where
        // the length says.
        if (!u32(&length) || length >= m_end - pos || m_data[pos + length] != 0 || !validUtf8(m_data + pos, length))
            return false;
        value->assign(reinterpret_cast<const char*>(m_data) + pos, length);
        pos += std::size_t(length) + 1;
        return true;
    }

    bool signature(std::string* value)
    {
        if (pos >= m_end)
            return false;
        // One length byte and no alignment, so a signature holds at most 255 characters.
        const std::size_t length = m_data[pos++];
        if (length >= m_end - pos || m_data[pos + length] != 0)
            return false;
        value->assign(reinterpret_cast<const char*>(m_data) + pos, length);
        pos += length + 1;
        return validSignature(*value);
    }

    // A value of a basic type, read and dropped (a header field the launcher has no use for).
    bool skipBasic(char type)
    {
        std::uint64_t number = 0;
        std::string text;
        switch (type) {
        case 'y':
            return this->number(1, &number);
        case 'b':
            // A boolean takes four bytes and must be 0 or 1; 'v', containers and unknown codes are
            // refused.
            return this->number(4, &number) && number <= 1;
        case 'n':
        case 'q':
            return this->number(2, &number);
        case 'i':
        case 'u':
        case 'h':
            return this->number(4, &number);
        case 'x':
        case 't':
        case 'd':
            return this->number(8, &number);
        case 's':
        case 'o':
            return string(&text);
        case 'g':
            return signature(&text);
        default:
            return false;
        }
    }

private:
    const unsigned char* m_data;
    std::size_t m_end;
    bool m_big;
};

// The one type each known header field must have.
char fieldType(std::uint8_t code)
{
    switch (code) {
    case PathField:
        return 'o';
    case InterfaceField:
    case MemberField:
    case ErrorNameField:
    case DestinationField:
    case SenderField:
        return 's';
    case ReplySerialField:
    case UnixFdsField:
        return 'u';
    case SignatureField:
        return 'g';
    // Unknown codes get 0, and read() then takes them with any one-character type skipBasic can
    // read.
    default:
        return 0;
    }
}

} // namespace

std::string methodCall(std::uint32_t serial, const std::string& destination, const std::string& path,
                       const std::string& interface, const std::string& member, bool autoStart)
{
    Writer w;
    // Byte order, message type, flags, protocol version 1, then body length, serial and fields
    // length at offsets 4, 8 and 12.
    w.byte('l');
    w.byte(MethodCall);
    w.byte(autoStart ? 0 : 0x2); // NO_AUTO_START
    w.byte(1);
    w.u32(0); // no body
    w.u32(serial);
    w.u32(0); // the header fields' length, set below
    w.field(PathField, 'o', path);
    if (!interface.empty())
        w.field(InterfaceField, 's', interface);
    w.field(MemberField, 's', member);
    if (!destination.empty())
        w.field(DestinationField, 's', destination);
    // Counts from offset 16 to the end of the last field, without the padding appended after it.
    const std::uint32_t fields = std::uint32_t(w.out.size() - 16);
    for (int i = 0; i < 4; ++i)
        w.out[12 + i] = char(std::uint8_t(fields >> (8 * i)));
    w.align(8);
    return w.out;
}

Status read(const char* data, std::size_t available, Message* message, std::size_t* size)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    // The byte order is checked from the first byte and the type and version once four bytes have
    // come, so garbage is refused before a whole header arrives.
    if (available >= 1 && bytes[0] != 'l' && bytes[0] != 'B')
        return Status::Malformed;
    if (available >= 4 && (bytes[1] == 0 || bytes[3] != 1))
        return Status::Malformed;
    if (available < 16)
        return Status::NeedMore;
    Reader header(bytes, 16, bytes[0] == 'B');
    header.pos = 4;
    std::uint32_t bodyLength = 0, serial = 0, fieldsLength = 0;
    header.u32(&bodyLength);
    header.u32(&serial);
    header.u32(&fieldsLength);
    if (serial == 0 || bodyLength > MaxMessageSize || fieldsLength > MaxMessageSize)
        return Status::Malformed;
    // A fields length of 27 puts fieldsEnd at 43 and the body at 48; a 10-byte body makes the
    // message 58 bytes.
    const std::size_t fieldsEnd = 16 + std::size_t(fieldsLength);
    const std::size_t bodyStart = (fieldsEnd + 7) / 8 * 8;
    const std::size_t total = bodyStart + bodyLength;
    if (total > MaxMessageSize)
        return Status::Malformed;
    if (available < total)
        return Status::NeedMore;

    Message read;
    read.type = bytes[1];
    read.serial = serial;
    unsigned seen = 0;
    Reader fields(bytes, fieldsEnd, bytes[0] == 'B');
    fields.pos = 16;
    while (fields.pos < fieldsEnd) {
        std::uint64_t code = 0;
        std::string type;
        if (!fields.align(8) || !fields.number(1, &code) || !fields.signature(&type) || type.size() != 1 || code == 0)
            return Status::Malformed;
        const char expected = fieldType(std::uint8_t(code));
        if (expected && type[0] != expected)
            return Status::Malformed;
        if (expected) {
            // Only known codes, 1 to 9, are recorded, so the shift stays within the bits of
            // unsigned.
            if (seen & (1u << code))
                return Status::Malformed; // a field given twice
            seen |= 1u << code;
        }
        bool good = true;
        switch (code) {
        case ReplySerialField:
            good = fields.u32(&read.replySerial) && read.replySerial != 0;
            break;
        case ErrorNameField:
            good = fields.string(&read.errorName) && !read.errorName.empty();
            break;
        case SignatureField:
            good = fields.signature(&read.signature);
            break;
        default:
            good = fields.skipBasic(type[0]);
        }
        if (!good)
            return Status::Malformed;
    }
    if (fields.pos != fieldsEnd)
        return Status::Malformed;
    Reader body(bytes, total, bytes[0] == 'B');
    // The gap between the fields and bodyStart must be zero bytes; the limit is then widened to
    // the whole message for the body.
    body.pos = fieldsEnd;
    body.limit(bodyStart);
    if (!body.align(8))
        return Status::Malformed;
    body.limit(total);

    const auto has = [seen](std::uint8_t field) { return (seen & (1u << field)) != 0; };
    // Types other than these four are accepted without required fields.
    switch (read.type) {
    case MethodCall:
        if (!has(PathField) || !has(MemberField))
            return Status::Malformed;
        break;
    case MethodReturn:
        if (!has(ReplySerialField))
            return Status::Malformed;
        break;
    case Error:
        if (!has(ReplySerialField) || !has(ErrorNameField))
            return Status::Malformed;
        break;
    case Signal:
        if (!has(PathField) || !has(InterfaceField) || !has(MemberField))
            return Status::Malformed;
        break;
    default:
        break;
    }
    // Nothing is written to message or size unless every check passes.
    if (bodyLength > 0 && read.signature.empty())
        return Status::Malformed;
    // Only a leading string argument is read, the text an error reply carries; a signature
    // starting with 's' over an empty body is refused.
    if (!read.signature.empty() && read.signature[0] == 's' && !body.string(&read.text))
        return Status::Malformed;
    *message = std::move(read);
    *size = total;
    return Status::Complete;
}

} // namespace launcher::busmessage
