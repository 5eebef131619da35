# Shared by ./play and ./check, which source it from the project's root.

# Installs the packages of packages.txt that the machine lacks.
install_packages() {
    local package missing=() apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query --show --showformat '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}

# build FOLDER SANITIZE [TARGET...]: configures the folder if need be and builds the targets, or everything.
build() {
    local folder=$1 sanitize=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja -DQUIB_SANITIZE="$sanitize" --log-level=WARNING
    ninja -C "$folder" "$@"
}
