#pragma once
// The process's C locale set to a user's for a while, as the toolkit sets it
// from the environment at its start (setlocale(LC_ALL, "")), and put back
// after. Under it printf's %f and %g write "8,50" in Germany, and the
// single-byte case mappings follow Turkish rules in Turkey.

#include <clocale>
#include <string>

namespace hrk::test {

// The locales of the program's users that write numbers or letters
// differently from C (scripts/setup test generates them).
inline constexpr const char* kUsersLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8",
                                                "tr_TR.UTF-8", "en_GB.UTF-8", "en_US.UTF-8"};

class UsersLocale {
public:
    explicit UsersLocale(const char* name) : old_(std::setlocale(LC_ALL, nullptr)) {
        set_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~UsersLocale() { std::setlocale(LC_ALL, old_.c_str()); }
    UsersLocale(const UsersLocale&) = delete;
    UsersLocale& operator=(const UsersLocale&) = delete;

    // Empty when the locale is in force, else why the test cannot run.
    std::string Missing(const char* name) const {
        return set_ ? std::string()
                    : std::string("the locale ") + name + " is not generated (scripts/setup test generates it)";
    }

private:
    std::string old_;
    bool set_ = false;
};

}  // namespace hrk::test
