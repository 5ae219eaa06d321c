#!/bin/sh
# Builds the Debian package from the build tree into a scratch folder and
# checks its contents and control fields, and that lintian finds nothing to
# report. Exits 77 (skipped) without dpkg, and leaves lintian out where it is
# not installed; under CI=true, where the set-up has installed both, a
# missing one fails instead.
#
# Usage: check_deb.sh CPACK BUILD_DIR APP_ID
set -eu

cpack=$1
build=$2
app_id=$3

missing_tool() {
    if [ "${CI:-}" = true ]; then
        echo "FAIL: $1 is not installed (the set-up installs it; CI=true does not allow leaving its check out)" >&2
        exit 1
    fi
}

if ! command -v dpkg-deb >/dev/null 2>&1; then
    missing_tool dpkg-deb
    echo "skipped: dpkg-deb is not installed"
    exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
trap 'exit 1' HUP INT TERM

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack -G DEB failed" >&2
    exit 1
fi
set -- "$scratch"/out/*.deb
[ -f "$1" ] || { cat "$scratch/cpack.log" >&2; echo "FAIL: cpack made no .deb" >&2; exit 1; }
deb=$1

dpkg-deb --contents "$deb" | awk '{ print $NF }' >"$scratch/contents"
for path in \
    ./usr/bin/chronoweekhourreckoner \
    ./usr/libexec/chronoweekhourreckoner/launcher \
    "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml" \
    ./usr/share/icons/hicolor/scalable/apps/chronoweekhourreckoner.svg \
    ./usr/share/doc/chronoweekhourreckoner/hrk.txt \
    ./usr/share/doc/chronoweekhourreckoner/copyright \
    ./usr/share/doc/chronoweekhourreckoner/changelog.Debian.gz \
    ./usr/share/man/man1/chronoweekhourreckoner.1.gz; do
    grep -qxF "$path" "$scratch/contents" || fail "the package lacks $path"
done
# Nothing of the build tree or the test programs goes into the package.
if grep -v '^\./usr/' "$scratch/contents" | grep -qv '^\./$'; then
    fail "the package installs outside /usr: $(grep -v '^\./usr/' "$scratch/contents" | tr '\n' ' ')"
fi
if grep -q -e '_tests$' -e '\.a$' -e 'hrk_bench' "$scratch/contents"; then
    fail "the package holds build or test files"
fi

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = chronoweekhourreckoner ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = utils ] || fail "Section is '$(field Section)', not utils"
# A maintainer is a name and an address to write to.
printf '%s\n' "$(field Maintainer)" | grep -Eqx '[^<>]*[^ <>] <[^<>@ ]+@[^<>@ ]+\.[^<>@ ]+>' ||
    fail "Maintainer has no name and address: '$(field Maintainer)'"
case $(field Depends) in
    *libqt6widgets6*) ;;
    *) fail "Depends does not name the Qt widgets library: '$(field Depends)'" ;;
esac
case $(field Depends) in
    *libxlsxwriter*) ;;
    *) fail "Depends does not name libxlsxwriter, which writes the workbook: '$(field Depends)'" ;;
esac
[ -n "$(field Description)" ] || fail "the package has no description"

# The installed files must name the final paths, not the staging folder
# that CPack installs into.
dpkg-deb --extract "$deb" "$scratch/root"
grep -qxF "program='/usr/bin/chronoweekhourreckoner'" \
    "$scratch/root/usr/libexec/chronoweekhourreckoner/launcher" ||
    fail "the packaged launcher does not start /usr/bin/chronoweekhourreckoner"
grep -qxF "readme='/usr/share/doc/chronoweekhourreckoner/hrk.txt'" \
    "$scratch/root/usr/libexec/chronoweekhourreckoner/launcher" ||
    fail "the packaged launcher does not copy /usr/share/doc/chronoweekhourreckoner/hrk.txt"
grep -qxF "Exec=/usr/libexec/chronoweekhourreckoner/launcher" \
    "$scratch/root/usr/share/applications/$app_id.desktop" ||
    fail "the packaged .desktop file does not start /usr/libexec/chronoweekhourreckoner/launcher"

# The changelog names the package's version, as dpkg-parsechangelog reads it.
version=$(field Version)
gzip -dc "$scratch/root/usr/share/doc/chronoweekhourreckoner/changelog.Debian.gz" | head -n 1 |
    grep -qF "chronoweekhourreckoner ($version) " ||
    fail "the changelog's newest entry is not version $version"

# lintian as a distribution runs it: no error, no warning. Its notes (N:),
# such as the one about running as root, are no findings.
if command -v lintian >/dev/null 2>&1; then
    lintian_status=0
    lintian --no-cfg --fail-on error,warning --display-level '>=warning' "$deb" >"$scratch/lintian.log" 2>&1 || lintian_status=$?
    if [ "$lintian_status" -ne 0 ] || grep -q '^[EW]:' "$scratch/lintian.log"; then
        fail "lintian reports on the package (status $lintian_status): $(cat "$scratch/lintian.log")"
    fi
else
    missing_tool lintian
    echo "note: lintian is not installed; the package was not checked by it"
fi

if [ "$failures" -ne 0 ]; then
    dpkg-deb --info "$deb" >&2
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "Debian package $(basename "$deb"): all checks passed"
