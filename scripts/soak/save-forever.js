// Opens args[0] and args[1] and saves them over args[2] in turn, for ever:
// the kill-during-save soak kills it at a random moment.
var docs = [app.open(args[0]), app.open(args[1])];
for (var i = 0;; ++i) {
  docs[i % 2].save(args[2]);
  print("saved " + (i % 2));
}
