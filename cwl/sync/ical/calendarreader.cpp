#include "cwl/sync/ical/calendarreader.h"

#include "cwl/sync/ical/icalerror.h"
#include "cwl/sync/ical/vtodo.h"

#include <libical/ical.h>

#include <QBuffer>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QIODevice>

#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ical {

namespace {

struct ParserDeleter {
    void operator()(icalparser* parser) const { icalparser_free(parser); }
};

[[noreturn]] void fail(int line, const QString& message);

// Splits the text into content lines: line ends CRLF, LF or a lone CR; a line that starts with a space or a
// tab continues the one before it. Reads the device a piece at a time.
class ContentLines {
public:
    explicit ContentLines(QIODevice& in) : m_in(in) {}

    // The next content line (unfolded), or false at the end of the text.
    bool next()
    {
        if (!available())
            return false;
        if (m_nextNumber == 1 && m_pos == 0 && m_buffer.startsWith("\xEF\xBB\xBF"))
            m_pos = 3; // a byte-order mark, looked for in the first piece (never shorter than three bytes of a file)
        m_number = m_nextNumber;
        m_line.clear();
        appendPhysical();
        while (available() && (m_buffer[m_pos] == ' ' || m_buffer[m_pos] == '\t')) {
            ++m_pos;
            appendPhysical();
        }
        return true;
    }

    std::string& text() { return m_line; }
    int number() const { return m_number; }

private:
    static constexpr qint64 Piece = 1 << 16;

    // Whether a byte is there to read at m_pos, reading the next piece when needed.
    bool available()
    {
        if (m_pos < m_buffer.size())
            return true;
        if (m_atEnd)
            return false;
        m_buffer.resize(Piece);
        const qint64 read = m_in.read(m_buffer.data(), Piece);
        if (read < 0)
            //: %1 is the system's reason.
            throw IcalError(
                QCoreApplication::translate("CalendarFiles", "the file could not be read: %1").arg(m_in.errorString()));
        m_buffer.resize(read);
        m_pos = 0;
        if (read == 0) {
            m_atEnd = true;
            return false;
        }
        m_total += read;
        if (m_total > MaxCalendarBytes)
            //: %1 is a number of gibibytes.
            throw IcalError(QCoreApplication::translate(
                                "CalendarFiles", "the file is larger than %1 GiB, the most a calendar file may hold")
                                .arg(MaxCalendarBytes >> 30));
        return true;
    }

    // Appends one physical line from m_pos, and steps over its line end.
    void appendPhysical()
    {
        ++m_nextNumber;
        while (available()) {
            const char* begin = m_buffer.constData() + m_pos;
            const char* end = m_buffer.constData() + m_buffer.size();
            // Line feeds end nearly every line; a lone carriage return is looked for only before the next one.
            const char* stop = static_cast<const char*>(std::memchr(begin, '\n', size_t(end - begin)));
            if (!stop)
                stop = end;
            if (const void* cr = std::memchr(begin, '\r', size_t(stop - begin)))
                stop = static_cast<const char*>(cr);
            if (m_line.size() + size_t(stop - begin) > size_t(MaxLineBytes))
                //: %1 is a number of mebibytes.
                fail(m_number, QCoreApplication::translate(
                                   "CalendarFiles", "the line is longer than %1 MiB, the most a calendar line may hold")
                                   .arg(MaxLineBytes >> 20));
            m_line.append(begin, stop);
            m_pos = stop - m_buffer.constData();
            if (stop == end)
                continue;
            ++m_pos;
            if (*stop == '\r' && available() && m_buffer[m_pos] == '\n')
                ++m_pos;
            return;
        }
    }

    QIODevice& m_in;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_total = 0;
    bool m_atEnd = false;
    int m_number = 0;
    int m_nextNumber = 1;
    std::string m_line;
};

QString excerpt(const std::string& line)
{
    QString text = QString::fromUtf8(line.data(), qsizetype(qMin<size_t>(line.size(), 60)));
    return line.size() > 60 ? text + QStringLiteral("...") : text;
}

[[noreturn]] void fail(int line, const QString& message)
{
    //: Where a calendar file is wrong: %1 is the line number, %2 what is wrong there.
    throw IcalError(QCoreApplication::translate("CalendarFiles", "line %1: %2").arg(line).arg(message));
}

// Where the property name ends and where its value begins (after the first colon outside quotes).
struct Split {
    size_t nameEnd = std::string::npos;
    size_t valueStart = std::string::npos;
};

Split split(const std::string& line)
{
    Split parts;
    parts.nameEnd = line.find_first_of(";:");
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted) {
            parts.valueStart = i + 1;
            break;
        }
    }
    return parts;
}

bool blank(const std::string& value, size_t from)
{
    for (size_t i = from; i < value.size(); ++i) {
        if (value[i] != ' ' && value[i] != '\t')
            return false;
    }
    return true;
}

QByteArray upper(const std::string& text, size_t from, size_t to)
{
    QByteArray word(text.data() + from, qsizetype(to - from));
    return word.trimmed().toUpper();
}

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Whether text[from, to), spaces around it aside, is word (upper case) in any case.
bool isWord(const std::string& text, size_t from, size_t to, QByteArrayView word)
{
    while (from < to && isAsciiSpace(text[from]))
        ++from;
    while (to > from && isAsciiSpace(text[to - 1]))
        --to;
    return to - from == size_t(word.size()) && qstrnicmp(text.data() + from, word.data(), word.size()) == 0;
}

// A property line libical refuses that still carries nothing wrong: a name it does not know, or no value.
bool harmless(const std::string& line, const Split& parts)
{
    if (parts.valueStart == std::string::npos)
        return false;
    if (blank(line, parts.valueStart))
        return true;
    const std::string name = line.substr(0, parts.nameEnd);
    return icalproperty_string_to_kind(name.c_str()) == ICAL_NO_PROPERTY;
}

struct Open {
    QByteArray name;
    int line;
};

struct ZoneDeleter {
    void operator()(icaltimezone* zone) const { icaltimezone_free(zone, 1); }
};
using ZonePtr = std::unique_ptr<icaltimezone, ZoneDeleter>;

class Reader {
public:
    Reader(QIODevice& in, const QDate& today, const std::function<void(ImportedTodo&&)>& todo)
        : m_lines(in), m_today(today), m_deliver(todo)
    {
    }

    int read()
    {
        while (m_lines.next())
            take(m_lines.text(), m_lines.number());
        if (!m_open.empty()) {
            //: %1 is a component name (VTODO...), %2 a line number. Keep BEGIN: and END:.
            throw IcalError(
                QCoreApplication::translate("CalendarFiles", "the file ends before END:%1 (BEGIN:%1 is on line %2)")
                    .arg(QString::fromLatin1(m_open.back().name))
                    .arg(m_open.back().line));
        }
        if (!m_sawCalendar)
            throw IcalError(
                QCoreApplication::translate("CalendarFiles", "the file holds no calendar (BEGIN:VCALENDAR)"));
        return m_skipped;
    }

private:
    void take(std::string& line, int number)
    {
        if (blank(line, 0))
            return;
        if (std::memchr(line.data(), 0, line.size()))
            fail(number, QCoreApplication::translate("CalendarFiles", "the line holds a NUL byte"));
        if (!QByteArrayView(line.data(), qsizetype(line.size())).isValidUtf8())
            fail(number, QCoreApplication::translate("CalendarFiles", "the text is not UTF-8"));
        const Split parts = split(line);
        if (parts.nameEnd == std::string::npos || parts.nameEnd == 0 || parts.valueStart == std::string::npos)
            //: %1 is the start of the line.
            fail(number,
                 QCoreApplication::translate("CalendarFiles", "this is not an iCalendar line: %1").arg(excerpt(line)));

        if (isWord(line, 0, parts.nameEnd, "BEGIN"))
            begin(line, number, upper(line, parts.valueStart, line.size()));
        else if (isWord(line, 0, parts.nameEnd, "END"))
            end(line, number, upper(line, parts.valueStart, line.size()));
        else
            property(line, number, parts);
    }

    void begin(std::string& line, int number, const QByteArray& component)
    {
        if (m_open.empty()) {
            if (component != "VCALENDAR")
                //: %1 is the start of the line.
                fail(number,
                     QCoreApplication::translate("CalendarFiles", "a calendar begins with BEGIN:VCALENDAR, not %1")
                         .arg(excerpt(line)));
            m_sawCalendar = true;
            m_parser.reset(icalparser_new());
        } else {
            // libical walks a component's children recursively (counting errors, freeing): a deep pile of them
            // would overflow the stack.
            if (m_open.size() >= size_t(MaxNesting))
                //: %1 is the most levels of BEGIN: inside BEGIN: that are read.
                fail(number, QCoreApplication::translate("CalendarFiles", "components are nested more than %1 deep")
                                 .arg(MaxNesting));
            if (m_open.size() == 1)
                m_harmlessErrors = 0;
            icalparser_add_line(m_parser.get(), line.data());
        }
        m_open.push_back({component, number});
    }

    void end(std::string& line, int number, const QByteArray& component)
    {
        if (m_open.empty())
            //: %1 is a component name (VTODO...).
            fail(number, QCoreApplication::translate("CalendarFiles", "END:%1 without a BEGIN")
                             .arg(QString::fromUtf8(component)));
        const Open opened = m_open.back();
        if (opened.name != component) {
            //: %1 and %2 are component names (VTODO...), %3 a line number.
            fail(number, QCoreApplication::translate("CalendarFiles", "END:%1 does not close BEGIN:%2 from line %3")
                             .arg(QString::fromUtf8(component), QString::fromLatin1(opened.name))
                             .arg(opened.line));
        }
        m_open.pop_back();
        if (m_open.empty()) {
            finishCalendar();
            return;
        }
        icalcomponent* done = icalparser_add_line(m_parser.get(), line.data());
        if (m_open.size() == 1) {
            if (!done)
                //: %1 is a component name (VTODO...).
                fail(opened.line, QCoreApplication::translate("CalendarFiles", "BEGIN:%1 cannot be read")
                                      .arg(QString::fromLatin1(opened.name)));
            finishComponent(ComponentPtr(done), opened.line);
        }
    }

    void property(std::string& line, int number, const Split& parts)
    {
        if (m_open.empty())
            //: %1 is the start of the line.
            fail(number,
                 QCoreApplication::translate("CalendarFiles", "text outside BEGIN:VCALENDAR and END:VCALENDAR: %1")
                     .arg(excerpt(line)));
        if (m_open.size() == 1) {
            // The calendar's own properties (VERSION, PRODID, METHOD, ...) carry nothing for a task; they only
            // have to be readable.
            if (harmless(line, parts))
                return;
            icalproperty* read = icalproperty_new_from_string(line.c_str());
            if (!read)
                //: %1 is the start of the line.
                fail(number,
                     QCoreApplication::translate("CalendarFiles", "this line cannot be read: %1").arg(excerpt(line)));
            icalproperty_free(read);
            return;
        }
        checkDay(line, number, parts);
        icalparser_add_line(m_parser.get(), line.data());
        if (icalparser_get_state(m_parser.get()) == ICALPARSER_ERROR) {
            if (!harmless(line, parts))
                //: %1 is the start of the line.
                fail(number,
                     QCoreApplication::translate("CalendarFiles", "this line cannot be read: %1").arg(excerpt(line)));
            ++m_harmlessErrors;
        }
    }

    // A day is written with four digits of year, never a sign: libical reads "-0010101" as no day at all and
    // "+0010101" as the year 1.
    static void checkDay(const std::string& line, int number, const Split& parts)
    {
        const bool day = isWord(line, 0, parts.nameEnd, "DUE") || isWord(line, 0, parts.nameEnd, "DTSTART");
        if (!day || blank(line, parts.valueStart))
            return;
        size_t first = parts.valueStart;
        while (first < line.size() && isAsciiSpace(line[first]))
            ++first;
        if (first < line.size() && (line[first] == '+' || line[first] == '-')) {
            //: %1 is a property name (DUE or DTSTART), %2 its value.
            fail(number, QCoreApplication::translate("CalendarFiles", "%1 %2 is not a day on the calendar")
                             .arg(QString::fromUtf8(upper(line, 0, parts.nameEnd)), excerpt(line.substr(first))));
        }
    }

    void finishComponent(ComponentPtr done, int line)
    {
        if (icalcomponent_count_errors(done.get()) > m_harmlessErrors)
            //: %1 is a component name (VTODO...), %2 what libical found wrong.
            fail(line, QCoreApplication::translate("CalendarFiles", "the %1 that begins here cannot be read: %2")
                           .arg(QString::fromUtf8(icalcomponent_kind_to_string(icalcomponent_isa(done.get()))),
                                firstError(done.get())));
        switch (icalcomponent_isa(done.get())) {
        case ICAL_VTODO_COMPONENT:
            todo(std::move(done), line);
            break;
        case ICAL_VTIMEZONE_COMPONENT:
            zone(std::move(done));
            break;
        default:
            ++m_skipped;
            break;
        }
    }

    // Zones are kept by TZID, each made once, so a file of many zones reads in time linear in their number
    // (a calendar component sorts its zones again at each look-up after an addition).
    void zone(ComponentPtr definition)
    {
        icalproperty* tzid = icalcomponent_get_first_property(definition.get(), ICAL_TZID_PROPERTY);
        const char* name = tzid ? icalproperty_get_tzid(tzid) : nullptr;
        if (!name || m_zones.contains(QByteArray(name)))
            return; // the first definition of a name holds
        ZonePtr zone(icaltimezone_new());
        if (!icaltimezone_set_component(zone.get(), definition.get()))
            return;
        definition.release(); // the zone owns it now
        m_zones.emplace(QByteArray(name), std::move(zone));
    }

    icaltimezone* findZone(const char* tzid) const
    {
        const auto found = m_zones.find(QByteArray(tzid));
        return found == m_zones.end() ? nullptr : found->second.get();
    }

    void todo(ComponentPtr vtodo, int line)
    {
        Pending pending;
        pending.todo.line = line;
        if (zoneStillUnknown(vtodo.get())) {
            // Its VTIMEZONE may follow further down: read it when the calendar ends, and hold the VTODOs after
            // it until then, so they still come in the order of the file.
            pending.vtodo = std::move(vtodo);
        } else {
            convert(vtodo.get(), pending.todo);
        }
        if (pending.vtodo || !m_pending.empty())
            m_pending.push_back(std::move(pending));
        else
            m_deliver(std::move(pending.todo));
    }

    bool zoneStillUnknown(icalcomponent* vtodo) const
    {
        icalproperty* day = icalcomponent_get_first_property(vtodo, ICAL_DUE_PROPERTY);
        if (!day)
            day = icalcomponent_get_first_property(vtodo, ICAL_DTSTART_PROPERTY);
        if (!day)
            return false;
        icalparameter* tzid = icalproperty_get_first_parameter(day, ICAL_TZID_PARAMETER);
        const char* name = tzid ? icalparameter_get_tzid(tzid) : nullptr;
        return name && !findZone(name);
    }

    void convert(icalcomponent* vtodo, ImportedTodo& todo)
    {
        try {
            todo.task = Vtodo::read(vtodo, m_today, [this](const char* tzid) { return findZone(tzid); });
        } catch (const IcalError& error) {
            //: %1 is what is wrong in it.
            fail(todo.line, QCoreApplication::translate("CalendarFiles", "in the VTODO that begins here, %1")
                                .arg(error.description()));
        }
        todo.uid = Vtodo::uid(vtodo);
        todo.rule = Vtodo::readRule(vtodo);
        todo.start = todo.rule ? Vtodo::readStart(vtodo) : QString();
    }

    void finishCalendar()
    {
        for (Pending& pending : m_pending) {
            if (pending.vtodo)
                convert(pending.vtodo.get(), pending.todo);
            pending.vtodo.reset();
        }
        while (!m_pending.empty()) {
            ImportedTodo todo = std::move(m_pending.front().todo);
            m_pending.pop_front();
            m_deliver(std::move(todo));
        }
        m_zones.clear();
        m_parser.reset();
    }

    static QString firstError(icalcomponent* component)
    {
        if (icalproperty* error = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY))
            return QString::fromUtf8(icalproperty_get_xlicerror(error));
        for (icalcomponent* inner = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); inner;
             inner = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
            const QString found = firstError(inner);
            if (!found.isEmpty())
                return found;
        }
        return {};
    }

    struct Pending {
        ComponentPtr vtodo; // still to be read, once the calendar's zones are all known
        ImportedTodo todo;
    };

    ContentLines m_lines;
    QDate m_today;
    const std::function<void(ImportedTodo&&)>& m_deliver;
    std::vector<Open> m_open;
    std::unique_ptr<icalparser, ParserDeleter> m_parser;
    std::unordered_map<QByteArray, ZonePtr> m_zones;
    std::deque<Pending> m_pending;
    int m_harmlessErrors = 0;
    int m_skipped = 0;
    bool m_sawCalendar = false;
};

} // namespace

int readCalendar(QIODevice& in, const QDate& today, const std::function<void(ImportedTodo&&)>& todo)
{
    return Reader(in, today, todo).read();
}

CalendarContents readCalendar(const QByteArray& data, const QDate& today)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    CalendarContents contents;
    contents.skipped =
        readCalendar(buffer, today, [&](ImportedTodo&& todo) { contents.todos.append(std::move(todo)); });
    return contents;
}

} // namespace ical
