#include "cwl/sync/secretstore.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QEventLoop>

namespace secrets::SecretStore {

namespace {

const QString ServiceName = QStringLiteral("Chorewell");
const QString SecretServiceBusName = QStringLiteral("org.freedesktop.secrets");

// Whether anything on the session bus serves secrets or could be started to; libsecret's own words for its
// absence ("Timeout was reached") say little to a user.
bool secretServiceOnBus()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (bus.interface()->isServiceRegistered(SecretServiceBusName).value())
        return true;
    const QDBusReply<QStringList> activatable = bus.interface()->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(SecretServiceBusName);
}

enum class Action { Store, Read, Remove };

// What the user is told when a job fails: what could not be done, and why in the service's own words. The
// service never echoes a secret back, so its text is safe to show.
QString failure(const QKeychain::Job& job, Action action)
{
    QString reason;
    if (job.error() == QKeychain::AccessDeniedByUser || job.error() == QKeychain::AccessDenied)
        reason = QCoreApplication::translate("SecretStore", "the secret service refused access");
    else if (job.error() == QKeychain::NoBackendAvailable || !secretServiceOnBus())
        reason = QCoreApplication::translate(
            "SecretStore", "no secret service (org.freedesktop.secrets) is available on this desktop");
    else
        reason = QCoreApplication::translate("SecretStore", "the secret service could not be reached");
    const QString detail = job.errorString().trimmed();
    if (!detail.isEmpty())
        //: %1 is why the password could not be kept or read, %2 the secret service's own words for it.
        reason = QCoreApplication::translate("SecretStore", "%1 (%2)").arg(reason, detail);
    switch (action) {
    case Action::Store:
        //: %1 is why, such as "the secret service refused access".
        return QCoreApplication::translate("SecretStore", "The password was not stored: %1.").arg(reason);
    case Action::Read:
        //: %1 is why, such as "the secret service refused access".
        return QCoreApplication::translate("SecretStore", "The password could not be read: %1.").arg(reason);
    case Action::Remove:
        break;
    }
    //: %1 is why, such as "the secret service refused access".
    return QCoreApplication::translate("SecretStore", "The password could not be removed: %1.").arg(reason);
}

// Every job works under our service name and never falls back to a plain file, whatever QtKeychain's default.
template <typename JobType> JobType* newJob(const QString& key)
{
    auto* job = new JobType(ServiceName);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Runs job to its end on a local event loop (the blocking forms).
void wait(QKeychain::Job* job)
{
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job->start();
    loop.exec();
}

} // namespace

void write(const QString& key, const QString& secret, QObject* context, std::function<void(const QString& error)> done)
{
    auto* job = newJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(secret);
    QObject::connect(job, &QKeychain::Job::finished, context, [done = std::move(done)](QKeychain::Job* finished) {
        done(finished->error() == QKeychain::NoError ? QString() : failure(*finished, Action::Store));
    });
    job->start();
}

void read(const QString& key, QObject* context,
          std::function<void(const std::optional<QString>& secret, const QString& error)> done)
{
    auto* job = newJob<QKeychain::ReadPasswordJob>(key);
    QObject::connect(job, &QKeychain::Job::finished, context, [done = std::move(done)](QKeychain::Job* finished) {
        auto* reader = static_cast<QKeychain::ReadPasswordJob*>(finished);
        if (reader->error() == QKeychain::NoError)
            done(reader->textData(), QString());
        else if (reader->error() == QKeychain::EntryNotFound)
            done(std::nullopt, QString());
        else
            done(std::nullopt, failure(*reader, Action::Read));
    });
    job->start();
}

void remove(const QString& key, QObject* context, std::function<void(const QString& error)> done)
{
    auto* job = newJob<QKeychain::DeletePasswordJob>(key);
    QObject::connect(job, &QKeychain::Job::finished, context, [done = std::move(done)](QKeychain::Job* finished) {
        // Nothing stored is as good as removed.
        const bool gone = finished->error() == QKeychain::NoError || finished->error() == QKeychain::EntryNotFound;
        done(gone ? QString() : failure(*finished, Action::Remove));
    });
    job->start();
}

void writeNow(const QString& key, const QString& secret)
{
    auto* job = newJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(secret);
    QString error;
    QObject::connect(job, &QKeychain::Job::finished, job, [&error](QKeychain::Job* finished) {
        if (finished->error() != QKeychain::NoError)
            error = failure(*finished, Action::Store);
    });
    wait(job);
    if (!error.isEmpty())
        throw SecretError(error);
}

std::optional<QString> readNow(const QString& key)
{
    auto* job = newJob<QKeychain::ReadPasswordJob>(key);
    std::optional<QString> secret;
    QString error;
    QObject::connect(job, &QKeychain::Job::finished, job, [&](QKeychain::Job* finished) {
        auto* reader = static_cast<QKeychain::ReadPasswordJob*>(finished);
        if (reader->error() == QKeychain::NoError)
            secret = reader->textData();
        else if (reader->error() != QKeychain::EntryNotFound)
            error = failure(*reader, Action::Read);
    });
    wait(job);
    if (!error.isEmpty())
        throw SecretError(error);
    return secret;
}

void removeNow(const QString& key)
{
    auto* job = newJob<QKeychain::DeletePasswordJob>(key);
    QString error;
    QObject::connect(job, &QKeychain::Job::finished, job, [&error](QKeychain::Job* finished) {
        if (finished->error() != QKeychain::NoError && finished->error() != QKeychain::EntryNotFound)
            error = failure(*finished, Action::Remove);
    });
    wait(job);
    if (!error.isEmpty())
        throw SecretError(error);
}

} // namespace secrets::SecretStore
