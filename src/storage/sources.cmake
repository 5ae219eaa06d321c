# The storage library's sources, also compiled into the readers' fuzz target
# (tests/storage/fuzz), which is built on its own with Clang. The file calls
# are each system's own.
set(hrk_storage_sources
    config_file.cpp
    corrupt_file.cpp
    file_io.cpp
    record_file.cpp
    session_file.cpp
    target_file.cpp
)
if(WIN32)
    list(APPEND hrk_storage_sources file_system_windows.cpp)
else()
    list(APPEND hrk_storage_sources file_system_posix.cpp)
endif()
