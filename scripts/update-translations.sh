#!/usr/bin/env bash
# Refreshes the translation catalogues from the sources and forms: the
# console's resources/Quelmar_{ru,en}.ts and the login dialog's
# resources/authentication_{ru,en}.ts. Messages no longer in the code are
# dropped; new ones arrive unfinished, to be translated. No line numbers are
# kept, so a catalogue changes only when a text does. TS_DIR names another
# folder holding copies of the catalogues to refresh instead (the catalogue
# test uses it to see whether the committed ones are up to date). lupdate's
# guesses from similar texts are off: a message is translated or plainly not.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-lupdate}
ts_dir=${TS_DIR:-resources}
no_guesses=(-disable-heuristic sametext -disable-heuristic similartext)

console_sources=()
for dir in app device station mainview control graphs help; do
  [ -d "$dir" ] && console_sources+=("$dir")
done
for form in forms/*.ui; do
  [ "$form" = forms/cmainwindow.ui ] || console_sources+=("$form")
done

"$lupdate" "${no_guesses[@]}" -no-obsolete -locations none -extensions cpp,h,ui "${console_sources[@]}" \
  -ts "$ts_dir/Quelmar_ru.ts" "$ts_dir/Quelmar_en.ts"
"$lupdate" "${no_guesses[@]}" -no-obsolete -locations none access forms/cmainwindow.ui \
  -ts "$ts_dir/authentication_ru.ts" "$ts_dir/authentication_en.ts"
