/*
 * Reads one key from a file of "[group]" headers and key=value lines, splits such a value into
 * words by shell-like quoting, and picks the program a command line starts. The functions share no
 * state: readKey with unescape set yields the text splitExec expects, and programOf runs splitExec
 * and looks at its first words. Every failure, whether an unreadable file, a missing key or a
 * broken quote, comes back as an empty result rather than an error.
 */
#include "uninstaller/commandline.h"

#include <QFile>
#include <QFileInfo>

namespace uninstall::CommandLine {

namespace {

QString unescapeValue(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash that ends the value has nothing to escape and is kept as it stands.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        // An unknown escape keeps both characters: "a\qb" stays as written, while "a\sb" becomes
        // "a b".
        const QChar next = value.at(++i);
        if (next == QLatin1Char('s'))
            out += QLatin1Char(' ');
        else if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (next == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else
            out += QLatin1Char('\\') + next;
    }
    return out;
}

} // namespace

QString readKey(const QString& filePath, const QString& groupName, const QString& key, bool unescape)
{
    QFile file(filePath);
    // Files over 1 MiB, or that cannot be opened, give the same empty result as a missing key.
    if (file.size() > 1024 * 1024 || !file.open(QIODevice::ReadOnly))
        return {};
    const QString header = QLatin1Char('[') + groupName + QLatin1Char(']');
    bool inGroup = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('['))) {
            // Any line starting with "[" ends the current group, and a later repeat of the wanted
            // header reopens it.
            inGroup = line.trimmed() == header;
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // eq > 0 skips lines with no name before "="; the first match wins, and the value is
        // everything after the first "=", so "Exec=a=b" gives "a=b".
        if (eq > 0 && line.left(eq).trimmed() == key)
            return unescape ? unescapeValue(line.mid(eq + 1).trimmed()) : line.mid(eq + 1).trimmed();
    }
    return {};
}

QStringList splitExec(const QString& exec)
{
    QStringList words;
    QString word;
    bool inWord = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else if (c == QLatin1Char('"')) {
            // Setting inWord before the quoted text makes "" a word of its own: a "" b gives three
            // words, the middle one empty.
            inWord = true;
            for (++i;; ++i) {
                if (i >= exec.size())
                    return {};
                const QChar q = exec.at(i);
                if (q == QLatin1Char('"'))
                    break;
                if (q == QLatin1Char('\\') && i + 1 < exec.size())
                    word += exec.at(++i);
                else if (q == QLatin1Char('%') && i + 1 < exec.size() && exec.at(i + 1) == QLatin1Char('%'))
                    word += exec.at(++i);
                else
                    word += q;
            }
        } else if (c == QLatin1Char('\'')) {
            inWord = true;
            const qsizetype end = exec.indexOf(QLatin1Char('\''), i + 1);
            if (end < 0)
                return {};
            word += exec.mid(i + 1, end - i - 1);
            i = end;
        } else if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
            inWord = true;
            word += exec.at(++i);
        } else if (c == QLatin1Char('%') && i + 1 < exec.size() && exec.at(i + 1) == QLatin1Char('%')) {
            inWord = true;
            word += exec.at(++i);
        } else {
            inWord = true;
            word += c;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

QString programOf(const QString& exec)
{
    const QStringList words = splitExec(exec);
    if (words.isEmpty())
        return {};
    // Only a first word whose file name is exactly env, such as /usr/bin/env, with a word after it
    // is looked through.
    if (QFileInfo(words.first()).fileName() == QLatin1String("env") && words.size() > 1)
        return words.at(1);
    return words.first();
}

} // namespace uninstall::CommandLine
