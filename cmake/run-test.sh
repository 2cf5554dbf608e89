#!/bin/sh
# run-test.sh NAME PROGRAM [ARGS…]: runs one test in a fresh private environment.
#
# The environment lives in a short folder of its own under $TMPDIR (or /tmp), never under the
# build tree: a unix socket path holds at most 107 bytes, so a bus socket under a deep clone
# would not bind, and fontconfig's cache under a long XDG_CACHE_HOME leaks under LeakSanitizer.
# The folder is removed when the test ends, whatever its result.
set -eu
name=$1
shift
env_dir=$(mktemp -d "${TMPDIR:-/tmp}/pt-XXXXXX")
cleanup() { rm -rf "$env_dir"; }
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
mkdir -p "$env_dir/runtime" "$env_dir/config" "$env_dir/cache" "$env_dir/data" "$env_dir/home"
chmod 700 "$env_dir/runtime"
export QT_QPA_PLATFORM=offscreen
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export NO_AT_BRIDGE=1
export HOME="$env_dir/home"
export XDG_RUNTIME_DIR="$env_dir/runtime"
export XDG_CONFIG_HOME="$env_dir/config"
export XDG_CACHE_HOME="$env_dir/cache"
export XDG_DATA_HOME="$env_dir/data"
# A test's pellums never reach the desktop's compositor (a developer's sway) unless the test
# starts one of its own.
unset SWAYSOCK I3SOCK
# Nothing listens here unless a test starts its own bus daemon on it.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$env_dir/runtime/no-session-bus"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$env_dir/runtime/no-system-bus"
# The same fonts on every machine: Debian's DejaVu core faces alone, whatever the desktop installed
# (Noto's and Cantarell's taller lines would move every text). The program's own faces come from
# its resources, not from here.
mkdir "$env_dir/fonts" "$env_dir/cache/fontconfig"
for face in DejaVuSans DejaVuSans-Bold DejaVuSansMono DejaVuSansMono-Bold DejaVuSerif DejaVuSerif-Bold; do
    ln -s "/usr/share/fonts/truetype/dejavu/$face.ttf" "$env_dir/fonts/$face.ttf"
done
cat >"$env_dir/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$env_dir/fonts</dir>
  <cachedir>$env_dir/cache/fontconfig</cachedir>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
</fontconfig>
EOF
export FONTCONFIG_FILE="$env_dir/fonts.conf"
export PELLUM_TEST_ENV_DIR="$env_dir"
export PELLUM_TEST_NAME="$name"
status=0
"$@" || status=$?
exit "$status"
