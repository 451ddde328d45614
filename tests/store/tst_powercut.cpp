#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "tests/support/testdatabase.h"

#include <QtTest>

#include <unistd.h>

namespace {

// Runs a program to its end; true when it exited 0.
bool runs(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A file system image mounted at a folder until the object goes.
class Mounted {
public:
    Mounted(const QString& image, const QString& folder, const QString& options) : m_folder(folder)
    {
        QDir().mkpath(folder);
        m_mounted =
            runs(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop,") + options, image, folder});
    }
    ~Mounted()
    {
        if (m_mounted)
            runs(QStringLiteral("umount"), {m_folder});
    }
    bool ok() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace

// A commit the program was told is done survives a power cut right after it: an ext4 image whose task file
// has just committed is copied as the disk holds it at that moment (what the file system has not made durable is
// not in the copy), then mounted, which replays the file system's journal as a start after a power cut does.
class TestPowerCut : public QObject {
    Q_OBJECT

private slots:
    void acknowledgedAddSurvives()
    {
        if (::geteuid() != 0)
            QSKIP("mounting a file system image needs root");
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("disk.img"));
        const QString copy = dir.filePath(QStringLiteral("cut.img"));
        {
            QFile file(image);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(32 << 20));
        }
        if (!runs(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-F"), image}))
            QSKIP("mkfs.ext4 is not there");
        TestDatabase source;
        int id = 0;
        {
            // The file system writes its own journal back only every ten minutes: nothing but what the program
            // makes durable itself reaches the image.
            Mounted disk(image, dir.filePath(QStringLiteral("disk")), QStringLiteral("commit=600"));
            if (!disk.ok())
                QSKIP("no loop device to mount a file system image on");
            const QString taskFile = dir.filePath(QStringLiteral("disk/Chorewell.mdb"));
            QVERIFY(QFile::copy(source.path(), taskFile));
            QVERIFY(runs(QStringLiteral("sync"), {}));
            store::TaskConnection db(taskFile);
            id = store::AppFunctions::AddTask(
                db, {0, QStringLiteral("Survives"), QString(), QDate(2004, 1, 5), store::StatusIncomplete});
            // The power goes now.
            QVERIFY(QFile::copy(image, copy));
        }
        Mounted after(copy, dir.filePath(QStringLiteral("after")), QStringLiteral("rw"));
        QVERIFY(after.ok());
        store::TaskConnection db(dir.filePath(QStringLiteral("after/Chorewell.mdb")));
        const std::optional<store::Task> task = store::AppFunctions::FindTask(db, id);
        QVERIFY(task);
        QCOMPARE(task->title, QStringLiteral("Survives"));
    }
};

QTEST_GUILESS_MAIN(TestPowerCut)
#include "tst_powercut.moc"
