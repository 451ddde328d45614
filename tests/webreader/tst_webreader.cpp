/*
 * Drives the WebReader control against a local HTTP server: its size and colours, the HTMLText
 * property and its change signal, saving and loading through a PropertyBag, the Wait call and
 * fetching pages with PageToPlainText. init starts a server with fixed routes and a reader with a
 * 5 s timeout and no proxy, and cleanup removes both and clears any leftover override cursors so
 * one test cannot affect the next. The server's onRequest hook runs while a fetch is going on,
 * which lets the tests record the cursor shown during a request or delete the control in the
 * middle of a fetch. The checks on failure all expect an empty string, no cursor left over and no
 * hang.
 */
#include "platform/core/propertybag.h"
#include "tests/webreader/localhttpserver.h"
#include "webreader/core/conversionerror.h"
#include "webreader/pagefetcher.h"
#include "webreader/propertyerror.h"
#include "webreader/richtextbox.h"
#include "webreader/webreader.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QNetworkProxy>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSslSocket>
#include <QtTest>

#include <ctime>
#include <memory>

using namespace std::chrono_literals;
using namespace webreader;

namespace {

// Reads the CPU time the process has used so far, in milliseconds; a wait that sleeps adds little
// to it, while a busy loop adds about as much as the wall time.
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Seconds and nanoseconds together give milliseconds: 1 s and 500000000 ns make 1500 ms.
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

} // namespace

// The control: layout, the HTMLText property, persistence, the wait, and fetching pages from a local server.
class TestWebReader : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<WebReader> m_reader;
    // Holds the override cursor seen each time the server gets a request, with ArrowCursor written
    // when no override is set.
    QList<Qt::CursorShape> m_pointerDuringRequest;

private slots:
    void init()
    {
        m_server = std::make_unique<LocalHttpServer>();
        // A port of 0 fails the test here, before any route is added.
        QVERIFY(m_server->port() != 0);
        m_server->route("/page", {200, "Line one<br>Line two", "Content-Type: text/html\r\n", false});
        m_server->route("/hello", {200, "Hello<br>", {}, false});
        m_server->route("/bad", {200, "a < b", {}, false});
        // The last field is true only on this route, the one the timeout test expects no answer
        // from.
        m_server->route("/silent", {200, {}, {}, true});
        m_server->route("/moved", {302, {}, "Location: /page\r\n", false});
        m_server->route("/error", {500, "Server <b>error</b>", {}, false});
        m_pointerDuringRequest.clear();
        m_server->onRequest = [this](const QString&) {
            const QCursor* pointer = QGuiApplication::overrideCursor();
            m_pointerDuringRequest << (pointer ? pointer->shape() : Qt::ArrowCursor);
        };
        m_reader = std::make_unique<WebReader>();
        // Far below the 60 s default that layout checks, so a fetch that hangs fails the test
        // quickly.
        m_reader->Inet1()->setRequestTimeout(5s);
        m_reader->Inet1()->setProxy(QNetworkProxy::NoProxy); // the local server, whatever the environment says
    }

    void cleanup()
    {
        m_reader.reset();
        m_server.reset();
        // Override cursors stack, so each one is popped until none is left; otherwise a cursor
        // left by one test would break the nullptr checks in the next.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    void layout()
    {
        // At 15 twips per pixel, 465 x 375 twips makes 31 x 25 pixels.
        QCOMPARE(m_reader->size(), QSize(31, 25)); // 465 x 375 twips
        QCOMPARE(m_reader->Content()->geometry(), QRect(136, 0, 31, 25));
        m_reader->show(); // a hidden widget gets its resize event only when shown
        m_reader->resize(300, 200);
        // After a resize the content keeps its x offset of 136 and takes the control's new size.
        QCOMPARE(m_reader->Content()->geometry(), QRect(136, 0, 300, 200));
        QCOMPARE(m_reader->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0x80));
        QCOMPARE(m_reader->Content()->font().pointSize(), 6);
        QCOMPARE(m_reader->Content()->backColor(), QColor(Qt::white));
        QCOMPARE(m_reader->typeName(), QStringLiteral("CWL.WebReader"));
        QCOMPARE(PageFetcher().requestTimeout(), 60s);
        // The type name depends on which program the control is built for.
        QCOMPARE(WebReader(WebReader::Program::Setup).typeName(), QStringLiteral("Setup.WebReader"));
    }

    void htmlTextWriteAndClear()
    {
        QSignalSpy changed(m_reader.get(), &WebReader::propertyChanged);
        m_reader->setHTMLText("Line one<br>Line <b>two</b>");
        // One set gives exactly one propertyChanged, named "HTMLText".
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), QStringLiteral("HTMLText"));
        QCOMPARE(m_reader->PlainText(), QStringLiteral("Line one\r\nLine two"));

        // A rejected page: the stored HTML is the new text, the box keeps its content, the caller gets the error.
        QVERIFY_THROWS_EXCEPTION(ConversionError, m_reader->setHTMLText("a < b"));
        QCOMPARE(m_reader->HTMLText(), QStringLiteral("a < b"));
        QCOMPARE(m_reader->PlainText(), QStringLiteral("Line one\r\nLine two"));
        // The rejected set adds no change signal.
        QCOMPARE(changed.count(), 1);

        m_reader->Clear();
        QCOMPARE(m_reader->HTMLText(), QString());
        QCOMPARE(m_reader->PlainText(), QString());
        // An empty QTextDocument still has one character, the end of its one block, so 1 means
        // nothing is left.
        QCOMPARE(m_reader->Content()->document()->characterCount(), 1);
    }

    void savesAndLoadsProperties()
    {
        platform::PropertyBag bag;
        m_reader->WriteProperties(bag);
        // All four names are written in this order even when a value is left out because it is the
        // default.
        QCOMPARE(bag.writeOrder(), (QStringList{"BackColor", "SelStart", "SelLength", "HTMLText"}));
        QVERIFY(!bag.contains("BackColor") && !bag.contains("HTMLText")); // defaults are not stored

        m_reader->Content()->setBackColor(QColor(10, 20, 30));
        m_reader->setHTMLText("Saved <b>page</b>");
        m_reader->Content()->setSelStart(2);
        m_reader->Content()->setSelLength(3);
        platform::PropertyBag saved;
        m_reader->WriteProperties(saved);
        QCOMPARE(saved.readProperty("SelStart").toInt(), 2);
        QCOMPARE(saved.readProperty("SelLength").toInt(), 3);

        WebReader loaded;
        platform::PropertyBag readBack = saved;
        loaded.ReadProperties(readBack);
        // The first two reads are left out; the rest come in an order that differs from the write
        // order.
        QCOMPARE(readBack.readOrder().mid(2), (QStringList{"BackColor", "SelLength", "SelStart", "HTMLText"}));
        QCOMPARE(loaded.Content()->backColor(), QColor(10, 20, 30));
        QCOMPARE(loaded.HTMLText(), QStringLiteral("Saved <b>page</b>"));
        QCOMPARE(loaded.PlainText(), QString());   // loading never renders
        // The saved start of 2 does not survive because loading leaves the box empty, and a start
        // on an empty box clamps to 0.
        QCOMPARE(loaded.Content()->selStart(), 0); // on an empty box the start clamps to 0

        // Missing keys give their defaults; a colour may also come as the &H00BBGGRR& number.
        WebReader fresh;
        fresh.Content()->setBackColor(Qt::black);
        platform::PropertyBag empty;
        fresh.ReadProperties(empty);
        // A missing BackColor resets the colour to white and does not keep the black set just
        // before.
        QCOMPARE(fresh.Content()->backColor(), QColor(Qt::white));
        QCOMPARE(fresh.HTMLText(), QString());
        platform::PropertyBag numeric;
        // In &H00BBGGRR& the low byte is red, so 0x0000FF reads as QColor(255, 0, 0).
        numeric.writeProperty("BackColor", 0x0000FF);
        fresh.ReadProperties(numeric);
        QCOMPARE(fresh.Content()->backColor(), QColor(255, 0, 0));
    }

    void badSavedValues()
    {
        auto badBag = [] {
            platform::PropertyBag bag;
            bag.writeProperty("BackColor", QStringLiteral("not a colour"));
            bag.writeProperty("SelLength", -4);
            bag.writeProperty("HTMLText", QStringLiteral("<i>kept</i>"));
            return bag;
        };
        // CWL's copy skips each value it cannot take and reads on.
        platform::PropertyBag cwlBag = badBag();
        m_reader->ReadProperties(cwlBag);
        // All four keys are still read even though the colour and the negative length are bad.
        QCOMPARE(cwlBag.readOrder(), (QStringList{"BackColor", "SelLength", "SelStart", "HTMLText"}));
        QCOMPARE(m_reader->Content()->backColor(), QColor(Qt::white));
        QCOMPARE(m_reader->HTMLText(), QStringLiteral("<i>kept</i>"));

        // Setup's copy hands the first failure to its host.
        WebReader setupReader(WebReader::Program::Setup);
        platform::PropertyBag setupBag = badBag();
        QVERIFY_THROWS_EXCEPTION(PropertyError, setupReader.ReadProperties(setupBag));
        // Setup's copy stops at the first bad key, so only BackColor was read before the error.
        QCOMPARE(setupBag.readOrder(), QStringList{"BackColor"});
    }

    void waitSleepsAndDispatches()
    {
        bool fired = false;
        QTimer::singleShot(0, this, [&] { fired = true; });
        m_reader->Wait(0);
        m_reader->Wait(-5);
        // Zero and negative waits return at once: the 0 ms timer had a chance to run only if
        // events were processed, and it did not.
        QVERIFY(!fired); // returned at once, without running the event loop

        QElapsedTimer elapsed;
        elapsed.start();
        const double cpuBefore = processCpuMs();
        m_reader->Wait(200);
        // The 200 ms wait ran the queued timer, so it processes events while it waits.
        QVERIFY(fired);
        // One millisecond of slack for timer rounding.
        QVERIFY(elapsed.elapsed() >= 199);
        // Under 100 ms of CPU across a 200 ms wait shows that the time was spent asleep.
        QVERIFY2(processCpuMs() - cpuBefore < 100, "the wait must sleep, not spin");
    }

    void fetchesPages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("plain");
        QTest::newRow("page") << "/page"
                              << "Line one\r\nLine two";
        QTest::newRow("br at the end") << "/hello"
                                       << "Hello";
        QTest::newRow("redirect followed") << "/moved"
                                           << "Line one\r\nLine two";
        // A failed fetch returns an empty string and, as the PlainText check below shows, also
        // clears the "Previous" text from the box.
        QTest::newRow("404 is a failed fetch") << "/nowhere"
                                               << "";
        QTest::newRow("500 is a failed fetch") << "/error"
                                               << "";
    }

    void fetchesPages()
    {
        QFETCH(QString, path);
        QFETCH(QString, plain);
        m_reader->setHTMLText("Previous");
        QCOMPARE(m_reader->PageToPlainText(m_server->url(path)), plain);
        QCOMPARE(m_reader->PlainText(), plain);
        // The server must have seen at least one request, and the first must have arrived while
        // the wait cursor was up.
        QVERIFY(!m_pointerDuringRequest.isEmpty());
        QCOMPARE(m_pointerDuringRequest.first(), Qt::WaitCursor);
        // The wait cursor is taken down again after the fetch, whether it worked or failed.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void rejectedPageKeepsWhatWasShown()
    {
        QCOMPARE(m_reader->PageToPlainText(m_server->url("/page")), QStringLiteral("Line one\r\nLine two"));
        // A page the converter rejects is stored as HTMLText, but the call returns, and the box
        // keeps, the text of the page before it.
        QCOMPARE(m_reader->PageToPlainText(m_server->url("/bad")), QStringLiteral("Line one\r\nLine two"));
        QCOMPARE(m_reader->HTMLText(), QStringLiteral("a < b"));
        m_reader->Clear();
        // After Clear the same rejected page returns empty, since nothing is left to keep.
        QCOMPARE(m_reader->PageToPlainText(m_server->url("/bad")), QString());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void wwwAddressesGetHttp()
    {
        // The server doubles as the proxy, so the absolute address the fetcher asks for shows in its log.
        m_reader->Inet1()->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", m_server->port()));
        QCOMPARE(m_reader->PageToPlainText(QStringLiteral("www.chorewell.test/hello")), QStringLiteral("Hello"));
        QCOMPARE(m_reader->PageToPlainText(QStringLiteral("http://www.chorewell.test/page")),
                 QStringLiteral("Line one\r\nLine two"));
        QCOMPARE(m_reader->PageToPlainText(QStringLiteral("WWW.CHOREWELL.TEST/hello")), QString());
        QCOMPARE(m_server->requests(), (QStringList{"GET http://www.chorewell.test/hello HTTP/1.1",
                                                    "GET http://www.chorewell.test/page HTTP/1.1"}));
    }

    void unfetchableAddresses_data()
    {
        QTest::addColumn<QVariant>("address");
        QTest::newRow("no scheme") << QVariant("chorewell.test/page");
        QTest::newRow("local file") << QVariant("file:///etc/passwd");
        QTest::newRow("other scheme") << QVariant("ftp://127.0.0.1/x");
        QTest::newRow("empty") << QVariant(QString());
        // A value that is not text is refused too, without being converted.
        QTest::newRow("not text") << QVariant(QVariantList{1, 2});
    }

    void unfetchableAddresses()
    {
        QFETCH(QVariant, address);
        m_reader->Clear();
        // Whatever cursor was up beforehand, none is left after the call.
        QGuiApplication::setOverrideCursor(Qt::CrossCursor); // whatever the host showed, the default follows
        QCOMPARE(m_reader->PageToPlainText(address), QString());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // No request may reach the server for any of these addresses.
        QVERIFY(m_server->requests().isEmpty());
    }

    void silentServerTimesOut()
    {
        m_reader->setHTMLText("Previous");
        // Short enough that the test finishes well inside the 5 s limit set in init.
        m_reader->Inet1()->setRequestTimeout(300ms);
        QElapsedTimer elapsed;
        elapsed.start();
        QCOMPARE(m_reader->PageToPlainText(m_server->url("/silent")), QString());
        QVERIFY(elapsed.elapsed() >= 280); // Qt's coarse timers may fire up to 5% early
        // The timed-out request is not retried, so the server saw exactly one.
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // Once the call returns the fetcher must no longer count as busy.
        QVERIFY(!m_reader->Inet1()->stillExecuting());
    }

    void httpsGoesThroughTls()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend on this machine");
        const QString url = QStringLiteral("https://127.0.0.1:%1/page").arg(m_server->port());
        QCOMPARE(m_reader->PageToPlainText(url), QString()); // our server speaks no TLS, so the fetch fails
        // The server logs the start of a TLS handshake as "TLS", which shows that the https
        // address was not fetched as plain HTTP.
        QCOMPARE(m_server->requests(), QStringList{"TLS"});
    }

    void decodesWhatTheServerSends()
    {
        // The charset in the Content-Type header decides how the body bytes are decoded.
        m_server->route("/latin1", {200, "caf\xe9", "Content-Type: text/html; charset=ISO-8859-1\r\n", false});
        // The length is given explicitly; the three bytes that are not valid UTF-8 each become one
        // U+FFFD, and the bold tag adds no text.
        m_server->route("/broken", {200, QByteArray("ok \xff\xfe\x80 <b>x", 11), {}, false});
        // The length is given because the bytes hold NULs, which would end a C string; for this
        // route the test checks only that the call returns.
        m_server->route("/binary", {200, QByteArray("\x00\x01<\x00>\xff{\\}\x00", 10), {}, false});
        QCOMPARE(m_reader->PageToPlainText(m_server->url("/latin1")), QString::fromUtf8("café"));
        QCOMPARE(m_reader->PageToPlainText(m_server->url("/broken")), QString::fromUtf8("ok \uFFFD\uFFFD\uFFFD x"));
        m_reader->PageToPlainText(m_server->url("/binary"));
        QCOMPARE(m_server->requests().size(), 3);
    }

    void pageOverTheSizeLimitFails()
    {
        // The body "Line one<br>Line two" is 20 bytes, so a limit of 10 fails and a limit of 20 is
        // enough: a page exactly at the limit is accepted.
        m_reader->Inet1()->setMaximumPageSize(10);
        QCOMPARE(m_reader->PageToPlainText(m_server->url("/page")), QString());
        m_reader->Inet1()->setMaximumPageSize(20);
        QCOMPARE(m_reader->PageToPlainText(m_server->url("/page")), QStringLiteral("Line one\r\nLine two"));
    }

    void controlDeletedDuringFetch()
    {
        // Ownership moves out of m_reader so cleanup does not delete the control a second time.
        WebReader* reader = m_reader.release();
        // The control is deleted from inside its own fetch, when the server gets the request.
        m_server->onRequest = [reader](const QString&) { delete reader; };
        // The call still returns an empty string, and the check below shows the cursor is
        // restored.
        QCOMPARE(reader->PageToPlainText(m_server->url("/silent")), QString());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // Any text at all as a page: converted or rejected, never a crash or a hang.
    void anyBytesAsPage()
    {
        static const char chars[] = "<>\"= /\\{};&#bpfontcolrsizealign\r\n\x00\xff\xc3\xa9\x80";
        // sizeof counts the NUL that ends the literal, so one is taken off; the NUL inside the
        // string is kept.
        const QByteArray alphabet(chars, sizeof(chars) - 1);
        // A fixed seed makes each run feed the same 300 inputs, so a failure can be repeated.
        QRandomGenerator random(7);
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes;
            const int n = random.bounded(0, 400);
            for (int i = 0; i < n; ++i)
                bytes +=
                    random.bounded(4) == 0 ? char(random.bounded(256)) : alphabet[random.bounded(int(alphabet.size()))];
            try {
                // Invalid UTF-8 becomes replacement characters before the text reaches the
                // converter.
                m_reader->setHTMLText(QString::fromUtf8(bytes));
            } catch (const ConversionError&) {
            }
            // The box is read after every round, whether or not the page was converted.
            m_reader->PlainText();
        }
    }
};

QTEST_MAIN(TestWebReader)
#include "tst_webreader.moc"
