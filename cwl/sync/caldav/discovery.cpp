/*
 * Finds a user's task lists through a chain of PROPFIND requests, each answered on the event loop:
 * start checks the address and sends the first one, look sends each request, and answered reads
 * the reply and picks the next step. An answer at the Start step that is itself a task list ends
 * the search at once. Otherwise calendar-home-set leads to a Depth 1 listing of the home, and
 * current-user-principal leads to the principal, which is read for its home set. A root that gives
 * no multistatus, or one that points nowhere, is tried once more at /.well-known/caldav. finish
 * emits finished and aborts what is still under way; m_running and m_run keep stale outcomes from
 * reporting twice.
 */
#include "cwl/sync/caldav/discovery.h"

#include "cwl/sync/caldav/davclient.h"
#include "cwl/sync/caldav/multistatus.h"

#include <optional>

namespace caldav {

namespace {

// The same properties are asked for at every step, so one answer can show a task list, a principal
// pointer and a home pointer at once.
const QByteArray FindBody = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                            "<D:propfind xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\"><D:prop>"
                            "<D:resourcetype/><D:displayname/><D:current-user-principal/>"
                            "<C:calendar-home-set/><C:supported-calendar-component-set/>"
                            "</D:prop></D:propfind>";

bool isTaskList(const DavResponse& response)
{
    const DavProperty* type = response.property(DavNs, QStringLiteral("resourcetype"));
    // children holds namespace + name keys, so the CalDAV calendar type is the URN directly
    // followed by "calendar".
    if (!type || !type->children.contains(CalDavNs + QStringLiteral("calendar")))
        return false;
    // A calendar that does not say which components it holds holds them all (RFC 4791 5.2.3).
    const DavProperty* components = response.property(CalDavNs, QStringLiteral("supported-calendar-component-set"));
    return !components || components->components.isEmpty() || components->components.contains(QLatin1String("VTODO"));
}

TaskList taskList(const DavResponse& response)
{
    TaskList list;
    list.url = response.url;
    // The trailing slash lets item paths be appended to the list's URL directly.
    if (!list.url.path().endsWith(QLatin1Char('/')))
        list.url.setPath(list.url.path() + QLatin1Char('/'));
    const DavProperty* name = response.property(DavNs, QStringLiteral("displayname"));
    list.displayName = name ? name->text.trimmed() : QString();
    // Without a display name, the last path segment names the list: for "/dav/cal/work/", section
    // -2 gives "work".
    if (list.displayName.isEmpty())
        list.displayName = list.url.path().section(QLatin1Char('/'), -2, -2);
    return list;
}

bool samePath(const QUrl& a, const QUrl& b)
{
    const auto trimmed = [](QString path) {
        while (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        return path;
    };
    // Scheme and trailing slashes are ignored, so "/cal/" and "/cal" match; servers answer with
    // either form.
    return a.host() == b.host() && a.port() == b.port() && trimmed(a.path()) == trimmed(b.path());
}

} // namespace

Discovery::Discovery(QNetworkAccessManager& network, QObject* parent)
    : QObject(parent), m_client(new DavClient(network, this))
{
}

void Discovery::start(const QUrl& server, const QString& user, const QString& password, bool insecureHttpAccepted)
{
    // A second start ends the earlier search with its own sentence, so each start still gets
    // exactly one finished.
    if (m_running)
        finish({}, tr("The search for task lists was started again."));
    m_client->abortAll();
    m_running = true;
    m_triedWellKnown = false;
    m_server = server;
    // Credentials come only from user and password; DavClient refuses a URL that carries user
    // information.
    m_server.setUserInfo(QString());
    // An empty path becomes "/", so resolving the well-known address and comparing paths both have
    // a root to work from.
    if (m_server.path().isEmpty())
        m_server.setPath(QStringLiteral("/"));
    m_client->setCredentials(user, password, insecureHttpAccepted);
    if (const QString refused = m_client->refusal(m_server); !refused.isEmpty()) {
        // Said on the event loop, as every other outcome is.
        const int run = ++m_run;
        QMetaObject::invokeMethod(
            this,
            [this, run, refused] {
                if (run == m_run)
                    finish({}, refused);
            },
            Qt::QueuedConnection);
        return;
    }
    // A normal start bumps m_run too, so a refusal still queued from an earlier start is dropped.
    ++m_run;
    look(m_server, Step::Start);
}

void Discovery::look(const QUrl& url, Step step)
{
    // Only the home is listed with its members; every other step asks about the resource alone.
    const QByteArray depth = step == Step::Home ? "1" : "0";
    m_client->send("PROPFIND", url, FindBody, {{"Depth", depth}}, [this, url, step](const DavReply& reply) {
        try {
            answered(url, step, reply);
        } catch (const std::exception& error) {
            // Anything thrown while reading the answer ends the search with its message instead of
            // escaping into the event loop.
            finish({}, QString::fromUtf8(error.what()));
        }
    });
}

void Discovery::answered(const QUrl& url, Step step, const DavReply& reply)
{
    if (reply.status != 207) {
        // A root that is no WebDAV resource may still point to the service through the well-known address.
        if (step == Step::Start && reply.error.isEmpty() && reply.status != 401 && !m_triedWellKnown) {
            m_triedWellKnown = true;
            // Resolving an absolute path keeps the scheme, host and port of m_server and replaces
            // only its path.
            look(m_server.resolved(QUrl(QStringLiteral("/.well-known/caldav"))), Step::Start);
            return;
        }
        finish({}, DavClient::describe(reply, "PROPFIND", url));
        return;
    }
    // The task lists of a home; else the properties of the resource asked about (the only response, whatever its
    // href, or the one at its own path).
    QList<TaskList> lists;
    std::optional<DavResponse> self;
    std::optional<DavResponse> first;
    int responses = 0;
    QString unused;
    QString error;
    const bool read = readMultistatus(
        reply.body, url,
        [&](const DavResponse& response) {
            if (step == Step::Home) {
                if (!samePath(response.url, url) && isTaskList(response))
                    lists.append(taskList(response));
                return;
            }
            // The first response is kept in case it is the only one and its href does not match
            // the requested path.
            if (++responses == 1)
                first = response;
            if (!self && samePath(response.url, url))
                self = response;
        },
        unused, error);
    if (!read) {
        //: %1 is the server's host name, %2 what was wrong in its answer.
        const QString unreadable = tr("%1 sent an answer that could not be read (%2).").arg(url.host(), error);
        finish({}, unreadable);
        return;
    }

    if (step == Step::Home) {
        if (lists.isEmpty())
            finish({}, tr("%1 has no task lists for this user.").arg(url.host()));
        else
            finish(lists, {});
        return;
    }

    // For example, a server that answers a request for "/" with a single response for "/dav/"
    // still has that response used as the resource.
    if (!self && responses == 1)
        self = first;
    if (!self) {
        //: %1 is the server's host name, %2 a path on it. "Properties" are WebDAV properties.
        const QString empty = tr("%1 sent no properties for %2.").arg(url.host(), url.path());
        finish({}, empty);
        return;
    }
    if (step == Step::Start && isTaskList(*self)) {
        finish({taskList(*self)}, {});
        return;
    }
    // Only Start and Principal reach this point, because the Home step has already returned; only
    // the first href is followed.
    if (const DavProperty* home = self->property(CalDavNs, QStringLiteral("calendar-home-set"));
        home && !home->hrefs.isEmpty()) {
        look(QUrl(home->hrefs.first()), Step::Home);
        return;
    }
    // Only the Start step follows a principal pointer or tries the well-known address, so a
    // principal without a home set ends with the not-found sentence.
    if (step == Step::Start) {
        if (const DavProperty* principal = self->property(DavNs, QStringLiteral("current-user-principal"));
            principal && !principal->hrefs.isEmpty()) {
            look(QUrl(principal->hrefs.first()), Step::Principal);
            return;
        }
        if (!m_triedWellKnown) {
            m_triedWellKnown = true;
            look(m_server.resolved(QUrl(QStringLiteral("/.well-known/caldav"))), Step::Start);
            return;
        }
    }
    //: %1 is the address the user gave.
    const QString none = tr("No calendar server for tasks was found at %1.").arg(m_server.toString());
    finish({}, none);
}

void Discovery::finish(const QList<TaskList>& lists, const QString& error)
{
    // After a finish, or before any start, later outcomes are ignored.
    if (!m_running)
        return;
    m_running = false;
    // Requests still under way when the result is known are dropped without calling their
    // callbacks.
    m_client->abortAll();
    emit finished(lists, error);
}

} // namespace caldav
