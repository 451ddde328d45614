#pragma once

#include <QNetworkProxy>
#include <QObject>
#include <QString>

#include <chrono>

class QNetworkAccessManager;

namespace webreader {

// The web reader's transfer component: fetches one http or https address synchronously (a local event loop
// runs meanwhile, so windows stay alive) and hands back the document as text. Redirects are followed; an HTTP
// error status, a network failure or a request that has been silent for the time-out (60 s unless set) fails
// with FetchError, and so does a page over the size limit. The body is decoded by the charset the server or the page
// names, UTF-8 otherwise; bytes that do not decode become U+FFFD.
class PageFetcher : public QObject {
    Q_OBJECT

public:
    explicit PageFetcher(QObject* parent = nullptr);

    QString openUrl(const QString& address);

    // True from the start of a request until its reply has finished.
    bool stillExecuting() const { return m_executing; }

    std::chrono::milliseconds requestTimeout() const { return m_timeout; }
    void setRequestTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    // A page larger than this (after any transfer compression is undone) is a failed fetch, so a server cannot
    // make the reader take all memory; 1 GiB unless set.
    qint64 maximumPageSize() const { return m_maximumPageSize; }
    void setMaximumPageSize(qint64 bytes) { m_maximumPageSize = bytes; }

    // The proxy requests go through, in place of the desktop's proxy settings that are used unless one is set.
    void setProxy(const QNetworkProxy& proxy);

private:
    QNetworkAccessManager* m_manager;
    std::chrono::milliseconds m_timeout{60'000};
    qint64 m_maximumPageSize = qint64(1) << 30;
    bool m_executing = false;
};

} // namespace webreader
