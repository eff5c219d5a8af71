// A document for looking at in linksets-studio: a story whose picture and
// caption form a linkset nested in a larger one, a badge linkset in colours
// of its own, and a second spread.
//
//   linksets-studio --script examples/studio-showcase.js [--screenshot PATH]
var doc = app.activeDocument || app.newDocument({spreads: 2, layers: ["Artwork", "Text"]});
if (doc.spreads.length < 2) doc.addSpread();
var first = doc.spreads[0];
var headline = first.addItem({type: "textFrame", bounds: [54, 54, 558, 126], text: "Linksets keep things together"});
var photo = first.addItem({type: "graphicFrame", bounds: [54, 144, 558, 450]});
var caption = first.addItem({type: "textFrame", bounds: [54, 460, 558, 520],
                             text: "The picture and its caption move as one."});
var body = first.addItem({type: "textFrame", bounds: [54, 540, 558, 738],
                          text: "Selecting one member selects the whole linkset; linksets nest."});
var disc = first.addItem({type: "circle", bounds: [700, 80, 880, 260]});
var star = first.addItem({type: "polygon", bounds: [745, 125, 835, 215], sides: 5});
var label = first.addItem({type: "textFrame", bounds: [690, 270, 890, 300], text: "New this season"});
first.addItem({type: "placeholderFrame", bounds: [666, 360, 1170, 600]});
var block = doc.spreads[1].addItem({type: "rectangle", bounds: [72, 72, 300, 240]});
doc.setFill([disc], "#d0312d");
doc.setStroke([disc], "none");
doc.setFill([star], "#f5d33f");
doc.setStroke([star], "#8b5a2b");
doc.setFill([label], "#fff4d6");
doc.setStroke([label], "none");
doc.setFill([block], "#2f6fd0");

app.select([photo, caption]);
app.createLinkset();             // Linkset 1: the picture and its caption
app.select([photo, headline]);   // the whole of Linkset 1 comes with the picture
app.createLinkset();             // Linkset 2: the headline and Linkset 1
app.select([disc, star, label]);
app.createLinkset();             // Linkset 3: the badge
app.select([photo]);            // brings the whole of Linkset 2
doc.linksets.forEach(function (l) { print(l.name + ": " + l.members.length + " members"); });
