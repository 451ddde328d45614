#pragma once

#include "platform/core/checkwindowcontract.h"

#include <QDBusContext>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace setup {

// Setup's side of the data-access check's report: exported on the session bus while the check window waits,
// it sets the caption of that window when asked for the window by its present caption. The caption the two
// programs speak of is the English one (platform::checkwindow::Caption), kept here: the window itself shows
// its caption in the user's language. Only the test program
// that Setup itself started may ask: the caller's process id, as the bus daemon knows it, must be that of
// the started process (allowedPid), so no other program on the bus can pass the check for it.
class CheckWindowCaption : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.vantrey.Setup.CheckWindow")

public:
    CheckWindowCaption(QWidget* window, std::function<qint64()> allowedPid, QObject* parent = nullptr);
    ~CheckWindowCaption() override;

    // Registers the object and claims the service name; false when there is no session bus or the name is
    // held by another program. Safe to call again.
    bool publish();
    void withdraw();
    bool isPublished() const { return m_published; }

    // The caption as the test program knows it: platform::checkwindow::Caption until the program sets another.
    QString caption() const { return m_caption; }
    // Back to platform::checkwindow::Caption, for a check that starts again.
    void reset() { m_caption = platform::checkwindow::Caption; }

public slots:
    // Sets the caption of the check window when its present caption is `caption`; true when it did.
    // Refused (a D-Bus error) for any caller but the started test program.
    Q_SCRIPTABLE bool SetWindowText(const QString& caption, const QString& text);

private:
    bool callerIsAllowed();

    QPointer<QWidget> m_window;
    std::function<qint64()> m_allowedPid;
    bool m_published = false;
    QString m_caption = platform::checkwindow::Caption;
};

} // namespace setup
