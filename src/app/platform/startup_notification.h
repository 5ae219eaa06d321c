#pragma once
// X11's startup notification. A desktop that starts the program with a
// startup id (DESKTOP_STARTUP_ID) shows it as starting, a busy pointer or a
// spinning entry, until the program says it is up; Qt says so when it shows
// the first window. A second copy that hands its start to the first shows
// no window, so the first copy ends that start for it.

#include <QByteArray>
#include <xcb/xcb.h>

namespace hrk::app {

// Sends "remove: ID=id" to the root window, in the pieces the protocol's
// client messages carry. The id is one that passed ActivationTokens::IsValid,
// which needs no quoting.
void EndStartupNotification(xcb_connection_t* connection, xcb_window_t root, const QByteArray& id);

}  // namespace hrk::app
