#!/usr/bin/env python3
"""Feeds check_catalogues.py copies of the sources and a catalogue, each with
one fault, and sees it fail for that fault: a check that passes everything
would pass the real catalogues too.

usage: check_refuses.py LRELEASE LUPDATE SOURCE_FOLDER hrk_de.ts
"""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

CHECK = Path(__file__).with_name("check_catalogues.py")
MENU_TABLE = "app/windows/frm_main_table.h"

# What is changed (in the sources' file or the catalogue), from what to what,
# and what the check must then say.
CASES = [
    ("two items of an English menu on one key", "source", MENU_TABLE,
     '"Export Log as Wor&kbook..."', '"Export Log as &Workbook..."',
     "Time Log menu: in English the access key 'w' is taken 2 times"),
    ("two items of a translated menu on one key", "catalogue", None,
     "<translation>Woche &amp;drucken...</translation>", "<translation>&amp;Woche drucken...</translation>",
     "Time Log menu: in the translation the access key 'w' is taken 2 times"),
    ("a new item of a menu on a key the menu has", "source", MENU_TABLE,
     "{MenuItem::mnuAbout,", '{MenuItem::mnuAbout, QT_TRANSLATE_NOOP("MainWindow", "&Help"), '
     'QT_TRANSLATE_NOOP("MainWindow", "&Add-ons")}, {MenuItem::mnuAbout,',
     "Help menu: in English the access key 'a' is taken 2 times"),
    ("a text of the sources the catalogue lacks", "source", "app/windows/frm_prefs_table.h",
     'QT_TRANSLATE_NOOP("Preferences", "AM/PM Defaults")',
     'QT_TRANSLATE_NOOP("Preferences", "AM/PM Defaults"), QT_TRANSLATE_NOOP("Preferences", "Quit")',
     "'Quit' of the sources is missing"),
]


def main():
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    lrelease, lupdate, sources, catalogue = sys.argv[1], sys.argv[2], Path(sys.argv[3]), Path(sys.argv[4])
    failed = False
    for name, where, path, old, new, said in CASES:
        with tempfile.TemporaryDirectory() as scratch:
            folder = Path(scratch) / "src"
            shutil.copytree(sources, folder)
            ts_path = Path(scratch) / catalogue.name
            shutil.copy(catalogue, ts_path)
            changed = folder / path if where == "source" else ts_path
            text = changed.read_text(encoding="utf-8")
            if old not in text:
                print(f"{name}: {old!r} is not in {changed.name} any more; the case needs mending")
                failed = True
                continue
            changed.write_text(text.replace(old, new, 1), encoding="utf-8")
            run = subprocess.run([sys.executable, str(CHECK), lrelease, lupdate, str(folder), str(ts_path)],
                                 capture_output=True, text=True)
            if run.returncode == 0 or said not in run.stdout:
                print(f"{name}: the check gave {run.returncode} and said:\n{run.stdout}{run.stderr}"
                      f"where it should have failed saying {said!r}")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
