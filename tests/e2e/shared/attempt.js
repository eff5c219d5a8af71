// attempt(label, call): runs call() and prints "label: " and what it
// answered ("done" for nothing), or the message of the error it threw: a
// call expected to fail shows its message and the script goes on.
function attempt(label, call) {
  try {
    var result = call();
    print(label + ": " + (result === undefined ? "done" : result));
  } catch (e) {
    print(label + ": " + e.message);
  }
}
