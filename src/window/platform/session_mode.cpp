/*
 * Chooses the order in which Qt tries its X11 and Wayland plugins, and hands it over in
 * QT_QPA_PLATFORM. ChooseQtPlatform() must therefore run before the application object is made,
 * which reads the variable. The choice itself depends only on the values gathered in a
 * DesktopSession.
 */
#include "platform/session_mode.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
// The variable may hold several names: "ubuntu:GNOME" matches GNOME. Entries are compared whole,
// so "GNOME-Classic" alone does not.
bool NamesDesktop(const QString& currentDesktop, QLatin1String name)
{
    const QStringList names = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return names.contains(name, Qt::CaseInsensitive);
}

// Compared by hand: a wildcard filter would compile a regular expression,
// and with it load the expression library, for every start.
bool WaylandPluginInstalled()
{
    // A missing folder gives an empty list, and so false.
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    const QStringList files = platforms.entryList(QDir::Files);
    return std::any_of(files.begin(), files.end(), [](const QString& file) {
        return file.startsWith(QLatin1String("libqwayland")) && file.endsWith(QLatin1String(".so"));
    });
}

bool PlatformGivenOnCommandLine(int argc, char** argv)
{
    // Starts at 1 to pass over the program's name. Whole arguments are compared, so
    // "-platformtheme" does not count.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}
} // namespace

std::optional<QByteArray> PreferredQtPlatform(const DesktopSession& session)
{
    if (session.sessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    // Qt tries the names from left to right, so Wayland remains the fallback if xcb fails to load.
    if (NamesDesktop(session.currentDesktop, QLatin1String("GNOME")) && session.x11Display) {
        return QByteArray("xcb;wayland");
    }
    if (NamesDesktop(session.currentDesktop, QLatin1String("KDE")) && session.waylandDisplay
        && session.waylandPlugin) {
        return QByteArray("wayland;xcb");
    }
    // Any other desktop, or one lacking what its case needs, keeps Qt's default.
    return std::nullopt;
}

DesktopSession SessionFromEnvironment()
{
    const QString type = qEnvironmentVariable("XDG_SESSION_TYPE");
    // Only a Wayland session asks whether Qt could speak Wayland.
    const bool wayland = type.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
    return {type, qEnvironmentVariable("XDG_CURRENT_DESKTOP"), !qEnvironmentVariableIsEmpty("DISPLAY"),
            !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"), wayland && WaylandPluginInstalled()};
}

void ChooseQtPlatform(int argc, char** argv)
{
    // Qt takes an empty QT_QPA_PLATFORM for none.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || PlatformGivenOnCommandLine(argc, argv)) {
        return;
    }
    // Without a preference the environment stays untouched; a value set here is also inherited by
    // processes started later.
    if (const std::optional<QByteArray> platform = PreferredQtPlatform(SessionFromEnvironment())) {
        qputenv("QT_QPA_PLATFORM", *platform);
    }
}

} // namespace platform
