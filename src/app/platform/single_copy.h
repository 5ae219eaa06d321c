#pragma once
// One copy of the program per working folder. Two copies in one folder would
// each save their own week over the other's, and each could log a week the
// other then logs again. The lock lives in the user's runtime folder, named
// after the working folder's canonical path, so a read-only or full working
// folder still starts and the folder holds nothing but the program's files.
// A lock left by a copy that died (kill -9, a power cut) never blocks.
// single_copy_posix.cpp keeps it with flock and asks over a Unix socket, and
// keeps other users' copies out with a lock file in the working folder that
// only those who may write the folder can take; single_copy_windows.cpp
// keeps it with LockFileEx and a named pipe.

#include <QByteArray>
#include <QObject>
#include <QString>

#ifdef _WIN32
#include <memory>
#else
#include <QSocketNotifier>
#include <deque>
#include <memory>
#endif

namespace hrk::app {

// The desktop's permission for a window to come to the front, given to the
// process it starts: the xdg-activation token of Wayland
// (XDG_ACTIVATION_TOKEN) and the X11 startup notification id
// (DESKTOP_STARTUP_ID), empty where not set. A second copy has no window to
// spend them on and hands them to the first.
struct ActivationTokens {
    QByteArray activation;
    QByteArray startup;

    static ActivationTokens FromEnvironment();
    // Whether a token passes the socket: at most kMaxLength bytes of
    // letters, digits and - _ . : / + = @ ~, which every desktop's tokens
    // keep to.
    static bool IsValid(const QByteArray& token);
    static constexpr qsizetype kMaxLength = 255;

    bool operator==(const ActivationTokens&) const = default;
};

// Asks the toolkit, running on the platform plug-in named, to bring the
// window to the front with the tokens on its next activation request: Qt's
// Wayland plug-in reads XDG_ACTIVATION_TOKEN there, and a compositor with
// xdg-activation then raises it. Elsewhere nothing changes.
void UseActivationTokens(const ActivationTokens& tokens, const QString& platform);

class SingleCopy : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        First,         // this copy holds the folder
        Unguarded,     // no lock could be made (no runtime folder); runs anyway
        RaisedOther,   // a running copy was asked to come to the front and did
        OtherRunning,  // a running copy holds the folder and could not be raised
    };

    explicit SingleCopy(const QString& folder, QObject* parent = nullptr);
    ~SingleCopy() override;

    // Takes the folder, or asks the copy that holds it to show itself,
    // handing it the tokens (those that are valid). The program reads them
    // before Qt starts, as Qt's X11 plug-in takes DESKTOP_STARTUP_ID out of
    // the environment. A copy that does not take the folder has written
    // nothing.
    Outcome Claim(const ActivationTokens& tokens = ActivationTokens::FromEnvironment());
    // Answers the copies started in this folder from now on, once this one
    // holds the folder; the program calls it once its window is up. Until
    // then a second copy waits a moment for it.
    void Listen();

    // The name the lock and the socket (or pipe) share (without the
    // ending), from the working folder's canonical path.
    static QString BaseName(const QString& folder);
    // Where the lock and the socket go: a folder that is the user's own with
    // mode 0700 (checked with lstat), the runtime folder when it is so, else
    // chronoweekhourreckoner under the user's cache folder, made 0700; never
    // the working folder. Empty when there is none: no other user may make
    // the folder first and so switch the guard off or listen in its place.
    // On Windows the lock goes in Chronoweekhourreckoner under the user's
    // local application data, and the server is a named pipe,
    // \\.\pipe\ and BaseName.
    static QString RuntimeFolder();
    static QString LockPath(const QString& folder);
    static QString ServerPath(const QString& folder);

    // The working folder's own lock, beside the program's files: a file
    // only a user who may write the folder can take (see
    // single_copy_posix.cpp), so that copies of two users who both write it
    // keep each other out, and a user who may only read it keeps nobody out.
    static QString FolderLockPath(const QString& folder);

    // The words of the second copy when the first one cannot be raised.
    static QString AlreadyRunningText();
    // When another user's copy holds the folder: %1 is that user's name.
    static QString OtherUsersCopyText();
    // When another user's lock file cannot be taken by this user, who may
    // write the folder: %1 the file, %2 its owner.
    static QString ForeignLockText();

    // Once Claim said OtherRunning: the other user whose copy holds the
    // folder (empty when it is this user's own), and the lock file of
    // another user's that this user cannot take (else empty; its owner is
    // then in OtherUser).
    QString OtherUser() const { return otherUser_; }
    QString ForeignLock() const { return foreignLock_; }

signals:
    // Another copy started in this folder and asks for the window, with the
    // desktop's tokens it was started with.
    void showRequested(const hrk::app::ActivationTokens& tokens);

private:
    Outcome ClaimLockFile(const ActivationTokens& tokens);
    bool AskOtherToShowItself(const ActivationTokens& tokens);

    QString folder_;
    QString otherUser_;
    QString foreignLock_;
#ifdef _WIN32
    // The pipe's server side, with the lock file's handle: what is the
    // system's here stays in single_copy_windows.cpp.
    struct Guard;
    std::unique_ptr<Guard> guard_;
    // Hands a request the pipe's thread read to this thread; true once the
    // window was asked for, false when this copy is going away.
    bool HandOver(const ActivationTokens& tokens);
#else
    void Answer();

    // The open lock file, while this copy holds the folder.
    int lockFd_ = -1;
    // The working folder's own lock file, held too: the guard that still
    // holds when the lock file cannot be made, and the one between users.
    int folderFd_ = -1;
    bool ClaimFolderLock();
    // The socket a second copy asks at, once this copy listens.
    int serverFd_ = -1;
    QByteArray serverPath_;
    QSocketNotifier* serverNotifier_ = nullptr;
    // The peers being read now, oldest first; beyond a few, a new one
    // takes the place of the oldest, so that connections held open and
    // idle never keep out a second copy that asks.
    struct Peer;
    std::deque<std::shared_ptr<Peer>> peers_;
    void LetGo(const std::shared_ptr<Peer>& peer);
#endif
};

}  // namespace hrk::app
