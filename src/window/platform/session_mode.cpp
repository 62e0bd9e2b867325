#include "platform/session_mode.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

#include <cstring>

namespace platform {

namespace {
bool NamesDesktop(const QString& currentDesktop, QLatin1String name)
{
    const QStringList names = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return names.contains(name, Qt::CaseInsensitive);
}

bool WaylandPluginInstalled()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty();
}

bool PlatformGivenOnCommandLine(int argc, char** argv)
{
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
    if (NamesDesktop(session.currentDesktop, QLatin1String("GNOME")) && session.x11Display) {
        return QByteArray("xcb;wayland");
    }
    if (NamesDesktop(session.currentDesktop, QLatin1String("KDE")) && session.waylandDisplay
        && session.waylandPlugin) {
        return QByteArray("wayland;xcb");
    }
    return std::nullopt;
}

DesktopSession SessionFromEnvironment()
{
    return {qEnvironmentVariable("XDG_SESSION_TYPE"), qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
            !qEnvironmentVariableIsEmpty("DISPLAY"), !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
            WaylandPluginInstalled()};
}

void ChooseQtPlatform(int argc, char** argv)
{
    // Qt takes an empty QT_QPA_PLATFORM for none.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || PlatformGivenOnCommandLine(argc, argv)) {
        return;
    }
    if (const std::optional<QByteArray> platform = PreferredQtPlatform(SessionFromEnvironment())) {
        qputenv("QT_QPA_PLATFORM", *platform);
    }
}

} // namespace platform
