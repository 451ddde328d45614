/*
 * Reads WebDAV 207 bodies with a streaming XML reader. readMultistatus walks the top-level
 * elements and passes each response to readResponse, which reads its href, status and propstat
 * blocks. readPropstat collects properties through readProperty and keeps them only when the
 * propstat's status is 2xx. Properties are keyed by namespace URI followed by local name, the same
 * key that DavResponse::property looks up. hasPrecondition scans an error body for a DAV: element
 * of a given name at any depth.
 */
#include "cwl/sync/caldav/multistatus.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace caldav {

namespace {

QString key(const QXmlStreamReader& xml)
{
    // "DAV:" + "getetag" gives "DAV:getetag"; a CalDAV key puts the URN directly before the name,
    // with no separator.
    return xml.namespaceUri().toString() + xml.name().toString();
}

int statusCode(const QString& line)
{
    // "HTTP/1.1 404 Not Found"
    const QStringList parts = line.simplified().split(QLatin1Char(' '));
    // "HTTP/1.1 404 Not Found" gives 404; a line of one word, or one whose second word is not a
    // number, gives 0.
    return parts.size() >= 2 ? parts.at(1).toInt() : 0;
}

QUrl resolveHref(const QUrl& base, const QString& href)
{
    // A relative href such as "/cal/a.ics" takes its scheme and host from the request's URL.
    return base.resolved(QUrl(href.trimmed(), QUrl::TolerantMode));
}

// Reads one property element (the reader on its start) up to its end.
DavProperty readProperty(QXmlStreamReader& xml, const QUrl& base)
{
    DavProperty property;
    // Depth 1 is the property element itself and depth 2 its direct children; the loop ends at the
    // property's end tag, or at the reader's end on a broken body.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            // Only direct children are recorded: resourcetype's <D:collection/> gives
            // "DAV:collection".
            if (depth == 2)
                property.children.append(key(xml));
            if (xml.namespaceUri() == DavNs && xml.name() == QLatin1String("href")) {
                property.hrefs.append(resolveHref(base, xml.readElementText()).toString(QUrl::FullyEncoded));
                // readElementText has already consumed the href's end tag, so no EndElement event
                // comes for it and depth is lowered here instead.
                --depth;
            } else if (xml.namespaceUri() == CalDavNs && xml.name() == QLatin1String("comp")) {
                // Names are upper-cased, so "vtodo" still matches "VTODO".
                property.components.append(xml.attributes().value(QLatin1String("name")).toString().toUpper());
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // Only text at the property's own level is kept; text inside its children is not.
            if (depth == 1)
                property.text += xml.text();
            break;
        default:
            break;
        }
    }
    return property;
}

void readPropstat(QXmlStreamReader& xml, const QUrl& base, DavResponse& response)
{
    QHash<QString, DavProperty> found;
    // A propstat without a status line counts as found.
    int status = 200;
    while (xml.readNextStartElement()) {
        if (xml.namespaceUri() == DavNs && xml.name() == QLatin1String("prop")) {
            while (xml.readNextStartElement()) {
                const QString name = key(xml);
                // A name repeated in the same prop replaces the earlier one.
                found.insert(name, readProperty(xml, base));
            }
        } else if (xml.namespaceUri() == DavNs && xml.name() == QLatin1String("status")) {
            status = statusCode(xml.readElementText());
        } else {
            xml.skipCurrentElement();
        }
    }
    // Properties under a non-2xx status, such as 404 for ones the resource lacks, are dropped, so
    // property() gives null for them.
    if (status >= 200 && status < 300)
        response.properties.insert(found);
}

DavResponse readResponse(QXmlStreamReader& xml, const QUrl& base)
{
    DavResponse response;
    while (xml.readNextStartElement()) {
        if (xml.namespaceUri() == DavNs && xml.name() == QLatin1String("href"))
            response.url = resolveHref(base, xml.readElementText());
        else if (xml.namespaceUri() == DavNs && xml.name() == QLatin1String("status"))
            response.status = statusCode(xml.readElementText());
        else if (xml.namespaceUri() == DavNs && xml.name() == QLatin1String("propstat"))
            readPropstat(xml, base, response);
        else
            xml.skipCurrentElement();
    }
    return response;
}

} // namespace

const DavProperty* DavResponse::property(const QString& ns, const QString& name) const
{
    const auto it = properties.constFind(ns + name);
    return it == properties.cend() ? nullptr : &it.value();
}

QString DavResponse::text(const QString& ns, const QString& name) const
{
    const DavProperty* found = property(ns, name);
    return found ? found->text.trimmed() : QString();
}

bool DavResponse::isCollection() const
{
    const DavProperty* type = property(DavNs, QStringLiteral("resourcetype"));
    return type && type->children.contains(DavNs + QStringLiteral("collection"));
}

bool readMultistatus(const QByteArray& body, const QUrl& requestUrl,
                     const std::function<void(const DavResponse&)>& response, QString& syncToken, QString& error)
{
    QXmlStreamReader xml(body);
    // The first element must be DAV: multistatus; anything else fails before any response is
    // passed on.
    if (!xml.readNextStartElement() || xml.namespaceUri() != DavNs || xml.name() != QLatin1String("multistatus")) {
        //: Why a server's answer could not be read; it goes into a sentence that names the server.
        const QString notMultistatus =
            QCoreApplication::translate("DavAnswers", "the answer is not a WebDAV multistatus");
        // A parse error is reported in preference to the generic sentence, since it says more.
        error = xml.hasError() ? xml.errorString() : notMultistatus;
        return false;
    }
    while (xml.readNextStartElement()) {
        if (xml.namespaceUri() == DavNs && xml.name() == QLatin1String("response")) {
            const DavResponse read = readResponse(xml, requestUrl);
            // A response read while the reader is in error, or one with no usable href, is never
            // passed on.
            if (!xml.hasError() && read.url.isValid() && !read.url.isEmpty())
                response(read);
        } else if (xml.namespaceUri() == DavNs && xml.name() == QLatin1String("sync-token")) {
            syncToken = xml.readElementText().trimmed();
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) {
        //: Where a server's answer is wrong: %1 is the line number, %2 what is wrong there.
        error = QCoreApplication::translate("DavAnswers", "line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

bool hasPrecondition(const QByteArray& body, const QString& name)
{
    QXmlStreamReader xml(body);
    while (!xml.atEnd()) {
        // Matches at any depth, but only in the DAV: namespace; on malformed XML the scan stops
        // and gives false unless the element came earlier.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.namespaceUri() == DavNs && xml.name() == name)
            return true;
    }
    return false;
}

} // namespace caldav
