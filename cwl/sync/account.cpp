#include "cwl/sync/account.h"

#include "platform/core/settingsfiles.h"

#include <QSettings>

namespace caldav {

namespace {

QString settingsFile()
{
    return platform::SettingsFiles::configFile();
}

const QString ServerKey = QStringLiteral("Sync/Server");
const QString UserKey = QStringLiteral("Sync/User");
const QString CollectionKey = QStringLiteral("Sync/Collection");
const QString InsecureKey = QStringLiteral("Sync/InsecureHttpAccepted");
const QString IntervalKey = QStringLiteral("Sync/IntervalMinutes");
const QString FinishedKey = QStringLiteral("Sync/LastFinished");
const QString OkKey = QStringLiteral("Sync/LastOk");
const QString TextKey = QStringLiteral("Sync/LastResult");

// The outcome is state, not configuration: it lives in the state file, moved there from the configuration file
// where an earlier version kept it.
QString stateFile()
{
    const QString state = platform::SettingsFiles::stateFile();
    platform::SettingsFiles::moveStateOutOfConfig(settingsFile(), state, {FinishedKey, OkKey, TextKey});
    return state;
}

// An address typed as https://name:password@host/ must not carry the password into the settings file.
QUrl withoutUserInfo(QUrl url)
{
    url.setUserInfo(QString());
    return url;
}

} // namespace

QString Account::secretKey() const
{
    return QStringLiteral("sync:%1@%2").arg(user, withoutUserInfo(server).toString(QUrl::FullyEncoded));
}

Account Account::load()
{
    const QSettings settings(settingsFile(), QSettings::IniFormat);
    Account account;
    account.server = withoutUserInfo(QUrl(settings.value(ServerKey).toString()));
    account.user = settings.value(UserKey).toString();
    account.collection = withoutUserInfo(QUrl(settings.value(CollectionKey).toString()));
    account.insecureHttpAccepted = settings.value(InsecureKey, false).toBool();
    bool ok = false;
    const int interval = settings.value(IntervalKey, 15).toInt(&ok);
    account.intervalMinutes = ok && interval >= 0 ? interval : 15;
    return account;
}

void Account::save() const
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(ServerKey, withoutUserInfo(server).toString(QUrl::FullyEncoded));
    settings.setValue(UserKey, user);
    settings.setValue(CollectionKey, withoutUserInfo(collection).toString(QUrl::FullyEncoded));
    settings.setValue(InsecureKey, insecureHttpAccepted);
    settings.setValue(IntervalKey, intervalMinutes);
}

LastSync LastSync::load()
{
    const QSettings settings(stateFile(), QSettings::IniFormat);
    LastSync last;
    last.finished = QDateTime::fromString(settings.value(FinishedKey).toString(), Qt::ISODate);
    last.ok = settings.value(OkKey, false).toBool();
    last.text = settings.value(TextKey).toString();
    return last;
}

void LastSync::save() const
{
    QSettings settings(stateFile(), QSettings::IniFormat);
    settings.setValue(FinishedKey, finished.toUTC().toString(Qt::ISODate));
    settings.setValue(OkKey, ok);
    settings.setValue(TextKey, text);
}

} // namespace caldav
