#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// A real calendar server for sync tests: Radicale (Debian `radicale`) on a free loopback port, with its own storage
// folder and one htpasswd user, optionally over TLS with a certificate made here by openssl and signed by a test
// CA that nothing trusts unless the test says so. Stopped (and its folder removed) with the object.
class RadicaleServer {
public:
    struct Options {
        bool tls = false;
    };

    // An answer to request(): status 0 when the server could not be reached.
    struct Reply {
        int status = 0;
        QByteArray body;
        QHash<QByteArray, QByteArray> headers; // names in lower case
    };

    RadicaleServer() : RadicaleServer(Options()) {}
    explicit RadicaleServer(Options options);
    ~RadicaleServer();

    RadicaleServer(const RadicaleServer&) = delete;
    RadicaleServer& operator=(const RadicaleServer&) = delete;

    // Starts the server (again, on the same port and storage after stop()) and waits until it takes connections.
    // Gives false, with errorString() saying why, when it could not.
    bool start();
    // Stops the server; SIGKILL when hard, so it answers nothing more at once.
    void stop(bool hard = false);
    bool isRunning() const;
    QString errorString() const { return m_error; }

    // http(s)://127.0.0.1:port/ (TLS certificates name both 127.0.0.1 and localhost).
    QUrl url() const;
    int port() const { return m_port; }
    QString user() const { return QStringLiteral("tester"); }
    QString password() const { return QStringLiteral("s3cret-Pa55"); }
    QString storageFolder() const;

    // The test CA that signed the server's certificate (TLS only): add it to QSslConfiguration's default CA
    // certificates to trust the server.
    QList<QSslCertificate> caCertificates() const;
    QString caCertificateFile() const;

    // A new task list (a calendar collection for VTODOs) of the user, made with MKCALENDAR; its URL ends in '/'.
    // Gives an empty URL when the server refused.
    QUrl makeTaskList(const QString& name, const QString& displayName = {});

    // A request as the user, waited for (up to 30 s); for putting the server into the state a test needs.
    Reply request(const QByteArray& method, const QUrl& url, const QByteArray& body = {},
                  const QHash<QByteArray, QByteArray>& headers = {});
    // Puts items (file name -> calendar text) straight into a collection's storage folder, as if another client had
    // uploaded them: far quicker than PUTs when a test needs many.
    bool storeItems(const QUrl& collection, const QHash<QString, QByteArray>& items);
    // A calendar with one VTODO, for storeItems.
    static QByteArray todo(const QString& uid, const QString& summary);

    // The VTODO items of a collection: href path -> calendar text.
    QHash<QString, QByteArray> items(const QUrl& collection);

private:
    bool makeCertificates();
    bool writeConfig();

    Options m_options;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
    QString m_error;
};
