#!/usr/bin/env python3
"""Checks the program's catalogues: every text translated and none left over,
each translation keeping its source's placeholders and line breaks, and the
access keys (&x) of each window and each menu unique in every language.

usage: check_catalogues.py LRELEASE hrk_de.ts [hrk_fr.ts ...]
"""
import html
import re
import subprocess
import sys
import tempfile
from collections import Counter
from pathlib import Path

# The captions that share a window or a menu, by their English text: one
# access key opens each, so no two of a group may share one.
GROUPS = {
    "main window": ("MainWindow", ["&CALCULATE!", "CLEAR &ALL", "SAVE AND E&XIT", "&Time Log", "&Settings", "&Help"]),
    "Time Log menu": ("MainWindow", ["&View Log", "&Clear Log...", "Copy &Week", "&Print Week...", "&Export Log as CSV...",
                                     "Export Log as &Workbook..."]),
    "Settings menu": ("MainWindow", ["&Preferences...", "&Reset to Defaults..."]),
    "Help menu": ("MainWindow", ["&Read Me", "&About"]),
    "closing box": ("MessageBox", ["&Retry", "&Keep Open", "Close &Without Saving"]),
    # The preferences window: every caption of it that has an access key.
    "preferences window": ("Preferences", None),
}


def messages(ts_path):
    text = ts_path.read_text(encoding="utf-8")
    for context in re.finditer(r"<context>\s*<name>(.*?)</name>(.*?)</context>", text, re.S):
        for message in re.finditer(r"<message>(.*?)</message>", context.group(2), re.S):
            body = message.group(1)
            source = re.search(r"<source>(.*?)</source>", body, re.S)
            translation = re.search(r"<translation([^>]*)>(.*?)</translation>", body, re.S)
            yield (context.group(1), decode(source.group(1)),
                   translation.group(1) if translation else None,
                   decode(translation.group(2)) if translation else "")


def decode(text):
    return html.unescape(text.replace('<byte value="xd"/>', "\r"))


def access_key(caption):
    match = re.search(r"&([^&])", caption.replace("&&", ""))
    return match.group(1).lower() if match else None


def check(lrelease, ts_path):
    faults = []
    entries = list(messages(ts_path))
    if not entries:
        faults.append("no messages")
    by_source = {}
    for context, source, attributes, translation in entries:
        where = f"{context}: {source!r}"
        if attributes and "type=" in attributes:
            faults.append(f"{where} is {attributes.strip()}")
        if not translation:
            faults.append(f"{where} has no translation")
            continue
        if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", translation)):
            faults.append(f"{where}: the placeholders differ in {translation!r}")
        for mark in ("\r\n", "\n"):
            if source.count(mark) != translation.count(mark):
                faults.append(f"{where}: {source.count(mark)} line breaks, the translation {translation.count(mark)}")
        if source.startswith(" ") != translation.startswith(" "):
            faults.append(f"{where}: the leading space of the lines is not kept")
        if ("&" in source.replace("&&", "")) != ("&" in translation.replace("&&", "")):
            faults.append(f"{where}: an access key is lost or added in {translation!r}")
        by_source[(context, source)] = translation
    for group, (context, sources) in GROUPS.items():
        if sources is None:
            sources = [s for (c, s) in by_source if c == context and access_key(s)]
        keys = Counter()
        for source in sources:
            translation = by_source.get((context, source))
            if translation is None:
                faults.append(f"{group}: {source!r} is not in the catalogue")
                continue
            key = access_key(translation)
            if key:
                keys[key] += 1
        for key, count in keys.items():
            if count > 1:
                faults.append(f"{group}: the access key {key!r} is taken {count} times")
    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run([lrelease, str(ts_path), "-qm", str(Path(folder) / "out.qm")],
                             capture_output=True, text=True)
        said = run.stdout + run.stderr
        if run.returncode != 0:
            faults.append(f"lrelease failed: {said}")
        finished = re.search(r"Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)", said)
        if not finished or finished.group(3) != "0":
            faults.append(f"lrelease reports unfinished texts: {said.strip()}")
        if "untranslated" in said:
            faults.append(f"lrelease reports untranslated texts: {said.strip()}")
    return faults


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    lrelease = sys.argv[1]
    failed = False
    for name in sys.argv[2:]:
        faults = check(lrelease, Path(name))
        for fault in faults:
            print(f"{name}: {fault}")
        failed = failed or bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
