#!/usr/bin/env bash
# Installs what is missing, builds, and starts Fifteen: in a window when there is a display, headless otherwise.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target fifteen
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  case " ${args[*]-} " in
    *" --headless "*) ;;
    *) args=(--headless "${args[@]}") ;;
  esac
fi
exec ./build/dev/app/fifteen "${args[@]}"
