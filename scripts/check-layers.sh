#!/usr/bin/env bash
# Checks that dependencies point one way: every #include of a source file names
# a folder that its own folder may use, Qt only in platform/ui/qt (and the test
# code that drives it), SDL only in platform/sound; and that the windowing API
# (platform/ui outside qt/) names neither a Qt type nor a class of the Qt
# backend, which it never includes. Prints each breach and fails.
#
#   app -> quiz, history, statistics, editor, settings, about, res, store -> platform/ui -> platform/base
#   platform/ui/qt (the backend) -> platform/ui (the API), never the other way
#   statistics -> history -> store -> platform/files -> platform/base;  testing -> platform/ui(/qt)
#   history, statistics, app -> schedule, which uses nothing but the standard library
#   tests/platform -> platform, testing, tests/support: the platform's tests
#   bring their own resources and know nothing of the program
set -euo pipefail
cd "$(dirname "$0")/.."
# folder: the folders (prefixes) its files may include
allowed() {
  case $1 in
    platform/base) echo "platform/base" ;;
    platform/files) echo "platform/base platform/files" ;;
    platform/sound) echo "platform/base platform/sound" ;;
    platform/ui) echo "platform/base platform/ui" ;;
    platform/ui/qt) echo "platform/base platform/ui" ;;
    res) echo "platform/base platform/ui res" ;;
    store) echo "platform/base platform/files store" ;;
    quiz) echo "platform/base store quiz" ;;
    schedule) echo "schedule" ;;
    history) echo "platform/base store schedule history" ;;
    settings) echo "platform/base platform/files platform/ui res settings" ;;
    about) echo "platform/base platform/ui res about" ;;
    editor) echo "platform/base platform/files platform/ui res store about editor" ;;
    statistics) echo "platform/base platform/ui res store schedule history statistics" ;;
    app) echo "platform res store quiz schedule history settings about editor statistics app" ;;
    testing) echo "platform testing" ;;
    tests/platform) echo "platform testing tests/platform tests/support" ;;
    *) echo "*" ;;
  esac
}
qt_allowed() { [[ $1 == platform/ui/qt* || $1 == testing* || $1 == tests* || $1 == bench* ]]; }
# The classes and structs that the Qt backend defines, as one pattern.
backend_names=$(git ls-files 'platform/ui/qt/*.h' | xargs sed -n 's/^\(class\|struct\) \([A-Za-z0-9_]*\)[^;]*$/\2/p' | sort -u | paste -sd'|')
breaches=0
while IFS= read -r file; do
  folder=$(dirname "$file")
  rules=$(allowed "$folder")
  while IFS= read -r included; do
    [[ $rules == "*" ]] && break
    ok=0
    for prefix in $rules; do [[ $included == "$prefix"/* ]] && ok=1; done
    # The Qt backend's headers are its own and the test code's, not the API's.
    [[ $included == platform/ui/qt/* ]] && ! qt_allowed "$folder" && ok=0
    [[ $ok -eq 1 ]] || { echo "$file includes $included"; breaches=$((breaches + 1)); }
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  if grep -q '^#include <Q' "$file" && ! qt_allowed "$folder"; then echo "$file includes Qt"; breaches=$((breaches + 1)); fi
  if grep -q '^#include <SDL' "$file" && [[ $folder != platform/sound ]]; then echo "$file includes SDL"; breaches=$((breaches + 1)); fi
  if [[ $folder == platform/ui ]]; then
    # A Qt type (QWidget, QObject, Qt::Key...) even forward-declared or in a comment.
    while IFS= read -r hit; do
      echo "$file:$hit names Qt"
      breaches=$((breaches + 1))
    done < <(grep -noE '\bQ[A-Z][A-Za-z]+\b|\bQt::' "$file" || true)
    # A backend class declared, befriended, pointed to or reached into; the
    # words alone may name other things (ControlKind::PushButton).
    while IFS= read -r hit; do
      echo "$file:$hit names the Qt backend"
      breaches=$((breaches + 1))
    done < <([[ -n $backend_names ]] &&
      grep -noE "\b(class|struct) ($backend_names)\b|\b($backend_names) ?[*&]|\b($backend_names)::" "$file" || true)
  fi
done < <(git ls-files '*.h' '*.cpp')
[[ $breaches -eq 0 ]] && echo "every include points one way"
