#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A session bus of a test's own, with a real secret service on it (gnome-keyring-daemon with its "login"
// collection created and unlocked) or with none at all. The bus activates nothing: a missing secret service
// stays missing instead of being started from the system's service files. HOME, XDG_* and the runtime folder
// are in a temporary folder, so no keyring of the machine's user is touched. Everything started ends with it.
class SecretServiceSession {
public:
    explicit SecretServiceSession(bool withSecretService);
    ~SecretServiceSession();

    // False, with the reason in error(), when the session could not be set up.
    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    QString busAddress() const { return m_address; }
    QString home() const { return m_dir.path() + QStringLiteral("/home"); }
    // The environment of a program run in this session.
    QProcessEnvironment environment() const { return m_env; }
    // Makes this session the process's own (the session bus and the XDG folders); call it before anything in
    // the process connects to the session bus.
    void enter() const;

private:
    bool startBus();
    bool startSecretService();

    QTemporaryDir m_dir;
    QString m_error;
    QString m_address;
    QProcessEnvironment m_env;
    std::unique_ptr<QProcess> m_bus;
    std::unique_ptr<QProcess> m_keyring;
};
