#include "app/single_copy.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QFile>
#include <QLockFile>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace hrk::app {
namespace {

// The one request and its two answers. A peer can only be another process
// of the same user (the socket is the user's own, in the user's runtime
// folder), and all it can do is ask for the window.
constexpr char kShowRequest[] = "show\n";
constexpr char kShown[] = "shown\n";
constexpr char kCannotShow[] = "cannot\n";
constexpr int kMaxLine = 16;

// How long a second copy waits for the first one's answer. A first copy
// busy in a long operation is taken as running.
constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 5000;
constexpr int kRetryMs = 10;
constexpr int kBacklog = 4;

// A lock whose owner cannot be read (a power cut between creating the file
// and writing the owner into it) is taken as stale once it is this old; a
// younger one may be a copy starting at this moment.
constexpr qint64 kUnreadableLockMs = 5000;

// Whether this copy can bring its window to the front when another asks.
// Wayland gives the front only to the window the user acted on.
bool CanRaiseOwnWindow() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void Warn(const QString& text) { std::fprintf(stderr, "chronoweekhourreckoner: %s\n", qPrintable(text)); }

}  // namespace

SingleCopy::SingleCopy(const QString& folder, QObject* parent) : QObject(parent), folder_(folder) {}

SingleCopy::~SingleCopy() {
    if (serverFd_ < 0) return;
    ::close(serverFd_);
    ::unlink(serverPath_.constData());
}

QString SingleCopy::BaseName(const QString& folder) {
    const QFileInfo info(folder);
    QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty()) canonical = info.absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256);
    // 128 bits keep folders apart and the socket's path short enough.
    return QStringLiteral("chronoweekhourreckoner-") + QString::fromLatin1(hash.toHex().left(32));
}

QString SingleCopy::RuntimeFolder() { return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); }

QString SingleCopy::LockPath(const QString& folder) {
    return QDir(RuntimeFolder()).filePath(BaseName(folder) + QStringLiteral(".lock"));
}

QString SingleCopy::ServerPath(const QString& folder) {
    return QDir(RuntimeFolder()).filePath(BaseName(folder) + QStringLiteral(".socket"));
}

QString SingleCopy::AlreadyRunningText() {
    return QStringLiteral("Chronoweekhourreckoner is already running in this folder.");
}

SingleCopy::Outcome SingleCopy::Claim() {
    if (RuntimeFolder().isEmpty()) {
        Warn(QStringLiteral("no runtime folder; a second copy in this folder would not be noticed"));
        return Outcome::Unguarded;
    }
    lock_ = std::make_unique<QLockFile>(LockPath(folder_));
    // Never stale by age: a copy may run for weeks. A lock whose owner is no
    // longer running is stale and is removed by tryLock itself.
    lock_->setStaleLockTime(0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (lock_->tryLock(0)) return Outcome::First;
        if (lock_->error() != QLockFile::LockFailedError) {
            Warn(QStringLiteral("cannot lock %1; a second copy in this folder would not be noticed")
                     .arg(LockPath(folder_)));
            lock_.reset();
            return Outcome::Unguarded;
        }
        qint64 pid = 0;
        QString host;
        QString application;
        if (lock_->getLockInfo(&pid, &host, &application)) break;
        const QDateTime modified = QFileInfo(LockPath(folder_)).lastModified();
        if (!modified.isValid() || modified.msecsTo(QDateTime::currentDateTime()) < kUnreadableLockMs) break;
        lock_->removeStaleLockFile();
    }
    lock_.reset();
    return AskOtherToShowItself() ? Outcome::RaisedOther : Outcome::OtherRunning;
}

void SingleCopy::Listen() {
    if (!lock_ || serverFd_ >= 0) return;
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
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { Answer(); });
}

void SingleCopy::Answer() {
    for (;;) {
        const int peer = ::accept4(serverFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Each peer is read as its bytes come; it asks once and is answered once.
        auto* notifier = new QSocketNotifier(peer, QSocketNotifier::Read, this);
        auto request = std::make_shared<QByteArray>();
        auto done = [notifier, peer] {
            notifier->setEnabled(false);
            notifier->deleteLater();
            ::close(peer);
        };
        connect(notifier, &QSocketNotifier::activated, this, [this, peer, request, done] {
            char buffer[kMaxLine + 1];
            const ssize_t got = ::recv(peer, buffer, sizeof buffer, 0);
            if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (got <= 0) {
                done();
                return;
            }
            request->append(buffer, got);
            const qsizetype end = request->indexOf('\n');
            if (end < 0) {
                if (request->size() > kMaxLine) done();
                return;
            }
            if (request->left(end + 1) != kShowRequest) {
                done();
                return;
            }
            emit showRequested();
            const char* answer = CanRaiseOwnWindow() ? kShown : kCannotShow;
            // A peer that went away must not end this copy with SIGPIPE.
            [[maybe_unused]] const ssize_t sent = ::send(peer, answer, std::strlen(answer), MSG_NOSIGNAL);
            done();
        });
    }
}

bool SingleCopy::AskOtherToShowItself() {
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
    const std::size_t length = std::strlen(kShowRequest);
    ssize_t sent = -1;
    do {
        sent = ::send(fd, kShowRequest, length, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    if (sent != static_cast<ssize_t>(length)) return false;
    QByteArray answer;
    QElapsedTimer answering;
    answering.start();
    while (!answer.contains('\n') && answer.size() <= kMaxLine) {
        const qint64 left = kAnswerMs - answering.elapsed();
        if (left <= 0) break;
        pollfd wait{fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[kMaxLine + 1];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        answer.append(buffer, got);
    }
    return answer == kShown;
}

}  // namespace hrk::app
