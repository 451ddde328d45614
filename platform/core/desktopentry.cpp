/*
 * Writes and reads freedesktop Desktop Entry files and D-Bus service files. text() builds the
 * Application group from the fields: each string value goes through escapeValue, and the command
 * line goes through execValue, which quotes each word with quoteArgument and then escapes the
 * whole line. save() writes that text in one step and marks it executable. On the reading side,
 * readKey finds one key and undoes its escapes; splitExec or splitBusExec then break an Exec value
 * into words, and programOf uses splitExec. Each reader undoes what the writer beside it produces,
 * so a change to one of a pair must be matched in the other.
 */
#include "platform/core/desktopentry.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringView>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

// The characters a string value writes as a backslash and a letter, and those letters; a leading space is \s.
const QString EscapedCharacters = QStringLiteral("\\\n\t\r");
// The two strings are parallel: position k of one pairs with position k of the other, so a newline
// (index 1) is written as "n".
const QString EscapeLetters = QStringLiteral("\\ntr");

// Word separators for both Exec splitters; a carriage return is not one of them.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

} // namespace

QString DesktopEntry::shortcutPath(const QString& path)
{
    // Compared without letter case: "Notes.LNK" stays as it is, "Notes" becomes "Notes.desktop"
    // and "notes.txt" becomes "notes.txt.desktop".
    for (const char* suffix : {".desktop", ".lnk", ".url"}) {
        if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return path;
    }
    return path + QStringLiteral(".desktop");
}

QString DesktopEntry::escapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        const qsizetype escape = EscapedCharacters.indexOf(c);
        // Only a space at index 0 becomes \s; inner spaces are written as they are, so " a b"
        // becomes "\sa b".
        if (escape >= 0)
            out += QLatin1Char('\\') + EscapeLetters.at(escape);
        else if (c == QLatin1Char(' ') && i == 0)
            out += QLatin1String("\\s");
        else
            out += c;
    }
    return out;
}

QString DesktopEntry::unescapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash that ends the value has no letter after it and is copied as it is, so "a\"
        // stays "a\".
        if (value.at(i) != QLatin1Char('\\') || i + 1 == value.size()) {
            out += value.at(i);
            continue;
        }
        // Moves i onto the letter so the loop's ++i steps past it and the letter is not read
        // again.
        const QChar letter = value.at(++i);
        const qsizetype escape = EscapeLetters.indexOf(letter);
        // "s" is tested first because it is not in EscapeLetters; an unknown pair such as "\x" is
        // kept as both characters.
        if (letter == QLatin1Char('s'))
            out += QLatin1Char(' ');
        else if (escape >= 0)
            out += EscapedCharacters.at(escape);
        else
            out += QLatin1Char('\\') + letter;
    }
    return out;
}

QString DesktopEntry::readKey(const QString& filePath, const QString& group, const QString& key)
{
    QFile file(filePath);
    // A file over 1 MiB, or one that cannot be opened, reads like a missing key: an empty result.
    if (file.size() > 1024 * 1024 || !file.open(QIODevice::ReadOnly))
        return {};
    const QString header = QLatin1Char('[') + group + QLatin1Char(']');
    bool inGroup = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Any line starting with "[" switches groups, and only a header equal to [group] after
        // trimming turns inGroup on. The first matching key in the group wins, so a duplicate key
        // later on is never seen.
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line.trimmed() == header;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // eq > 0 skips lines with no "=" or with "=" first; the key is compared trimmed, so "Exec
        // = x" matches "Exec".
        if (inGroup && eq > 0 && line.left(eq).trimmed() == key)
            return unescapeValue(line.mid(eq + 1).trimmed());
    }
    return {};
}

QString DesktopEntry::quoteArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument is quoted as "" so it stays a word instead of vanishing.
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument) {
        if (reserved.contains(c) || c.category() == QChar::Other_Control)
            needsQuotes = true;
    }
    QString out;
    // "%" is doubled whether or not the word is quoted; a backslash escape is added only inside
    // quotes. For example, 50% off becomes "50%% off" in quotes, and a$b becomes a\$b in quotes.
    for (const QChar c : argument) {
        if (c == QLatin1Char('%'))
            out += QLatin1String("%%");
        else if (needsQuotes &&
                 (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')))
            out += QLatin1Char('\\') + c;
        else
            out += c;
    }
    return needsQuotes ? QLatin1Char('"') + out + QLatin1Char('"') : out;
}

QString DesktopEntry::execValue(const QString& program, const QStringList& arguments)
{
    QStringList words;
    // GLib's desktops look for the program before they turn "%%" back into "%", so they would refuse an
    // entry whose program path holds a "%". Started through env, the path is an ordinary argument.
    if (program.contains(QLatin1Char('%')))
        words.append(QStringLiteral("/usr/bin/env"));
    words.append(quoteArgument(program));
    for (const QString& argument : arguments)
        words.append(quoteArgument(argument));
    // Escaping the joined line doubles the backslashes that quoteArgument added, so the \" of a
    // quoted word appears as \\" in the file.
    return escapeValue(words.join(QLatin1Char(' ')));
}

QStringList DesktopEntry::splitExec(const QString& exec)
{
    QStringList words;
    // An optional word lets "" yield an empty word, while a run of blanks yields none.
    std::optional<QString> word;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        // Worked out before the branches, so "%%" becomes "%" both inside and outside quotes; a
        // single "%" is kept.
        const bool doubledPercent = c == QLatin1Char('%') && i + 1 < exec.size() && exec.at(i + 1) == QLatin1Char('%');
        if (!quoted && isBlank(c)) {
            if (word)
                words.append(*word);
            word.reset();
            continue;
        }
        if (!word)
            word = QString();
        // The quote character is dropped and may open in the middle of a word; inside quotes a
        // backslash takes any next character literally.
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (quoted && c == QLatin1Char('\\') && i + 1 < exec.size()) {
            *word += exec.at(++i);
        } else if (doubledPercent) {
            *word += exec.at(++i);
        } else {
            *word += c;
        }
    }
    // An unclosed quote gives an empty list, the same result as an empty line.
    if (quoted)
        return {};
    if (word)
        words.append(*word);
    return words;
}

QString DesktopEntry::programOf(const QString& exec)
{
    const QStringList words = splitExec(exec);
    if (words.isEmpty())
        return {};
    // Compared by file name, so "/usr/bin/env" matches. For example, execValue("/opt/50%/app", {})
    // gives /usr/bin/env /opt/50%%/app, which splits into two words, so "/opt/50%/app" is
    // returned; a lone "env" is returned as it is.
    if (QFileInfo(words.first()).fileName() == QLatin1String("env") && words.size() > 1)
        return words.at(1);
    return words.first();
}

QString DesktopEntry::busExecValue(const QString& program)
{
    // Checked by hand, not by a regular expression: CWL asks this at every start.
    const auto plain = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               QStringView(u"/._+-").contains(c);
    };
    // Only a non-empty path made of letters, digits and /._+- goes out bare; anything else is
    // single-quoted.
    if (!program.isEmpty() && std::all_of(program.cbegin(), program.cend(), plain))
        return program;
    QString quoted = program;
    // Each ' closes the quote, adds an escaped quote and reopens: /opt/it's becomes
    // '/opt/it'\''s', and its backslash is then doubled by escapeValue.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    // The daemon undoes the file's escapes before it splits the words: the backslash of '\'' and any in the
    // path are written doubled.
    return escapeValue(QLatin1Char('\'') + quoted + QLatin1Char('\''));
}

QStringList DesktopEntry::splitBusExec(const QString& exec)
{
    // Double quotes keep a backslash unless it stands before one of these.
    static const QString escapableInDoubleQuotes = QStringLiteral("\"\\`$\n");
    QStringList words;
    std::optional<QString> word;
    QChar quote; // the open quote, or null outside quotes
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quote.isNull() && isBlank(c)) {
            if (word)
                words.append(*word);
            word.reset();
            continue;
        }
        // "#" starts a comment only at the start of a word outside quotes; "a#b" keeps its "#".
        if (quote.isNull() && !word && c == QLatin1Char('#'))
            break; // a comment to the end of the line
        if (!word)
            word = QString();
        const bool hasNext = i + 1 < exec.size();
        if (quote.isNull() && (c == QLatin1Char('\'') || c == QLatin1Char('"'))) {
            quote = c;
        } else if (c == quote) {
            quote = QChar();
        } else if (quote.isNull() && c == QLatin1Char('\\') && hasNext) {
            if (exec.at(++i) != QLatin1Char('\n'))
                *word += exec.at(i);
        } else if (quote == QLatin1Char('"') && c == QLatin1Char('\\') && hasNext &&
                   escapableInDoubleQuotes.contains(exec.at(i + 1))) {
            *word += exec.at(++i);
        } else {
            *word += c;
        }
    }
    // An unclosed quote of either kind gives an empty list.
    if (!quote.isNull())
        return {};
    if (word)
        words.append(*word);
    return words;
}

QString DesktopEntry::text() const
{
    QString out = QStringLiteral("[Desktop Entry]\nType=Application\n");
    out += QStringLiteral("Name=") + escapeValue(name) + QLatin1Char('\n');
    // A comment that repeats the name says nothing more (validators warn about it), so it is left out.
    if (!comment.isEmpty() && comment != name)
        out += QStringLiteral("Comment=") + escapeValue(comment) + QLatin1Char('\n');
    // Exec is always written, even when program is empty; Name, Type and Terminal are always
    // written too, and the other keys only when set.
    out += QStringLiteral("Exec=") + execValue(program, arguments) + QLatin1Char('\n');
    if (!icon.isEmpty())
        out += QStringLiteral("Icon=") + escapeValue(icon) + QLatin1Char('\n');
    if (!workingFolder.isEmpty())
        out += QStringLiteral("Path=") + escapeValue(workingFolder) + QLatin1Char('\n');
    out += QStringLiteral("Terminal=false\n");
    return out;
}

bool DesktopEntry::save(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text().toUtf8());
    // When the commit fails, the old file stays and no permissions change.
    if (!file.commit())
        return false;
    // Desktops only start entries on the desktop that are marked executable.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return true;
}

} // namespace platform
