# shellcheck shell=bash
# What ./play and ./check have in common. Sourced, with $root set to the project's folder.

install_missing_packages() {
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done < <(grep -Ev '^(#|$)' "$root/packages.txt")
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() (
    cd "$root"
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
    cmake --build "build/$1" --target "${2:-all}"
)
