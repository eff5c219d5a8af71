# Sourced by scripts/soak.sh. A seed a stop cut short found nothing: its
# script (or list of gestures) goes, so that it is not counted as a fault.
#
# forget_cut_seed LOG BATCH_FILE FOLDER ENDING
#   LOG         the part's log: the test's output, batch after batch, each
#               batch followed by "batch N: exit S" once it ended by itself,
#               or by "batch N: stopped, the time is up" once it was stopped
#   BATCH_FILE  holds the first seed of the last batch
#   FOLDER      where a seed keeps seed-SEED.ENDING until it passes
# The last seed of the log was cut short when its test started and did not
# end ("[ RUN ]" is the log's last test line) and its batch did not end by
# itself (no "batch N: exit" after it: the stop came first, or the stop's
# own line). A batch that ended by itself with a seed unfinished crashed on
# that seed, which keeps its script.
forget_cut_seed() {
  local log="$1" batch_file="$2" folder="$3" ending="$4" lines last
  mapfile -t lines < <(grep -E '^\[ +(RUN|OK|FAILED) +\]|^batch [0-9]+: ' "$log" 2>/dev/null | tail -n 2)
  ((${#lines[@]})) || return 0
  last="${lines[-1]}"
  if [[ "$last" =~ ^batch\ [0-9]+:\ stopped ]] && ((${#lines[@]} == 2)); then last="${lines[0]}"; fi
  [[ "$last" =~ ^\[\ RUN\ +\]\ .*/([0-9]+)$ ]] || return 0
  local index="${BASH_REMATCH[1]}" first
  first="$(cat "$batch_file" 2>/dev/null)"
  [[ "$first" =~ ^[0-9]+$ ]] || return 0
  rm -f "$folder/seed-$((first + index)).$ending"
}
