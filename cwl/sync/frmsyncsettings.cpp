/*
 * Builds and runs the Sync Settings window. The constructor lays out the widgets, routes the
 * buttons through platform::runCommand and connects the discovery and scheduler signals, then load
 * fills the boxes from the saved account and reads the password from the secret service
 * asynchronously. findTaskLists validates the address (server, plainHttpAccepted) and starts
 * discovery, whose answer listsFound puts in the combo box. save keeps the password first and the
 * account only after that succeeds, then reconfigures the scheduler. m_changed, set by edits and
 * cleared by load and save, decides whether syncNow saves before syncing, and m_saving stops a
 * second save while one waits on the secret service.
 */
#include "cwl/sync/frmsyncsettings.h"

#include "cwl/sync/account.h"
#include "cwl/sync/caldav/davclient.h"
#include "cwl/sync/secretstore.h"
#include "cwl/sync/syncscheduler.h"
#include "platform/gui/command.h"
#include "platform/gui/messagebox.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace syncsettings {

namespace {

// The same server for the plain-http question: scheme, host and port.
bool sameServer(const QUrl& one, const QUrl& other)
{
    return one.scheme().toLower() == other.scheme().toLower() && one.host() == other.host() &&
           one.port() == other.port();
}

QLabel* buddyLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    // The label's mnemonic (such as Alt+S for "&Server address:") moves the focus to its box.
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The network manager and discovery are children of the window, so they go when the window is
// deleted.
frmSyncSettings::frmSyncSettings(SyncScheduler& scheduler, QWidget* parent)
    : QWidget(parent, Qt::Window), m_scheduler(scheduler), m_network(new QNetworkAccessManager(this)),
      m_discovery(new caldav::Discovery(*m_network, this))
{
    setObjectName(QStringLiteral("frmSyncSettings"));
    setWindowTitle(tr("Sync Settings"));
    // Close deletes the window, so openSyncSettings builds a new one next time, which loads the
    // saved settings afresh.
    setAttribute(Qt::WA_DeleteOnClose);

    txtServer = new QLineEdit;
    txtServer->setPlaceholderText(QStringLiteral("https://dav.example.org/"));
    txtServer->setAccessibleName(tr("Server address"));
    txtUser = new QLineEdit;
    txtUser->setAccessibleName(tr("User name"));
    txtPassword = new QLineEdit;
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setAccessibleName(tr("Password"));
    cmdFindLists = new QPushButton(tr("Find Task Lists"));
    cboTaskList = new QComboBox;
    cboTaskList->setAccessibleName(tr("Task list"));
    cboTaskList->setMinimumContentsLength(40);
    spnInterval = new QSpinBox;
    // 0 to 1440 minutes (one day); 0 shows the special text instead of a number.
    spnInterval->setRange(0, 24 * 60);
    //: After the number of minutes in the "Sync every" box.
    spnInterval->setSuffix(tr(" minutes"));
    //: Shown in the "Sync every" box instead of 0 minutes: CWL never syncs by itself.
    spnInterval->setSpecialValueText(tr("only by hand"));
    spnInterval->setAccessibleName(tr("Sync every"));
    lblLastSync = new QLabel;
    lblLastSync->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblLastSync->setWordWrap(true);
    lblLastSync->setAccessibleName(tr("Last sync"));
    lblStatus = new QLabel;
    lblStatus->setWordWrap(true);
    //: Accessible name of the line that says what the window is doing or what went wrong.
    lblStatus->setAccessibleName(tr("Status"));
    cmdSave = new QPushButton(tr("Save"));
    cmdSyncNow = new QPushButton(tr("Sync Now"));
    cmdClose = new QPushButton(tr("Close"));

    auto* form = new QFormLayout;
    form->addRow(buddyLabel(tr("&Server address:"), txtServer), txtServer);
    form->addRow(buddyLabel(tr("&User name:"), txtUser), txtUser);
    form->addRow(buddyLabel(tr("&Password:"), txtPassword), txtPassword);
    form->addRow(QString(), cmdFindLists);
    form->addRow(buddyLabel(tr("&Task list:"), cboTaskList), cboTaskList);
    form->addRow(buddyLabel(tr("Sync &every:"), spnInterval), spnInterval);
    form->addRow(buddyLabel(tr("Last sync:"), lblLastSync), lblLastSync);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSyncNow);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(form);
    outer->addWidget(lblStatus);
    outer->addLayout(buttons);

    connect(cmdFindLists, &QPushButton::clicked, this,
            [this] { platform::runCommand(this, [this] { findTaskLists(); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { platform::runCommand(this, [this] { save(); }); });
    connect(cmdSyncNow, &QPushButton::clicked, this, [this] { platform::runCommand(this, [this] { syncNow(); }); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_discovery, &caldav::Discovery::finished, this, &frmSyncSettings::listsFound);
    // Starting only changes the label; syncFinished reloads the real last-sync line afterwards.
    connect(&m_scheduler, &SyncScheduler::started, this, [this] { lblLastSync->setText(tr("Syncing...")); });
    connect(&m_scheduler, &SyncScheduler::finished, this, &frmSyncSettings::syncFinished);
    // textEdited fires only for the user's typing, not for setText, so load filling these boxes
    // does not count as an edit.
    for (QLineEdit* box : {txtServer, txtUser, txtPassword})
        connect(box, &QLineEdit::textEdited, this, &frmSyncSettings::edited);
    connect(cboTaskList, &QComboBox::currentIndexChanged, this, &frmSyncSettings::edited);
    connect(spnInterval, &QSpinBox::valueChanged, this, &frmSyncSettings::edited);

    load();
}

frmSyncSettings::~frmSyncSettings() = default;

void frmSyncSettings::load()
{
    const caldav::Account account = caldav::Account::load();
    // An account never saved has an empty server, which shows as an empty box.
    txtServer->setText(account.server.toDisplayString());
    txtUser->setText(account.user);
    // Restored so the plain-http question is not asked again for the server the user already
    // accepted and saved.
    if (account.insecureHttpAccepted)
        m_acceptedHttpServer = account.server;
    // Until Find Task Lists runs, the saved list is the only item; its URL is the item's data,
    // which save reads back.
    if (!account.collection.isEmpty())
        cboTaskList->addItem(account.collection.toDisplayString(), account.collection);
    spnInterval->setValue(account.intervalMinutes);
    showLastSync();
    if (m_scheduler.isRunning())
        lblLastSync->setText(tr("Syncing..."));
    // Reset after filling, because the combo box and spin box signals above did fire for the
    // values set by load.
    m_changed = false;
    // Without a user and server there is no secret key to read.
    if (account.user.isEmpty() || account.server.isEmpty())
        return;
    secrets::SecretStore::read(account.secretKey(), this,
                               [this](const std::optional<QString>& password, const QString& error) {
                                   // What the user typed meanwhile stays.
                                   if (password && txtPassword->text().isEmpty())
                                       txtPassword->setText(*password);
                                   if (!error.isEmpty())
                                       setStatus(error);
                               });
}

void frmSyncSettings::showLastSync()
{
    const caldav::LastSync last = caldav::LastSync::load();
    if (!last.finished.isValid()) {
        //: The time of the last sync when there has been none.
        lblLastSync->setText(tr("Never"));
        return;
    }
    // Converted to local time and written in the locale's short date and time format.
    const QString when = QLocale().toString(last.finished.toLocalTime(), QLocale::ShortFormat);
    //: %1 is the date and time of the last sync, %2 what it did ("3 sent, 1 received, 0 conflicts").
    const QString succeeded = tr("%1: %2");
    //: %1 is the date and time of the last sync, %2 the reason it failed.
    const QString failed = tr("%1: failed: %2");
    // The two-argument arg replaces %1 and %2 in one pass, so a % in the outcome text is not taken
    // as a placeholder.
    lblLastSync->setText((last.ok ? succeeded : failed).arg(when, last.text));
}

void frmSyncSettings::setStatus(const QString& text)
{
    lblStatus->setText(text);
}

void frmSyncSettings::edited()
{
    m_changed = true;
}

std::optional<QUrl> frmSyncSettings::server()
{
    // An address typed without a scheme is taken as https, never as plain http.
    QString text = txtServer->text().trimmed();
    if (!text.isEmpty() && !text.contains(QStringLiteral("://")))
        text.prepend(QStringLiteral("https://"));
    // StrictMode makes a malformed address invalid instead of having it repaired.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        setStatus(tr("Enter the server's address, such as https://dav.example.org/."));
        txtServer->setFocus();
        return std::nullopt;
    }
    if (!url.userInfo().isEmpty()) {
        setStatus(tr("Enter the user name and password in their own boxes, not in the address."));
        txtServer->setFocus();
        return std::nullopt;
    }
    return url;
}

bool frmSyncSettings::plainHttpAccepted(const QUrl& url)
{
    if (url.scheme().toLower() != QLatin1String("http") || caldav::isLoopback(url) ||
        sameServer(url, m_acceptedHttpServer))
        return true;
    // No is the default button, so Enter declines.
    const auto answer = platform::MessageBox::show(
        this,
        //: %1 is the server's address.
        tr("%1 is a plain http address: your user name, password and tasks would cross the network "
           "unencrypted, where others can read them. Use it anyway?")
            .arg(url.toDisplayString()),
        platform::MessageBox::YesNo, platform::MessageBox::Warning, platform::MessageBox::No);
    if (answer != platform::MessageBox::Yes) {
        setStatus(tr("Use an https address to sync safely."));
        return false;
    }
    // Held only by this window until save stores insecureHttpAccepted.
    m_acceptedHttpServer = url;
    return true;
}

void frmSyncSettings::findTaskLists()
{
    const auto url = server();
    if (!url)
        return;
    if (txtUser->text().trimmed().isEmpty() || txtPassword->text().isEmpty()) {
        setStatus(tr("Enter the user name and the password first."));
        (txtUser->text().trimmed().isEmpty() ? txtUser : txtPassword)->setFocus();
        return;
    }
    if (!plainHttpAccepted(*url))
        return;
    cmdFindLists->setEnabled(false);
    setStatus(tr("Looking for task lists..."));
    // The last argument is true only when the address is the plain-http server the user accepted.
    m_discovery->start(*url, txtUser->text().trimmed(), txtPassword->text(), sameServer(*url, m_acceptedHttpServer));
}

void frmSyncSettings::listsFound(const QList<caldav::TaskList>& lists, const QString& error)
{
    // Enabled again on success and on failure alike.
    cmdFindLists->setEnabled(true);
    if (!error.isEmpty()) {
        setStatus(error);
        return;
    }
    // The previous choice stays selected when the server lists it again; otherwise the first list
    // becomes current, as the first item added to an empty combo box.
    const QUrl chosen = cboTaskList->currentData().toUrl();
    cboTaskList->clear();
    for (const caldav::TaskList& list : lists) {
        //: A task list in the list to choose from: %1 is its name, %2 its address.
        const QString name = list.displayName.isEmpty()
                                 ? list.url.toDisplayString()
                                 : tr("%1 (%2)").arg(list.displayName, list.url.toDisplayString());
        cboTaskList->addItem(name, list.url);
        if (list.url == chosen)
            cboTaskList->setCurrentIndex(cboTaskList->count() - 1);
    }
    // Set explicitly so a later Sync Now saves the list found before syncing.
    m_changed = true;
    if (lists.isEmpty())
        setStatus(tr("The server holds no task lists for this user."));
    else if (lists.size() == 1)
        setStatus(tr("One task list found."));
    else
        setStatus(tr("%n task lists found: choose the one to sync with.", nullptr, int(lists.size())));
}

void frmSyncSettings::save(std::function<void()> done)
{
    // A save waiting on the secret service makes this call return at once, and its done never
    // runs.
    if (m_saving)
        return;
    const auto url = server();
    if (!url)
        return;
    const QString user = txtUser->text().trimmed();
    const QString password = txtPassword->text();
    const QUrl collection = cboTaskList->currentData().toUrl();
    if (user.isEmpty() || password.isEmpty()) {
        setStatus(tr("Enter the user name and the password first."));
        return;
    }
    if (collection.isEmpty()) {
        setStatus(tr("Find the task lists and choose one first."));
        return;
    }
    if (!plainHttpAccepted(*url))
        return;

    caldav::Account account;
    account.server = *url;
    account.user = user;
    account.collection = collection;
    // Only plain http to another machine is marked; plainHttpAccepted above has already had the
    // user's yes.
    account.insecureHttpAccepted = url->scheme().toLower() == QLatin1String("http") && !caldav::isLoopback(*url);
    account.intervalMinutes = spnInterval->value();
    // Read before anything is written, so its secret key can be compared once the new account is
    // saved.
    const caldav::Account previous = caldav::Account::load();

    // The password first: when the secret service cannot keep it, nothing is saved.
    m_saving = true;
    setStatus(tr("Saving..."));
    // The callback runs after save has returned, so it captures the account, the previous one and
    // done by value.
    secrets::SecretStore::write(account.secretKey(), password, this,
                                [this, account, previous, done = std::move(done)](const QString& error) {
                                    m_saving = false;
                                    if (!error.isEmpty()) {
                                        //: %1 says why the secret service could not keep the password.
                                        setStatus(tr("%1 Nothing was saved.").arg(error));
                                        return;
                                    }
                                    // Reached only when the secret service kept the password.
                                    account.save();
                                    // A password kept for another user or server is of no more use.
                                    if (!previous.user.isEmpty() && previous.secretKey() != account.secretKey())
                                        secrets::SecretStore::remove(previous.secretKey(), this, [](const QString&) {});
                                    m_changed = false;
                                    // Lets the scheduler pick up the new account and interval.
                                    m_scheduler.reconfigure();
                                    setStatus(tr("Saved."));
                                    if (done)
                                        done();
                                });
}

void frmSyncSettings::syncNow()
{
    // With nothing edited the saved account is used directly; otherwise the sync runs only in
    // save's done, so a failed or refused save starts no sync.
    if (!m_changed) {
        setStatus(QString());
        m_scheduler.syncNow();
        return;
    }
    save([this] {
        setStatus(QString());
        m_scheduler.syncNow();
    });
}

void frmSyncSettings::syncFinished(const caldav::SyncResult& result, bool recorded)
{
    showLastSync();
    // A result the scheduler did not record is not in the last-sync line, so the status line shows
    // it.
    if (!recorded)
        setStatus(result.text());
    // Asked only when deletions were held back and the window is visible to ask in.
    if (result.heldBackDeletions == 0 || !isVisible())
        return;
    // The sync deleted nothing since the server lost most of the synced tasks: only the user can say it is right.
    const auto answer = platform::MessageBox::show(
        this, result.error + tr("\n\nDelete those %n tasks here too?", nullptr, result.heldBackDeletions),
        platform::MessageBox::YesNo, platform::MessageBox::Warning, platform::MessageBox::No);
    if (answer == platform::MessageBox::Yes)
        m_scheduler.syncNow(true);
}

frmSyncSettings* openSyncSettings(QWidget* mainScreen)
{
    // Only a direct child counts, so each main screen has at most one settings window.
    auto* window = mainScreen->findChild<frmSyncSettings*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new frmSyncSettings(SyncScheduler::instance(), mainScreen);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void addSyncSettingsItem(QMenu* extras, QWidget* mainScreen)
{
    extras->addSeparator();
    QAction* settings = extras->addAction(frmSyncSettings::tr("Sync Settings..."));
    settings->setObjectName(QStringLiteral("mnuSyncSettings"));
    QObject::connect(settings, &QAction::triggered, mainScreen, [mainScreen] {
        platform::runCommand(mainScreen, [mainScreen] {
            // Starts the schedule before the window opens, so an account saved in it syncs by
            // itself.
            SyncScheduler::instance().start();
            openSyncSettings(mainScreen);
        });
    });
}

} // namespace syncsettings
