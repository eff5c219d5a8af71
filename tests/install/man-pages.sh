#!/usr/bin/env bash
# The man pages say what --help says: the same options, and for
# linksets-host the same subcommands, listed in both directions.
# Usage: man-pages.sh PROGRAM MAN_PAGE
set -uo pipefail
program="$1"
page="$2"
name="$(basename "$page" .1)"
failures=0
fail() { echo "FAIL: $name: $*" >&2; failures=$((failures + 1)); }

help="$(QT_QPA_PLATFORM=offscreen "$program" --help 2>/dev/null)" || fail "--help failed"
# The page as plain text: troff's escaped hyphens and font changes undone.
text="$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$page")"
section() { awk -v want="$1" '/^\.SH /{on = ($2 == want)} on' <<<"$text"; }

options_of() { grep -oE '(^|[ ,])--?[a-zA-Z][a-zA-Z-]*' | sed -E 's/^[ ,]//' | sort -u; }
help_options="$(grep -E '^ +-' <<<"$help" | options_of)"
page_options="$(section OPTIONS | grep -A1 '^\.TP' | grep -v '^\.TP\|^--$' | options_of)"
for option in $help_options; do
  grep -qxF -- "$option" <<<"$page_options" || fail "--help lists $option, the man page's OPTIONS do not"
done
for option in $page_options; do
  grep -qxF -- "$option" <<<"$help_options" || fail "the man page lists $option, --help does not"
done

help_commands="$(awk '/^Subcommands:/{on = 1; next} /^$/{on = 0} on && /^  [a-z]/{print $1}' <<<"$help" | sort -u)"
page_commands="$(section COMMANDS | grep -A1 '^\.TP' | grep -v '^\.TP\|^--$' | awk '{print $1}' | sort -u)"
for command in $help_commands; do
  grep -qxF "$command" <<<"$page_commands" || fail "--help lists the command $command, the man page's COMMANDS do not"
done
for command in $page_commands; do
  grep -qxF "$command" <<<"$help_commands" || fail "the man page lists the command $command, --help does not"
done

((failures == 0)) && echo "$name: the man page matches --help"
exit $((failures > 0))
