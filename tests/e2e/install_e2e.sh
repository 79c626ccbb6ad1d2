#!/usr/bin/env bash
# End to end, TAVREL as a package: builds the Debian package with CPack from
# this build, checks what it declares, unpacks it into a scratch root as dpkg
# would into /, and checks what it holds (files, icon sizes, sounds, the
# sample set), that its desktop entry and AppStream metadata are valid, and
# that lintian finds nothing against Debian's rules but the one override.
# Then starts the unpacked program as the desktop entry's Exec line says, in
# a scratch home, twice: the first start fills the user's question folder,
# the settings dialog saves under the scratch config folder and the close box
# saves the questions there; the second start keeps the user's question file
# and shows the settings as saved. Nothing is ever written under the prefix.
#
#   install_e2e.sh <the build's CPackConfig.cmake> <send_close_request executable> <sample set> [sanitized]
#
# A sanitized build's package is not hardened as a shipped one is: lintian
# does not judge it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
begin "$@"  # $program is the CPack configuration here
cpack_config=$program
sample=$(realpath "$3")
sanitized=${4:-}
scratch=$(mktemp -d)
log=$scratch/log
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; [[ -s $log ]] && cat "$log"; exit 1; }

# The package, and the packages that it says it needs.
cpack --config "$cpack_config" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 || fail "cpack: $(cat "$scratch/cpack.log")"
deb=$(echo "$scratch"/package/tavrel_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libsdl2-2.0-0 qt6-qpa-plugins fonts-ipafont-gothic; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

# What it holds, unpacked.
root=$scratch/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
[[ -x $root/usr/bin/tavrel ]] || fail "no usr/bin/tavrel"
cmp -s "$sample" "$share/tavrel/kvz/pc.kvz" || fail "usr/share/tavrel/kvz/pc.kvz is not the sample set"
for sound in 0 1; do
  [[ $(soxi -t "$share/tavrel/sound/$sound.wav") == wav ]] || fail "sound $sound.wav"
done
for size in 16 22 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/tavrel.png
  [[ -f $icon && $(identify -format %wx%h "$icon") == "${size}x${size}" ]] || fail "icon $size: $(ls "$icon" 2>&1)"
done
[[ $(identify -format %m "$share/icons/hicolor/scalable/apps/tavrel.svg") == SVG ]] || fail "no scalable icon"
desktop=$share/applications/tavrel.desktop
desktop-file-validate "$desktop" || fail "desktop entry"
grep -qx 'Categories=Education;' "$desktop" || fail "category"
grep -q '^Name\[ja\]=' "$desktop" && grep -q '^Comment\[ja\]=' "$desktop" || fail "no Japanese name or comment"
appstreamcli validate-tree --no-net --pedantic "$root" || fail "AppStream metadata"
echo "the package holds the program, its data and a valid desktop entry and metadata"

# Debian's rules, every level of them: the Shift-JIS sample set, which is
# meant, is the one thing said, and its override says so.
if [[ -z $sanitized ]]; then
  lintian --pedantic --display-info --show-overrides "$deb" >"$scratch/lintian.log" 2>&1 || true
  [[ $(grep -v '^N:' "$scratch/lintian.log") == "O: tavrel: national-encoding [usr/share/tavrel/kvz/pc.kvz]" ]] ||
    fail "lintian: $(cat "$scratch/lintian.log")"
  echo "lintian --pedantic reports nothing but the sample set's override"
fi

# Started as the desktop starts it: the Exec line's command found on the
# PATH, in the home folder, with the XDG folders at their defaults.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
home=$scratch/home
mkdir "$home"
questions=$home/.local/share/TAVREL/kvz/pc.kvz
settings=$home/.config/TAVREL/TAVREL.ini
prefix_before=$(cd "$root" && find . -printf '%p %s %T@ %m\n' | sort)
start_from_menu() {
  # shellcheck disable=SC2086  # the Exec line is words
  (cd "$home" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" PATH="$root/usr/bin:$PATH" \
     $exec_line >>"$log" 2>&1) &
  pid=$!
}
# 設定 > 設定, the menu's click repeated until its pop-up shows.
open_settings() {
  local menu_item closed
  menu_item=$(screen_area "$main" 60x10+96+46)  # where the pop-up of 設定 shows 設定
  closed=$(area_sum root "$menu_item")
  click_until "$main" 84 8 area_changed root "$menu_item" "$closed"
  xdotool mousemove --window "$main" 108 51 click 1
  wait_until dialog_up 設定
  dialog=$(windows_named 設定 | head -1)
}
correct_box=14x14+9+47  # the box of 「正解した問題は出題フラグを取り消す」

start_from_menu
wait_until main_window_up || fail "no window"
main=$(windows_named TAVREL | head -1)
cmp -s "$sample" "$questions" || fail "the question folder was not filled with the sample set"
[[ -f ${questions%/kvz/pc.kvz}/sound/0.wav && -f ${questions%/kvz/pc.kvz}/sound/1.wav ]] || fail "no sounds"
open_settings
unticked=$(area_sum "$dialog" "$correct_box")
click_until "$dialog" 16 54 area_changed "$dialog" "$correct_box" "$unticked"
xdotool key --window "$dialog" Return  # 変更
wait_until window_gone "$dialog"
grep -q '^Correct=1' "$settings" || fail "settings: $(cat "$settings" 2>&1)"
close_main
wait_until ended "$pid"
wait "$pid"
! cmp -s "$sample" "$questions" || fail "the close box did not save the questions"  # a save reverses each kind's order
diff <(sort "$sample") <(sort "$questions") >/dev/null || fail "the saved questions are not the sample's"
echo "the first start filled the question folder; the settings and the questions were saved in the home folder"

# The user's own question, then a second start: the file is the user's.
printf '雑学,○×,自分の問題,○,0\r\n' | iconv -f UTF-8 -t CP932 >>"$questions"
own=$(tail -1 "$questions")
start_from_menu
wait_until main_window_up || fail "no window at the second start"
main=$(windows_named TAVREL | head -1)
open_settings
area_changed "$dialog" "$correct_box" "$unticked" || fail "the second start does not show the saved setting"
"$send_close" "$dialog"
wait_until window_gone "$dialog"
close_main
wait_until ended "$pid"
wait "$pid"
grep -qF "$own" "$questions" || fail "the second start lost the user's question"
grep -q '^Correct=1' "$settings" || fail "settings after the second start: $(cat "$settings")"

[[ $(cd "$root" && find . -printf '%p %s %T@ %m\n' | sort) == "$prefix_before" ]] || fail "something changed under the prefix"
echo "the second start kept the user's questions and settings; nothing was written under the prefix"
