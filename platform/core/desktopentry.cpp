#include "platform/core/desktopentry.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

QString DesktopEntry::escapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char(' ') && i == 0)
            out += QLatin1String("\\s");
        else
            out += c;
    }
    return out;
}

QString DesktopEntry::quoteArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument) {
        if (reserved.contains(c) || c.category() == QChar::Other_Control)
            needsQuotes = true;
    }
    QString out;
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
    return escapeValue(words.join(QLatin1Char(' ')));
}

QString DesktopEntry::text() const
{
    QString out = QStringLiteral("[Desktop Entry]\nType=Application\n");
    out += QStringLiteral("Name=") + escapeValue(name) + QLatin1Char('\n');
    // A comment that repeats the name says nothing more (validators warn about it), so it is left out.
    if (!comment.isEmpty() && comment != name)
        out += QStringLiteral("Comment=") + escapeValue(comment) + QLatin1Char('\n');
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
    if (!file.commit())
        return false;
    // Desktops only start entries on the desktop that are marked executable.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return true;
}

} // namespace platform
