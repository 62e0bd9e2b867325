// Which Qt platform the lesson asks for in a desktop session where the user
// has chosen none: X11 through Xwayland under GNOME's Wayland session, a
// native Wayland client under KDE's, Qt's own choice everywhere else.
#include "platform/session_mode.h"

#include <QTest>

#include <optional>

using platform::DesktopSession;

// Test tables keep their cells by meta type, so both column types are declared here, at global
// scope and ahead of the addColumn and QFETCH calls that name them.
Q_DECLARE_METATYPE(DesktopSession)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class TestSessionMode : public QObject {
    Q_OBJECT

private slots:
    void preferredPlatform_data();
    void preferredPlatform();
    void aPlatformTheUserChoseStays();
};

void TestSessionMode::preferredPlatform_data()
{
    QTest::addColumn<DesktopSession>("session");
    QTest::addColumn<std::optional<QByteArray>>("expected");
    const QString wayland = QStringLiteral("wayland");
    // Qt tries the platforms of such a list from left to right, so the second name is the fallback
    // if the first cannot start.
    const std::optional<QByteArray> x11First = QByteArray("xcb;wayland");
    const std::optional<QByteArray> waylandFirst = QByteArray("wayland;xcb");
    // An optional without a value stands for "no preference", which differs from one that holds an
    // empty name.
    const std::optional<QByteArray> qtsOwn;
    // The first two cells are the session type and the desktop's name. Of the three flags, the
    // first is false only in the row without Xwayland, the second in the two X11 rows, the third
    // only in the row without the plugin.
    QTest::addRow("GNOME on Wayland") << DesktopSession{wayland, QStringLiteral("GNOME"), true, true, true} << x11First;
    // The desktop may be a list parted by colons, and one entry that matches is enough. The
    // GNOMEISH row below is the counterpart: a name that merely begins with GNOME must not match.
    QTest::addRow("Ubuntu's GNOME") << DesktopSession{wayland, QStringLiteral("ubuntu:GNOME"), true, true, true}
                                    << x11First;
    QTest::addRow("GNOME without Xwayland") << DesktopSession{wayland, QStringLiteral("GNOME"), false, true, true}
                                            << qtsOwn;
    QTest::addRow("GNOME on X11") << DesktopSession{QStringLiteral("x11"), QStringLiteral("GNOME"), true, false, true}
                                  << qtsOwn;
    QTest::addRow("KDE on Wayland") << DesktopSession{wayland, QStringLiteral("KDE"), true, true, true}
                                    << waylandFirst;
    QTest::addRow("KDE without Qt's Wayland plugin") << DesktopSession{wayland, QStringLiteral("KDE"), true, true, false}
                                                     << qtsOwn;
    QTest::addRow("KDE, session type in capitals") << DesktopSession{QStringLiteral("Wayland"), QStringLiteral("kde"),
                                                                     true, true, true}
                                                   << waylandFirst;
    QTest::addRow("KDE on X11") << DesktopSession{QStringLiteral("x11"), QStringLiteral("KDE"), true, false, true}
                                << qtsOwn;
    QTest::addRow("another compositor") << DesktopSession{wayland, QStringLiteral("sway"), true, true, true} << qtsOwn;
    QTest::addRow("a desktop named like GNOME") << DesktopSession{wayland, QStringLiteral("GNOMEISH"), true, true, true}
                                                << qtsOwn;
}

void TestSessionMode::preferredPlatform()
{
    QFETCH(DesktopSession, session);
    QFETCH(std::optional<QByteArray>, expected);
    QCOMPARE(platform::PreferredQtPlatform(session), expected);
}

// QT_QPA_PLATFORM and Qt's -platform option win over the desktop's mode;
// an empty QT_QPA_PLATFORM, which Qt takes for none, does not.
void TestSessionMode::aPlatformTheUserChoseStays()
{
    // A session for which the last check below expects "xcb;wayland", so an outcome without that
    // value shows that the user's choice was respected.
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qputenv("DISPLAY", ":9");
    char program[] = "punktspiegelung";
    char option[] = "-platform";
    char value[] = "offscreen";
    // Neither array ends in a null pointer, so the count handed over must be the exact number of
    // entries, 3 here and 1 below.
    char* withOption[] = {program, option, value};
    // A value inherited from the shell or test runner would itself count as the user's choice and
    // hide what the option does.
    qunsetenv("QT_QPA_PLATFORM");
    platform::ChooseQtPlatform(3, withOption);
    QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    char* without[] = {program};
    platform::ChooseQtPlatform(1, without);
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
    qputenv("QT_QPA_PLATFORM", "");
    platform::ChooseQtPlatform(1, without);
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;wayland"));
}

// No application object is made, so the platform names written to the environment above load no
// plugin.
QTEST_APPLESS_MAIN(TestSessionMode)
#include "tst_session_mode.moc"
