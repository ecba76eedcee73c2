# Debian packages the build, the program and the tests need; installed when missing.
# Sourced by scripts/run and scripts/test.

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-odbc
                unixodbc-dev libsqlite3-dev odbc-postgresql libsodium-dev libxlsxwriter-dev libfreexl-dev libzip-dev libpugixml-dev libsane-dev libtiff-dev libcurl4-openssl-dev libgl-dev libvulkan-dev fonts-dejavu-core qt6-translations-l10n)
# The build installs the name declension rules (the npm package petrovich) and the gender
# rules of names (lvovich, written out as JSON by node) with npm; a machine whose Node.js
# did not come from Debian keeps its own npm.
command -v npm >/dev/null 2>&1 || BUILD_PACKAGES+=(npm)
# Every outside program a test uses is here: under CI a missing one fails its tests. The
# tests read documents back with LibreOffice and poppler, back up with pg_dump
# (postgresql-client) and scan with SANE's test backend (libsane1). The documents are laid
# out for Times New Roman and Arial: fonts-liberation has fonts of the same widths, without
# which a machine that lacks them wraps a date in a narrow column.
TEST_PACKAGES=(libgtest-dev postgresql postgresql-client poppler-utils libsane1
               libreoffice-calc-nogui libreoffice-writer-nogui fonts-liberation)

ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_project() {
    local build_dir=$1; shift
    cmake -S "$ROOT" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$build_dir" --parallel "$(nproc)"
}
