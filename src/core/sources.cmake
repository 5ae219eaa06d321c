# The core library's sources, also compiled into the readers' fuzz target
# (tests/storage/fuzz), which is built on its own with Clang.
set(hrk_core_sources
    calendar.cpp
    clock_text.cpp
    notes_text.cpp
    number_format.cpp
    program.cpp
    records.cpp
    ui.cpp
    weekly_calculation.cpp
)
