#pragma once
// Write faults injected below the storage layer: the nth step of the writes
// that follow fails as a full disk would, and a folder may refuse new files
// (the temporary files of a save) as one the user may not write to does.

#include <cerrno>
#include <filesystem>
#include <memory>

#include "storage/file_io.h"

namespace hrk::test {

struct Faults {
    int failAt = 0;  // the step (counting from 1) that fails; 0 for none
    int error = ENOSPC;
    bool folderTakesNoNewFile = false;
};

class InjectFaults {
public:
    explicit InjectFaults(Faults faults = {}) : state_(std::make_shared<State>()) {
        state_->faults = faults;
        SetIoFaultHook([state = state_](IoStep step, const std::filesystem::path& path) {
            const std::string name = path.filename().string();
            const bool temporary = name.size() > 4 && name.front() == '.' && name.ends_with(".tmp");
            if (state->faults.folderTakesNoNewFile && step == IoStep::Create && temporary) return EACCES;
            // Reads are not counted: the faults here are a write's.
            if (step == IoStep::Read) return 0;
            return ++state->steps == state->faults.failAt ? state->faults.error : 0;
        });
    }
    ~InjectFaults() { SetIoFaultHook({}); }
    InjectFaults(const InjectFaults&) = delete;
    InjectFaults& operator=(const InjectFaults&) = delete;

    // The steps counted so far.
    int Steps() const { return state_->steps; }

private:
    struct State {
        Faults faults;
        int steps = 0;
    };
    std::shared_ptr<State> state_;
};

// How many steps the writes of run take without a fault.
template <class Run>
int CountSteps(Run&& run, bool folderTakesNoNewFile = false) {
    const InjectFaults counting(Faults{0, 0, folderTakesNoNewFile});
    run();
    return counting.Steps();
}

}  // namespace hrk::test
