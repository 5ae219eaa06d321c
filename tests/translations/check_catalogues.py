#!/usr/bin/env python3
"""Checks the program's catalogues: every text translated and none left over,
each translation keeping its source's placeholders and line breaks, and the
access keys (&x) of each window and each menu unique in every language, the
English of the sources included. The sources' texts are collected afresh by
lupdate, so a catalogue that lags behind them fails too.

usage: check_catalogues.py LRELEASE LUPDATE SOURCE_FOLDER hrk_de.ts [hrk_fr.ts ...]
"""
import html
import re
import subprocess
import sys
import tempfile
from collections import Counter
from pathlib import Path

# One access key opens each caption of a window or of a menu, so no two of
# them may share one. The menus and their items are read from the main
# window's menu table; the main window's other captions with a key (its
# buttons) share the menu bar with the menus' own captions; each other
# context is one window (Preferences) or one box (MessageBox: the closing's).
MENU_TABLE = "app/windows/frm_main_table.h"
WINDOWS = {"MainWindow": "main window", "Preferences": "preferences window", "MessageBox": "closing box"}


def menus(folder):
    """(menu, item) for each entry of the menu table, in its order."""
    text = (Path(folder) / MENU_TABLE).read_text(encoding="utf-8")
    table = re.search(r"kMenu = \{\{(.*?)\}\};", text, re.S)
    if not table:
        sys.exit(f"no menu table kMenu in {MENU_TABLE}")
    pairs = []
    for entry in re.finditer(r"\{MenuItem::\w+,(.*?)\}", table.group(1), re.S):
        captions = re.findall(r'QT_TRANSLATE_NOOP\("MainWindow",\s*"((?:[^"\\]|\\.)*)"\)', entry.group(1))
        if len(captions) != 2:
            sys.exit(f"a menu entry of {MENU_TABLE} without its menu and caption: {entry.group(0)}")
        pairs.append(tuple(captions))
    return pairs


def groups(keys, menu_pairs):
    """The captions (context, English source) that share their access keys."""
    found = {}
    items = {}
    for menu, item in menu_pairs:
        items[item] = menu
    for context, source in keys:
        if not access_key(source) or context not in WINDOWS:
            continue
        if context == "MainWindow" and source in items:
            group = f"{items[source].replace('&', '')} menu"
        else:
            group = WINDOWS[context]
        found.setdefault(group, []).append((context, source))
    return found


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


def access_key_faults(captions, language, menu_pairs):
    """captions: (context, English source) -> the caption in the language."""
    faults = []
    for group, members in groups(captions, menu_pairs).items():
        keys = Counter(access_key(captions[member]) for member in members)
        for key, count in keys.items():
            if key and count > 1:
                faults.append(f"{group}: in {language} the access key {key!r} is taken {count} times")
    return faults


def source_texts(lupdate, folder):
    """The texts the sources mark, as lupdate collects them."""
    with tempfile.TemporaryDirectory() as scratch:
        ts_path = Path(scratch) / "sources.ts"
        run = subprocess.run([lupdate, "-no-obsolete", "-locations", "none", str(folder), "-ts", str(ts_path)],
                             capture_output=True, text=True)
        if run.returncode != 0 or not ts_path.exists():
            sys.exit(f"lupdate failed: {run.stdout}{run.stderr}")
        return {(context, source): source for context, source, _, _ in messages(ts_path)}


def check(lrelease, ts_path, sources, menu_pairs):
    faults = []
    entries = list(messages(ts_path))
    if not entries:
        faults.append("no messages")
    by_source = {}
    in_catalogue = set()
    for context, source, attributes, translation in entries:
        in_catalogue.add((context, source))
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
    faults += access_key_faults(by_source, "the translation", menu_pairs)
    for (context, source) in sorted(in_catalogue - set(sources)):
        faults.append(f"{context}: {source!r} is no longer in the sources (run the target update_translations)")
    for (context, source) in sorted(set(sources) - in_catalogue):
        faults.append(f"{context}: {source!r} of the sources is missing (run the target update_translations)")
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
    if len(sys.argv) < 5:
        print(__doc__, file=sys.stderr)
        return 2
    lrelease, lupdate, folder = sys.argv[1:4]
    sources = source_texts(lupdate, folder)
    menu_pairs = menus(folder)
    failed = False
    for fault in access_key_faults(sources, "English", menu_pairs):
        print(f"the sources: {fault}")
        failed = True
    for name in sys.argv[4:]:
        faults = check(lrelease, Path(name), sources, menu_pairs)
        for fault in faults:
            print(f"{name}: {fault}")
        failed = failed or bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
