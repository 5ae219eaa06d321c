#!/usr/bin/env python3
"""The layers' include roots against the compiler: a small source compiled
with the include folders of a layer's library must not find a header of a
layer above or beside it, however the include is spelt (quotes, angle
brackets, a macro, from a header of another ending, through another header),
and must find every header the layer may see; every header of a layer below
the shell compiles with its library's include folders, so that a header no
source of its layer includes points down too.

    forbidden_includes_test.py CXX LAYER=DIR|DIR... ...
"""

import os
import subprocess
import sys
import tempfile

# (layer, the probe's files: probe.cpp first, the header that must not be
# found or None when the probe must compile)
CASES = [
    ("week", {"probe.cpp": '#include "editing/key_dispatch.h"'}, "editing/key_dispatch.h"),
    ("editing", {"probe.cpp": '#include "week/new_week.h"'}, "week/new_week.h"),
    ("storage", {"probe.cpp": '#include "week/main_window.h"'}, "week/main_window.h"),
    ("storage", {"probe.cpp": '#include "editing/focus_memory.h"'}, "editing/focus_memory.h"),
    ("core", {"probe.cpp": '#include "storage/file_io.h"'}, "storage/file_io.h"),
    ("core", {"probe.cpp": '#include "editing/focus_memory.h"'}, "editing/focus_memory.h"),
    ("week", {"probe.cpp": '#include "app/windows/frm_main.h"'}, "app/windows/frm_main.h"),
    ("core", {"probe.cpp": '#include "app/windows/qt_ui.h"'}, "app/windows/qt_ui.h"),
    ("storage", {"probe.cpp": '#include "core/program.h"'}, "core/program.h"),
    ("storage", {"probe.cpp": '#include "core/ui.h"'}, "core/ui.h"),
    ("log", {"probe.cpp": '#include "week/main_window_commands.h"'}, "week/main_window_commands.h"),
    ("log", {"probe.cpp": '#include "editing/key_dispatch.h"'}, "editing/key_dispatch.h"),
    ("storage", {"probe.cpp": '#include "log/log_file.h"'}, "log/log_file.h"),
    # Angle brackets search the same roots.
    ("core", {"probe.cpp": "#include <log/log_file.h>"}, "log/log_file.h"),
    ("core", {"probe.cpp": "#include <app/windows/main_window_handlers.h>"}, "app/windows/main_window_handlers.h"),
    ("storage", {"probe.cpp": "#include <core/ui.h>"}, "core/ui.h"),
    # Headers of core that reach the toolkit port or Program are not in
    # storage's root.
    ("storage", {"probe.cpp": '#include "core/weekly_calculation.h"'}, "core/weekly_calculation.h"),
    ("storage", {"probe.cpp": '#include "core/controls.h"'}, "core/controls.h"),
    # Through a macro.
    ("week", {"probe.cpp": "#define HEADER <app/windows/frm_main.h>\n#include HEADER"}, "app/windows/frm_main.h"),
    ("core", {"probe.cpp": '#define HEADER "log/log_file.h"\n#include HEADER'}, "log/log_file.h"),
    # From headers of other endings, and through another header.
    ("editing", {"probe.cpp": '#include "probe.hh"', "probe.hh": '#include "week/new_week.h"'}, "week/new_week.h"),
    ("core", {"probe.cpp": '#include "probe.inc"', "probe.inc": "#include <storage/file_io.h>"}, "storage/file_io.h"),
    ("storage", {"probe.cpp": '#include "probe.h"', "probe.h": '#pragma once\n#include "core/records.h"\n#include "core/ui.h"'},
     "core/ui.h"),
    # What each layer may see.
    ("core", {"probe.cpp": '#include "core/weekly_calculation.h"\n#include "core/controls.h"'}, None),
    ("storage", {"probe.cpp": '#include "storage/session_file.h"\n#include "core/records.h"\n#include <core/calendar.h>'}, None),
    ("editing", {"probe.cpp": '#include "editing/key_dispatch.h"\n#include "core/controls.h"'}, None),
    ("log", {"probe.cpp": '#include "log/log_csv.h"\n#include "storage/file_io.h"\n#include "core/ui.h"'}, None),
    ("week", {"probe.cpp": '#include "week/main_window.h"\n#include "storage/config_file.h"\n#include "core/program.h"\n'
              '#include "core/ui.h"\n#include "log/week_export.h"'}, None),
    ("app", {"probe.cpp": '#include "week/main_window.h"\n#include "editing/key_dispatch.h"\n'
             '#include "storage/file_io.h"\n#include "core/program.h"'}, None),
]

NOT_FOUND = ("No such file or directory", "file not found")
SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
# The layers below the shell, whose every header compiles with its library's
# include folders: a header that no source of its own layer includes is
# held to the layer's root too.
PLAIN_LAYERS = ("core", "storage", "editing", "log", "week")


def layer_headers(layer):
    headers = []
    for name in sorted(os.listdir(os.path.join(SRC, layer))):
        if not name.endswith((".h", ".hh", ".hpp", ".inc")):
            continue
        with open(os.path.join(SRC, layer, name), encoding="utf-8", errors="replace") as header:
            if "windows.h>" in header.read():
                continue  # the Windows build's own
        headers.append(f"{layer}/{name}")
    return headers


def compile_probe(cxx, folders, files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            with open(os.path.join(root, name), "w") as out:
                out.write(text + "\n")
        command = [cxx, "-std=c++20", "-fsyntax-only"] + [f"-I{folder}" for folder in folders]
        command.append(os.path.join(root, "probe.cpp"))
        return subprocess.run(command, capture_output=True, text=True)


def main(argv):
    cxx = argv[1]
    layers = {}
    for argument in argv[2:]:
        layer, folders = argument.split("=", 1)
        layers[layer] = [folder for folder in folders.split("|") if folder]
    failures = []
    for layer, files, forbidden in CASES:
        if layer == "app" and layer not in layers:
            continue  # a build without the Qt program
        result = compile_probe(cxx, layers[layer], files)
        said = result.stdout + result.stderr
        what = f"{layer}: {files}"
        if forbidden is None:
            if result.returncode != 0:
                failures.append(f"{what}: does not compile:\n{said}")
        elif result.returncode == 0:
            failures.append(f"{what}: compiles, though {forbidden} is not {layer}'s to see")
        elif forbidden not in said or not any(words in said for words in NOT_FOUND):
            failures.append(f"{what}: fails, but not for want of {forbidden}:\n{said}")
    for layer in PLAIN_LAYERS:
        headers = layer_headers(layer)
        probe = "\n".join(f'#include "{header}"' for header in headers)
        result = compile_probe(cxx, layers[layer], {"probe.cpp": probe})
        if not headers or result.returncode != 0:
            failures.append(f"{layer}'s headers {headers} do not compile with its include folders:\n"
                            f"{result.stdout}{result.stderr}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
