#include "app/single_copy.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>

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
    if (server_) server_->close();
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
    if (!lock_ || server_) return;
    const QString path = ServerPath(folder_);
    // A socket left by a copy that died: this copy holds the lock, so no
    // running copy listens there.
    QLocalServer::removeServer(path);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] { Answer(); });
    if (!server_->listen(path)) {
        Warn(QStringLiteral("a second copy in this folder cannot ask for this window: %1").arg(server_->errorString()));
    }
}

void SingleCopy::Answer() {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
            if (!peer->canReadLine()) {
                if (peer->bytesAvailable() > kMaxLine) peer->abort();
                return;
            }
            const QByteArray request = peer->readLine(kMaxLine + 1);
            if (request != kShowRequest) {
                peer->abort();
                return;
            }
            emit showRequested();
            peer->write(CanRaiseOwnWindow() ? kShown : kCannotShow);
            peer->disconnectFromServer();
        });
    }
}

bool SingleCopy::AskOtherToShowItself() {
    QLocalSocket socket;
    // The first copy listens once its window is up, a moment after it took
    // the folder: until then there is nobody at the socket yet.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        socket.connectToServer(ServerPath(folder_));
        if (socket.waitForConnected(kConnectMs)) break;
        const QLocalSocket::LocalSocketError error = socket.error();
        const bool notYet =
            error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError;
        if (!notYet || waited.elapsed() >= kConnectMs) return false;
        QThread::msleep(kRetryMs);
    }
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(kConnectMs)) return false;
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() <= kMaxLine) {
        if (!socket.waitForReadyRead(kAnswerMs)) break;
        answer += socket.readAll();
    }
    return answer == kShown;
}

}  // namespace hrk::app
