# What a script printed is not lost when the program dies: each line is
# written out as it is printed. The script prints, then runs until it is
# killed; its output went to a file, which buffers fully unless flushed.
printf '%s\n' 'print("first line");' 'print("second", "line");' 'while (true) {}' >"$WORK/forever.js"
"$HOST" run "$WORK/forever.js" >"$WORK/out.txt" 2>&1 &
pid=$!
for _ in $(seq 100); do
  [[ "$(wc -l <"$WORK/out.txt")" -ge 2 ]] && break
  sleep 0.1
done
kill -KILL "$pid"
wait "$pid" 2>/dev/null
echo "killed; the output file holds:"
cat "$WORK/out.txt"
