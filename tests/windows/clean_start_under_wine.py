#!/usr/bin/env python3
"""The installed Windows program with nothing of the build machine in reach:
in a new Wine prefix, with no WINEPATH and no QT_PLUGIN_PATH (wine_session.py),
setup.exe /S puts it under Program Files; then

- every DLL that a program or library of the installed folder imports is in
  the folder or in the new prefix's system32 (the import tables, read with
  objdump);
- from cmd, in a folder of the week's files: --version and --help print and
  end with 0, the exports write their files, --print-pdf writes a PDF in
  Windows' fonts (pdftotext reads the week, pdffonts lists the fonts
  embedded), and a refused FILE ends with 1 and says why;
- the Start-menu shortcut shows the window, and Print Week, with no printer
  in the prefix, offers a save dialog that writes the PDF;
- the uninstall entry holds what Windows documents, the read-me and licence
  have CR LF line ends, and the portable .zip is the same folder;
- the uninstaller removes the lock files and leaves the data folder.

    clean_start_under_wine.py --setup SETUP.exe --zip PORTABLE.zip --fixtures tests/cli
        --version VERSION --objdump x86_64-w64-mingw32-objdump
"""
import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

from wine_session import TITLE, CleanPrefix, Failure, Session, wait

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Chronoweekhourreckoner"
# Texts of the fixtures' week the printed page must hold.
WEEK_TEXTS = ("Time Sheet", "Week of Monday 12/21/2026 to Sunday 12/27/2026", "Wednesday", "08:00 AM", "05:00 PM",
              "08.50 hrs.", "46.50 hrs.", "492.50", "Bring badge and keys")


def imported_dlls(objdump, binary):
    done = subprocess.run([objdump, "-p", binary], capture_output=True, text=True, check=True)
    return [line.split("DLL Name:", 1)[1].strip() for line in done.stdout.splitlines() if "DLL Name:" in line]


def missing_imports(objdump, folder, system32):
    """Each DLL an .exe or .dll of folder imports that Windows would not find:
    beside the importer, in the program's folder, or in system32. Names of
    API sets (api-ms-win-..., ext-ms-win-...) are no files: Windows' loader
    maps them to its own libraries."""
    known = {name.lower() for name in os.listdir(system32)}
    top = {name.lower() for name in os.listdir(folder)}
    missing = []
    binaries = [os.path.join(root, name) for root, _, names in os.walk(folder) for name in names
                if name.lower().endswith((".exe", ".dll"))]
    if not binaries:
        raise Failure(f"no programs or libraries in {folder}")
    for binary in binaries:
        beside = {name.lower() for name in os.listdir(os.path.dirname(binary))}
        for dll in imported_dlls(objdump, binary):
            if dll.lower().startswith(("api-ms-win-", "ext-ms-win-")):
                continue
            if dll.lower() not in known | top | beside:
                missing.append(f"{os.path.relpath(binary, folder)} imports {dll}")
    return missing


def pdf_problems(pdf):
    problems = []
    text = subprocess.run(["pdftotext", "-enc", "UTF-8", pdf, "-"], capture_output=True, text=True).stdout
    problems += [f'the PDF does not hold "{t}"' for t in WEEK_TEXTS if t not in text]
    fonts = subprocess.run(["pdffonts", pdf], capture_output=True, text=True).stdout.splitlines()[2:]
    if not fonts:
        problems.append("the PDF has no fonts")
    # The columns: name type encoding emb sub uni object ID; the name may
    # hold no spaces, the type may ("TrueType (CID)").
    problems += [f"a font is not embedded: {line}" for line in fonts if line.split()[-5] != "yes"]
    return problems


def crlf_problems(name, data):
    if b"\n" not in data:
        return [f"{name} is empty or has one line"]
    if data.count(b"\n") != data.count(b"\r\n"):
        return [f"{name} has line ends without CR"]
    return []


def check_command_line(wine, fixtures, version):
    """The installed program from cmd, in a folder with the week's files."""
    work = os.path.join(wine.drive_c, "week")
    os.makedirs(work)
    for name in ("hrk.ses", "hrk.cfg", "hrklog.txt"):
        shutil.copy(os.path.join(fixtures, name), work)
    problems = []

    def command(*args, expect=0):
        try:
            code, out, err = wine.run("cmd.exe", "/c", wine.program, *args, cwd=work, timeout=120)
        except subprocess.TimeoutExpired:
            problems.append(f"{' '.join(args)} did not end within 120 s")
            return "", ""
        if code != expect:
            problems.append(f"{' '.join(args)} ended with {code}, not {expect}: {err.strip()}")
        return out.replace("\r\n", "\n"), err.replace("\r\n", "\n")

    out, _ = command("--version")
    if out != f"chronoweekhourreckoner {version}\n":
        problems.append(f"--version printed {out!r}")
    out, _ = command("--help")
    if not out.startswith("Usage: chronoweekhourreckoner") or "Windows' display language" not in out:
        problems.append(f"--help printed {out!r}")
    if "LANGUAGE" in out or "LC_ALL" in out:
        problems.append("--help on Windows speaks of LANGUAGE and LC_ALL")
    command("--export-csv", "log.csv")
    csv = os.path.join(work, "log.csv")
    if not os.path.exists(csv) or open(csv, "rb").read() != open(os.path.join(fixtures, "hrklog.csv"), "rb").read():
        problems.append("--export-csv did not write the log as the Linux program does")
    command("--export-xlsx", "log.xlsx")
    try:
        with zipfile.ZipFile(os.path.join(work, "log.xlsx")) as workbook:
            if "xl/workbook.xml" not in workbook.namelist():
                problems.append("--export-xlsx wrote no workbook")
    except (OSError, zipfile.BadZipFile) as error:
        problems.append(f"--export-xlsx wrote no workbook: {error}")
    command("--print-pdf", "week.pdf")
    pdf = os.path.join(work, "week.pdf")
    problems += pdf_problems(pdf) if os.path.exists(pdf) else ["--print-pdf wrote no PDF"]
    _, err = command("--print-pdf", "hrk.cfg", expect=1)
    if "one of the program's own files" not in err:
        problems.append(f"--print-pdf hrk.cfg did not say why it refused: {err!r}")
    return problems


def check_window_and_print(session, wine):
    """The shortcut's start, and Print Week with no printer in the prefix."""
    wine.start_from_shortcut("shortcut")
    program = wine.running_program()
    session.focus(TITLE, timeout=180)
    session.keys("ctrl+p")
    if wait(lambda: session.windows_named("Print Week") or session.windows_named("Print"), "Print Week's dialog",
            timeout=60) and not session.windows_named("Print Week"):
        raise Failure("Print Week opened the print dialog: the prefix has a printer")
    session.focus("Print Week")
    # The dialog offers the name and folder Print to File offers.
    session.keys("Return")
    documents = wine.user_folder("Documents")
    pdfs = wait(lambda: glob.glob(os.path.join(documents, "Time Sheet *.pdf")), "the PDF saved from Print Week",
                timeout=60)
    # Written whole before it is renamed into place.
    time.sleep(1.0)
    problems = [p for p in pdf_problems(pdfs[0]) if "Time Sheet" in p or "font" in p]
    session.focus(TITLE)
    session.keys("alt+x")
    try:
        program.wait(60)
    except subprocess.TimeoutExpired:
        problems.append("SAVE AND EXIT did not end the program")
    return problems


def check_package(wine, zip_file):
    problems = []
    code, out, _ = wine.run("reg", "query", UNINSTALL_KEY)
    entries = {}
    for line in out.splitlines():
        fields = line.split(None, 2)
        if len(fields) == 3 and fields[1].startswith("REG_"):
            entries[fields[0]] = (fields[1], fields[2])
    expected = {"NoModify": ("REG_DWORD", "0x1"), "NoRepair": ("REG_DWORD", "0x1"),
                "InstallLocation": ("REG_SZ", "C:\\Program Files\\Chronoweekhourreckoner")}
    for name, value in expected.items():
        if entries.get(name) != value:
            problems.append(f"the uninstall entry's {name} is {entries.get(name)}, not {value}")
    size = entries.get("EstimatedSize", ("", "0"))
    if size[0] != "REG_DWORD" or int(size[1], 16) < 1000:
        problems.append(f"the uninstall entry's EstimatedSize is {size}")
    if not entries.get("Publisher", ("", ""))[1]:
        problems.append("the uninstall entry names no Publisher")
    for name in ("hrk.txt", "LICENSE.txt"):
        problems += crlf_problems(name, open(os.path.join(wine.folder, name), "rb").read())
    with zipfile.ZipFile(zip_file) as portable:
        names = {n.split("/", 1)[1] for n in portable.namelist() if not n.endswith("/")}
        for name in ("hrk.txt", "LICENSE.txt"):
            problems += crlf_problems(f"{name} in the .zip", portable.read(f"Chronoweekhourreckoner/{name}"))
    installed = {os.path.relpath(os.path.join(root, n), wine.folder).replace(os.sep, "/")
                 for root, _, files in os.walk(wine.folder) for n in files}
    installed.discard("Uninstall.exe")
    if names != installed:
        problems.append(f"the .zip differs from the installed folder: {sorted(names ^ installed)}")
    return problems


def check_uninstall(wine):
    local = wine.user_folder("AppData", "Local", "Chronoweekhourreckoner")
    if not glob.glob(os.path.join(local, "*.lock")):
        return ["the program left no lock file to remove (its folder changed?)"]
    data = wine.user_folder("AppData", "Roaming", "Chronoweekhourreckoner")
    folder = "C:\\Program Files\\Chronoweekhourreckoner"
    # _?= runs it in place, so that it ends when it is done.
    code, _, _ = wine.run(folder + "\\Uninstall.exe", "/S", "_?=" + folder)
    problems = [] if code == 0 else [f"the uninstaller ended with {code}"]
    if glob.glob(os.path.join(local, "*.lock")):
        problems.append("the uninstaller left the lock files")
    if not os.path.exists(os.path.join(data, "hrk.ses")):
        problems.append("the uninstaller removed the user's data")
    if os.path.exists(os.path.join(wine.folder, "chronoweekhourreckoner.exe")):
        problems.append("the uninstaller left the program")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--setup", required=True, help="the Windows installer")
    parser.add_argument("--zip", required=True, help="the portable .zip of the Windows folder")
    parser.add_argument("--fixtures", required=True, help="the command line tests' hrk.ses, hrk.cfg, hrklog.txt")
    parser.add_argument("--version", required=True, help="the version --version must print")
    parser.add_argument("--objdump", required=True, help="MinGW's objdump")
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "pdftotext", "pdffonts", args.objdump):
        if not shutil.which(tool):
            print(f"FAIL: {tool} is not installed (scripts/test-windows installs it)", file=sys.stderr)
            return 1

    scratch = tempfile.mkdtemp(prefix="hrk-wine-clean-")
    session = Session(scratch)
    try:
        session.start_x()
        wine = CleanPrefix(session)
        wine.start_server()
        wine.install(args.setup)
        problems = missing_imports(args.objdump, wine.folder, os.path.join(wine.drive_c, "windows", "system32"))
        problems += check_package(wine, args.zip)
        problems += check_command_line(wine, args.fixtures, args.version)
        problems += check_window_and_print(session, wine)
        problems += check_uninstall(wine)
        if problems:
            raise Failure("\n  ".join([""] + problems))
        print("OK: every import found; the command line, the PDF in Windows' fonts, the shortcut's window, "
              "Print Week with no printer, the uninstall entry, CR LF texts, the .zip and the uninstall")
        return 0
    except Failure as failure:
        args.keep = True
        print(f"FAIL: {failure}\n(logs in {scratch})", file=sys.stderr)
        return 1
    finally:
        session.end_all()
        if not args.keep:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
