#pragma once

#include "platform/core/error.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace secrets {

// The secret service cannot be reached or refused the request; the description says so for the user and never
// contains the secret.
class SecretError : public platform::Error {
    using Error::Error;
};

// Passwords in the desktop's secret service (org.freedesktop.secrets, through QtKeychain), under the service
// name "Chorewell". Nothing is ever written anywhere else: no secret service, no stored password.
namespace SecretStore {

// Asynchronous forms for CWL: done runs on the event loop, later, with the outcome; error is empty on success.
void write(const QString& key, const QString& secret, QObject* context, std::function<void(const QString& error)> done);
void read(const QString& key, QObject* context,
          std::function<void(const std::optional<QString>& secret, const QString& error)> done);
void remove(const QString& key, QObject* context, std::function<void(const QString& error)> done);

// Blocking forms for the command line (they run a local event loop). Throw SecretError; readNow gives nothing
// when no password is stored under key.
void writeNow(const QString& key, const QString& secret);
std::optional<QString> readNow(const QString& key);
void removeNow(const QString& key);

} // namespace SecretStore
} // namespace secrets
