# The menu entry and the metainfo in every language of HRK_LANGUAGES, from
# the catalogues' context "Desktop" (the texts are marked in
# src/app/start/desktop_texts.h). Each English text of the two templates is looked
# up by its words; one the catalogues do not know yet (update_translations
# not run) or whose translation is unfinished leaves its language out, with a
# warning for the first, while the catalogue test and the install test fail
# on it.
#
#   hrk_translate_desktop_entry(IN OUT)   Name, GenericName, Comment, Keywords
#   hrk_translate_metainfo(IN OUT)        summary, description, captions
#
# Both write OUT as a template still, for configure_file.

# A character no text holds, in place of the semicolons of the texts and
# their entities, which CMake would take for list separators.
string(ASCII 1 hrk_semicolon)

# Writes text to file where it differs from what the file holds: rewritten
# at every configure, the file would look changed to whatever is made from it.
function(hrk_write_if_changed file text)
    if(EXISTS "${file}")
        file(READ "${file}" held)
        if(held STREQUAL text)
            return()
        endif()
    endif()
    file(WRITE "${file}" "${text}")
endfunction()

# The entries of the context Desktop of a catalogue: in the list out, the
# English and the translation by turns, each as the catalogue writes it (XML).
function(hrk_desktop_entries out ts)
    file(READ "${ts}" text)
    string(REPLACE ";" "${hrk_semicolon}" text "${text}")
    string(REGEX MATCH "<name>Desktop</name>.*" text "${text}")
    string(FIND "${text}" "</context>" end)
    string(SUBSTRING "${text}" 0 ${end} text)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation[^>]*>[^<]*</translation>" messages
        "${text}")
    set(entries)
    foreach(message IN LISTS messages)
        string(REGEX REPLACE "^<source>([^<]*)</source>.*$" "\\1" english "${message}")
        if(message MATCHES "<translation[^>]*type=")
            set(translation "")
        else()
            string(REGEX REPLACE "^.*<translation>([^<]*)</translation>$" "\\1" translation "${message}")
        endif()
        list(APPEND entries "${english}" "${translation}")
    endforeach()
    set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# XML text as plain text.
function(hrk_xml_unescape out text)
    string(REPLACE "&apos${hrk_semicolon}" "'" text "${text}")
    string(REPLACE "&quot${hrk_semicolon}" "\"" text "${text}")
    string(REPLACE "&lt${hrk_semicolon}" "<" text "${text}")
    string(REPLACE "&gt${hrk_semicolon}" ">" text "${text}")
    string(REPLACE "&#xa0${hrk_semicolon}" " " text "${text}")
    string(REPLACE "&amp${hrk_semicolon}" "&" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The translation (as XML) of the English text (as XML, its spaces and line
# breaks taken as one space) into language, empty when it is unfinished.
function(hrk_desktop_translation out language english)
    string(REGEX REPLACE "[ \t\r\n]+" " " english "${english}")
    string(STRIP "${english}" english)
    hrk_xml_unescape(wanted "${english}")
    hrk_desktop_entries(entries "${PROJECT_SOURCE_DIR}/translations/hrk_${language}.ts")
    list(LENGTH entries count)
    set(i 0)
    while(i LESS count)
        list(GET entries ${i} source)
        math(EXPR next "${i} + 1")
        list(GET entries ${next} translation)
        hrk_xml_unescape(source "${source}")
        if(source STREQUAL wanted)
            set(${out} "${translation}" PARENT_SCOPE)
            return()
        endif()
        math(EXPR i "${i} + 2")
    endwhile()
    string(REPLACE "${hrk_semicolon}" ";" english "${english}")
    message(WARNING "\"${english}\" of the menu entry or the metainfo is not in translations/hrk_${language}.ts: "
        "mark it in src/app/start/desktop_texts.h and run the target update_translations")
    set(${out} "" PARENT_SCOPE)
endfunction()

function(hrk_translate_desktop_entry in out)
    file(READ "${in}" text)
    string(REPLACE ";" "${hrk_semicolon}" text "${text}")
    foreach(key Name GenericName Comment Keywords)
        if(NOT text MATCHES "\n${key}=([^\n]*)\n")
            message(FATAL_ERROR "${in} has no ${key}")
        endif()
        set(english "${CMAKE_MATCH_1}")
        set(lines "")
        foreach(language IN LISTS HRK_LANGUAGES)
            hrk_desktop_translation(translation ${language} "${english}")
            hrk_xml_unescape(translation "${translation}")
            if(NOT translation STREQUAL "")
                string(APPEND lines "${key}[${language}]=${translation}\n")
            endif()
        endforeach()
        string(REPLACE "\n${key}=${english}\n" "\n${key}=${english}\n${lines}" text "${text}")
    endforeach()
    string(REPLACE "${hrk_semicolon}" ";" text "${text}")
    hrk_write_if_changed("${out}" "${text}")
endfunction()

function(hrk_translate_metainfo in out)
    file(READ "${in}" text)
    string(REPLACE ";" "${hrk_semicolon}" text "${text}")
    foreach(tag summary p li caption)
        string(REGEX MATCHALL "\n[ ]*<${tag}>[^<]*</${tag}>" elements "${text}")
        list(REMOVE_DUPLICATES elements)
        foreach(element IN LISTS elements)
            string(REGEX REPLACE "^\n([ ]*)<.*$" "\\1" indent "${element}")
            string(REGEX REPLACE "^[^>]*>([^<]*)<.*$" "\\1" english "${element}")
            set(translated "")
            foreach(language IN LISTS HRK_LANGUAGES)
                hrk_desktop_translation(translation ${language} "${english}")
                if(NOT translation STREQUAL "")
                    string(APPEND translated "\n${indent}<${tag} xml:lang=\"${language}\">${translation}</${tag}>")
                endif()
            endforeach()
            string(REPLACE "${element}" "${element}${translated}" text "${text}")
        endforeach()
    endforeach()
    string(REPLACE "${hrk_semicolon}" ";" text "${text}")
    hrk_write_if_changed("${out}" "${text}")
endfunction()

# A catalogue changed: configure again.
foreach(language IN LISTS HRK_LANGUAGES)
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/translations/hrk_${language}.ts")
endforeach()
