#!/bin/sh
# Installs the Debian packages that building, running and testing the game need.
# Run as root on Debian 12 (bookworm); safe to run again.
set -eu
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends \
    build-essential cmake pkg-config \
    qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-translations-l10n \
    libgtest-dev libgmock-dev libbenchmark-dev \
    libsodium-dev \
    clang-14 libclang-rt-14-dev ninja-build \
    xvfb xauth xdotool imagemagick fonts-dejavu-core fonts-liberation \
    python3 python3-gi gir1.2-atspi-2.0 at-spi2-core dbus \
    desktop-file-utils appstream lintian \
    qt6-tools-dev qt6-l10n-tools
