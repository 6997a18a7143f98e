# Shared by play.sh and test.sh, which source it from the top of the project.

# Installs what is missing of packages.txt.
install_packages() {
    local packages missing=() package
    mapfile -t packages < <(grep -vE '^(#|$)' packages.txt)

    if ! grep -qsx 'ID=debian' /etc/os-release; then
        echo "This is not Debian. The game needs what these Debian 12 packages hold; trying the build anyway."
        printf '  %s\n' "${packages[@]}"
        return
    fi

    for package in "${packages[@]}"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if ((EUID == 0)); then
        echo "Installing: ${missing[*]}"
    else
        echo "Installing with sudo: ${missing[*]}"
        as_root=(sudo "${as_root[@]}")
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --target "${@:-all}"
}
