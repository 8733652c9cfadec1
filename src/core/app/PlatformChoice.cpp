/*
 * Returns "xcb" only when QT_QPA_PLATFORM is empty and both WAYLAND_DISPLAY and DISPLAY are
 * non-empty.
 */
#include "PlatformChoice.h"

namespace PlatformChoice {

std::optional<QByteArray> platformFor(const QProcessEnvironment &environment)
{
    // A variable set to an empty value counts as unset.
    const auto isSet = [&environment](const char *name) {
        return !environment.value(QString::fromLatin1(name)).isEmpty();
    };
    if (isSet("QT_QPA_PLATFORM") || !isSet("WAYLAND_DISPLAY") || !isSet("DISPLAY"))
        return std::nullopt;
    return QByteArrayLiteral("xcb");
}

} // namespace PlatformChoice
