#include "app/platform/display_probe.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/stat.h>
#include <vector>

#include "core/translatable.h"

namespace hrk::app {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Qt takes its arguments with one dash or two.
std::string_view QtArgument(std::string_view arg) {
    if (arg.rfind("--", 0) == 0) arg.remove_prefix(1);
    return arg;
}

// The value of a Qt argument given as "-name value", or nothing.
const char* ArgumentValue(int argc, char** argv, std::string_view name) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (QtArgument(argv[i]) == name) return argv[i + 1];
    }
    return nullptr;
}

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> names;
    std::string::size_type start = 0;
    while (start <= list.size()) {
        const std::string::size_type end = std::min(list.find(';', start), list.size());
        // A plug-in's own options follow a colon: "xcb:...".
        std::string name = list.substr(start, end - start);
        name = name.substr(0, name.find(':'));
        if (!name.empty()) names.push_back(name);
        start = end + 1;
    }
    return names;
}

// The plug-ins Qt will try, in its order: the argument, the variable, or
// its own choice from the session type.
std::vector<std::string> PlatformNames(int argc, char** argv) {
    if (const char* platform = ArgumentValue(argc, argv, "-platform")) return Split(platform);
    if (const std::string variable = Environment("QT_QPA_PLATFORM"); !variable.empty()) return Split(variable);
    if (Environment("XDG_SESSION_TYPE") == "wayland") {
        std::string desktops = Environment("XDG_CURRENT_DESKTOP") + ":" + Environment("XDG_SESSION_DESKTOP");
        for (char& c : desktops) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Qt stays on X11 (through Xwayland) under GNOME.
        if (desktops.find("gnome") == std::string::npos) return {"wayland"};
    }
    return {"xcb"};
}

// The connection when the server answers, else nothing.
xcb_connection_t* XServerAnswers(const char* display) {
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    if (xcb_connection_has_error(connection) == 0) return connection;
    xcb_disconnect(connection);
    return nullptr;
}

std::string XDisplayName(int argc, char** argv) {
    if (const char* display = ArgumentValue(argc, argv, "-display")) return display;
    return Environment("DISPLAY");
}

// libwayland's own rule: WAYLAND_DISPLAY, by default wayland-0, in the
// runtime folder unless it is a full path.
std::string WaylandSocket() {
    std::string name = Environment("WAYLAND_DISPLAY");
    if (name.empty()) name = "wayland-0";
    if (name.front() == '/') return name;
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) return "";
    return runtime + "/" + name;
}

// The sentence is made of phrases, so that the program's catalogue, not yet
// installed here, can put it into the user's language when it is said.
void Add(Message& said, std::string source, std::vector<PhraseValue> values = {}) {
    said.text += Fill(source, values);
    said.phrases.push_back(Phrase{std::move(source), std::move(values)});
}

void AddMissing(Message& said, std::string source, std::vector<PhraseValue> values = {}) {
    if (said.phrases.empty()) {
        Add(said, QT_TRANSLATE_NOOP("Message", "cannot open the window: "));
    } else {
        Add(said, QT_TRANSLATE_NOOP("Message", " and "));
    }
    Add(said, std::move(source), std::move(values));
}

bool IsSocket(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}  // namespace

void HeldDisplay::Release() {
    if (connection_) xcb_disconnect(static_cast<xcb_connection_t*>(connection_));
    connection_ = nullptr;
}

std::optional<Message> MissingDisplay(int argc, char** argv, HeldDisplay& held) {
    const std::vector<std::string> names = PlatformNames(argc, argv);
    // A list of nothing but separators: what Qt makes of it is its own affair.
    if (names.empty()) return std::nullopt;
    Message missing;
    for (const std::string& name : names) {
        if (name == "xcb") {
            const std::string display = XDisplayName(argc, argv);
            if (xcb_connection_t* connection = display.empty() ? nullptr : XServerAnswers(display.c_str())) {
                held.Release();
                held.connection_ = connection;
                return std::nullopt;
            }
            if (display.empty()) {
                AddMissing(missing, QT_TRANSLATE_NOOP("Message", "no X display (DISPLAY is not set)"));
            } else {
                AddMissing(missing, QT_TRANSLATE_NOOP("Message", "the X display %1 cannot be reached"), {{display}});
            }
        } else if (name.rfind("wayland", 0) == 0) {
            if (!Environment("WAYLAND_SOCKET").empty() || IsSocket(WaylandSocket())) return std::nullopt;
            const std::string display = Environment("WAYLAND_DISPLAY");
            if (display.empty()) {
                AddMissing(missing, QT_TRANSLATE_NOOP("Message", "no Wayland display (WAYLAND_DISPLAY is not set)"));
            } else {
                AddMissing(missing, QT_TRANSLATE_NOOP("Message", "the Wayland display %1 cannot be reached"),
                           {{display}});
            }
        } else {
            // offscreen, vnc, eglfs and the like: Qt's own business.
            return std::nullopt;
        }
    }
    return missing;
}

void StartWithoutDisplay(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static char offscreen[] = "offscreen";
    for (int i = 1; i + 1 < argc; ++i) {
        if (QtArgument(argv[i]) == "-platform") argv[i + 1] = offscreen;
    }
}

}  // namespace hrk::app
