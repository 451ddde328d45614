#include "cwl/help/buildinfo.h"

#include <QStringList>

namespace help::BuildInfo {

QString version()
{
    return QStringLiteral(CHOREWELL_VERSION);
}

QString hardVersionText(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    QStringList numbers;
    for (int i = 0; i < 3; ++i) {
        // toUInt reads "007" as 7, which drops the leading zeros; anything unreadable counts as 0.
        const uint number = i < parts.size() ? parts.at(i).trimmed().toUInt() : 0;
        numbers.append(QString::number(number));
    }
    return numbers.join(QLatin1Char('.'));
}

QString website()
{
    return QStringLiteral(CHOREWELL_WEBSITE);
}

QString supportEmail()
{
    return QStringLiteral(CHOREWELL_SUPPORT_EMAIL);
}

} // namespace help::BuildInfo
