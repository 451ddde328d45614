/*
 * Runs a disposable Radicale server for sync tests and talks to it as its single user. Everything
 * lives in one temporary folder: the optional openssl-made CA and server certificates, an htpasswd
 * file, the config, the server log and the collection storage. start() writes the config for a
 * chosen port and, on a first start, retries on a new port if the server dies before it accepts
 * connections. request() is the synchronous HTTP helper that makeTaskList() and items() build on.
 * storeItems() skips HTTP and writes straight into the storage folder.
 */
#include "tests/support/radicale.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QXmlStreamReader>

#include <sys/prctl.h>

#include <csignal>

namespace {

// True only when the whole buffer was written; any existing file is truncated first.
bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

// A port nothing listens on right now. Another program may take it before Radicale does: start() then tries again.
int freePort()
{
    // Port 0 lets the system choose one. The probe closes when it goes out of scope, which frees
    // the port for the server. Gives 0 on failure, and start() treats that as fatal.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

} // namespace

namespace {

// Radicale syncs every write to disk; in memory (where there is a /dev/shm) that costs nothing, and a test's
// server need not survive a power cut.
QString temporaryTemplate()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    // Uses the system temporary folder when /dev/shm is missing or not writable; QTemporaryDir
    // replaces the XXXXXX with a unique suffix.
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return base + QStringLiteral("/chorewell-radicale-XXXXXX");
}

} // namespace

// The folder is created here, but a failure only shows up in start() through isValid().
RadicaleServer::RadicaleServer(Options options) : m_options(options), m_dir(temporaryTemplate()) {}

RadicaleServer::~RadicaleServer()
{
    // The server is killed instead of being asked to finish. m_dir is destroyed after m_process,
    // so the folder goes once the process is gone.
    stop(true);
}

QString RadicaleServer::storageFolder() const
{
    return m_dir.filePath(QStringLiteral("collections"));
}

QString RadicaleServer::caCertificateFile() const
{
    return m_dir.filePath(QStringLiteral("ca.pem"));
}

QList<QSslCertificate> RadicaleServer::caCertificates() const
{
    return QSslCertificate::fromPath(caCertificateFile());
}

QUrl RadicaleServer::url() const
{
    // m_port is 0 until the first start().
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/").arg(m_options.tls ? "https" : "http").arg(m_port));
}

bool RadicaleServer::makeCertificates()
{
    // Existing certificates are reused, so a server started again after stop() keeps the same CA
    // that tests already trust.
    if (QFile::exists(caCertificateFile()))
        return true;
    const auto run = [this](const QStringList& arguments) {
        QProcess openssl;
        openssl.setWorkingDirectory(m_dir.path());
        openssl.start(QStringLiteral("openssl"), arguments);
        // A nonzero exit code, a crash, or a minute without finishing all count as failure;
        // m_error then names the subcommand and quotes openssl's standard error.
        if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode()) {
            m_error = QStringLiteral("openssl %1 failed: %2")
                          .arg(arguments.value(0), QString::fromLocal8Bit(openssl.readAllStandardError()));
            return false;
        }
        return true;
    };
    // Both key requests share these options: a P-256 key written unencrypted, so it can be read
    // without a passphrase.
    const QStringList ecKey{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    if (!writeFile(m_dir.filePath(QStringLiteral("server.ext")), "basicConstraints = CA:FALSE\n"
                                                                 "keyUsage = digitalSignature, keyEncipherment\n"
                                                                 "extendedKeyUsage = serverAuth\n"
                                                                 "subjectAltName = IP:127.0.0.1, DNS:localhost\n")) {
        m_error = QStringLiteral("The certificate extensions could not be written.");
        return false;
    }
    // Three steps run in order, and the && chain stops at the first failure. First comes a
    // self-signed CA valid for two days, then a server key with a signing request, and last the CA
    // signs that request with the extensions above.
    return run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey +
               QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=Chorewell Test CA"}) &&
           run(QStringList{QStringLiteral("req")} + ecKey +
               QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=localhost"}) &&
           run(QStringList{"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                           "-out", "server.pem", "-days", "2", "-extfile", "server.ext"});
}

bool RadicaleServer::writeConfig()
{
    // A single user:password line in plain text, which matches htpasswd_encryption = plain below.
    if (!writeFile(m_dir.filePath(QStringLiteral("users")), (user() + ':' + password() + '\n').toUtf8())) {
        m_error = QStringLiteral("The htpasswd file could not be written.");
        return false;
    }
    // Written again on every attempt, because the port is part of it.
    QString config = QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n").arg(m_port);
    if (m_options.tls) {
        config += QStringLiteral("ssl = True\ncertificate = %1\nkey = %2\n")
                      .arg(m_dir.filePath(QStringLiteral("server.pem")), m_dir.filePath(QStringLiteral("server.key")));
    }
    // delay = 0 removes the pause Radicale makes after a failed login. owner_only limits the user
    // to their own collections, the web interface is off, and only warnings go to radicale.log.
    config += QStringLiteral("[auth]\ntype = htpasswd\nhtpasswd_filename = %1\nhtpasswd_encryption = plain\n"
                             "delay = 0\n"
                             "[rights]\ntype = owner_only\n"
                             "[storage]\nfilesystem_folder = %2\n"
                             "[web]\ntype = none\n"
                             "[logging]\nlevel = warning\n")
                  .arg(m_dir.filePath(QStringLiteral("users")), storageFolder());
    if (!writeFile(m_dir.filePath(QStringLiteral("config")), config.toUtf8())) {
        m_error = QStringLiteral("The Radicale configuration could not be written.");
        return false;
    }
    return true;
}

bool RadicaleServer::start()
{
    // A server that is already running counts as success, and nothing is rewritten.
    if (isRunning())
        return true;
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("No temporary folder for the server.");
        return false;
    }
    // Certificates are made once, before the loop, because only the config depends on the port.
    if (m_options.tls && !makeCertificates())
        return false;
    // A port kept from an earlier start() is reused, so URLs clients already hold stay valid; in
    // that case there is no retry on another port. A first start picks a fresh port on each of up
    // to 5 attempts.
    const bool samePort = m_port != 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!samePort)
            m_port = freePort();
        if (!m_port || !writeConfig())
            return false;
        // The previous attempt's process was already reset by stop(true) below.
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::SeparateChannels);
        m_process->setStandardOutputFile(QProcess::nullDevice());
        // Standard error goes to radicale.log, so a failed start can quote the server's own
        // complaint.
        m_process->setStandardErrorFile(m_dir.filePath(QStringLiteral("radicale.log")));
        // A test that crashes takes its server with it, rather than leaving it running.
        m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        // The Debian program, which runs under the system's Python whatever python3 comes first on PATH.
        m_process->start(QStringLiteral("radicale"), {QStringLiteral("--config"), m_dir.filePath("config")});
        // Fails when the program cannot be found or run.
        if (!m_process->waitForStarted(10000)) {
            m_error = QStringLiteral("radicale could not be started: %1").arg(m_process->errorString());
            return false;
        }
        // Ready once it takes connections; gone early means the port was taken meanwhile (or a broken setup).
        const QDeadlineTimer deadline(20000);
        // Each round is a connect attempt of up to 200 ms, then up to 50 ms waiting for the
        // process to exit, which also refreshes its state. The loop ends early once the server has
        // exited.
        while (!deadline.hasExpired() && m_process->state() == QProcess::Running) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, quint16(m_port));
            if (probe.waitForConnected(200))
                return true;
            m_process->waitForFinished(50);
        }
        // Reached on a timeout or an early exit, and the log tells which. If the log cannot be
        // opened, the message simply has no text after the colon.
        QFile log(m_dir.filePath(QStringLiteral("radicale.log")));
        log.open(QIODevice::ReadOnly);
        m_error =
            QStringLiteral("Radicale did not start on port %1: %2").arg(m_port).arg(QString::fromUtf8(log.readAll()));
        // Resets m_process, so isRunning() is false and the next attempt starts from scratch.
        stop(true);
        // A fixed port cannot be swapped for another one, so a single failure ends start();
        // m_error holds this attempt's reason.
        if (samePort)
            return false;
    }
    // Reached when the server failed on five fresh ports; m_error holds the last attempt's reason.
    return false;
}

void RadicaleServer::stop(bool hard)
{
    // Nothing has been started, or the server was already stopped.
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        // On Unix, kill sends SIGKILL and terminate sends SIGTERM.
        if (hard)
            m_process->kill();
        else
            m_process->terminate();
        // A server that is still running after 10 s is killed anyway.
        if (!m_process->waitForFinished(10000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    // m_port and the folder are kept, so start() can bring the same server back on the same port
    // and storage.
    m_process.reset();
}

bool RadicaleServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

RadicaleServer::Reply RadicaleServer::request(const QByteArray& method, const QUrl& url, const QByteArray& body,
                                              const QHash<QByteArray, QByteArray>& headers)
{
    // Blocks through a nested event loop, so other queued events, timers included, can be
    // delivered while the request is waiting.
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    if (m_options.tls) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        // Only the test CA is added to the system defaults, so certificate checks still run and
        // pass just for this server.
        ssl.addCaCertificates(caCertificates());
        request.setSslConfiguration(ssl);
    }
    // Basic credentials are sent up front instead of waiting for a 401 challenge.
    request.setRawHeader("Authorization", "Basic " + (user() + ':' + password()).toUtf8().toBase64());
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.setRawHeader(it.key(), it.value());
    // A caller's Content-Type wins; otherwise any body is labelled as XML, which WebDAV requests
    // carry.
    if (!body.isEmpty() && !headers.contains("Content-Type"))
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/xml; charset=utf-8"));
    // A transfer with no data for 30 s is aborted, and that still emits finished and ends the
    // loop.
    request.setTransferTimeout(30000);
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    Reply answer;
    // A reply without an HTTP status, such as a refused connection, has an invalid attribute, and
    // toInt() turns it into 0.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    for (const auto& [name, value] : reply->rawHeaderPairs())
        answer.headers.insert(name.toLower(), value);
    reply->deleteLater();
    return answer;
}

QUrl RadicaleServer::makeTaskList(const QString& name, const QString& displayName)
{
    const QUrl collection = url().resolved(QUrl(user() + '/' + name + '/'));
    // The display name is HTML-escaped so that characters such as < or & cannot break the XML; the
    // new collection accepts VTODO components only.
    QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                      "<C:mkcalendar xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\"><D:set><D:prop>"
                      "<D:displayname>" +
                      (displayName.isEmpty() ? name : displayName).toHtmlEscaped().toUtf8() +
                      "</D:displayname><C:supported-calendar-component-set><C:comp name=\"VTODO\"/>"
                      "</C:supported-calendar-component-set></D:prop></D:set></C:mkcalendar>";
    const Reply reply = request("MKCALENDAR", collection, body);
    // Only 201 Created counts as success; any other status, or 0 when the server is unreachable,
    // gives an empty URL with the body in m_error.
    if (reply.status != 201) {
        m_error = QStringLiteral("MKCALENDAR %1 gave %2: %3")
                      .arg(collection.toString())
                      .arg(reply.status)
                      .arg(QString::fromUtf8(reply.body));
        return {};
    }
    return collection;
}

QHash<QString, QByteArray> RadicaleServer::items(const QUrl& collection)
{
    // A calendar-query that asks for the calendar-data of every VTODO inside the VCALENDAR.
    const QByteArray query = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                             "<C:calendar-query xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\">"
                             "<D:prop><C:calendar-data/></D:prop>"
                             "<C:filter><C:comp-filter name=\"VCALENDAR\"><C:comp-filter name=\"VTODO\"/>"
                             "</C:comp-filter></C:filter></C:calendar-query>";
    // Depth 1 reaches the collection's direct members.
    const Reply reply = request("REPORT", collection, query, {{"Depth", "1"}});
    QHash<QString, QByteArray> found;
    QXmlStreamReader xml(reply.body);
    QString href;
    // Each response's href must come before its calendar-data, because the last href seen becomes
    // the key for the next data. Only local element names are compared, namespaces are not. An
    // unreachable server gives an empty body and therefore an empty result.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("href"))
            href = QUrl::fromPercentEncoding(xml.readElementText().toUtf8());
        else if (xml.name() == QLatin1String("calendar-data"))
            found.insert(href, xml.readElementText().toUtf8());
    }
    return found;
}

bool RadicaleServer::storeItems(const QUrl& collection, const QHash<QString, QByteArray>& items)
{
    // Radicale stores each collection under collection-root followed by its URL path. That folder
    // exists only once the collection has been made, for example by makeTaskList().
    const QDir folder(storageFolder() + QStringLiteral("/collection-root") + collection.path());
    if (!folder.exists()) {
        m_error = QStringLiteral("No storage folder %1").arg(folder.path());
        return false;
    }
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        // Keys are used as file names in that folder, and a file of the same name is overwritten.
        // Writing stops at the first failure, leaving the earlier items in place.
        if (!writeFile(folder.filePath(it.key()), it.value())) {
            m_error = QStringLiteral("%1 could not be written").arg(folder.filePath(it.key()));
            return false;
        }
    }
    return true;
}

QByteArray RadicaleServer::todo(const QString& uid, const QString& summary)
{
    // Lines end in CRLF, as iCalendar requires; uid and summary are inserted exactly as given.
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\nBEGIN:VTODO\r\n"
                          "UID:%1\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:%2\r\nDUE;VALUE=DATE:20260501\r\n"
                          "END:VTODO\r\nEND:VCALENDAR\r\n")
        .arg(uid, summary)
        .toUtf8();
}
