#!/bin/sh
# Installs a build into a fresh prefix, checks that the game, its assets, the desktop entry and
# the icons are where a desktop looks for them, and runs the installed game from another
# folder: it must find its assets beside its binary and keep its data in the XDG data folder.
set -eu
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null
for f in bin/pondrix share/pondrix/assets/progress.xml share/pondrix/assets/services.conf \
         share/pondrix/assets/wordsCompleteInversed.xml share/applications/pondrix.desktop \
         share/icons/hicolor/scalable/apps/pondrix.svg; do
  test -e "$root/usr/$f" || { echo "missing $f"; exit 1; }
done
for size in 32 48 64 128 256; do
  test -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/pondrix.png" || {
    echo "missing the ${size} px icon"; exit 1; }
done
grep -q '^Exec=pondrix$' "$root/usr/share/applications/pondrix.desktop"
grep -q '^Icon=pondrix$' "$root/usr/share/applications/pondrix.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/pondrix.desktop"
fi
printf 'wait 9000\nscreenshot %s\n' "$root/menu.png" > "$root/script.txt"
mkdir "$root/elsewhere"
cd "$root/elsewhere"
env -u PONDRIX_ASSETS HOME="$root/home" XDG_DATA_HOME="$root/data" SDL_VIDEODRIVER=dummy \
  "$root/usr/bin/pondrix" --headless --script "$root/script.txt"
test -s "$root/menu.png" || { echo "no screenshot"; exit 1; }
test -d "$root/data/pondrix" || { echo "no data folder in XDG_DATA_HOME"; exit 1; }
echo "install: ok"
