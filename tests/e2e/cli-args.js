// Prints the script's arguments (used by the command-line case).
print(args.length + " arguments: " + JSON.stringify(args));
