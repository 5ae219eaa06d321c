#pragma once
// What the copies of one folder say to each other, the same on every
// platform: the request a second copy sends, the answers, and how long each
// side waits. Only the files that carry it (a Unix socket, a named pipe)
// include this.

#include <QByteArray>
#include <QString>
#include <optional>

#include "app/platform/single_copy.h"

namespace hrk::app::single_copy {

// A peer can only be another process of the same user, and all it can do
// is ask for the window. The request is one line: "show", then the
// desktop's tokens the second copy was started with, each at most once, as
// " activation=TOKEN" and " startup=ID". Anything else, a token too long or
// with other characters, or a line longer than the longest request, is not
// answered.
inline constexpr char kShown[] = "shown\n";
inline constexpr char kCannotShow[] = "cannot\n";
inline constexpr qsizetype kMaxRequest = 64 + 2 * ActivationTokens::kMaxLength;
inline constexpr int kMaxAnswer = 16;

// How long a second copy waits for the first one's answer. A first copy
// busy in a long operation is taken as running.
inline constexpr int kConnectMs = 1000;
inline constexpr int kAnswerMs = 5000;
inline constexpr int kRetryMs = 10;
// A second copy asks at once and is answered at once, so a few peers at a
// time, each for a moment, are plenty: a flood of idle connections (of this
// user's own) must not use up what this copy saves with, and a new peer
// takes the oldest one's place.
inline constexpr int kMaxPeers = 8;
inline constexpr int kPeerIdleMs = 2000;
// With nothing left for a peer the server is not watched for a while,
// rather than woken at once for the same refusal.
inline constexpr int kAcceptPauseMs = 500;

QByteArray ShowRequest(const ActivationTokens& tokens);
// The tokens of a request line (without its newline), or nothing when it is
// no request.
std::optional<ActivationTokens> ReadShowRequest(const QByteArray& line);

// The working folder's path as the system knows it, which names the lock
// and the server alike however the folder was reached.
QString CanonicalFolder(const QString& folder);

// A line on stderr, under the program's name.
void Warn(const QString& text);

}  // namespace hrk::app::single_copy
