#include "platform/atspi_roles.h"

#if PUNKT_HAVE_ATSPI_BRIDGE
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspi_constant_mappings_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>
#endif

namespace platform {

namespace {
// Just below Qt's user role: a value of the enumeration's range (the user
// role is its largest value) that none of Qt's roles takes.
constexpr QAccessible::Role ToggleButton = QAccessible::Role(QAccessible::UserRole - 1);

// The bridge's table is private API that Debian ships with Qt
// (qt6-base-private-dev); the table is a plain member the bridge reads for
// every role it reports, so an entry added here is read like its own.
void TeachTheBridge()
{
#if PUNKT_HAVE_ATSPI_BRIDGE
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    auto* bridge = integration != nullptr ? dynamic_cast<QSpiAccessibleBridge*>(integration->accessibility()) : nullptr;
    if (bridge == nullptr) {
        return;
    }
    auto& roles = const_cast<QSpiAccessibleBridge::SpiRoleMapping&>(bridge->spiRoleNames());
    roles.insert(ToggleButton, RoleNames(ATSPI_ROLE_TOGGLE_BUTTON, QStringLiteral("toggle button"),
                                         QStringLiteral("toggle button")));
#endif
}
} // namespace

QAccessible::Role ToggleButtonRole()
{
    static const bool taught = (TeachTheBridge(), true);
    (void)taught;
    return ToggleButton;
}

} // namespace platform
