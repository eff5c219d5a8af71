/*
 * Draws a spread through cairo into memory and puts the finished bytes into the file in one
 * replacement. Write checks the extension, measures the area, refuses sizes out of range, and then
 * lets Draw run the host's drawing walk on an image or SVG surface. Both formats end up in the
 * same byte buffer, so a failure while drawing or encoding leaves the file at the path untouched.
 */
#include "app/render/SpreadPicture.h"

#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/render/CairoPort.h"
#include "host/core/InterfacePtr.h"
#include "host/db/FileReplacement.h"
#include "host/db/IDataBase.h"
#include "host/drawing/SpreadDrawing.h"
#include "host/layout/IGeometry.h"
#include "host/layout/ISpread.h"

namespace {

constexpr double kPasteboardMargin = 24;
// The longest side of a picture, measured after scaling.
constexpr double kMaxPixels = 16384;

// The pasteboard area the picture shows: the spread and every item of it.
PMRect PictureArea(IDataBase* db, UID spreadUID) {
  InterfacePtr<ISpread> spread(db, spreadUID, UseDefaultIID());
  PMRect area = spread ? spread->GetSpreadBounds() : PMRect{};
  // Items may reach past the spread's bounds or lie beside it, so the area grows by each one that
  // has a geometry.
  for (UID item : SpreadDrawing::DrawingOrder(db, spreadUID)) {
    InterfacePtr<IGeometry> geometry(db, item, UseDefaultIID());
    if (geometry) area = area.Union(geometry->GetBounds());
  }
  return {area.left - kPasteboardMargin, area.top - kPasteboardMargin, area.right + kPasteboardMargin,
          area.bottom + kPasteboardMargin};
}

void Draw(cairo_t* cr, IDataBase* db, UID spread, const PMRect& area, double scale, DrawEventDispatcher* dispatcher,
          const SpreadDrawingOptions& options) {
  cairo_set_source_rgb(cr, 0.88, 0.88, 0.90);  // the pasteboard
  cairo_paint(cr);
  // The translation is given last but acts on the coordinates first: with area.left at -24 and a
  // scale of 2, x = 0 lands at (0 + 24) * 2 = 48.
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -area.left, -area.top);
  CairoPort port(cr);
  SpreadDrawing::Draw(db, spread, &port, dispatcher, options);
}

std::string Extension(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

// Collects what cairo writes, so the picture reaches its file in one careful
// replacement, as documents do.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<uchar>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool SpreadPicture::Write(IDataBase* db, UID spread, double scale, DrawEventDispatcher* dispatcher,
                          const std::string& path, std::string* error, const SpreadDrawingOptions& options) {
  std::string ext = Extension(path);
  if (ext != ".png" && ext != ".svg") {
    *error = "can't draw into " + path + ": the file name must end in .png or .svg";
    return false;
  }
  PMRect area = PictureArea(db, spread);
  // Rounded up so that a fraction of a pixel at the right or bottom edge still gets room: 100.2
  // becomes 101.
  double width = std::ceil(area.Width() * scale), height = std::ceil(area.Height() * scale);
  if (width < 1 || height < 1 || width > kMaxPixels || height > kMaxPixels) {
    char scaleText[32];
    std::snprintf(scaleText, sizeof scaleText, "%g", scale);
    *error = "can't draw " + path + " at scale " + scaleText + ": the picture would be " +
             std::to_string(static_cast<long long>(width)) + " by " + std::to_string(static_cast<long long>(height)) +
             " (at most " + std::to_string(static_cast<int>(kMaxPixels)) + " a side)";
    return false;
  }
  std::vector<uchar> bytes;
  cairo_surface_t* surface =
      ext == ".png" ? cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height))
                    : cairo_svg_surface_create_for_stream(AppendBytes, &bytes, width, height);
  cairo_t* cr = cairo_create(surface);
  Draw(cr, db, spread, area, scale, dispatcher, options);
  // Cairo keeps the first error of a context, so one look after the drawing covers all its calls;
  // it must come before the context is destroyed.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status == CAIRO_STATUS_SUCCESS) {
    if (ext == ".png") status = cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes);
    // Finishing makes an SVG surface write out the rest of its document, so bytes is complete only
    // after this, and the surface status then tells of errors in that last part.
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  }
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    *error = "can't write " + path + ": " + cairo_status_to_string(status);
    return false;
  }
  return FileReplacement::Replace(path, bytes, error);
}

void SpreadPicture::ReleaseCaches() {
  // Cairo's font caches hold fontconfig objects, so they are emptied before fontconfig itself
  // shuts down.
  cairo_debug_reset_static_data();
  FcFini();
}
