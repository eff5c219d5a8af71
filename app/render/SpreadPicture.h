// Pictures of spreads: a spread drawn by the host's drawing walk, with every
// draw-event handler, through cairo into a PNG or SVG file.
#pragma once

#include <string>

#include "host/db/UID.h"
#include "host/drawing/SpreadDrawing.h"

class DrawEventDispatcher;
class IDataBase;

namespace SpreadPicture {
// Draws `spread` of `db` at `scale` pixels (SVG: points) per point into
// `path`, PNG or SVG by its extension. The picture shows the spread's pages
// and every item on or beside them, on the pasteboard. False with a message
// when the type is unknown or the file can't be written (an earlier file
// stays as it was). `options` go to the drawing walk (its draw flags,
// DrawEventData.h, and the layers left out).
bool Write(IDataBase* db, UID spread, double scale, DrawEventDispatcher* dispatcher, const std::string& path,
           std::string* error, const SpreadDrawingOptions& options = {});
// Frees what cairo and fontconfig keep for the whole process (font caches), at
// the end of the program when no picture is being drawn.
void ReleaseCaches();
}  // namespace SpreadPicture
