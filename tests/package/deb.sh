#!/bin/sh
# Makes the Debian package from the build folder, then checks it the way a
# user's machine would meet it: its files and nothing outside /usr, the
# dependencies it declares, and the program unpacked from it answering
# --version and opening its window under a virtual X server.
# Usage: deb.sh build-folder version
set -eu
build=$1
version=$2
for tool in cpack dpkg-deb lintian xvfb-run xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool not found (tools/install-deps.sh installs it)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/kavenda3_"$version"_*.deb) || fail "no kavenda3_${version}_*.deb made"
echo "package: $(basename "$deb")"

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|; s|/$||' | grep -v '^$' > "$work/files"
for file in /usr/games/kavenda3 \
    /usr/share/applications/kavenda3.desktop \
    /usr/share/icons/hicolor/48x48/apps/kavenda3.png \
    /usr/share/icons/hicolor/128x128/apps/kavenda3.png \
    /usr/share/icons/hicolor/256x256/apps/kavenda3.png \
    /usr/share/icons/hicolor/scalable/apps/kavenda3.svg \
    /usr/share/metainfo/org.example.kavenda3.metainfo.xml \
    /usr/share/doc/kavenda3/copyright /usr/share/doc/kavenda3/changelog.gz \
    /usr/share/man/man6/kavenda3.6.gz \
    /usr/share/kavenda3/sounds/TUSOVKA.WAV /usr/share/kavenda3/sounds/RAZDACHA.WAV \
    /usr/share/kavenda3/sounds/JUMP.WAV /usr/share/kavenda3/sounds/HOD.WAV \
    /usr/share/kavenda3/sounds/HODKOZYR.WAV /usr/share/kavenda3/sounds/HODERR.WAV \
    /usr/share/kavenda3/sounds/BITO.WAV /usr/share/kavenda3/sounds/TAKE.WAV; do
    grep -qx "$file" "$work/files" || fail "$file is not in the package"
done
outside=$(grep -v -e '^/usr$' -e '^/usr/' "$work/files" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
! grep -q '^/usr/games/.*\.WAV$' "$work/files" || fail "sounds beside the installed program"

# The package removes nothing at its removal or purge beyond its own files:
# it has no maintainer scripts, so what the users made stays theirs.
dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' > "$work/control"
scripts=$(grep -x -e preinst -e postinst -e prerm -e postrm "$work/control" || true)
[ -z "$scripts" ] || fail "maintainer scripts in the package: $scripts"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libsodium23 qt6-qpa-plugins; do
    echo "$depends" | grep -q "\\b$package\\b" || fail "the package does not depend on $package"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"

# Debian's own checks of a package: warnings are shown, errors fail.
lintian --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || true
cat "$work/lintian"
! grep -q '^E:' "$work/lintian" || fail "lintian reports errors"

dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/games/kavenda3"
answer=$(env -u DISPLAY "$program" --version) || fail "--version failed"
[ "$answer" = "kavenda3 $version" ] || fail "--version said: $answer"

# Started from the unpacked tree with a home of its own, its window appears.
mkdir -p "$work/home"
cat > "$work/run.sh" <<'EOS'
"$1" >/dev/null 2>&1 & pid=$!
for i in $(seq 150); do
    if xdotool search --onlyvisible --name "Кавенда|Kavenda" >/dev/null 2>&1; then
        kill "$pid"
        exit 0
    fi
    sleep 0.1
done
kill "$pid"
exit 1
EOS
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" xvfb-run -a sh "$work/run.sh" "$program" \
    || fail "the unpacked program showed no window"
echo "the unpacked program opened its window"
# An installed copy keeps its settings (and the lock it holds on them while
# it runs) in the user's configuration folder, never beside itself, even
# when it could write there (the unpacked tree is the tester's).
[ "$(ls -A "$work/root/usr/games")" = kavenda3 ] \
    || fail "the program wrote beside itself: $(ls -A "$work/root/usr/games" | tr '\n' ' ')"
[ -e "$work/home/.config/kavenda3/kavenda3.INI.lock" ] || fail "no settings lock in the user's configuration folder"
