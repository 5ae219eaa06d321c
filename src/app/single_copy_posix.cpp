#include "app/single_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QFile>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "app/single_copy_protocol.h"
#include "app/startup_notification.h"

namespace hrk::app {
namespace {

using namespace single_copy;

constexpr int kBacklog = 4;

// Whether path is a folder of this user's alone: not a link, owned by the
// user, no access for group or others.
bool IsOwnPrivateFolder(const QByteArray& path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 077) == 0;
}

// The cache folder's own folder for the program, made 0700 where missing.
QString PrivateCacheFolder() {
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty() || !QDir::isAbsolutePath(home)) return {};
        base = home + QStringLiteral("/.cache");
    }
    const QByteArray cache = QFile::encodeName(base);
    if (::mkdir(cache.constData(), S_IRWXU) != 0 && errno != EEXIST) return {};
    const QString folder = base + QStringLiteral("/chronoweekhourreckoner");
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST) return {};
    return IsOwnPrivateFolder(path) ? folder : QString();
}

// Whether this copy can bring its window to the front when another asks.
// Wayland gives the front only to the window the user acted on, or to one
// that brings a token of the desktop's.
bool CanRaiseOwnWindow(const ActivationTokens& tokens) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return true;
    return !tokens.activation.isEmpty() || !tokens.startup.isEmpty();
}

}  // namespace

QString single_copy::CanonicalFolder(const QString& folder) {
    const QFileInfo info(folder);
    QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty()) canonical = info.absoluteFilePath();
    return canonical;
}

void UseActivationTokens(const ActivationTokens& tokens, const QString& platform) {
    if (platform == QLatin1String("xcb")) {
        // X11 raises the window without a token; the second copy's start is
        // ended here, as it showed no window that would end it.
        const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (connection && !tokens.startup.isEmpty()) {
            EndStartupNotification(connection, xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root,
                                   tokens.startup);
        }
        return;
    }
    // Desktops that start programs by X11's rules under Wayland hand the
    // xdg-activation token on as the startup id alone.
    const QByteArray& token = !tokens.activation.isEmpty() ? tokens.activation : tokens.startup;
    if (token.isEmpty() || !platform.startsWith(QLatin1String("wayland"))) return;
    // Read and cleared by the next activation request.
    qputenv("XDG_ACTIVATION_TOKEN", token);
}

SingleCopy::SingleCopy(const QString& folder, QObject* parent) : QObject(parent), folder_(folder) {}

SingleCopy::~SingleCopy() {
    if (serverFd_ >= 0) {
        ::close(serverFd_);
        ::unlink(serverPath_.constData());
    }
    if (lockFd_ >= 0) ::close(lockFd_);
    if (folderFd_ >= 0) ::close(folderFd_);
}

QString SingleCopy::RuntimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && IsOwnPrivateFolder(QFile::encodeName(runtime))) {
        return runtime;
    }
    return PrivateCacheFolder();
}

namespace {

// The guard's folder and file name without the ending. In the program's own
// cache folder the name need not say whose it is, and the socket's path
// stays short enough under a long home.
QString GuardPath(const QString& folder) {
    const QString guard = SingleCopy::RuntimeFolder();
    QString name = SingleCopy::BaseName(folder);
    if (guard != qEnvironmentVariable("XDG_RUNTIME_DIR")) name = name.mid(name.indexOf('-') + 1);
    return QDir(guard).filePath(name);
}

}  // namespace

QString SingleCopy::LockPath(const QString& folder) { return GuardPath(folder) + QStringLiteral(".lock"); }

QString SingleCopy::ServerPath(const QString& folder) { return GuardPath(folder) + QStringLiteral(".socket"); }

namespace {

// An flock on the working folder itself (a directory may be flocked however
// it may be written): 0 when taken, else the errno.
int LockFolder(const QString& folder, int& fd) {
    fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int locked = -1;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return 0;
    const int error = errno;
    ::close(fd);
    fd = -1;
    return error;
}

}  // namespace

SingleCopy::Outcome SingleCopy::Claim(const ActivationTokens& tokens) {
    const Outcome outcome = ClaimLockFile(tokens);
    if (outcome != Outcome::First && outcome != Outcome::Unguarded) return outcome;
    // Every copy holds the working folder too, so that one whose lock file
    // could not be made still keeps a second copy out, and is kept out.
    const int error = LockFolder(folder_, folderFd_);
    if (error == EWOULDBLOCK) {
        if (lockFd_ >= 0) ::close(lockFd_);
        lockFd_ = -1;
        return AskOtherToShowItself(tokens) ? Outcome::RaisedOther : Outcome::OtherRunning;
    }
    if (outcome == Outcome::First) return outcome;
    if (error == 0) {
        Warn(QStringLiteral("the working folder itself is locked instead"));
        return Outcome::First;
    }
    Warn(QStringLiteral("a second copy in this folder would not be noticed"));
    return outcome;
}

SingleCopy::Outcome SingleCopy::ClaimLockFile(const ActivationTokens& tokens) {
    if (RuntimeFolder().isEmpty()) {
        Warn(QStringLiteral("no folder of this user's own for the lock (XDG_RUNTIME_DIR, ~/.cache)"));
        return Outcome::Unguarded;
    }
    auto cannotLock = [this](int error) {
        Warn(QStringLiteral("cannot lock %1: %2").arg(LockPath(folder_), QString::fromLocal8Bit(std::strerror(error))));
        return Outcome::Unguarded;
    };
    const QByteArray path = QFile::encodeName(LockPath(folder_));
    int fd = -1;
    do {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return cannotLock(errno);
    // The kernel holds the lock for as long as this copy runs and lets go of
    // it however the copy ends: a lock file left by a copy that died, or by a
    // power cut, is only a file. Nothing is synced, since nothing in the file
    // needs to outlive the copy; the file itself stays, as removing it would
    // let a copy that opened it just before lock a file no longer there.
    int locked = -1;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        lockFd_ = fd;
        // Who holds the folder, for anyone who looks.
        const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
        // The lock holds whether or not the note is written.
        [[maybe_unused]] const bool noted =
            ::ftruncate(fd, 0) == 0 && ::pwrite(fd, owner.constData(), static_cast<std::size_t>(owner.size()), 0) > 0;
        return Outcome::First;
    }
    const int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK) return cannotLock(error);
    return AskOtherToShowItself(tokens) ? Outcome::RaisedOther : Outcome::OtherRunning;
}

void SingleCopy::Listen() {
    // Never a socket in the working folder: without a folder of the user's
    // own, a second copy cannot ask.
    if ((lockFd_ < 0 && folderFd_ < 0) || serverFd_ >= 0 || RuntimeFolder().isEmpty()) return;
    const QByteArray path = QFile::encodeName(ServerPath(folder_));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        Warn(QStringLiteral("a second copy in this folder cannot ask for this window: the socket's path is too long"));
        return;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    // A socket left by a copy that died: this copy holds the lock, so no
    // running copy listens there.
    ::unlink(path.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // The socket is the user's own, in the user's own runtime folder.
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path.constData(), S_IRWXU) != 0 || ::listen(fd, kBacklog) != 0) {
        Warn(QStringLiteral("a second copy in this folder cannot ask for this window: %1")
                 .arg(QString::fromLocal8Bit(std::strerror(errno))));
        if (fd >= 0) ::close(fd);
        return;
    }
    serverFd_ = fd;
    serverPath_ = path;
    serverNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(serverNotifier_, &QSocketNotifier::activated, this, [this] { Answer(); });
}

void SingleCopy::Answer() {
    for (;;) {
        const int peer = ::accept4(serverFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                serverNotifier_->setEnabled(false);
                QTimer::singleShot(kAcceptPauseMs, this, [this] { serverNotifier_->setEnabled(true); });
            }
            return;
        }
        if (peers_ >= kMaxPeers) {
            ::close(peer);
            continue;
        }
        ++peers_;
        // Each peer is read as its bytes come; it asks once and is answered
        // once, or is let go when it says nothing for a moment.
        auto* notifier = new QSocketNotifier(peer, QSocketNotifier::Read, this);
        auto request = std::make_shared<QByteArray>();
        auto closed = std::make_shared<bool>(false);
        auto done = [this, notifier, peer, closed] {
            if (*closed) return;
            *closed = true;
            --peers_;
            notifier->setEnabled(false);
            notifier->deleteLater();
            ::close(peer);
        };
        QTimer::singleShot(kPeerIdleMs, notifier, done);
        connect(notifier, &QSocketNotifier::activated, this, [this, peer, request, done] {
            char buffer[kMaxRequest + 1];
            const ssize_t got = ::recv(peer, buffer, sizeof buffer, 0);
            if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (got <= 0) {
                done();
                return;
            }
            request->append(buffer, got);
            const qsizetype end = request->indexOf('\n');
            if (end < 0) {
                if (request->size() > kMaxRequest) done();
                return;
            }
            const std::optional<ActivationTokens> tokens =
                end <= kMaxRequest ? ReadShowRequest(request->left(end)) : std::nullopt;
            if (!tokens) {
                done();
                return;
            }
            emit showRequested(*tokens);
            const char* answer = CanRaiseOwnWindow(*tokens) ? kShown : kCannotShow;
            // A peer that went away must not end this copy with SIGPIPE.
            [[maybe_unused]] const ssize_t sent = ::send(peer, answer, std::strlen(answer), MSG_NOSIGNAL);
            done();
        });
    }
}

bool SingleCopy::AskOtherToShowItself(const ActivationTokens& tokens) {
    if (RuntimeFolder().isEmpty()) return false;
    const QByteArray path = QFile::encodeName(ServerPath(folder_));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    // The first copy listens once its window is up, a moment after it took
    // the folder: until then there is nobody at the socket yet.
    QElapsedTimer waited;
    waited.start();
    while (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const bool notYet = errno == ENOENT || errno == ECONNREFUSED || errno == EAGAIN || errno == EINTR;
        if (!notYet || waited.elapsed() >= kConnectMs) return false;
        QThread::msleep(kRetryMs);
    }
    const QByteArray request = ShowRequest(tokens);
    const auto length = static_cast<std::size_t>(request.size());
    ssize_t sent = -1;
    do {
        sent = ::send(fd, request.constData(), length, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    if (sent != static_cast<ssize_t>(length)) return false;
    QByteArray answer;
    QElapsedTimer answering;
    answering.start();
    while (!answer.contains('\n') && answer.size() <= kMaxAnswer) {
        const qint64 left = kAnswerMs - answering.elapsed();
        if (left <= 0) break;
        pollfd wait{fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[kMaxAnswer + 1];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        answer.append(buffer, got);
    }
    return answer == kShown;
}

}  // namespace hrk::app
