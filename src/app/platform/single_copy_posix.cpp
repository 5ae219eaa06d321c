#include "app/platform/single_copy.h"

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
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "app/platform/single_copy_protocol.h"
#include "app/platform/startup_notification.h"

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

struct SingleCopy::Peer {
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    QByteArray request;
};

SingleCopy::SingleCopy(const QString& folder, QObject* parent) : QObject(parent), folder_(folder) {}

SingleCopy::~SingleCopy() {
    while (!peers_.empty()) LetGo(peers_.front());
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

// The working folder's lock is a POSIX record lock for writing on a file in
// it, which the system grants only on a file opened for writing: a user who
// can only read the folder (and so the file) can never take it, as anyone
// could an flock on the folder opened read-only. The file is made writable
// by whoever may write the folder (its owner, and group and others as the
// folder's own write bits say), so that two users who both write the folder
// both take the one lock, and neither runs beside the other; nobody else may
// read it either, since a read lock, which a file open for reading takes,
// would keep the write lock out as well. The file stays
// empty and is never removed: the kernel lets go of the lock however the
// copy ends, and a lock file removed could be locked by a copy that had it
// open just before.
mode_t LockFileMode(const struct stat& folder) {
    mode_t mode = S_IRUSR | S_IWUSR;
    if (folder.st_mode & S_IWGRP) mode |= S_IRGRP | S_IWGRP;
    if (folder.st_mode & S_IWOTH) mode |= S_IROTH | S_IWOTH;
    return mode;
}

// The process holding a write lock on fd's file, 0 for none, -1 when the
// system cannot say.
pid_t LockHolder(int fd) {
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    if (::fcntl(fd, F_GETLK, &probe) != 0) return -1;
    return probe.l_type == F_UNLCK ? 0 : probe.l_pid;
}

QString UserName(uid_t uid) {
    if (const passwd* entry = ::getpwuid(uid)) return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(uid);
}

// The owner of a running process, as the system shows it to anyone.
std::optional<uid_t> ProcessOwner(pid_t pid) {
    struct stat info {};
    if (pid <= 0 || ::stat(("/proc/" + std::to_string(pid)).c_str(), &info) != 0) return std::nullopt;
    return info.st_uid;
}

int OpenNoFollow(const QByteArray& path, int flags, mode_t mode = 0) {
    int fd = -1;
    do {
        fd = ::open(path.constData(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

SingleCopy::Outcome SingleCopy::Claim(const ActivationTokens& tokens) {
    const Outcome outcome = ClaimLockFile(tokens);
    if (outcome != Outcome::First && outcome != Outcome::Unguarded) return outcome;
    // Every copy holds the working folder's own lock too, so that one whose
    // lock file could not be made still keeps a second copy out, and a copy
    // of another user is kept out as well.
    if (!ClaimFolderLock()) {
        if (lockFd_ >= 0) ::close(lockFd_);
        lockFd_ = -1;
        if (!foreignLock_.isEmpty()) return Outcome::OtherRunning;
        return AskOtherToShowItself(tokens) ? Outcome::RaisedOther : Outcome::OtherRunning;
    }
    if (outcome == Outcome::First) return outcome;
    if (folderFd_ >= 0) {
        Warn(QStringLiteral("the working folder's own lock guards it instead"));
        return Outcome::First;
    }
    Warn(QStringLiteral("a second copy in this folder would not be noticed"));
    return outcome;
}

bool SingleCopy::ClaimFolderLock() {
    const QByteArray folder = QFile::encodeName(folder_);
    const QString lockPath = FolderLockPath(folder_);
    const QByteArray path = QFile::encodeName(lockPath);
    struct stat folderInfo {};
    if (::stat(folder.constData(), &folderInfo) != 0) return true;
    int fd = OpenNoFollow(path, O_RDWR);
    if (fd < 0 && errno == ENOENT) {
        fd = OpenNoFollow(path, O_RDWR | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
        if (fd >= 0) {
            // The umask must not narrow who may take it. The folder's group
            // is the one its other writers share.
            [[maybe_unused]] const int grouped =
                (folderInfo.st_mode & S_IWGRP) ? ::fchown(fd, static_cast<uid_t>(-1), folderInfo.st_gid) : 0;
            ::fchmod(fd, LockFileMode(folderInfo));
        } else if (errno == EEXIST) {
            fd = OpenNoFollow(path, O_RDWR);
        }
    }
    const bool writable = fd >= 0;
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) fd = OpenNoFollow(path, O_RDONLY);
    if (fd < 0) {
        // Another user's lock file that this user may not even read, in a
        // folder this user may write: whether a copy holds it cannot be
        // told, and running beside one would be two copies.
        struct stat file {};
        if ((errno == EACCES || errno == EPERM) && ::lstat(path.constData(), &file) == 0 &&
            ::access(folder.constData(), W_OK) == 0) {
            foreignLock_ = lockPath;
            otherUser_ = UserName(file.st_uid);
            return false;
        }
        // No lock file and none can be made (a folder this user may only
        // read): this copy can change nothing in it, and is guarded by the
        // runtime folder's lock alone.
        return true;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        Warn(QStringLiteral("%1 is not an ordinary file, so other users' copies are not kept out").arg(lockPath));
        return true;
    }
    if (writable) {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        int locked = -1;
        do {
            locked = ::fcntl(fd, F_SETLK, &lock);
        } while (locked != 0 && errno == EINTR);
        if (locked == 0) {
            folderFd_ = fd;
            return true;
        }
        if (errno != EACCES && errno != EAGAIN) {
            Warn(QStringLiteral("cannot lock %1: %2").arg(lockPath, QString::fromLocal8Bit(std::strerror(errno))));
            ::close(fd);
            return true;
        }
    }
    const pid_t holder = LockHolder(fd);
    ::close(fd);
    if (holder != 0) {
        const std::optional<uid_t> owner = ProcessOwner(holder);
        if (owner && *owner != ::geteuid()) otherUser_ = UserName(*owner);
        return false;
    }
    // Nobody holds it, and this user cannot: another user's file, left by
    // a copy that ended. Where this user may write the folder, running
    // beside that user's next copy would be two copies; elsewhere this copy
    // can change nothing here.
    if (::access(folder.constData(), W_OK) != 0) return true;
    foreignLock_ = lockPath;
    otherUser_ = UserName(info.st_uid);
    return false;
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
        // The oldest peer makes room: it has had its moment to ask.
        if (static_cast<int>(peers_.size()) >= kMaxPeers) LetGo(peers_.front());
        auto client = std::make_shared<Peer>();
        client->fd = peer;
        client->notifier = new QSocketNotifier(peer, QSocketNotifier::Read, this);
        peers_.push_back(client);
        // Each peer is read as its bytes come; it asks once and is answered
        // once, or is let go when it says nothing for a moment.
        const std::weak_ptr<Peer> held = client;
        QTimer::singleShot(kPeerIdleMs, client->notifier, [this, held] {
            if (const std::shared_ptr<Peer> p = held.lock()) LetGo(p);
        });
        connect(client->notifier, &QSocketNotifier::activated, this, [this, held] {
            const std::shared_ptr<Peer> p = held.lock();
            if (!p) return;
            char buffer[kMaxRequest + 1];
            const ssize_t got = ::recv(p->fd, buffer, sizeof buffer, 0);
            if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (got <= 0) {
                LetGo(p);
                return;
            }
            p->request.append(buffer, got);
            const qsizetype end = p->request.indexOf('\n');
            if (end < 0) {
                if (p->request.size() > kMaxRequest) LetGo(p);
                return;
            }
            const std::optional<ActivationTokens> tokens =
                end <= kMaxRequest ? ReadShowRequest(p->request.left(end)) : std::nullopt;
            if (!tokens) {
                LetGo(p);
                return;
            }
            emit showRequested(*tokens);
            const char* answer = CanRaiseOwnWindow(*tokens) ? kShown : kCannotShow;
            // A peer that went away must not end this copy with SIGPIPE.
            [[maybe_unused]] const ssize_t sent = ::send(p->fd, answer, std::strlen(answer), MSG_NOSIGNAL);
            LetGo(p);
        });
    }
}

void SingleCopy::LetGo(const std::shared_ptr<Peer>& peer) {
    const auto at = std::find(peers_.begin(), peers_.end(), peer);
    if (at == peers_.end()) return;
    // Held here until the notifier's own signal has returned.
    const std::shared_ptr<Peer> keep = peer;
    peers_.erase(at);
    keep->notifier->setEnabled(false);
    keep->notifier->deleteLater();
    ::close(keep->fd);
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
