#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace caldav {

// XML namespaces as they appear in property keys ("DAV:getetag").
inline const QString DavNs = QStringLiteral("DAV:");
inline const QString CalDavNs = QStringLiteral("urn:ietf:params:xml:ns:caldav");

// One property of a response, as far as sync needs to read it.
struct DavProperty {
    QString text;           // the text inside (getetag, sync-token, displayname, calendar-data)
    QStringList hrefs;      // DAV:href elements inside (current-user-principal, calendar-home-set)
    QStringList children;   // namespace + name of each child element (resourcetype: "DAV:collection")
    QStringList components; // name attributes of CalDAV comp elements (supported-calendar-component-set)
};

struct DavResponse {
    QUrl url;       // the href, resolved against the request's address
    int status = 0; // the response's own status line (a removed member in sync-collection), 0 when none
    QHash<QString, DavProperty> properties; // found properties (propstat 2xx only), keyed namespace + name

    const DavProperty* property(const QString& ns, const QString& name) const;
    // The trimmed text of a found property, empty when not found (getetag, sync-token).
    QString text(const QString& ns, const QString& name) const;
    // Whether its resourcetype says it is a collection.
    bool isCollection() const;
};

// Reads a 207 Multi-Status body one response at a time: response receives each one that has an href as soon as it
// is read, and the reader keeps nothing of it, so a listing of 10,000 members takes the memory of one. syncToken
// receives a sync-collection report's new token. Gives false with error set when the body is not well-formed XML or
// not a multistatus.
bool readMultistatus(const QByteArray& body, const QUrl& requestUrl,
                     const std::function<void(const DavResponse&)>& response, QString& syncToken, QString& error);

// Whether an error body names the precondition (such as "valid-sync-token") in the DAV: namespace.
bool hasPrecondition(const QByteArray& body, const QString& name);

} // namespace caldav
