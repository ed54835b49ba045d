#!/usr/bin/env bash
# Installs the Debian packages the console, its simulator and its tests need,
# when any is missing (apt-get, through sudo when not root).
set -euo pipefail

packages=(
  build-essential cmake ninja-build
  # the compiler cache and the linker of ./run and ./test (scripts/build-env.sh)
  ccache lld
  qtbase5-dev libqt5serialport5-dev
  qttools5-dev qttools5-dev-tools qhelpgenerator-qt5 qttranslations5-l10n
  libqcustomplot-dev
  # the alarms' desktop notifications: a session bus for the tests (QtDBus is in qtbase5-dev)
  dbus-daemon dbus-bin
  # password digests of the login's accounts (Argon2id), found through pkg-config
  libsodium-dev pkg-config
  # chi-squared quantiles of the stability's confidence intervals (Boost.Math)
  libboost-math-dev
  # the metrics endpoint: HTTP requests parsed by Boost.Beast (headers), the
  # Prometheus exposition written by prometheus-cpp; its tests read it back
  # with Prometheus's Python parser, lint it with promtool and scrape it
  # with Prometheus itself (bench/metrics-soak.sh asks it with curl)
  libboost-dev prometheus-cpp-dev prometheus python3-prometheus-client curl
  xvfb xauth fonts-dejavu-core imagemagick
  # install test and Debian package: desktop entry, AppStream metainfo and man
  # page checks; cpack's computed dependencies (dpkg-shlibdeps, file)
  desktop-file-utils appstream groff-base dpkg-dev file
  # the fuzz targets: clang with libFuzzer and its sanitizer runtimes
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
