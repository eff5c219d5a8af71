// doc.modified answers whether the document differs from its file: undoing
// back to the state it was saved or opened in makes it unmodified again, and
// a new step after undoing past the save never comes back to it.
var work = args[0];
var doc = app.newDocument();
var spread = doc.spreads[0];
function show(what) { print(what + ": modified", doc.modified, "undo", JSON.stringify(doc.undoName)); }
show("new");
spread.addItem({type: "rectangle", bounds: [36, 36, 136, 136]});
show("one item");
doc.undo();
show("undone to the new document");
doc.redo();
spread.addItem({type: "circle", bounds: [200, 36, 300, 136]});
doc.save(work + "/saved.linksets");
show("saved with two items");
doc.undo();
show("one undo before the save");
doc.redo();
show("redone to the save");
spread.addItem({type: "polygon", bounds: [400, 36, 500, 136]});
show("one step after the save");
doc.undo();
show("undone to the save");
doc.undo();
spread.addItem({type: "textFrame", bounds: [36, 200, 300, 300], text: "new"});
doc.undo();
show("a new step after undoing past the save, undone");

var opened = app.open(work + "/saved.linksets");
print("opened: modified", opened.modified);
opened.moveItemsBy([opened.spreads[0].items[0]], 10, 0);
print("moved: modified", opened.modified);
opened.undo();
print("undone to the opened state: modified", opened.modified);
