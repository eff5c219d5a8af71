// Pages of spreads from scripts: the host's set page count command adds or
// takes pages at a spread's right end, and the spreads after it move along
// with their items. One undo step each; a refusal throws and changes nothing;
// a saved document opens again with its pages.
var doc = app.newDocument({spreads: 2});
var first = doc.spreads[0], second = doc.spreads[1];
var onPage2 = first.addItem({type: "rectangle", bounds: [700, 10, 750, 50]});
var later = second.addItem({type: "oval", bounds: [10, 10, 50, 50]});

function describe(label) {
  print(label + ": pages " + doc.spreads.concat(doc.masterSpreads).map(function (s) { return s.pages; }).join(", ") +
        "; undo " + JSON.stringify(doc.undoName) + ", redo " + JSON.stringify(doc.redoName) +
        "; the oval at " + JSON.stringify(later.bounds) + " on spread " + later.spread.index);
}
load("shared/attempt.js");

describe("made");
doc.setPageCount(first, 4);
describe("the first spread has four pages");
// Two pages further right: on the first spread's fourth page now; with two
// pages the same move carried the item onto the second spread.
doc.moveItemsBy([onPage2], 1224, 0);
print("moved two pages to the right: on spread " + onPage2.spread.index);
doc.undo();
doc.setPageCount(doc.masterSpreads[0], 1);
describe("the master spread has one");
doc.undo();
describe("undone");
doc.redo();
describe("redone");
doc.setPageCount(first, 2);
describe("back to two pages");
doc.moveItemsBy([onPage2], 1224, 0);
print("moved two pages to the right: on spread " + onPage2.spread.index);
doc.undo();
var before = doc.undoName;
doc.setPageCount(first, 2);
print("two pages again: no step (" + (doc.undoName === before) + ")");

attempt("take the page an item lies on", function () { doc.setPageCount(first, 1); });
attempt("no pages", function () { doc.setPageCount(first, 0); });
attempt("too many pages", function () { doc.setPageCount(first, 101); });
attempt("half a page", function () { doc.setPageCount(first, 2.5); });
attempt("a page item for a spread", function () { doc.setPageCount(onPage2, 3); });
var other = app.newDocument();
attempt("another document's spread", function () { doc.setPageCount(other.spreads[0], 3); });
other.close();
describe("after the refusals");

doc.deleteItems([onPage2]);
doc.setPageCount(first, 1);
describe("the item deleted, the first spread down to one page");
var path = args[0] + "/pages.linksets";
doc.setPageCount(second, 3);
doc.save(path);
doc.close();
doc = app.open(path);
second = doc.spreads[1];
later = second.items[0];
describe("saved and opened again");
