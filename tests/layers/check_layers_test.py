#!/usr/bin/env python3
"""The layer check against small trees, each with one include of interest:
those that point down (or stay in their layer) pass, every other fails and
is named."""

import os
import subprocess
import sys
import tempfile

CHECK = sys.argv[1]

# (file, its include line, whether the check must refuse it)
CASES = [
    ("week/main_window_commands.cpp", '#include "editing/key_dispatch.h"', True),
    ("editing/focus_memory.cpp", '#include "week/new_week.h"', True),
    ("storage/session_file.cpp", '#include "week/main_window.h"', True),
    ("storage/config_file.cpp", '#include "editing/focus_memory.h"', True),
    ("core/weekly_calculation.cpp", '#include "storage/file_io.h"', True),
    ("core/program.cpp", '#include "editing/focus_memory.h"', True),
    ("week/autosave.cpp", '#include "app/frm_main.h"', True),
    ("core/ui.h", '#include "app/qt_ui.h"', True),
    ("week/week_export.cpp", "#include <QString>", True),
    ("storage/file_io.cpp", "#include <QtCore/QFile>", True),
    ("core/calendar.cpp", "#  include <QDate>", True),
    ("week/weekly_log.cpp", '#include "../editing/key_dispatch.h"', True),
    ("storage/session_file.cpp", '#include "core/program.h"', True),
    ("storage/corrupt_file.h", '#include "core/ui.h"', True),
    ("storage/record_file.cpp", '#include "../core/ui.h"', True),
    ("storage/session_file.cpp", '#include "core/records.h"', False),
    ("week/main_window.cpp", '#include "core/ui.h"', False),
    ("week/weekly_log.cpp", '#include "tools/helper.h"', True),
    ("week/weekly_log.cpp", '#include "week/log_file.h"', False),
    ("week/weekly_log.cpp", '#include "log_file.h"', False),
    ("week/new_week.cpp", '#include "storage/config_file.h"', False),
    ("week/new_week.cpp", '#include "core/program.h"', False),
    ("editing/key_dispatch.cpp", '#include "core/controls.h"', False),
    ("storage/file_io.cpp", "#include <fcntl.h>", False),
    ("app/frm_main.cpp", '#include "editing/key_dispatch.h"', False),
    ("app/frm_main.cpp", '#include "week/main_window.h"', False),
    ("app/frm_main.cpp", "#include <QWidget>", False),
]

# Every header a case names, so that a quoted include resolves.
HEADERS = [
    "app/frm_main.h", "app/qt_ui.h", "core/controls.h", "core/program.h", "core/records.h", "core/ui.h", "editing/focus_memory.h",
    "editing/key_dispatch.h", "storage/config_file.h", "storage/file_io.h", "week/log_file.h",
    "week/main_window.h", "week/new_week.h", "tools/helper.h",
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
            os.remove(os.path.join(root, "tools/helper.h"))
            os.rmdir(os.path.join(root, "tools"))
            result = run_check(root)
            if refused:
                if result.returncode != 1 or f"{file}:2" not in result.stdout:
                    failures.append(f"{file} with {include}: not refused (exit {result.returncode}) {result.stdout}")
            elif result.returncode != 0:
                failures.append(f"{file} with {include}: refused: {result.stdout}{result.stderr}")

    # A source file outside the five folders lies in no layer.
    with tempfile.TemporaryDirectory() as root:
        build_tree(root, None, None)
        result = run_check(root)
        if result.returncode != 1 or "tools/helper.h: lies in no layer" not in result.stdout:
            failures.append(f"a folder outside the layers passed: {result.stdout}")

    with tempfile.TemporaryDirectory() as root:
        result = run_check(os.path.join(root, "missing"))
        if result.returncode != 2:
            failures.append(f"a missing tree gave exit {result.returncode}, not 2")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
