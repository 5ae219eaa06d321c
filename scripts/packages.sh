# Shared by the build scripts (sourced, not run): installs the Debian packages
# named in the array debian_packages that are missing, with apt-get as root or
# through sudo; elsewhere it names what to install.

missing_debian_packages() {
    local p
    for p in "${debian_packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$p"
        fi
    done
}

install_dependencies() {
    if command -v dpkg-query >/dev/null 2>&1 && command -v apt-get >/dev/null 2>&1; then
        local missing
        missing=$(missing_debian_packages)
        [ -z "$missing" ] && return 0
        echo "Installing missing packages: $(echo $missing)"
        local sudo=()
        if [ "$(id -u)" -ne 0 ]; then
            if command -v sudo >/dev/null 2>&1; then
                sudo=(sudo)
            else
                echo "error: these packages are missing and neither root nor sudo is available:" >&2
                echo "  $(echo $missing)" >&2
                exit 1
            fi
        fi
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq
        # shellcheck disable=SC2086
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq $missing
    else
        echo "This system has no apt-get. Please install, with your package manager:" >&2
        echo "  CMake 3.25 or newer, a C++20 compiler, Qt 6 Widgets (development files)," >&2
        echo "  GoogleTest with GoogleMock, and Google Benchmark;" >&2
        echo "then run this command again." >&2
        if ! command -v cmake >/dev/null 2>&1; then exit 1; fi
        if ! cmake --find-package -DNAME=Qt6 -DCOMPILER_ID=GNU -DLANGUAGE=CXX -DMODE=EXIST >/dev/null 2>&1; then
            exit 1
        fi
    fi
}

# Root's command prefix: nothing as root, sudo where it is there, else fails.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "error: '$*' needs root and neither root nor sudo is available" >&2
        exit 1
    fi
}
