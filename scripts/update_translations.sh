#!/usr/bin/env bash
# Brings every translations/daneth_*.ts up to date with the texts of the source tree: new texts
# are added as unfinished, texts no longer in the source are dropped. Run it after adding or
# changing interface text, then translate the new entries (scripts/check_translations.py lists
# what is still missing).
set -euo pipefail
cd "$(dirname "$0")/.."

LUPDATE="${LUPDATE:-}"
if [ -z "$LUPDATE" ]; then
  if [ -x /usr/lib/qt6/bin/lupdate ]; then
    LUPDATE=/usr/lib/qt6/bin/lupdate
  else
    LUPDATE="$(command -v lupdate)"
  fi
fi

# No source locations: line numbers would change the files at every edit of the code.
"$LUPDATE" -silent -recursive src -locations none -no-obsolete -ts translations/daneth_*.ts
