#include "cwl/sync/ical/calendarreader.h"

#include "cwl/sync/ical/icalerror.h"
#include "cwl/sync/ical/vtodo.h"

#include <libical/ical.h>

#include <QByteArrayView>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ical {

namespace {

struct ParserDeleter {
    void operator()(icalparser* parser) const { icalparser_free(parser); }
};

// Splits the text into content lines: line ends CRLF, LF or a lone CR; a line that starts with a space or a
// tab continues the one before it.
class ContentLines {
public:
    explicit ContentLines(const QByteArray& data) : m_data(data)
    {
        if (m_data.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
    }

    // The next content line (unfolded), or false at the end of the text.
    bool next()
    {
        if (m_pos >= m_data.size())
            return false;
        m_number = m_nextNumber;
        m_line.clear();
        appendPhysical(0);
        while (m_pos < m_data.size() && (m_data[m_pos] == ' ' || m_data[m_pos] == '\t'))
            appendPhysical(1);
        return true;
    }

    std::string& text() { return m_line; }
    int number() const { return m_number; }

private:
    void appendPhysical(qsizetype skip)
    {
        const char* begin = m_data.constData() + m_pos + skip;
        const char* end = m_data.constData() + m_data.size();
        // Line feeds end nearly every line; a lone carriage return is looked for only before the next one.
        const char* stop = static_cast<const char*>(std::memchr(begin, '\n', size_t(end - begin)));
        if (!stop)
            stop = end;
        if (const void* cr = std::memchr(begin, '\r', size_t(stop - begin)))
            stop = static_cast<const char*>(cr);
        m_line.append(begin, stop);
        if (stop < end && *stop == '\r') {
            ++stop;
            if (stop < end && *stop == '\n')
                ++stop;
        } else if (stop < end) {
            ++stop;
        }
        m_pos = stop - m_data.constData();
        ++m_nextNumber;
    }

    const QByteArray& m_data;
    qsizetype m_pos = 0;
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
    throw IcalError(QStringLiteral("line %1: %2").arg(line).arg(message));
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

class Reader {
public:
    Reader(const QByteArray& data, const QDate& today)
        : m_lines(data), m_today(today),
          // One look at the whole text spares a look at each line; a fault is then found line by line, to name it.
          m_textIsSound(!std::memchr(data.constData(), 0, size_t(data.size())) && QByteArrayView(data).isValidUtf8())
    {
    }

    CalendarContents read()
    {
        while (m_lines.next())
            take(m_lines.text(), m_lines.number());
        if (!m_open.empty()) {
            throw IcalError(QStringLiteral("the file ends before END:%1 (BEGIN:%1 is on line %2)")
                                .arg(QString::fromLatin1(m_open.back().name))
                                .arg(m_open.back().line));
        }
        if (!m_sawCalendar)
            throw IcalError(QStringLiteral("the file holds no calendar (BEGIN:VCALENDAR)"));
        CalendarContents contents;
        contents.skipped = m_skipped;
        contents.todos.reserve(qsizetype(m_todos.size()));
        for (ImportedTodo& todo : m_todos)
            contents.todos.append(std::move(todo));
        return contents;
    }

private:
    void take(std::string& line, int number)
    {
        if (blank(line, 0))
            return;
        if (!m_textIsSound) {
            if (std::memchr(line.data(), 0, line.size()))
                fail(number, QStringLiteral("the line holds a NUL byte"));
            if (!QByteArrayView(line.data(), qsizetype(line.size())).isValidUtf8())
                fail(number, QStringLiteral("the text is not UTF-8"));
        }
        const Split parts = split(line);
        if (parts.nameEnd == std::string::npos || parts.nameEnd == 0 || parts.valueStart == std::string::npos)
            fail(number, QStringLiteral("this is not an iCalendar line: %1").arg(excerpt(line)));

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
                fail(number, QStringLiteral("a calendar begins with BEGIN:VCALENDAR, not %1").arg(excerpt(line)));
            m_sawCalendar = true;
            m_calendar.reset(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
            m_parser.reset(icalparser_new());
        } else {
            if (m_open.size() == 1)
                m_harmlessErrors = 0;
            icalparser_add_line(m_parser.get(), line.data());
        }
        m_open.push_back({component, number});
    }

    void end(std::string& line, int number, const QByteArray& component)
    {
        if (m_open.empty())
            fail(number, QStringLiteral("END:%1 without a BEGIN").arg(QString::fromUtf8(component)));
        const Open opened = m_open.back();
        if (opened.name != component) {
            fail(number, QStringLiteral("END:%1 does not close BEGIN:%2 from line %3")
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
                fail(opened.line, QStringLiteral("BEGIN:%1 cannot be read").arg(QString::fromLatin1(opened.name)));
            finishComponent(ComponentPtr(done), opened.line);
        }
    }

    void property(std::string& line, int number, const Split& parts)
    {
        if (m_open.empty())
            fail(number, QStringLiteral("text outside BEGIN:VCALENDAR and END:VCALENDAR: %1").arg(excerpt(line)));
        if (m_open.size() == 1) {
            // The calendar's own properties (VERSION, PRODID, METHOD, ...) carry nothing for a task; they only
            // have to be readable.
            if (harmless(line, parts))
                return;
            icalproperty* read = icalproperty_new_from_string(line.c_str());
            if (!read)
                fail(number, QStringLiteral("this line cannot be read: %1").arg(excerpt(line)));
            icalproperty_free(read);
            return;
        }
        icalparser_add_line(m_parser.get(), line.data());
        if (icalparser_get_state(m_parser.get()) == ICALPARSER_ERROR) {
            if (!harmless(line, parts))
                fail(number, QStringLiteral("this line cannot be read: %1").arg(excerpt(line)));
            ++m_harmlessErrors;
        }
    }

    void finishComponent(ComponentPtr done, int line)
    {
        if (icalcomponent_count_errors(done.get()) > m_harmlessErrors)
            fail(line, QStringLiteral("the %1 that begins here cannot be read: %2")
                           .arg(QString::fromUtf8(icalcomponent_kind_to_string(icalcomponent_isa(done.get()))),
                                firstError(done.get())));
        switch (icalcomponent_isa(done.get())) {
        case ICAL_VTODO_COMPONENT:
            todo(std::move(done), line);
            break;
        case ICAL_VTIMEZONE_COMPONENT:
            icalcomponent_add_component(m_calendar.get(), done.release());
            break;
        default:
            ++m_skipped;
            break;
        }
    }

    void todo(ComponentPtr vtodo, int line)
    {
        icalcomponent_add_component(m_calendar.get(), vtodo.get());
        m_todos.push_back({});
        m_todos.back().line = line;
        if (zoneStillUnknown(vtodo.get())) {
            // Its VTIMEZONE may follow further down: read it when the calendar ends.
            m_waiting.push_back({vtodo.release(), m_todos.size() - 1});
            return;
        }
        // Back out of the calendar before the component is freed, whether or not it reads.
        struct Detach {
            icalcomponent* calendar;
            icalcomponent* vtodo;
            ~Detach() { icalcomponent_remove_component(calendar, vtodo); }
        } detach{m_calendar.get(), vtodo.get()};
        convert(vtodo.get(), m_todos.back());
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
        return name && !icalcomponent_get_timezone(m_calendar.get(), name);
    }

    void convert(icalcomponent* vtodo, ImportedTodo& todo)
    {
        try {
            todo.task = Vtodo::read(vtodo, m_today);
        } catch (const IcalError& error) {
            fail(todo.line, QStringLiteral("in the VTODO that begins here, ") + error.description());
        }
        todo.uid = Vtodo::uid(vtodo);
        todo.rule = Vtodo::readRule(vtodo);
    }

    void finishCalendar()
    {
        for (const Waiting& waiting : m_waiting)
            convert(waiting.vtodo, m_todos[waiting.index]);
        m_waiting.clear();
        m_calendar.reset();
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

    struct Waiting {
        icalcomponent* vtodo; // owned by m_calendar
        size_t index;
    };

    ContentLines m_lines;
    QDate m_today;
    bool m_textIsSound;
    std::vector<Open> m_open;
    std::unique_ptr<icalparser, ParserDeleter> m_parser;
    ComponentPtr m_calendar;
    std::vector<Waiting> m_waiting;
    std::vector<ImportedTodo> m_todos;
    int m_harmlessErrors = 0;
    int m_skipped = 0;
    bool m_sawCalendar = false;
};

} // namespace

CalendarContents readCalendar(const QByteArray& data, const QDate& today)
{
    return Reader(data, today).read();
}

} // namespace ical
