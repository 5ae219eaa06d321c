#include "app/platform/single_copy.h"

#include "storage/windows_api.h"
// After windows.h, which they build on.
#include <knownfolders.h>
#include <sddl.h>
#include <shlobj.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QThread>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/platform/single_copy_protocol.h"

namespace hrk::app {

using namespace single_copy;

namespace {

// The byte range the lock file is locked at, far past its end: Windows
// locks are mandatory, and the pid at its start stays readable.
constexpr DWORD kLockOffsetHigh = 0x40000000;

QString SystemText(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString said = length ? QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed()
                          : QStringLiteral("error %1").arg(error);
    if (text) ::LocalFree(text);
    return said;
}

std::wstring Native(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

// A handle closed when it goes.
struct Handle {
    HANDLE value = nullptr;
    Handle() = default;
    explicit Handle(HANDLE h) : value(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
    ~Handle() { Reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    void Reset(HANDLE h = nullptr) {
        if (value) ::CloseHandle(value);
        value = h == INVALID_HANDLE_VALUE ? nullptr : h;
    }
    explicit operator bool() const { return value != nullptr; }
};

// The user a process runs as (its token's TOKEN_USER), empty when it cannot
// be read.
std::vector<unsigned char> ProcessUser(HANDLE process) {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token)) return {};
    const Handle closing(token);
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    if (size == 0) return {};
    std::vector<unsigned char> user(size);
    if (!::GetTokenInformation(token, TokenUser, user.data(), size, &size)) return {};
    return user;
}

PSID SidOf(std::vector<unsigned char>& user) { return reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid; }

// Whether the process at the other end of a pipe runs as this user: one
// that took the name first under another user must not be told anything,
// nor end this copy with a false "shown".
bool ServerIsOwnUser(HANDLE pipe) {
    ULONG pid = 0;
    if (!::GetNamedPipeServerProcessId(pipe, &pid)) return false;
    const Handle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    if (!process) return false;
    std::vector<unsigned char> theirs = ProcessUser(process.value);
    std::vector<unsigned char> ours = ProcessUser(::GetCurrentProcess());
    return !theirs.empty() && !ours.empty() && ::EqualSid(SidOf(theirs), SidOf(ours));
}

// A security descriptor that lets the current user alone at the pipe: no
// other user's process may connect, even on this machine.
class OwnUserOnly {
public:
    OwnUserOnly() {
        std::vector<unsigned char> user = ProcessUser(::GetCurrentProcess());
        if (user.empty()) return;
        wchar_t* sid = nullptr;
        if (!::ConvertSidToStringSidW(SidOf(user), &sid)) return;
        const std::wstring sddl = L"D:P(A;;GA;;;" + std::wstring(sid) + L")";
        ::LocalFree(sid);
        if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &descriptor_,
                                                                    nullptr)) {
            descriptor_ = nullptr;
            return;
        }
        attributes_.nLength = sizeof attributes_;
        attributes_.lpSecurityDescriptor = descriptor_;
        attributes_.bInheritHandle = FALSE;
    }
    ~OwnUserOnly() {
        if (descriptor_) ::LocalFree(descriptor_);
    }
    OwnUserOnly(const OwnUserOnly&) = delete;
    OwnUserOnly& operator=(const OwnUserOnly&) = delete;

    SECURITY_ATTRIBUTES* get() { return descriptor_ ? &attributes_ : nullptr; }

private:
    PSECURITY_DESCRIPTOR descriptor_ = nullptr;
    SECURITY_ATTRIBUTES attributes_{};
};

std::wstring PipeName(const QString& folder) { return SingleCopy::ServerPath(folder).toStdWString(); }

enum class Completion { Done, Failed, TimedOut, Stopped };

// The end of an overlapped operation on handle that started with `started`:
// waited for up to ms, or until stop is set (stop may be null). One that
// does not end in time is cancelled, and its cancelling waited for, as the
// buffer and the OVERLAPPED are the caller's.
Completion Complete(HANDLE handle, OVERLAPPED& overlapped, BOOL started, HANDLE stop, DWORD ms, DWORD& bytes) {
    bytes = 0;
    if (started) return ::GetOverlappedResult(handle, &overlapped, &bytes, FALSE) ? Completion::Done : Completion::Failed;
    if (::GetLastError() != ERROR_IO_PENDING) return Completion::Failed;
    const HANDLE waits[] = {overlapped.hEvent, stop};
    const DWORD woke = ::WaitForMultipleObjects(stop ? 2 : 1, waits, FALSE, ms);
    if (woke == WAIT_OBJECT_0) {
        return ::GetOverlappedResult(handle, &overlapped, &bytes, FALSE) ? Completion::Done : Completion::Failed;
    }
    ::CancelIoEx(handle, &overlapped);
    ::GetOverlappedResult(handle, &overlapped, &bytes, TRUE);
    return woke == WAIT_OBJECT_0 + 1 ? Completion::Stopped : Completion::TimedOut;
}

// Runs one overlapped read or write of the pipe on the event given.
template <typename Start>
Completion Overlapped(HANDLE handle, HANDLE event, HANDLE stop, DWORD ms, DWORD& bytes, Start&& start) {
    ::ResetEvent(event);
    OVERLAPPED overlapped{};
    overlapped.hEvent = event;
    const BOOL started = start(&overlapped);
    return Complete(handle, overlapped, started, stop, ms, bytes);
}

DWORD MsLeft(ULONGLONG deadline) {
    const ULONGLONG now = ::GetTickCount64();
    return now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
}

}  // namespace

// What the system holds for this copy: the locked file, the pipe's one
// instance (which also keeps every other copy of the folder, of any user,
// from making it), and the thread that answers at it.
struct SingleCopy::Guard {
    Handle lockFile;
    Handle pipe;
    Handle stop{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    Handle io{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    std::thread server;

    void Serve(SingleCopy& copy);
    void AnswerPeer(SingleCopy& copy);
};

QString single_copy::CanonicalFolder(const QString& folder) {
    const QFileInfo info(folder);
    // The name the file system gives the folder, its case and its links
    // resolved: C:\Work and c:\work are one folder.
    const Handle opened(::CreateFileW(Native(info.absoluteFilePath()).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (opened) {
        std::wstring name(MAX_PATH, L'\0');
        for (int tries = 0; tries < 2; ++tries) {
            const DWORD length = ::GetFinalPathNameByHandleW(opened.value, name.data(), static_cast<DWORD>(name.size()),
                                                             FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
            if (length == 0) break;
            if (length < name.size()) {
                name.resize(length);
                if (name.rfind(L"\\\\?\\UNC\\", 0) == 0) {
                    name.replace(0, 8, L"\\\\");
                } else if (name.rfind(L"\\\\?\\", 0) == 0) {
                    name.erase(0, 4);
                }
                return QDir::fromNativeSeparators(QString::fromStdWString(name));
            }
            name.assign(length, L'\0');
        }
    }
    QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty()) canonical = info.absoluteFilePath();
    return canonical;
}

// Windows hands no tokens from one start to the next: the second copy lets
// the first take the front itself (AllowSetForegroundWindow).
void UseActivationTokens(const ActivationTokens&, const QString&) {}

SingleCopy::SingleCopy(const QString& folder, QObject* parent)
    : QObject(parent), folder_(folder), guard_(std::make_unique<Guard>()) {}

SingleCopy::~SingleCopy() {
    if (guard_->server.joinable()) {
        ::SetEvent(guard_->stop.value);
        guard_->server.join();
    }
}

QString SingleCopy::RuntimeFolder() {
    wchar_t* local = nullptr;
    if (FAILED(::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &local))) {
        ::CoTaskMemFree(local);
        return {};
    }
    const QString base = QDir::fromNativeSeparators(QString::fromWCharArray(local));
    ::CoTaskMemFree(local);
    const QString folder = base + QStringLiteral("/Chronoweekhourreckoner");
    if (!::CreateDirectoryW(Native(folder).c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) return {};
    // A folder, not a link to somewhere else.
    const DWORD attributes = ::GetFileAttributesW(Native(folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        return {};
    }
    return folder;
}

QString SingleCopy::LockPath(const QString& folder) {
    const QString base = BaseName(folder);
    return QDir(RuntimeFolder()).filePath(base.mid(base.indexOf('-') + 1) + QStringLiteral(".lock"));
}

QString SingleCopy::ServerPath(const QString& folder) { return QStringLiteral("\\\\.\\pipe\\") + BaseName(folder); }

SingleCopy::Outcome SingleCopy::Claim(const ActivationTokens& tokens) {
    const Outcome outcome = ClaimLockFile(tokens);
    if (outcome != Outcome::First && outcome != Outcome::Unguarded) return outcome;
    // Every copy makes the pipe's first instance too, so that one whose lock
    // file could not be made still keeps a second copy out, and is kept out:
    // the name is the machine's, whoever made it.
    OwnUserOnly security;
    if (!security.get()) {
        Warn(QStringLiteral("a second copy in this folder cannot ask for this window: no access list for the pipe"));
        return outcome;
    }
    const HANDLE pipe = ::CreateNamedPipeW(
        PipeName(folder_).c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE | FILE_FLAG_OVERLAPPED,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 4096, 4096, 0, security.get());
    const DWORD error = pipe == INVALID_HANDLE_VALUE ? ::GetLastError() : 0;
    if (error == ERROR_ACCESS_DENIED || error == ERROR_PIPE_BUSY) {
        guard_->lockFile.Reset();
        return AskOtherToShowItself(tokens) ? Outcome::RaisedOther : Outcome::OtherRunning;
    }
    if (error == 0) guard_->pipe.Reset(pipe);
    if (outcome == Outcome::First) {
        if (error != 0) Warn(QStringLiteral("a second copy in this folder cannot ask for this window: %1").arg(SystemText(error)));
        return outcome;
    }
    if (error == 0) {
        Warn(QStringLiteral("the pipe alone guards the working folder"));
        return Outcome::First;
    }
    Warn(QStringLiteral("a second copy in this folder would not be noticed"));
    return outcome;
}

SingleCopy::Outcome SingleCopy::ClaimLockFile(const ActivationTokens& tokens) {
    if (RuntimeFolder().isEmpty()) {
        Warn(QStringLiteral("no folder of this user's own for the lock (LOCALAPPDATA)"));
        return Outcome::Unguarded;
    }
    auto cannotLock = [this](DWORD error) {
        Warn(QStringLiteral("cannot lock %1: %2").arg(QDir::toNativeSeparators(LockPath(folder_)), SystemText(error)));
        return Outcome::Unguarded;
    };
    // Never a link's target: the file itself, or nothing.
    Handle file(::CreateFileW(Native(LockPath(folder_)).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file) return cannotLock(::GetLastError());
    // The system holds the lock for as long as this copy runs and lets go of
    // it however the copy ends, as it closes the copy's handles.
    OVERLAPPED range{};
    range.OffsetHigh = kLockOffsetHigh;
    if (::LockFileEx(file.value, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range)) {
        // Who holds the folder, for anyone who looks; the lock holds
        // whether or not the note is written.
        const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
        DWORD written = 0;
        if (::SetFilePointer(file.value, 0, nullptr, FILE_BEGIN) == 0 && ::SetEndOfFile(file.value)) {
            ::WriteFile(file.value, owner.constData(), static_cast<DWORD>(owner.size()), &written, nullptr);
        }
        guard_->lockFile.Reset(file.value);
        file.value = nullptr;
        return Outcome::First;
    }
    const DWORD error = ::GetLastError();
    file.Reset();
    if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) return cannotLock(error);
    return AskOtherToShowItself(tokens) ? Outcome::RaisedOther : Outcome::OtherRunning;
}

void SingleCopy::Listen() {
    if (!guard_->pipe || guard_->server.joinable() || !guard_->stop || !guard_->io) return;
    try {
        guard_->server = std::thread([this] { guard_->Serve(*this); });
    } catch (const std::system_error& e) {
        Warn(QStringLiteral("a second copy in this folder cannot ask for this window: %1").arg(QString::fromLocal8Bit(e.what())));
    }
}

bool SingleCopy::HandOver(const ActivationTokens& tokens) {
    // The window is this thread's: the request waits for it, as a second
    // copy waits for the answer, or until this copy goes away.
    struct Handled {
        Handle event{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    };
    const auto handled = std::make_shared<Handled>();
    if (!handled->event) return false;
    QMetaObject::invokeMethod(
        this,
        [this, tokens, handled] {
            emit showRequested(tokens);
            ::SetEvent(handled->event.value);
        },
        Qt::QueuedConnection);
    const HANDLE waits[] = {handled->event.value, guard_->stop.value};
    return ::WaitForMultipleObjects(2, waits, FALSE, kAnswerMs) == WAIT_OBJECT_0;
}

void SingleCopy::Guard::Serve(SingleCopy& copy) {
    for (;;) {
        DWORD bytes = 0;
        const Completion connected = Overlapped(pipe.value, io.value, stop.value, INFINITE, bytes, [&](OVERLAPPED* o) {
            const BOOL done = ::ConnectNamedPipe(pipe.value, o);
            // A peer that came before the call is there already.
            if (!done && ::GetLastError() == ERROR_PIPE_CONNECTED) {
                ::SetEvent(o->hEvent);
                return TRUE;
            }
            return done;
        });
        if (connected == Completion::Stopped) return;
        if (connected == Completion::Done) {
            AnswerPeer(copy);
        } else if (::WaitForSingleObject(stop.value, kAcceptPauseMs) == WAIT_OBJECT_0) {
            return;
        }
        ::DisconnectNamedPipe(pipe.value);
        if (::WaitForSingleObject(stop.value, 0) == WAIT_OBJECT_0) return;
    }
}

void SingleCopy::Guard::AnswerPeer(SingleCopy& copy) {
    // One peer at a time (the pipe has one instance), each let go when it
    // has not asked within a moment of connecting.
    const ULONGLONG deadline = ::GetTickCount64() + kPeerIdleMs;
    QByteArray request;
    for (;;) {
        char buffer[kMaxRequest + 1];
        DWORD got = 0;
        const Completion read = Overlapped(pipe.value, io.value, stop.value, MsLeft(deadline), got, [&](OVERLAPPED* o) {
            return ::ReadFile(pipe.value, buffer, sizeof buffer, nullptr, o);
        });
        if (read != Completion::Done || got == 0) return;
        request.append(buffer, static_cast<qsizetype>(got));
        const qsizetype end = request.indexOf('\n');
        if (end < 0) {
            if (request.size() > kMaxRequest) return;
            continue;
        }
        const std::optional<ActivationTokens> tokens =
            end <= kMaxRequest ? ReadShowRequest(request.left(end)) : std::nullopt;
        if (!tokens || !copy.HandOver(*tokens)) return;
        DWORD sent = 0;
        const auto length = static_cast<DWORD>(std::strlen(kShown));
        if (Overlapped(pipe.value, io.value, stop.value, kPeerIdleMs, sent, [&](OVERLAPPED* o) {
                return ::WriteFile(pipe.value, kShown, length, nullptr, o);
            }) != Completion::Done) {
            return;
        }
        // Disconnecting throws away what the peer has not read yet: it reads
        // its answer and closes its end, which ends this read.
        char rest[16];
        Overlapped(pipe.value, io.value, stop.value, kPeerIdleMs, got,
                   [&](OVERLAPPED* o) { return ::ReadFile(pipe.value, rest, sizeof rest, nullptr, o); });
        return;
    }
}

bool SingleCopy::AskOtherToShowItself(const ActivationTokens& tokens) {
    const std::wstring name = PipeName(folder_);
    // The first copy makes its pipe a moment after it took the lock.
    const ULONGLONG connectBy = ::GetTickCount64() + kConnectMs;
    Handle pipe;
    for (;;) {
        // The first copy may learn who asks, never act as this user.
        pipe.Reset(::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr));
        if (pipe) break;
        const DWORD error = ::GetLastError();
        const DWORD left = MsLeft(connectBy);
        if (left == 0) return false;
        if (error == ERROR_PIPE_BUSY) {
            ::WaitNamedPipeW(name.c_str(), left);
        } else if (error == ERROR_FILE_NOT_FOUND) {
            QThread::msleep(kRetryMs);
        } else {
            return false;
        }
    }
    if (!ServerIsOwnUser(pipe.value)) return false;
    // This copy was started by the user and may give the front away: the
    // first copy's window may then take it.
    ULONG first = 0;
    if (::GetNamedPipeServerProcessId(pipe.value, &first)) ::AllowSetForegroundWindow(first);
    const Handle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!event) return false;
    const QByteArray request = ShowRequest(tokens);
    DWORD sent = 0;
    if (Overlapped(pipe.value, event.value, nullptr, kAnswerMs, sent, [&](OVERLAPPED* o) {
            return ::WriteFile(pipe.value, request.constData(), static_cast<DWORD>(request.size()), nullptr, o);
        }) != Completion::Done ||
        sent != static_cast<DWORD>(request.size())) {
        return false;
    }
    QByteArray answer;
    const ULONGLONG answerBy = ::GetTickCount64() + kAnswerMs;
    while (!answer.contains('\n') && answer.size() <= kMaxAnswer) {
        const DWORD left = MsLeft(answerBy);
        if (left == 0) break;
        char buffer[kMaxAnswer + 1];
        DWORD got = 0;
        if (Overlapped(pipe.value, event.value, nullptr, left, got, [&](OVERLAPPED* o) {
                return ::ReadFile(pipe.value, buffer, sizeof buffer, nullptr, o);
            }) != Completion::Done ||
            got == 0) {
            break;
        }
        answer.append(buffer, static_cast<qsizetype>(got));
    }
    return answer == kShown;
}

}  // namespace hrk::app
