// Whether the X server is Xwayland, on which the compositor drags a window's
// frame itself and the program cancels the drag: by the XWAYLAND extension
// or the RandR outputs' names, never by a Wayland socket in the environment.
// Run by with_x_server.sh against Xvfb with WAYLAND_DISPLAY set and against
// Xwayland on weston.
#include "platform/x11_xwayland.h"

#include <QTest>
#include <QWidget>

class TestXwayland : public QObject {
    Q_OBJECT

private slots:
    void serverTold_data();
    void serverTold();
    void cancellerOnlyOnXwayland();
};

void TestXwayland::serverTold_data()
{
    QTest::addColumn<bool>("extension");
    QTest::addColumn<QStringList>("screens");
    QTest::addColumn<bool>("xwayland");
    QTest::addRow("Xvfb") << false << QStringList{"screen"} << false;
    QTest::addRow("Xorg with two monitors") << false << QStringList{"DP-1", "HDMI-1"} << false;
    QTest::addRow("Xwayland 22, one output") << false << QStringList{"XWAYLAND0"} << true;
    QTest::addRow("Xwayland 22, the second output first") << false << QStringList{"XWAYLAND1", "XWAYLAND0"} << true;
    QTest::addRow("Xwayland 23 with the compositor's output names") << true << QStringList{"DP-1"} << true;
    QTest::addRow("no screen") << false << QStringList{} << false;
    QTest::addRow("a name that only holds the word") << false << QStringList{"NOT-XWAYLAND"} << false;
}

void TestXwayland::serverTold()
{
    QFETCH(bool, extension);
    QFETCH(QStringList, screens);
    QFETCH(bool, xwayland);
    QCOMPARE(platform::x11::IsXwayland(extension, screens), xwayland);
}

// WAYLAND_DISPLAY is set in both sessions, as in a Wayland session.
void TestXwayland::cancellerOnlyOnXwayland()
{
    const QByteArray server = qgetenv("PUNKT_X_SERVER");
    if (QGuiApplication::platformName() != QLatin1String("xcb") || server.isEmpty()) {
        QSKIP("needs an X server of its own (with_x_server.sh)");
    }
    QVERIFY(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    const bool xwayland = server == "xwayland";
    QCOMPARE(platform::x11::ServerIsXwayland(), xwayland);
    QWidget window;
    window.resize(320, 240);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    platform::x11::CancelCompositorResizeDrags(&window);
    const QObject* canceller = window.findChild<QObject*>(QStringLiteral("punkt-resize-drag-canceller"));
    QCOMPARE(canceller != nullptr, xwayland);
}

QTEST_MAIN(TestXwayland)
#include "tst_xwayland.moc"
