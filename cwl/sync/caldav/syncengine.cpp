#include "cwl/sync/caldav/syncengine.h"

#include "cwl/repeat/recurrence.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/repeatrules.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"
#include "cwl/store/transaction.h"
#include "cwl/sync/caldav/davclient.h"
#include "cwl/sync/caldav/multistatus.h"
#include "cwl/sync/ical/calendarreader.h"
#include "cwl/sync/ical/icalerror.h"
#include "cwl/sync/ical/vtodo.h"
#include "cwl/sync/syncstate.h"
#include "platform/core/clock.h"

#include <libical/ical.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>

namespace caldav {

namespace {

constexpr int MultigetBatch = 500;  // items per calendar-multiget, and so per transaction while receiving
constexpr int ParallelFetches = 2;  // multigets under way at once: the next batch travels while one is written
constexpr int ParallelRequests = 6; // PUTs and DELETEs under way at once (Qt's connections per host)
constexpr int ConfirmBatch = 200;   // answered uploads recorded per transaction
constexpr int ConflictRounds = 2;   // times a sync re-reads items the server refused a conditional request for
constexpr int FewDeletions = 5;     // deletions from the server this many or fewer are never held back

bool sameFields(const store::Task& a, const store::Task& b)
{
    return a.title == b.title && a.description == b.description && a.date == b.date && a.status == b.status;
}

using Rule = std::optional<store::RepeatRule>;

bool sameRule(const Rule& a, const Rule& b)
{
    if (!a || !b)
        return !a && !b;
    return a->fromDone == b->fromDone && repeat::normalized(a->rrule) == repeat::normalized(b->rrule);
}

// The same task, rule included.
bool sameTask(const store::Task& a, const Rule& ruleA, const store::Task& b, const Rule& ruleB)
{
    return sameFields(a, b) && sameRule(ruleA, ruleB);
}

QString productId()
{
    return QStringLiteral("-//Chorewell//Chorewell %1//EN").arg(QStringLiteral(CHOREWELL_VERSION));
}

QByteArray calendarText(icalcomponent* calendar)
{
    char* text = icalcomponent_as_ical_string_r(calendar);
    const QByteArray result(text);
    icalmemory_free_buffer(text);
    return result;
}

// A new item's calendar: one VTODO in a VCALENDAR.
QByteArray newCalendar(const store::Task& task, const Rule& rule, const QString& uid, const QDateTime& now)
{
    ical::ComponentPtr calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(productId().toUtf8().constData()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_component(calendar.get(), ical::Vtodo::create(task, rule, uid, now).release());
    return calendarText(calendar.get());
}

// The calendar last received with task written into its VTODO (the one without RECURRENCE-ID when it repeats):
// everything else in it stays as the server had it.
QByteArray updatedCalendar(const QByteArray& received, const store::Task& task, const Rule& rule, const QString& uid,
                           const QDateTime& now)
{
    ical::ComponentPtr calendar(icalparser_parse_string(received.constData()));
    icalcomponent* todo = nullptr;
    if (calendar && icalcomponent_isa(calendar.get()) == ICAL_VCALENDAR_COMPONENT) {
        for (icalcomponent* c = icalcomponent_get_first_component(calendar.get(), ICAL_VTODO_COMPONENT); c;
             c = icalcomponent_get_next_component(calendar.get(), ICAL_VTODO_COMPONENT)) {
            if (!todo || !icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY))
                todo = c;
            if (!icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY))
                break;
        }
    }
    if (!todo)
        return newCalendar(task, rule, uid, now);
    ical::Vtodo::update(todo, task, rule, now);
    return calendarText(calendar.get());
}

// The path an item of ours gets: its UID when that is a plain file name, so an upload whose answer was lost is
// found at the same place again; otherwise (a UID from an imported file may hold anything, "/" and ".." too) a
// digest of it, which never leaves the collection.
QString itemPath(const QString& collectionPath, const QString& uid)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_@+.-]{0,200}$"));
    const QString name =
        plain.match(uid).hasMatch()
            ? uid
            : QString::fromLatin1(QCryptographicHash::hash(uid.toUtf8(), QCryptographicHash::Sha1).toHex());
    return collectionPath + name + QStringLiteral(".ics");
}

QByteArray xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

// An ETag as sent, or the empty text (as if none was sent) when it is not an entity tag.
QString validEtag(const QString& etag)
{
    return isEntityTag(etag.toUtf8()) ? etag : QString();
}

// An item as the server sent it.
struct RemoteItem {
    QString href;
    QString etag;
    QByteArray calendar;
};

} // namespace

QString SyncResult::text() const
{
    if (!ok)
        return error;
    //: A sync's report: "3 sent, 1 received, 0 conflicts".
    return QCoreApplication::translate("SyncReports", "%1, %2, %3")
        .arg(QCoreApplication::translate("SyncReports", "%n sent", nullptr, sent),
             QCoreApplication::translate("SyncReports", "%n received", nullptr, received),
             QCoreApplication::translate("SyncReports", "%n conflicts", nullptr, conflicts));
}

// One sync from start to finished. Steps run on the event loop as answers arrive; every step that touches the
// files is one short transaction, re-reading the tasks inside it.
class SyncEngine::Run {
public:
    Run(SyncEngine& engine, const Account& account, const QString& password, bool allowMassDelete);

    void begin();

private:
    enum class Op { Create, Change, Remove };
    struct Upload {
        Op op;
        ical::SyncItem item; // what is sent (href, uid, calendar, fields); etag: the one it must match
    };

    // Runs a step, turning anything it throws into the sync's failure.
    template <typename F> void guarded(F&& step);
    void fail(const QString& error);
    void finish();

    QUrl urlFor(const QString& path) const;
    // The decoded path of a response that is a member of the collection, or nothing.
    std::optional<QString> memberPath(const QUrl& url) const;

    void pull();
    void listAll();
    // previous: the token the listing was asked with (empty for a complete one)
    void listed(const QHash<QString, QString>& etags, QStringList removed, const QString& token,
                const QString& previous, bool complete, bool truncated);
    void fetch(QStringList hrefs, QStringList removed, std::function<void()> then);
    void fetchNext();
    void fetched(const QStringList& batch, const DavReply& reply);
    void apply(const QList<RemoteItem>& items, const QStringList& removed);

    void push();
    void uploadNext();
    void uploaded(const Upload& upload, const DavReply& reply);
    void recordUploads();

    SyncEngine& m_engine;
    store::TaskConnection& m_db;
    Account m_account;
    QString m_collection;     // the collection's URL as the state file keys it
    QString m_collectionPath; // its decoded path, ending in '/'
    DavClient m_client;
    SyncResult m_result;
    QString m_error;     // the first failure: the sync stops as soon as nothing is under way
    QString m_itemError; // an item that could not be read: the rest of the sync goes on
    bool m_finished = false;
    // The task file is not the one last synced: a received task that one here without a UID already holds is
    // paired with it rather than added again.
    bool m_merging = false;
    bool m_allowMassDelete = false;
    QTimer m_deadline;

    // Receiving.
    std::deque<QStringList> m_batches;
    int m_fetching = 0;
    std::function<void()> m_afterFetch;

    // Sending.
    std::deque<Upload> m_uploads;
    int m_uploading = 0;
    QList<ical::SyncItem> m_confirmed;
    QStringList m_deleted;
    QStringList m_refused; // items whose conditional request failed with 412: read again, then try once more
    int m_round = 0;
};

SyncEngine::Run::Run(SyncEngine& engine, const Account& account, const QString& password, bool allowMassDelete)
    : m_engine(engine), m_db(engine.m_db), m_account(account), m_client(engine.m_network),
      m_allowMassDelete(allowMassDelete)
{
    QUrl collection = account.collection;
    collection.setUserInfo(QString());
    collection.setQuery(QString());
    collection.setFragment(QString());
    if (!collection.path().endsWith(QLatin1Char('/')))
        collection.setPath(collection.path() + QLatin1Char('/'));
    m_account.collection = collection;
    m_collection = collection.toString(QUrl::FullyEncoded);
    m_collectionPath = collection.path(QUrl::FullyDecoded);
    m_client.setCredentials(account.user, password, account.insecureHttpAccepted);
    m_client.setTransferTimeout(engine.m_timeout);
    m_client.setRequestDeadline(engine.m_requestDeadline);
    m_deadline.setSingleShot(true);
    QObject::connect(
        &m_deadline, &QTimer::timeout, &engine,
        [this, minutes = engine.m_syncDeadline / 60000, seconds = engine.m_syncDeadline / 1000] {
            //: %1 is the server's host name, %2 a time such as "30 minutes".
            fail(SyncEngine::tr("The sync with %1 took longer than %2 and was stopped; the next sync goes on from "
                                "where it ended.")
                     .arg(m_account.collection.host(), minutes > 0 ? SyncEngine::tr("%n minute(s)", nullptr, minutes)
                                                                   : SyncEngine::tr("%n second(s)", nullptr, seconds)));
        });
    m_deadline.start(engine.m_syncDeadline);
}

template <typename F> void SyncEngine::Run::guarded(F&& step)
{
    try {
        step();
    } catch (const platform::Error& error) {
        fail(error.description());
    } catch (const ical::IcalError& error) {
        fail(error.description());
    } catch (const std::exception& error) {
        fail(QString::fromUtf8(error.what()));
    }
}

void SyncEngine::Run::fail(const QString& error)
{
    if (m_error.isEmpty())
        m_error = error;
    // Answers still under way are dropped: what they did on the server is found again by the next sync.
    m_client.abortAll();
    m_batches.clear();
    m_uploads.clear();
    m_fetching = 0;
    m_uploading = 0;
    try {
        recordUploads();
    } catch (const std::exception&) {
        // Unrecorded uploads are recognised as ours by the next sync.
    }
    finish();
}

void SyncEngine::Run::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_deadline.stop();
    SyncResult result = m_result;
    result.error = !m_error.isEmpty() ? m_error : m_itemError;
    result.ok = result.error.isEmpty();
    SyncEngine& engine = m_engine;
    // The run ends first, so a slot may start the next sync at once.
    QMetaObject::invokeMethod(
        &engine,
        [&engine, result] {
            engine.m_run.reset();
            emit engine.finished(result);
        },
        Qt::QueuedConnection);
}

QUrl SyncEngine::Run::urlFor(const QString& path) const
{
    QUrl url = m_account.collection;
    url.setPath(path, QUrl::DecodedMode);
    return url;
}

std::optional<QString> SyncEngine::Run::memberPath(const QUrl& url) const
{
    // Only items directly inside the collection on the same server: a path the server names elsewhere is never
    // written to or read from.
    const QUrl& collection = m_account.collection;
    if (url.scheme().compare(collection.scheme(), Qt::CaseInsensitive) != 0 ||
        url.host().compare(collection.host(), Qt::CaseInsensitive) != 0 ||
        url.port(collection.scheme() == QLatin1String("https") ? 443 : 80) !=
            collection.port(collection.scheme() == QLatin1String("https") ? 443 : 80))
        return std::nullopt;
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith(m_collectionPath) || path.size() == m_collectionPath.size())
        return std::nullopt;
    const QString name = path.mid(m_collectionPath.size());
    if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;
    // A NUL or another control character (%00) names no file a server keeps, and would cut the name short
    // wherever it is taken as a C string.
    if (std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; }))
        return std::nullopt;
    return path;
}

void SyncEngine::Run::begin()
{
    guarded([this] {
        if (!m_account.isConfigured())
            throw platform::Error(SyncEngine::tr("Sync is not set up: choose a server and a task list first."));
        if (const QString refused = m_client.refusal(m_account.collection); !refused.isEmpty())
            throw platform::Error(refused);
        {
            // A task file that is not the one last synced (replaced, restored, or another file in the same
            // folder) would otherwise read every synced task as deleted here and delete it on the server.
            ical::SyncState state(m_db);
            store::Transaction transaction(m_db);
            m_merging = state.forgetIfOtherTaskFile(m_collection);
            transaction.commit();
        }
        pull();
    });
}

// Receiving: what changed on the server since the stored token, or, without one, everything compared by ETag.
void SyncEngine::Run::pull()
{
    QString token;
    {
        ical::SyncState state(m_db);
        token = state.syncToken(m_collection);
    }
    // Without a token the same report lists every member with its ETag (RFC 6578's first sync): the full
    // comparison, at a fraction of what a PROPFIND of the whole collection costs some servers.
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                            "<D:sync-collection xmlns:D=\"DAV:\"><D:sync-token>" +
                            xmlEscaped(token) +
                            "</D:sync-token><D:sync-level>1</D:sync-level>"
                            "<D:prop><D:getetag/></D:prop></D:sync-collection>";
    const QUrl url = m_account.collection;
    m_client.send("REPORT", url, body, {{"Depth", "0"}}, [this, url, token](const DavReply& reply) {
        guarded([&] {
            const bool complete = token.isEmpty();
            if (!complete && (reply.status == 403 || reply.status == 409) &&
                hasPrecondition(reply.body, QStringLiteral("valid-sync-token"))) {
                // The server no longer knows the token: forget it and compare everything.
                {
                    ical::SyncState state(m_db);
                    store::Transaction transaction(m_db);
                    state.setSyncToken(m_collection, QString());
                    transaction.commit();
                }
                pull();
                return;
            }
            if (complete && reply.error.isEmpty() && reply.status >= 400 && reply.status < 500 && reply.status != 401 &&
                reply.status != 404) {
                listAll(); // a server without sync-collection
                return;
            }
            if (reply.status != 207)
                throw platform::Error(DavClient::describe(reply, "REPORT", url));
            QHash<QString, QString> etags;
            QStringList removed;
            bool truncated = false;
            QString newToken;
            QString error;
            const bool read = readMultistatus(
                reply.body, url,
                [&](const DavResponse& member) {
                    const std::optional<QString> path = memberPath(member.url);
                    if (!path)
                        truncated = truncated || member.status == 507;
                    else if (member.status == 404 || member.status == 410)
                        removed.append(*path);
                    else
                        etags.insert(*path, validEtag(member.text(DavNs, QStringLiteral("getetag")))); // none: fetched
                },
                newToken, error);
            if (!read)
                throw platform::Error(
                    //: %1 is the server's host name, %2 what was wrong in its answer.
                    SyncEngine::tr("%1 sent an answer that could not be read (%2).").arg(url.host(), error));
            if (complete && truncated) {
                listAll(); // a first listing in parts cannot show what is gone: compare the whole collection
                return;
            }
            if (!complete && newToken.isEmpty())
                throw platform::Error(
                    //: %1 is the server's host name. "sync token" is the WebDAV term.
                    SyncEngine::tr("%1 sent an answer that could not be read (no sync token).").arg(url.host()));
            listed(etags, removed, newToken, token, complete, truncated);
        });
    });
}

void SyncEngine::Run::listAll()
{
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                            "<D:propfind xmlns:D=\"DAV:\"><D:prop><D:resourcetype/><D:getetag/><D:sync-token/>"
                            "</D:prop></D:propfind>";
    const QUrl url = m_account.collection;
    m_client.send("PROPFIND", url, body, {{"Depth", "1"}}, [this, url](const DavReply& reply) {
        guarded([&] {
            if (reply.status != 207)
                throw platform::Error(DavClient::describe(reply, "PROPFIND", url));
            QHash<QString, QString> etags;
            QString token;
            QString unused;
            QString error;
            const bool read = readMultistatus(
                reply.body, url,
                [&](const DavResponse& member) {
                    if (const std::optional<QString> path = memberPath(member.url)) {
                        if (!member.isCollection())
                            etags.insert(*path, validEtag(member.text(DavNs, QStringLiteral("getetag"))));
                    } else if (member.url.path(QUrl::FullyDecoded) == m_collectionPath) {
                        token = member.text(DavNs, QStringLiteral("sync-token"));
                    }
                },
                unused, error);
            if (!read)
                throw platform::Error(
                    //: %1 is the server's host name, %2 what was wrong in its answer.
                    SyncEngine::tr("%1 sent an answer that could not be read (%2).").arg(url.host(), error));
            listed(etags, {}, token, QString(), true, false);
        });
    });
}

// etags: the members listed (all of them when complete, else those changed since the token) with their ETags.
void SyncEngine::Run::listed(const QHash<QString, QString>& etags, QStringList removed, const QString& token,
                             const QString& previous, bool complete, bool truncated)
{
    QHash<QString, QString> known;
    {
        ical::SyncState state(m_db);
        const QList<ical::SyncItem> items =
            complete ? state.syncItems(m_collection) : state.syncItems(m_collection, etags.keys() + removed, false);
        for (const ical::SyncItem& item : items)
            known.insert(item.href, item.etag);
    }
    QStringList changed;
    for (auto it = etags.cbegin(); it != etags.cend(); ++it) {
        const auto base = known.constFind(it.key());
        // An upload of ours shows up again under the ETag it was given: nothing to fetch.
        if (base == known.cend() || it.value().isEmpty() || base.value() != it.value())
            changed.append(it.key());
    }
    if (complete) {
        for (auto it = known.cbegin(); it != known.cend(); ++it) {
            if (!etags.contains(it.key()))
                removed.append(it.key());
        }
    }
    removed.removeIf([&](const QString& href) { return !known.contains(href); });
    changed.sort(); // the server's own order, more or less: its files are read in runs
    if (!m_allowMassDelete && removed.size() > FewDeletions) {
        int synced = 0;
        {
            ical::SyncState state(m_db);
            for (const ical::SyncItem& item : state.syncItems(m_collection))
                synced += item.uid.isEmpty() ? 0 : 1;
        }
        if (2 * removed.size() > synced) {
            m_result.heldBackDeletions = int(removed.size());
            throw platform::Error(
                SyncEngine::tr("%1 no longer has %2 of the %n synced tasks. Chorewell deleted none of them here, in "
                               "case the server lost them or the task list is the wrong one: to delete them, allow "
                               "it in Sync Settings (or run \"Chorewell sync --allow-mass-delete\").",
                               nullptr, int(synced))
                    .arg(m_account.collection.host())
                    .arg(removed.size()));
        }
    }

    fetch(changed, removed, [this, token, previous, truncated] {
        if (!m_itemError.isEmpty() || token.isEmpty() || token == previous) {
            // An item that could not be read is asked for again next time: the token stays where it was.
            push();
            return;
        }
        {
            ical::SyncState state(m_db);
            store::Transaction transaction(m_db);
            state.setSyncToken(m_collection, token);
            transaction.commit();
        }
        if (truncated)
            pull(); // the server sends long change lists in parts
        else
            push();
    });
}

void SyncEngine::Run::fetch(QStringList hrefs, QStringList removed, std::function<void()> then)
{
    if (!removed.isEmpty())
        apply({}, removed);
    m_afterFetch = std::move(then);
    for (qsizetype start = 0; start < hrefs.size(); start += MultigetBatch)
        m_batches.push_back(hrefs.mid(start, MultigetBatch));
    fetchNext();
}

void SyncEngine::Run::fetchNext()
{
    if (!m_error.isEmpty())
        return;
    while (m_fetching < ParallelFetches && !m_batches.empty()) {
        const QStringList batch = m_batches.front();
        m_batches.pop_front();
        QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                          "<C:calendar-multiget xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\">"
                          "<D:prop><D:getetag/><C:calendar-data/></D:prop>";
        for (const QString& href : batch)
            body += "<D:href>" + xmlEscaped(urlFor(href).path(QUrl::FullyEncoded)) + "</D:href>";
        body += "</C:calendar-multiget>";
        ++m_fetching;
        m_client.send("REPORT", m_account.collection, body, {{"Depth", "1"}}, [this, batch](const DavReply& reply) {
            guarded([&] {
                --m_fetching;
                fetched(batch, reply);
            });
        });
    }
    if (m_fetching == 0 && m_batches.empty() && m_afterFetch) {
        auto then = std::move(m_afterFetch);
        m_afterFetch = nullptr;
        then();
    }
}

void SyncEngine::Run::fetched(const QStringList& batch, const DavReply& reply)
{
    const QUrl url = m_account.collection;
    if (reply.status != 207)
        throw platform::Error(DavClient::describe(reply, "REPORT", url));
    QList<RemoteItem> items;
    QSet<QString> asked(batch.cbegin(), batch.cend());
    QStringList gone;
    QString unused;
    QString error;
    const bool read = readMultistatus(
        reply.body, url,
        [&](const DavResponse& response) {
            const std::optional<QString> path = memberPath(response.url);
            if (!path || !asked.contains(*path))
                return;
            const DavProperty* data = response.property(CalDavNs, QStringLiteral("calendar-data"));
            if (!data) {
                // Removed since it was listed: read as removed.
                gone.append(*path);
                return;
            }
            const QString tag = response.text(DavNs, QStringLiteral("getetag"));
            if (!tag.isEmpty() && !isEntityTag(tag.toUtf8())) {
                // Stored, it would go back to the server in If-Match: left for the next sync, as an unreadable item.
                if (m_itemError.isEmpty())
                    //: %1 is the task's path on the server, %2 the server's host name. ETag and entity tag are HTTP
                    //: terms.
                    m_itemError = SyncEngine::tr("The task %1 on %2 could not be read: its ETag is not an entity tag.")
                                      .arg(*path, m_account.collection.host());
                return;
            }
            items.append({*path, tag, data->text.toUtf8()});
        },
        unused, error);
    if (!read)
        throw platform::Error(SyncEngine::tr("%1 sent an answer that could not be read (%2).").arg(url.host(), error));
    apply(items, gone);
    fetchNext();
}

// Writes one batch of the server's changes into the task file, deciding per item against the task as it is now
// (read inside the transaction, so an edit made in a window meanwhile is never written over unseen).
void SyncEngine::Run::apply(const QList<RemoteItem>& items, const QStringList& removed)
{
    const QDate today = platform::Clock::today();
    ical::SyncState state(m_db);
    store::Transaction transaction(m_db);
    QStringList hrefs = removed;
    for (const RemoteItem& item : items)
        hrefs.append(item.href);
    QHash<QString, ical::SyncItem> bases;
    for (ical::SyncItem& base : state.syncItems(m_collection, hrefs, false))
        bases.insert(base.href, std::move(base));
    QStringList uids;
    for (const ical::SyncItem& base : std::as_const(bases))
        uids.append(base.uid);
    QList<std::optional<ical::ImportedTodo>> todos;
    for (const RemoteItem& item : items) {
        // Read first, so the UIDs of the batch are looked up at once.
        try {
            const ical::CalendarContents contents = ical::readCalendar(item.calendar, today);
            if (!contents.todos.isEmpty() && !contents.todos.first().uid.isEmpty()) {
                todos.append(contents.todos.first());
                uids.append(contents.todos.first().uid);
                continue;
            }
            todos.append(ical::ImportedTodo{});
        } catch (const ical::IcalError& error) {
            if (m_itemError.isEmpty())
                //: %1 is the task's path on the server, %2 the server's host name, %3 what is wrong in it.
                m_itemError = SyncEngine::tr("The task %1 on %2 could not be read: %3")
                                  .arg(item.href, m_account.collection.host(), error.description());
            todos.append(std::nullopt);
        }
    }
    const QHash<QString, store::Task> known = state.tasksByUid(uids);
    const QHash<int, store::RepeatRule> rules = store::RepeatRules::ForTasks(m_db, known.values());
    const auto localRule = [&rules](int id) -> Rule {
        const auto found = rules.constFind(id);
        return found == rules.cend() ? std::nullopt : Rule(*found);
    };

    const auto localTask = [&](const QString& uid) -> std::optional<store::Task> {
        // Read again: an earlier item of this answer may have written the task.
        const auto found = known.constFind(uid);
        return found != known.cend() ? store::AppFunctions::FindTask(m_db, found->id) : std::nullopt;
    };
    const auto writeTask = [&](int id, store::Task task, const Rule& rule, const QString& start) {
        task.id = id;
        store::AppFunctions::UpdateTask(m_db, task);
        if (!sameRule(localRule(id), rule))
            store::RepeatRules::Set(m_db, id, rule);
        if (rule)
            store::RepeatRules::SetStart(m_db, id, start);
    };
    // While merging: tasks here without a UID, by their fields, to be paired with the same task received.
    QMultiHash<QString, int> unpaired;
    const auto fieldsKey = [](const store::Task& task) {
        return QStringList{task.title, task.description, task.date.toString(Qt::ISODate), task.status}.join(QChar(0));
    };
    if (m_merging) {
        const QList<store::Task> tasks = state.unpairedTasks();
        for (auto task = tasks.crbegin(); task != tasks.crend(); ++task)
            unpaired.insert(fieldsKey(*task), task->id); // the lowest id is found first
    }
    QList<QPair<int, QString>> paired;
    struct Added {
        store::Task task;
        QString uid; // empty: a conflict copy
        Rule rule;
        QString start;
    };
    QList<Added> added;
    QList<ical::SyncItem> records;
    QStringList forgotten;
    bool tasksWritten = false;

    for (const QString& href : removed) {
        const auto base = bases.constFind(href);
        if (base == bases.cend())
            continue;
        const std::optional<store::Task> local = base->uid.isEmpty() ? std::nullopt : localTask(base->uid);
        if (base->etag.isEmpty() && local)
            continue; // an upload never confirmed, of a task still here: it is tried again
        forgotten.append(href);
        if (local && !base->etag.isEmpty()) {
            // Deleted there: the task goes too, unless it changed here; then it stays and goes up again as new.
            if (sameTask(*local, localRule(local->id), base->task, base->rule)) {
                store::AppFunctions::DeleteTask(m_db, local->id);
                ++m_result.received;
                tasksWritten = true;
            }
        }
    }

    for (qsizetype i = 0; i < items.size(); ++i) {
        const RemoteItem& item = items.at(i);
        if (!todos.at(i))
            continue; // could not be read: left for the next sync
        if (todos.at(i)->uid.isEmpty()) {
            // An event or anything else that is no task: remembered so it is not fetched again, left alone.
            records.append({item.href, QString(), item.etag, {}, {}, std::nullopt});
            continue;
        }
        const QString uid = todos.at(i)->uid;
        const std::optional<store::Task> remote = todos.at(i)->task;
        const Rule remoteRule = todos.at(i)->rule;
        const QString remoteStart = todos.at(i)->start;
        ical::SyncItem record{item.href, uid, item.etag, item.calendar, *remote, remoteRule};
        const auto found = bases.constFind(item.href);
        const ical::SyncItem* base = found == bases.cend() ? nullptr : &found.value();
        if (base && base->etag.isEmpty() && sameTask(*remote, remoteRule, base->task, base->rule)) {
            // Our own upload, whose answer never came: confirmed now.
            records.append(record);
            continue;
        }
        if (base && !base->etag.isEmpty() && base->etag == item.etag) {
            records.append(record);
            continue;
        }
        if (base && base->etag.isEmpty())
            base = nullptr; // someone else's item where ours was meant to go: compared as a stranger's

        const std::optional<store::Task> local = localTask(uid);
        const Rule rule = local ? localRule(local->id) : std::nullopt;
        if (!local && unpaired.contains(fieldsKey(*remote))) {
            paired.append({unpaired.take(fieldsKey(*remote)), uid});
        } else if (!local) {
            // New there, or changed there and deleted here: it comes (back) with the change.
            added.append({*remote, uid, remoteRule, remoteStart});
            ++m_result.received;
        } else if (base && sameTask(*local, rule, base->task, base->rule)) {
            if (!sameTask(*local, rule, *remote, remoteRule)) {
                writeTask(local->id, *remote, remoteRule, remoteStart);
                tasksWritten = true;
            }
            ++m_result.received;
        } else if (sameTask(*local, rule, *remote, remoteRule)) {
            // The same change on both sides.
        } else if (base && sameTask(*remote, remoteRule, base->task, base->rule)) {
            // Changed there only in what no task shows: the local change goes up on top of it.
        } else {
            // Changed on both sides: the server's version takes the task, the local one is kept as a new task
            // (without the rule, so one series does not become two).
            writeTask(local->id, *remote, remoteRule, remoteStart);
            store::Task copy = *local;
            //: The title of the task kept as a copy when it was changed both here and on the server; %1 is its
            //: title. It is written into the task file and goes to the server.
            copy.title = SyncEngine::tr("%1 (conflict)").arg(copy.title);
            added.append({copy, QString(), std::nullopt, QString()});
            ++m_result.conflicts;
            ++m_result.received;
            tasksWritten = true;
        }
        records.append(record);
    }

    if (!added.isEmpty()) {
        QList<QPair<int, QString>> pairs;
        int id = store::AppFunctions::TakeTaskIds(m_db, int(added.size()));
        QList<store::Task> tasks;
        for (const Added& task : std::as_const(added)) {
            tasks.append(task.task);
            tasks.last().id = id;
            if (!task.uid.isEmpty())
                pairs.append({id, task.uid});
            ++id;
        }
        store::AppFunctions::SaveTasks(m_db, tasks);
        for (qsizetype index = 0; index < added.size(); ++index) {
            if (added.at(index).rule) {
                store::RepeatRules::Set(m_db, tasks.at(index).id, added.at(index).rule);
                store::RepeatRules::SetStart(m_db, tasks.at(index).id, added.at(index).start);
            }
        }
        state.setUids(pairs);
        tasksWritten = true;
    }
    state.setUids(paired);
    state.removeSyncItems(m_collection, forgotten);
    state.saveSyncItems(m_collection, records);
    transaction.commit();
    if (tasksWritten)
        emit m_engine.tasksChanged();
}

// Sending: every task whose fields differ from the last sync, every new task and every deleted one.
void SyncEngine::Run::push()
{
    const QDateTime now = platform::Clock::now().toUTC();
    {
        ical::SyncState state(m_db);
        store::Transaction transaction(m_db);
        const QList<ical::ChangedTask> changed = state.changedTasks(m_collection);
        const QList<ical::SyncItem> orphaned = state.orphanedItems(m_collection);

        // Changed tasks are written into the calendars last received, read only for them.
        QStringList known;
        for (const auto& [task, rule, base] : changed) {
            if (!base.href.isEmpty())
                known.append(base.href);
        }
        QHash<QString, QByteArray> calendars;
        for (const ical::SyncItem& item : state.syncItems(m_collection, known, true))
            calendars.insert(item.href, item.calendar);

        QList<QPair<int, QString>> newUids;
        QList<ical::SyncItem> pending;
        QSet<QString> taken; // paths in use: a new item never takes one (read only when there is a new item)
        for (const auto& [task, rule, base] : changed) {
            if (base.href.isEmpty()) {
                for (const ical::SyncItem& item : state.syncItems(m_collection))
                    taken.insert(item.href);
                break;
            }
        }
        for (const auto& [task, rule, base] : changed) {
            QString uid = base.uid;
            if (uid.isEmpty()) {
                uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
                newUids.append({task.id, uid});
            }
            if (base.href.isEmpty()) {
                QString path = itemPath(m_collectionPath, uid);
                if (taken.contains(path))
                    path = itemPath(m_collectionPath, QUuid::createUuid().toString(QUuid::WithoutBraces));
                taken.insert(path);
                ical::SyncItem item{path, uid, QString(), newCalendar(task, rule, uid, now), task, rule};
                pending.append(item);
                m_uploads.push_back({Op::Create, item});
                continue;
            }
            const QByteArray received = calendars.value(base.href);
            ical::SyncItem item{
                base.href,
                uid,
                base.etag,
                sameTask(task, rule, base.task, base.rule) ? received : updatedCalendar(received, task, rule, uid, now),
                task,
                rule};
            if (base.etag.isEmpty()) {
                // Sent before without an answer: sent again as new, and remembered as what was sent.
                pending.append(item);
                m_uploads.push_back({Op::Create, item});
            } else {
                m_uploads.push_back({Op::Change, item});
            }
        }
        for (const ical::SyncItem& item : orphaned) {
            if (item.etag.isEmpty())
                m_refused.append(item.href); // may or may not be there: read it first
            else
                m_uploads.push_back({Op::Remove, item});
        }
        state.setUids(newUids);
        state.saveSyncItems(m_collection, pending);
        transaction.commit();
    }
    uploadNext();
}

void SyncEngine::Run::uploadNext()
{
    if (!m_error.isEmpty())
        return;
    while (m_uploading < ParallelRequests && !m_uploads.empty()) {
        Upload upload = std::move(m_uploads.front());
        m_uploads.pop_front();
        const QUrl url = urlFor(upload.item.href);
        ++m_uploading;
        const auto done = [this, upload](const DavReply& reply) {
            guarded([&] {
                --m_uploading;
                uploaded(upload, reply);
            });
        };
        if (upload.op == Op::Remove) {
            m_client.send("DELETE", url, {}, {{"If-Match", upload.item.etag.toUtf8()}}, done);
        } else {
            const QByteArray condition = upload.op == Op::Create ? "If-None-Match" : "If-Match";
            const QByteArray value = upload.op == Op::Create ? QByteArray("*") : upload.item.etag.toUtf8();
            m_client.send("PUT", url, upload.item.calendar,
                          {{"Content-Type", "text/calendar; charset=utf-8"}, {condition, value}}, done);
        }
    }
    if (m_uploading > 0 || !m_uploads.empty())
        return;

    recordUploads();
    if (!m_refused.isEmpty() && m_round < ConflictRounds) {
        // Changed on the server since it was read (or an upload whose fate is unknown): read those again, settle
        // them as any change from there, and send what is left.
        ++m_round;
        const QStringList again = m_refused;
        m_refused.clear();
        fetch(again, {}, [this] { push(); });
        return;
    }
    if (!m_refused.isEmpty() && m_error.isEmpty())
        //: %1 is the server's host name.
        m_error = SyncEngine::tr("%1 kept refusing changes to tasks that changed there meanwhile; the next sync "
                                 "tries again.")
                      .arg(m_account.collection.host());
    finish();
}

void SyncEngine::Run::uploaded(const Upload& upload, const DavReply& reply)
{
    const QUrl url = urlFor(upload.item.href);
    if (reply.status == 412) {
        m_refused.append(upload.item.href);
    } else if (upload.op == Op::Remove && (reply.ok() || reply.status == 404 || reply.status == 410)) {
        m_deleted.append(upload.item.href);
        ++m_result.sent;
    } else if (upload.op != Op::Remove && reply.ok()) {
        ical::SyncItem item = upload.item;
        // Without an ETag in the answer the item stays unconfirmed; the next listing confirms it as ours.
        item.etag = validEtag(QString::fromUtf8(reply.etag).trimmed());
        m_confirmed.append(item);
        ++m_result.sent;
    } else {
        throw platform::Error(DavClient::describe(reply, upload.op == Op::Remove ? "DELETE" : "PUT", url));
    }
    if (m_confirmed.size() + m_deleted.size() >= ConfirmBatch)
        recordUploads();
    uploadNext();
}

void SyncEngine::Run::recordUploads()
{
    if (m_confirmed.isEmpty() && m_deleted.isEmpty())
        return;
    ical::SyncState state(m_db);
    store::Transaction transaction(m_db);
    state.saveSyncItems(m_collection, m_confirmed);
    state.removeSyncItems(m_collection, m_deleted);
    transaction.commit();
    m_confirmed.clear();
    m_deleted.clear();
}

SyncEngine::SyncEngine(store::TaskConnection& db, QNetworkAccessManager& network, QObject* parent)
    : QObject(parent), m_db(db), m_network(network)
{
}

SyncEngine::~SyncEngine() = default;

void SyncEngine::start(const Account& account, const QString& password, bool allowMassDelete)
{
    if (m_run)
        return;
    m_run = std::make_unique<Run>(*this, account, password, allowMassDelete);
    m_run->begin();
}

bool SyncEngine::isRunning() const
{
    return m_run != nullptr;
}

void SyncEngine::setTransferTimeout(int milliseconds)
{
    m_timeout = milliseconds;
}

void SyncEngine::setDeadlines(int requestMilliseconds, int syncMilliseconds)
{
    m_requestDeadline = requestMilliseconds;
    m_syncDeadline = syncMilliseconds;
}

} // namespace caldav
