# The command line: version, help, a missing script, a missing plug-in
# folder, arguments passed through, and the console reading from a pipe.
transcript "$HOST" --version
# The default plug-in folder is the build's own.
transcript "$HOST" --help | sed "s|=/.*/plugins$|=BUILD/plugins|"
transcript "$HOST" run "$WORK/none.js"
transcript "$HOST" --plugins "$WORK/no-plugins" run cli-args.js
transcript "$HOST" run cli-args.js one --two "three four"
printf '%s\n' 'var d = app.newDocument({spreads: 3})' 'd.spreads.length' 'function f() {' '  return 6 * 7;' '}' \
  'f()' 'd.spreads[0]' '[1, "two"]' 'nosuch.x' 'd.spreads[9].pages' '.exit' 'print("after exit")' |
  transcript "$HOST"
