#include "cwl/resources/statuswords.h"

namespace resources {

QString statusWord(const QString& status)
{
    const QString word = status.toUpper();
    if (word == QLatin1String("COMPLETE"))
        return QStringLiteral("complete");
    if (word == QLatin1String("SPECIAL"))
        return QStringLiteral("special");
    if (word == QLatin1String("INCOMPLETE"))
        return QStringLiteral("incomplete");
    return {};
}

QString spokenTask(const QString& title, const QString& status, const QString& repeats)
{
    const QString word = statusWord(status);
    QString spoken = word.isEmpty() ? title : title + QStringLiteral(", ") + word;
    if (!repeats.isEmpty())
        spoken += QStringLiteral(", repeats ") + repeats;
    return spoken;
}

} // namespace resources
