#!/usr/bin/env python3
"""The layer check against small trees, each with one include of interest:
what the include roots let through (a toolkit header outside the shell, an
include that climbs out of its folder, one through a macro) fails and is
named, every other include passes. What points up or sideways is the
compiler's to refuse (forbidden_includes_test.py)."""

import os
import subprocess
import sys
import tempfile

CHECK = sys.argv[1]

# (file, its include line, whether the check must refuse it)
CASES = [
    ("week/week_export.cpp", "#include <QString>", True),
    ("storage/file_io.cpp", "#include <QtCore/QFile>", True),
    ("core/calendar.cpp", "#  include <QDate>", True),
    ("week/log_csv.cpp", "#include <qstring.h>", True),
    ("core/records.cpp", '#include "QString"', True),
    ("storage/record_file.cpp", "#include <qt6/QtCore/qstring.h>", True),
    ("editing/key_dispatch.cpp", "#include <X11/Xlib.h>", True),
    ("week/new_week.cpp", "#include <xcb/xcb.h>", True),
    ("core/ui.cpp", "#include <fontconfig/fontconfig.h>", True),
    ("week/weekly_log.cpp", '#include "../editing/key_dispatch.h"', True),
    ("storage/record_file.cpp", '#include "../core/ui.h"', True),
    ("core/records.cpp", '#include "/src/week/log_file.h"', True),
    ("app/windows/frm_main.cpp", '#include "../week/main_window.h"', True),
    ("core/records.cpp", "#include <core/../week/log_file.h>", True),
    ("storage/session_file.cpp", '#include "storage/../core/ui.h"', True),
    # Through a macro: the toolkit's name is not to be read on the line.
    ("week/log_csv.cpp", "#define HEADER <QString>\n#include HEADER", True),
    ("app/windows/frm_main.cpp", "#include QT_HEADER", True),
    # Files of every ending are read, headers reached through another too.
    ("storage/probe.hh", "#include <QDate>", True),
    ("core/probe.inc", '#include "../app/windows/qt_ui.h"', True),
    ("week/probe.hpp", "#include_next <QtCore>", True),
    ("editing/caret_walk.h", "%:include <X11/Xlib.h>", True),
    ("storage/session_file.cpp", '#include "core/records.h"', False),
    ("week/main_window.cpp", '#include "core/ui.h"', False),
    ("week/weekly_log.cpp", '#include "log/log_file.h"', False),
    ("week/weekly_log.cpp", '#include "log_file.h"', False),
    ("week/new_week.cpp", '#include "storage/config_file.h"', False),
    ("week/new_week.cpp", '#include "core/program.h"', False),
    ("editing/key_dispatch.cpp", '#include "core/controls.h"', False),
    ("storage/file_io.cpp", "#include <fcntl.h>", False),
    ("core/records.cpp", "#include <queue>", False),
    ("core/weekly_calculation.cpp", "#include <quadmath.h>", False),
    ("app/windows/frm_main.cpp", '#include "editing/key_dispatch.h"', False),
    ("app/windows/frm_main.cpp", '#include "week/main_window.h"', False),
    ("app/windows/frm_main.cpp", "#include <QWidget>", False),
    ("app/windows/frm_main.cpp", "#include <qwidget.h>", False),
    ("app/windows/frm_main.cpp", "#include <X11/Xlib.h>", False),
]

# Every header a case names, so that a quoted include resolves.
HEADERS = [
    "app/windows/frm_main.h", "app/windows/qt_ui.h", "core/controls.h", "core/program.h", "core/records.h", "core/ui.h", "editing/focus_memory.h",
    "editing/key_dispatch.h", "storage/config_file.h", "storage/file_io.h", "log/log_file.h",
    "week/main_window.h", "week/new_week.h",
]


def run_check(src):
    return subprocess.run([sys.executable, CHECK, src], capture_output=True, text=True)


def build_tree(root, file, include):
    for header in HEADERS:
        os.makedirs(os.path.join(root, os.path.dirname(header)), exist_ok=True)
        with open(os.path.join(root, header), "w") as out:
            out.write("#pragma once\n")
    if file is not None:
        with open(os.path.join(root, file), "w") as out:
            out.write(f"#include <string>\n{include}\nint f() {{ return 0; }}\n")


def main():
    failures = []
    for file, include, refused in CASES:
        with tempfile.TemporaryDirectory() as root:
            build_tree(root, file, include)
            result = run_check(root)
            if refused:
                line = 1 + include.count("\n") + 1
                if result.returncode != 1 or f"{file}:{line}" not in result.stdout:
                    failures.append(f"{file} with {include}: not refused (exit {result.returncode}) {result.stdout}")
            elif result.returncode != 0:
                failures.append(f"{file} with {include}: refused: {result.stdout}{result.stderr}")

    # A source file outside the six folders lies in no layer, whatever its ending.
    for outside in ("tools/helper.h", "tools/table.inc", "tools/probe.hh", "probe.cpp"):
        with tempfile.TemporaryDirectory() as root:
            build_tree(root, None, None)
            os.makedirs(os.path.join(root, os.path.dirname(outside)), exist_ok=True)
            with open(os.path.join(root, outside), "w") as out:
                out.write("int g();\n")
            result = run_check(root)
            if result.returncode != 1 or f"{outside}: lies in no layer" not in result.stdout:
                failures.append(f"{outside} outside the layers passed: {result.stdout}")

    with tempfile.TemporaryDirectory() as root:
        result = run_check(os.path.join(root, "missing"))
        if result.returncode != 2:
            failures.append(f"a missing tree gave exit {result.returncode}, not 2")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
