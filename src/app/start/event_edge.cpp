/*
 * Turns the exception being handled into a short reason for a message by rethrowing it and
 * matching its type.
 */
#include "app/start/event_edge.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <new>
#include <system_error>

#include "app/platform/native_path.h"
#include "storage/file_io.h"

namespace hrk::app {

// Call this only from inside a catch block: a bare throw with no exception in flight ends in
// std::terminate.
std::string ThrownReason() noexcept {
    try {
        try {
            throw;
        } catch (const std::bad_alloc&) {
            return std::strerror(ENOMEM);
        } catch (const std::filesystem::filesystem_error& e) {
            // This handler stands before the system_error one because filesystem_error derives
            // from it; the other way round, the file's name would be lost.
            const std::string name = PathText(e.path1().filename());
            return name.empty() ? e.code().message() : name + ": " + e.code().message();
        } catch (const std::system_error& e) {
            return e.code().message();
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "An unknown failure";
        }
    } catch (...) {
        // No memory left even for the words.
        return {};
    }
}

void TellUntoldFailure() noexcept { std::fputs("chronoweekhourreckoner: a failure could not be reported\n", stderr); }

}  // namespace hrk::app
