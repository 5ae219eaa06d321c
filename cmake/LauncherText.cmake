# Texts of the launcher and the .desktop file: paths made safe for sh and for
# a desktop entry's Exec key. Used at install time and for the build tree's
# own launcher, which scripts/run starts.

# One word for sh, in single quotes, so that nothing in it is expanded.
function(hrk_shell_quote out text)
    string(REPLACE "'" "'\\''" text "${text}")
    set(${out} "'${text}'" PARENT_SCOPE)
endfunction()

# One argument of a .desktop Exec key: quoted when it holds a reserved
# character, then escaped once more as a string value, as the freedesktop
# desktop entry rules ask.
function(hrk_desktop_exec_argument out text)
    if(text MATCHES "[\n\r\t]")
        message(FATAL_ERROR "A .desktop file cannot start a program from \"${text}\": "
            "its path holds a control character.")
    endif()
    set(needs_quotes FALSE)
    foreach(c " " "\"" "'" "\\" ">" "<" "~" "|" "&" "$" "*" "?" "#" "(" ")" "`")
        string(FIND "${text}" "${c}" at)
        if(NOT at EQUAL -1)
            set(needs_quotes TRUE)
        endif()
    endforeach()
    # A semicolon cannot go in the list above: CMake would split it there.
    string(FIND "${text}" ";" at)
    if(NOT at EQUAL -1)
        set(needs_quotes TRUE)
    endif()
    if(needs_quotes)
        string(REPLACE "\\" "\\\\" text "${text}")
        string(REPLACE "\"" "\\\"" text "${text}")
        string(REPLACE "`" "\\`" text "${text}")
        string(REPLACE "$" "\\$" text "${text}")
        set(text "\"${text}\"")
    endif()
    string(REPLACE "%" "%%" text "${text}")
    string(REPLACE "\\" "\\\\" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
