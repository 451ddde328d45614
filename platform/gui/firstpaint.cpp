#include "platform/gui/firstpaint.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <list>

namespace platform {

namespace {

struct Pending {
    QPointer<QObject> context;
    std::function<void()> work;
};

class FirstPaintWatch : public QObject {
public:
    static FirstPaintWatch& instance()
    {
        static auto* watch = new FirstPaintWatch(QCoreApplication::instance());
        return *watch;
    }

    FirstPaintWatch(QObject* parent) : QObject(parent)
    {
        // A window on screen before the first question has been painted already.
        const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
        m_painted = std::any_of(windows.begin(), windows.end(), [](QWindow* window) { return window->isExposed(); });
        if (!m_painted)
            QCoreApplication::instance()->installEventFilter(this);
    }

    bool painted() const { return m_painted; }

    std::list<Pending>::iterator add(QObject* context, std::function<void()> work)
    {
        return m_pending.insert(m_pending.end(), Pending{context, std::move(work)});
    }

    // The longest wait for one piece of work ran out before any paint.
    void runOne(std::list<Pending>::iterator entry)
    {
        Pending pending = std::move(*entry);
        m_pending.erase(entry);
        if (pending.context)
            pending.work();
    }

    quint64 generation() const { return m_generation; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            m_painted = true;
            QCoreApplication::instance()->removeEventFilter(this);
            // After this paint has been flushed to the screen.
            QTimer::singleShot(0, this, [this] { runAll(); });
        }
        return false;
    }

private:
    void runAll()
    {
        std::list<Pending> pending;
        pending.swap(m_pending);
        ++m_generation;
        for (Pending& entry : pending) {
            if (entry.context)
                entry.work();
        }
    }

    std::list<Pending> m_pending;
    // Moves on each time the pending list is handed out, so a longest-wait timer knows its entry is gone.
    quint64 m_generation = 0;
    bool m_painted = false;
};

} // namespace

void afterFirstPaint(QObject* context, std::function<void()> work, std::chrono::milliseconds longest)
{
    FirstPaintWatch& watch = FirstPaintWatch::instance();
    if (watch.painted()) {
        QTimer::singleShot(0, context, std::move(work));
        return;
    }
    const auto entry = watch.add(context, std::move(work));
    if (longest > std::chrono::milliseconds::zero()) {
        const quint64 generation = watch.generation();
        QTimer::singleShot(longest, &watch, [&watch, entry, generation] {
            if (watch.generation() == generation)
                watch.runOne(entry);
        });
    }
}

} // namespace platform
