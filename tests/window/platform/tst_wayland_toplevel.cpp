// The program stands between Qt and libwayland for the events of a window's
// xdg_toplevel. Here a client connection of libwayland's own, on a socket
// pair with no compositor behind it, and a stand-in toplevel: the events
// written into the socket reach the handlers that libwayland keeps for the
// toplevel, also after a second listener that it refuses.
#include "platform/wayland_client_toplevel.h"

#include <QTest>

#include <wayland-client-core.h>

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {
// xdg_toplevel's events as version 6 of the protocol has them.
const wl_message ToplevelEvents[] = {
    {"configure", "iia", nullptr}, {"close", "", nullptr}, {"configure_bounds", "4ii", nullptr},
    {"wm_capabilities", "5a", nullptr}};
const wl_interface StandInToplevel = {"xdg_toplevel", 6, 0, nullptr, 4, ToplevelEvents};

// Which listener heard the configure events, and what they said.
struct Heard {
    QStringList by;
    QSize size;
};
Heard heard;

template <int Listener> void Configure(void*, wl_proxy*, int32_t width, int32_t height, wl_array*)
{
    heard.by << QStringLiteral("listener %1").arg(Listener);
    heard.size = {width, height};
}
void Ignore() {}

using Handler = void (*)(void);
template <int Listener> std::array<Handler, 4> Listeners()
{
    return {reinterpret_cast<Handler>(Configure<Listener>), Ignore, Ignore, Ignore};
}
const std::array<Handler, 4> First = Listeners<1>();
const std::array<Handler, 4> Second = Listeners<2>();

// libwayland's client end of a socket pair; the test writes the other end.
struct Connection {
    int server = -1;
    wl_display* display = nullptr;
    Connection()
    {
        int fds[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) == 0) {
            server = fds[1];
            display = wl_display_connect_to_fd(fds[0]);
        }
    }
    ~Connection()
    {
        if (display != nullptr) {
            wl_display_disconnect(display);
        }
        close(server);
    }
    // A configure event of the object, in the wire format: object, size and
    // opcode, width, height, the states as an array of 32-bit values.
    bool sendConfigure(wl_proxy* toplevel, int width, int height) const
    {
        const uint32_t states[] = {1}; // maximised
        std::vector<uint32_t> words{wl_proxy_get_id(toplevel), 0, uint32_t(width), uint32_t(height),
                                    uint32_t(sizeof(states)), states[0]};
        words[1] = uint32_t(words.size() * sizeof(uint32_t)) << 16; // opcode 0
        const auto bytes = ssize_t(words.size() * sizeof(uint32_t));
        return write(server, words.data(), size_t(bytes)) == bytes && wl_display_dispatch(display) > 0;
    }
};
} // namespace

class TestWaylandToplevel : public QObject {
    Q_OBJECT

private slots:
    void eventsReachTheListenerLibwaylandKeeps_data();
    void eventsReachTheListenerLibwaylandKeeps();
    void statesOfTheConfigureEvent_data();
    void statesOfTheConfigureEvent();
};

void TestWaylandToplevel::eventsReachTheListenerLibwaylandKeeps_data()
{
    QTest::addColumn<bool>("secondListener");
    QTest::addRow("one listener") << false;
    QTest::addRow("a second listener, refused") << true;
}

void TestWaylandToplevel::eventsReachTheListenerLibwaylandKeeps()
{
    QFETCH(bool, secondListener);
    Connection connection;
    QVERIFY(connection.display != nullptr);
    auto* toplevel = static_cast<wl_proxy*>(
        wl_proxy_create(reinterpret_cast<wl_proxy*>(connection.display), &StandInToplevel));
    QVERIFY(toplevel != nullptr);
    QCOMPARE(wl_proxy_add_listener(toplevel, const_cast<Handler*>(First.data()), nullptr), 0);
    if (secondListener) {
        QCOMPARE(wl_proxy_add_listener(toplevel, const_cast<Handler*>(Second.data()), nullptr), -1);
    }
    heard = {};
    QVERIFY(connection.sendConfigure(toplevel, 826, 672));
    QCOMPARE(heard.by, QStringList{"listener 1"});
    QCOMPARE(heard.size, QSize(826, 672));
    wl_proxy_destroy(toplevel);
}

void TestWaylandToplevel::statesOfTheConfigureEvent_data()
{
    QTest::addColumn<std::vector<unsigned>>("states");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("resizing");
    QTest::addColumn<bool>("tiled");
    QTest::addRow("none") << std::vector<unsigned>{} << false << false << false;
    QTest::addRow("maximised") << std::vector<unsigned>{1, 4} << true << false << false;
    QTest::addRow("a drag of the frame") << std::vector<unsigned>{3, 4} << false << true << false;
    QTest::addRow("tiled left") << std::vector<unsigned>{5, 7, 8} << false << false << true;
    QTest::addRow("tiled right, a state not known here") << std::vector<unsigned>{6, 99} << false << false << true;
}

void TestWaylandToplevel::statesOfTheConfigureEvent()
{
    QFETCH(std::vector<unsigned>, states);
    QFETCH(bool, maximised);
    QFETCH(bool, resizing);
    QFETCH(bool, tiled);
    const platform::wayland::ToplevelConfigure configure =
        platform::wayland::FromStates(QSize(640, 480), states.data(), int(states.size()));
    QCOMPARE(configure.size, QSize(640, 480));
    QCOMPARE(configure.maximised, maximised);
    QCOMPARE(configure.resizing, resizing);
    QCOMPARE(configure.tiled, tiled);
    QVERIFY(!configure.fullScreen);
}

QTEST_GUILESS_MAIN(TestWaylandToplevel)
#include "tst_wayland_toplevel.moc"
