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
    QHash<QString, DavProperty> properties; // found properties (propstat 200 only), keyed namespace + name

    const DavProperty* property(const QString& ns, const QString& name) const;
};

struct Multistatus {
    QList<DavResponse> responses;
    QString syncToken; // a sync-collection REPORT's new token
};

// Reads a 207 Multi-Status body. Gives false with error set when it is not well-formed XML or not a multistatus.
bool parseMultistatus(const QByteArray& body, const QUrl& requestUrl, Multistatus& result, QString& error);

// One member of a collection listing (PROPFIND getetag, or a sync-collection REPORT).
struct ListedMember {
    QUrl url;
    int status = 0;    // the response's own status (404: removed, in a sync-collection report), 0 when none
    QString etag;      // empty when not given
    QString syncToken; // the collection's own response to PROPFIND names its token here
    bool collection = false;
};

// Reads a listing one member at a time, keeping nothing but what member takes: a listing of a large collection
// held as DavResponses would take many times the size of the answer. syncToken receives the report's token.
bool parseListing(const QByteArray& body, const QUrl& requestUrl,
                  const std::function<void(const ListedMember&)>& member, QString& syncToken, QString& error);

// Whether an error body names the precondition (such as "valid-sync-token") in the DAV: namespace.
bool hasPrecondition(const QByteArray& body, const QString& name);

} // namespace caldav
