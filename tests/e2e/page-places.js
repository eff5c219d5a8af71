// Pages put in and taken out anywhere in a spread from scripts: the host's
// insert-page and remove-page commands. The items from the place on, and the
// spreads after it, move one page along; one undo step each; a refusal
// throws and changes nothing; a saved document opens again with its pages.
var doc = app.newDocument({spreads: 2});
var first = doc.spreads[0], second = doc.spreads[1];
var onPage1 = first.addItem({type: "rectangle", bounds: [100, 10, 150, 50]});
var onPage2 = first.addItem({type: "oval", bounds: [700, 10, 750, 50]});
var later = second.addItem({type: "rectangle", bounds: [10, 10, 50, 50]});

function describe(label) {
  print(label + ": pages " + doc.spreads.concat(doc.masterSpreads).map(function (s) { return s.pages; }).join(", ") +
        "; undo " + JSON.stringify(doc.undoName) + ", redo " + JSON.stringify(doc.redoName) +
        "; page 1's item at " + JSON.stringify(onPage1.bounds) + ", page 2's at " + JSON.stringify(onPage2.bounds) +
        ", the second spread's at " + JSON.stringify(later.bounds));
}
load("shared/attempt.js");

describe("made");
doc.insertPage(first, 1);
describe("a page between the two");
doc.undo();
doc.insertPage(first, 0);
describe("a page before the first");
doc.removePage(first, 0);
describe("that page taken out again");
doc.insertPage(first, 2);
describe("a page after the last");
doc.undo();
describe("undone");
doc.redo();
describe("redone");
doc.removePage(first, 2);
doc.insertPage(doc.masterSpreads[0], 0);
describe("a page before the master spread's first");

attempt("take a page an item lies on", function () { doc.removePage(first, 1); });
attempt("a place past the last page", function () { doc.insertPage(first, 3); });
attempt("no such page", function () { doc.removePage(first, 2); });
attempt("half a place", function () { doc.insertPage(first, 0.5); });
attempt("a page item for a spread", function () { doc.insertPage(onPage1, 0); });
var other = app.newDocument();
attempt("another document's spread", function () { doc.removePage(other.spreads[0], 0); });
other.close();
doc.setPageCount(second, 1);
attempt("a spread's only page", function () { doc.removePage(second, 0); });
doc.setPageCount(second, 100);
attempt("a spread of a hundred pages", function () { doc.insertPage(second, 0); });
doc.undo();
describe("after the refusals");

var path = args[0] + "/page-places.linksets";
doc.insertPage(first, 1);
doc.save(path);
doc.close();
doc = app.open(path);
first = doc.spreads[0];
onPage1 = first.items[0];
onPage2 = first.items[1];
later = doc.spreads[1].items[0];
describe("saved and opened again");
