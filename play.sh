#!/usr/bin/env bash
# Installs what is missing, builds, and starts Fifteen: in a window when there is a display, headless otherwise.
set -euo pipefail
cd "$(dirname "$0")"
# The window test runs an already built binary through this script.
if [ -z "${FIFTEEN_NO_SETUP:-}" ]; then
  ./scripts/install-deps.sh
  cmake --preset dev >/dev/null
  cmake --build --preset dev --target fifteen
fi
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  case " ${args[*]-} " in
    *" --headless "*) ;;
    *) args=(--headless "${args[@]}") ;;
  esac
fi
exec "${FIFTEEN_BINARY:-./build/dev/app/fifteen}" "${args[@]}"
