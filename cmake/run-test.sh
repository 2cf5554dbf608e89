#!/bin/sh
# run-test.sh ENV_DIR PROGRAM [ARGS…]: runs one test in a fresh private environment.
set -eu
env_dir=$1
shift
rm -rf "$env_dir"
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
# Nothing listens here unless a test starts its own bus daemon on it.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$env_dir/runtime/no-session-bus"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$env_dir/runtime/no-system-bus"
export PELLUM_TEST_ENV_DIR="$env_dir"
exec "$@"
