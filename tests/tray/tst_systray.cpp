/*
 * Tests the tray icon control on its own. init() installs the recording factory, builds a SysTray
 * and keeps the icon it created, so each test sets properties and reads what reached the area.
 * Data rows cover the tip cut, which setters send a modify while shown, and how mouse messages and
 * Qt activation reasons become Clicked, RClicked and DblClicked. The property bag round trip
 * checks values and the write and read order, and the drawn text icon is checked pixel by pixel.
 */
#include "cwl/tray/systray.h"
#include "platform/core/propertybag.h"
#include "platform/gui/qtnotifyicon.h"
#include "tests/support/seams.h"
#include "tests/tray/recordingnotifyicon.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using Setter = std::function<void(SysTray&)>;
// Lets the std::function type sit in a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Setter)

namespace {

QIcon solidIcon(const QColor& color)
{
    // One colour over 16 by 16 pixels, so the centre pixel tells which picture was sent.
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

QImage iconImage(const platform::NotifyIconData& data)
{
    // Rendered at 16 by 16 and converted to ARGB32, so pixels compare as plain QRgb values that
    // carry alpha.
    return data.icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Where the given colour lies in the image: the bounding box of its pixels (empty when there are none).
QRect areaOf(const QImage& image, QRgb color)
{
    // Starts null; uniting it with a one-pixel rect gives that pixel, and each further match grows
    // the box.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color)
                area |= QRect(x, y, 1, 1);
    return area;
}

QFont testFont()
{
    // A fixed bold 10-pixel font, so glyph positions do not depend on the system default.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(10);
    font.setBold(true);
    return font;
}

} // namespace

// The tray icon control against a recording notification area.
class TestSysTray : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        RecordingNotifyIcon::install();
        m_tray = std::make_unique<SysTray>();
        m_shell = RecordingNotifyIcon::last();
        // Null here would mean the control did not create its icon while being constructed.
        QVERIFY(m_shell);
    }

    void cleanup()
    {
        // The control goes first, so its destruction reaches the recording icon before the seams
        // are put back.
        m_tray.reset();
        restoreSeams();
    }

    void tipReachesTheAreaCutTo63Characters_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("shown");
        // Sixty 'a' plus "xyz" is exactly 63, so a wrong cut shows in the last letters. The last
        // row's 62 letters plus a character written as two UTF-16 units make 64 units; keeping 63
        // would split the pair, so only the letters remain.
        const QString sixtyThree = QString(60, QLatin1Char('a')) + QStringLiteral("xyz");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("Chorewell") << QStringLiteral("Chorewell") << QStringLiteral("Chorewell");
        QTest::newRow("62") << sixtyThree.left(62) << sixtyThree.left(62);
        QTest::newRow("63 whole") << sixtyThree << sixtyThree;
        QTest::newRow("64 cut") << sixtyThree + QLatin1Char('!') << sixtyThree;
        // 63 + 137 = 200 characters, all but the first 63 dropped.
        QTest::newRow("200 cut") << sixtyThree + QString(137, QLatin1Char('b')) << sixtyThree;
        // A character outside the basic plane straddling the cut is dropped whole, never halved.
        QTest::newRow("no half character")
            << QString(62, QLatin1Char('c')) + QString::fromUtf8("\xF0\x9F\x93\x85") << QString(62, QLatin1Char('c'));
    }

    void tipReachesTheAreaCutTo63Characters()
    {
        QFETCH(QString, tip);
        QFETCH(QString, shown);
        // Set while hidden, so the cut is first seen in the add, then set again while shown to see
        // it in a modify.
        m_tray->setTrayTip(tip);
        QVERIFY(m_shell->calls.isEmpty()); // hidden: nothing reaches the area
        m_tray->setTrayVisible(true);
        QCOMPARE(m_shell->ops(), QStringList{"add"});
        QCOMPARE(m_shell->calls.last().data.tip, shown);
        QCOMPARE(m_tray->TrayTip(), tip); // the property keeps the whole text
        m_tray->setTrayTip(tip);
        QCOMPARE(m_shell->calls.last().op, QStringLiteral("modify"));
        QCOMPARE(m_shell->calls.last().data.tip, shown);
    }

    void propertyChangesAndTheirAreaCalls_data()
    {
        QTest::addColumn<Setter>("set");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("updatesWhenShown");
        // The third column says whether a change made while shown reaches the area at once; the
        // last four rows send nothing then.
        QTest::newRow("TrayType") << Setter([](SysTray& t) { t.setTrayType(1); }) << "TrayType" << true;
        QTest::newRow("TrayTip") << Setter([](SysTray& t) { t.setTrayTip("x"); }) << "TrayTip" << true;
        QTest::newRow("TrayText") << Setter([](SysTray& t) { t.setTrayText("7"); }) << "TrayText" << true;
        QTest::newRow("TrayIcon") << Setter([](SysTray& t) { t.setTrayIcon(solidIcon(Qt::red)); }) << "TrayIcon"
                                  << true;
        QTest::newRow("BackColor") << Setter([](SysTray& t) { t.setBackColor(Qt::blue); }) << "BackColor" << true;
        QTest::newRow("ForeColor") << Setter([](SysTray& t) { t.setForeColor(Qt::green); }) << "ForeColor" << true;
        QTest::newRow("Transparency") << Setter([](SysTray& t) { t.setTransparency(Qt::white); }) << "Transparency"
                                      << false;
        QTest::newRow("Font") << Setter([](SysTray& t) { t.setFont(testFont()); }) << "Font" << false;
        QTest::newRow("PosX") << Setter([](SysTray& t) { t.setPosX(3); }) << "PosX" << false;
        QTest::newRow("PosY") << Setter([](SysTray& t) { t.setPosY(-2); }) << "PosY" << false;
    }

    void propertyChangesAndTheirAreaCalls()
    {
        QFETCH(Setter, set);
        QFETCH(QString, name);
        QFETCH(bool, updatesWhenShown);
        // propertyChanged carries the property's name as its first argument.
        QSignalSpy changed(m_tray.get(), &SysTray::propertyChanged);

        set(*m_tray); // hidden: the value is stored, the host told, the area left alone
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), name);
        QVERIFY(m_shell->calls.isEmpty());

        // Shown, then cleared, so the add is not counted and only the second set's calls remain.
        m_tray->setTrayVisible(true);
        m_shell->calls.clear();
        set(*m_tray);
        QCOMPARE(m_shell->ops(), updatesWhenShown ? QStringList{"modify"} : QStringList{});
    }

    void visibleAddsAndRemoves()
    {
        m_tray->setTrayVisible(true);
        m_tray->setTrayVisible(true); // a second add is refused by the area and changes nothing else
        m_tray->setTrayVisible(false);
        m_tray->setTrayVisible(false);
        // Every request goes to the area even when it will be refused, so all four are recorded.
        QCOMPARE(m_shell->ops(), (QStringList{"add", "add", "remove", "remove"}));
        QVERIFY(!m_shell->present);
    }

    void addingAgainShowsEveryCurrentValue()
    {
        // Tip and picture changed while hidden reach the area only in the next add, which must
        // carry the new values.
        m_tray->setTrayIcon(solidIcon(Qt::red));
        m_tray->setTrayTip(QStringLiteral("first"));
        m_tray->setTrayVisible(true);
        m_tray->setTrayVisible(false);
        m_tray->setTrayTip(QStringLiteral("second"));
        m_tray->setTrayIcon(solidIcon(Qt::blue));
        m_tray->setTrayVisible(true);
        const auto& add = m_shell->calls.last();
        QCOMPARE(add.op, QStringLiteral("add"));
        QCOMPARE(add.data.tip, QStringLiteral("second"));
        // Blue at the centre shows the add used the picture set while hidden.
        QCOMPARE(iconImage(add.data).pixel(8, 8), QColor(Qt::blue).rgb());
    }

    void pictureIconWithoutPictureIsNull()
    {
        // TrayType defaults to 0 and no picture is set, so the add carries a null icon.
        m_tray->setTrayVisible(true);
        QVERIFY(m_shell->calls.last().data.icon.isNull());
    }

    void textIconIsDrawnAtPosXPosY_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("origin") << 0 << 0;
        QTest::newRow("shifted") << 6 << 4;
        // Negative offsets push part of the glyph past the top and left edges.
        QTest::newRow("partly outside") << -3 << -2;
    }

    void textIconIsDrawnAtPosXPosY()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        m_tray->setFont(testFont());
        m_tray->setPosX(qint16(x));
        m_tray->setPosY(qint16(y));
        m_tray->setBackColor(QColor(200, 0, 0));
        m_tray->setForeColor(QColor(255, 255, 0));
        m_tray->setTransparency(QColor(1, 2, 3)); // not in the picture: nothing turns transparent
        // TrayType 1 selects the icon drawn from TrayText, the font and the colours.
        m_tray->setTrayType(1);
        m_tray->setTrayText(QStringLiteral("8"));
        m_tray->setTrayVisible(true);

        const QImage icon = iconImage(m_shell->calls.last().data);
        QCOMPARE(icon.size(), QSize(16, 16));
        const QRect text = areaOf(icon, qRgb(255, 255, 0));
        const QRect back = areaOf(icon, qRgb(200, 0, 0));
        QVERIFY(!text.isEmpty());
        // A full 16 by 16 background box means background pixels reach every edge.
        QCOMPARE(back, QRect(0, 0, 16, 16));
        // Nothing drawn above or left of the text position; the glyph starts near it.
        QVERIFY2(text.left() >= qMax(0, x) && text.left() <= qMax(0, x + 3), qPrintable(QString::number(text.left())));
        // For example, x = 6 must start in columns 6 to 9 and y = 4 in rows 4 to 8. With x = -3
        // both bounds clamp to 0, so the text must start at column 0.
        QVERIFY2(text.top() >= qMax(0, y) && text.top() <= qMax(0, y + 4), qPrintable(QString::number(text.top())));
        // Only the two colours: the text is drawn without blending into the background.
        for (int py = 0; py < 16; ++py)
            for (int px = 0; px < 16; ++px)
                QVERIFY(icon.pixel(px, py) == qRgb(255, 255, 0) || icon.pixel(px, py) == qRgb(200, 0, 0));
        // The text surface keeps the image, and the icon box shows a preview of it.
        QCOMPARE(m_tray->textImage().convertToFormat(QImage::Format_ARGB32), icon);
        // Both surfaces equal the sent icon once converted to the same format.
        QCOMPARE(m_tray->iconPreview().convertToFormat(QImage::Format_ARGB32), icon);
    }

    void transparencyTakesEffectAtTheNextUpdate()
    {
        m_tray->setFont(testFont());
        m_tray->setBackColor(QColor(0, 0, 255));
        m_tray->setTrayType(1);
        m_tray->setTrayText(QStringLiteral("1"));
        m_tray->setTrayVisible(true);
        // Before any transparency is set, the bottom-right background pixel is fully opaque.
        QCOMPARE(qAlpha(iconImage(m_shell->calls.last().data).pixel(15, 15)), 255);

        m_shell->calls.clear();
        // Transparency is set to the background colour and PosX is moved, and neither change is
        // sent while shown.
        m_tray->setTransparency(QColor(0, 0, 255));
        m_tray->setPosX(5);
        QVERIFY(m_shell->calls.isEmpty());

        // The next text change redraws, applying the pending transparency and offset together.
        m_tray->setTrayText(QStringLiteral("2"));
        const QImage icon = iconImage(m_shell->calls.last().data);
        // Background pixels at both corners are now fully transparent.
        QCOMPARE(qAlpha(icon.pixel(15, 15)), 0);
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QVERIFY(!areaOf(icon, qRgb(255, 255, 0)).isEmpty()); // the default text colour stays opaque
        // The glyph now starts at or after column 5, the new PosX.
        QVERIFY(areaOf(icon, qRgb(255, 255, 0)).left() >= 5);
    }

    void mouseMessagesAreDecodedByExactValue_data()
    {
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<QStringList>("events");
        // Only exact values count: 0x202 raises Clicked, 0x205 RClicked and 0x203 DblClicked. The
        // other values listed, including 0x201 and 0x204 alone and 0x206, raise nothing.
        QTest::newRow("left up") << QList<int>{0x202} << QStringList{"Clicked"};
        QTest::newRow("right up") << QList<int>{0x205} << QStringList{"RClicked"};
        QTest::newRow("left double click")
            << QList<int>{0x201, 0x202, 0x203, 0x202} << QStringList{"Clicked", "DblClicked", "Clicked"};
        QTest::newRow("right double click")
            << QList<int>{0x204, 0x205, 0x206, 0x205} << QStringList{"RClicked", "RClicked"};
        QTest::newRow("middle and downs") << QList<int>{0x207, 0x208, 0x209, 0x201, 0x204, 0x200, 0} << QStringList{};
    }

    void mouseMessagesAreDecodedByExactValue()
    {
        QFETCH(QList<int>, messages);
        QFETCH(QStringList, events);
        // Each message goes straight to the control, as if the area had reported it.
        const QStringList raised = eventsFor([&] {
            for (int message : messages)
                m_shell->sendMouseMessage(message);
        });
        QCOMPARE(raised, events);
    }

    // How Qt's activations reach the control, on an XEmbed tray and through a StatusNotifierItem host.
    void activationsBecomeEvents_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("statusNotifier");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("XEmbed click") << int(QSystemTrayIcon::Trigger) << false << QStringList{"Clicked"};
        QTest::newRow("XEmbed double click") << int(QSystemTrayIcon::DoubleClick) << false << QStringList{"DblClicked"};
        QTest::newRow("XEmbed right click") << int(QSystemTrayIcon::Context) << false << QStringList{"RClicked"};
        QTest::newRow("XEmbed middle click") << int(QSystemTrayIcon::MiddleClick) << false << QStringList{};
        // The same Trigger reason gives different events by host: Clicked then DblClicked through
        // a status-notifier host, only Clicked on XEmbed.
        QTest::newRow("SNI Activate") << int(QSystemTrayIcon::Trigger) << true << QStringList{"Clicked", "DblClicked"};
        QTest::newRow("SNI ContextMenu") << int(QSystemTrayIcon::Context) << true << QStringList{"RClicked"};
        QTest::newRow("SNI SecondaryActivate") << int(QSystemTrayIcon::MiddleClick) << true << QStringList{};
        QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << true << QStringList{};
    }

    void activationsBecomeEvents()
    {
        QFETCH(int, reason);
        QFETCH(bool, statusNotifier);
        QFETCH(QStringList, events);
        const QStringList raised = eventsFor([&] {
            // Turns one activation reason into the mouse messages fed to the control, so the
            // mapping and the decoding are checked together.
            const auto messages =
                platform::QtNotifyIcon::mouseMessages(QSystemTrayIcon::ActivationReason(reason), statusNotifier);
            for (int message : messages)
                m_shell->sendMouseMessage(message);
        });
        QCOMPARE(raised, events);
    }

    void persistenceRoundTrip()
    {
        // The bag must be both written and read in exactly this order.
        const QStringList order{"TrayTip",   "TrayIcon",     "TrayText", "TrayVisible", "TrayType", "BackColor",
                                "ForeColor", "Transparency", "PosX",     "PosY",        "Font"};
        m_tray->setTrayTip(QStringLiteral("Chorewell"));
        m_tray->setTrayIcon(solidIcon(Qt::green));
        m_tray->setTrayText(QStringLiteral("42"));
        m_tray->setTrayVisible(true);
        m_tray->setTrayType(1);
        m_tray->setBackColor(QColor(10, 20, 30));
        m_tray->setForeColor(QColor(40, 50, 60));
        m_tray->setTransparency(QColor(70, 80, 90));
        m_tray->setPosX(-7);
        m_tray->setPosY(9);
        m_tray->setFont(testFont());

        platform::PropertyBag bag;
        m_tray->writeProperties(bag);
        QCOMPARE(bag.writeOrder(), order);

        SysTray restored;
        // Taken right after construction, since last() then points at the restored control's icon.
        RecordingNotifyIcon* restoredShell = RecordingNotifyIcon::last();
        QSignalSpy changed(&restored, &SysTray::propertyChanged);
        restored.readProperties(bag);
        QCOMPARE(bag.readOrder(), order);
        QCOMPARE(restored.TrayTip(), QStringLiteral("Chorewell"));
        QCOMPARE(restored.TrayIcon().pixmap(16, 16).toImage().pixel(8, 8), QColor(Qt::green).rgb());
        QCOMPARE(restored.TrayText(), QStringLiteral("42"));
        QCOMPARE(restored.TrayVisible(), true);
        QCOMPARE(restored.TrayType(), 1);
        QCOMPARE(restored.BackColor(), QColor(10, 20, 30));
        QCOMPARE(restored.ForeColor(), QColor(40, 50, 60));
        QCOMPARE(restored.Transparency(), QColor(70, 80, 90));
        QCOMPARE(restored.PosX(), qint16(-7));
        QCOMPARE(restored.PosY(), qint16(9));
        QCOMPARE(restored.Font(), testFont());
        // Restoring only sets values: no icon is added and the host is not told of changes.
        QVERIFY(restoredShell->calls.isEmpty());
        // Reading the bag emits no propertyChanged, though every value differs from its default.
        QCOMPARE(changed.count(), 0);
    }

    void defaultsAreNotStoredAndReadBack()
    {
        platform::PropertyBag bag;
        m_tray->writeProperties(bag);
        // With every value at its default, none of these keys is written.
        for (const char* key : {"TrayTip", "TrayText", "TrayVisible", "TrayType", "BackColor", "ForeColor",
                                "Transparency", "PosX", "PosY", "Font"})
            QVERIFY2(!bag.contains(QLatin1String(key)), key);

        SysTray fresh;
        // Reading a bag without those keys leaves each default in place.
        fresh.readProperties(bag);
        QCOMPARE(fresh.TrayVisible(), false);
        QCOMPARE(fresh.TrayType(), 0);
        QVERIFY(fresh.TrayTip().isEmpty());
        QVERIFY(fresh.TrayText().isEmpty());
        QVERIFY(fresh.TrayIcon().isNull());
        QCOMPARE(fresh.BackColor(), QColor(0, 0, 0));
        QCOMPARE(fresh.ForeColor(), QColor(255, 255, 0));
        QCOMPARE(fresh.Transparency(), QColor(0, 0, 0));
        QCOMPARE(fresh.PosX(), qint16(0));
        QCOMPARE(fresh.PosY(), qint16(0));
    }

    void restoredPictureCountsOnlyWhenAssigned()
    {
        platform::PropertyBag bag;
        m_tray->setTrayIcon(solidIcon(Qt::red));
        m_tray->writeProperties(bag);
        SysTray restored;
        RecordingNotifyIcon* shell = RecordingNotifyIcon::last();
        // The picture is read back, yet showing sends a null icon: it is used only once assigned
        // through setTrayIcon.
        restored.readProperties(bag);
        restored.setTrayVisible(true);
        QVERIFY(shell->calls.last().data.icon.isNull());
        // Assigning the control's own stored picture back to it is what makes the icon show it.
        restored.setTrayIcon(restored.TrayIcon());
        QCOMPARE(iconImage(shell->calls.last().data).pixel(8, 8), QColor(Qt::red).rgb());
    }

    void destructionAlwaysRemoves()
    {
        m_tray.reset();
        // Destroying the hidden control still records a remove, read from the journal because the
        // icon is gone.
        QCOMPARE(RecordingNotifyIcon::journal().last().op, QStringLiteral("remove"));
        RecordingNotifyIcon::journal().clear();
        {
            // A shown control removes its icon when it goes out of scope.
            SysTray shown;
            shown.setTrayVisible(true);
        }
        QCOMPARE(RecordingNotifyIcon::journal().last().op, QStringLiteral("remove"));
    }

    void keepsIts480TwipsFootprint()
    {
        QWidget host;
        auto* tray = new SysTray(&host);
        // 32 by 32 pixels is the fixed size, and neither resize nor setGeometry changes it.
        QCOMPARE(tray->size(), QSize(32, 32));
        tray->resize(200, 100);
        tray->setGeometry(0, 0, 5, 5);
        QCOMPARE(tray->size(), QSize(32, 32));
        // The two surfaces lie beyond the face.
        for (const char* name : {"picText", "picIcon"}) {
            // Each surface exists as a child but lies outside the control's rect, so it never
            // shows on the face.
            auto* surface = tray->findChild<QWidget*>(QLatin1String(name));
            QVERIFY(surface);
            QVERIFY(!tray->rect().intersects(surface->geometry()));
        }
    }

private:
    // Collects the signal names raised while action runs, in order. The connections belong to the
    // local guard, so they end when it is destroyed at return.
    QStringList eventsFor(const std::function<void()>& action)
    {
        QStringList raised;
        QObject guard;
        connect(m_tray.get(), &SysTray::Clicked, &guard, [&] { raised << "Clicked"; });
        connect(m_tray.get(), &SysTray::RClicked, &guard, [&] { raised << "RClicked"; });
        connect(m_tray.get(), &SysTray::DblClicked, &guard, [&] { raised << "DblClicked"; });
        action();
        return raised;
    }

    std::unique_ptr<SysTray> m_tray;
    QPointer<RecordingNotifyIcon> m_shell;
};

QTEST_MAIN(TestSysTray)
#include "tst_systray.moc"
