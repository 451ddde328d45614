#include "cwl/find/backgroundsearch.h"

#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"

#include <QThread>

#include <exception>

namespace find {

BackgroundSearch::BackgroundSearch(const QString& databasePath, Found found, Failed failed, QObject* parent)
    : QObject(parent), m_found(std::move(found)), m_failed(std::move(failed))
{
    m_thread = QThread::create([this, databasePath]() { run(databasePath); });
    m_thread->setObjectName(QStringLiteral("find"));
    m_thread->start();
}

BackgroundSearch::~BackgroundSearch()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread->requestInterruption();
    m_thread->wait();
    delete m_thread;
}

void BackgroundSearch::search(const QString& text)
{
    {
        const std::lock_guard lock(m_mutex);
        m_text = text;
        m_serial = ++m_asked;
    }
    m_wake.notify_one();
}

void BackgroundSearch::reload()
{
    {
        const std::lock_guard lock(m_mutex);
        m_reload = true;
        m_serial = ++m_asked;
    }
    m_wake.notify_one();
}

void BackgroundSearch::run(const QString& databasePath)
{
    // Made, used and closed on this thread only, as SQL connections must be.
    std::unique_ptr<store::TaskConnection> db;
    std::shared_ptr<const TaskIndex> index;
    // The last answer given, for the next text to narrow.
    Answer last;
    bool read = false;
    while (true) {
        QString text;
        quint64 serial = 0;
        bool reload = false;
        {
            std::unique_lock lock(m_mutex);
            // The first pass reads the file before anyone asks, so the first word typed finds it ready.
            m_wake.wait(lock, [this, read]() { return m_stop || !read || m_serial != m_taken || m_reload; });
            if (m_stop)
                return;
            text = m_text;
            serial = m_serial;
            reload = m_reload;
            m_reload = false;
        }

        if (!read || reload) {
            read = true;
            try {
                if (!db)
                    db = std::make_unique<store::TaskConnection>(databasePath);
                else if (db->replacedOnDisk())
                    db->reopen();
                auto fresh = std::make_shared<TaskIndex>();
                if (!fresh->load(*db))
                    return; // asked to stop midway
                index = std::move(fresh);
            } catch (const store::StoreError& error) {
                postFailure(error.description());
            } catch (const std::exception& error) {
                postFailure(QString::fromLocal8Bit(error.what()));
            }
        }

        {
            // Typed on while the file was read: search for the newest text instead.
            const std::lock_guard lock(m_mutex);
            if (m_serial != serial)
                continue;
        }

        Answer answer;
        answer.index = index;
        answer.text = text;
        try {
            // One more letter typed narrows the last answer: only its tasks need looking at again.
            const bool narrowed = index && index == last.index && TaskIndex::narrows(last.text, text);
            if (index)
                answer.matches = index->search(text, narrowed ? &last.matches : nullptr);
            last = answer;
        } catch (const std::exception& error) {
            postFailure(QString::fromLocal8Bit(error.what()));
        }
        {
            const std::lock_guard lock(m_mutex);
            m_taken = serial;
        }
        post(serial, std::move(answer));
    }
}

void BackgroundSearch::post(quint64 serial, Answer answer)
{
    // Queued to this object: it runs on the owner's thread, and never once this object is gone.
    QMetaObject::invokeMethod(
        this,
        [this, serial, answer = std::move(answer)]() {
            // The user changed the text (or the file changed) since: a newer answer is on its way.
            if (serial != m_asked)
                return;
            m_answered = serial;
            if (m_found)
                m_found(answer);
        },
        Qt::QueuedConnection);
}

void BackgroundSearch::postFailure(const QString& message)
{
    QMetaObject::invokeMethod(
        this,
        [this, message]() {
            if (m_failed)
                m_failed(message);
        },
        Qt::QueuedConnection);
}

} // namespace find
