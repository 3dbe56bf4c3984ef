/*
 * Renders a tree of views into a cairo image in memory and saves it as PNG. RenderView and
 * RenderPanel get a checked Image from Blank, put a Context on it, paint it white and let DrawTree
 * walk the views, each in its own translated and clipped space. The Context starts from a matrix
 * that turns cairo's y-down pixels into y-up points, so pictures and glyphs are flipped back where
 * they are drawn. Image owns the surface and Context the cairo_t; if either could not be made, the
 * pointer stays null and the drawing methods do nothing. The C functions at the end wrap render
 * and write in one call.
 */
#include "platform/graphics/Graphics.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/fonts/Fonts.h"
#include "platform/graphics/ViewDrawing.h"
#include "platform/views/Views.h"

namespace zor {
namespace graphics {

namespace {

// cairo_matrix_init takes xx, yx, xy, yy, x0, y0, which is the order a, b, c, d, tx, ty, so the
// fields pass straight through.
cairo_matrix_t ToCairo(const AffineTransform& t) {
  cairo_matrix_t m;
  cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
  return m;
}

AffineTransform FromCairo(const cairo_matrix_t& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }

// this = other first, then t.
AffineTransform Multiply(const AffineTransform& first, const AffineTransform& then) {
  // Order matters: scaling by 2 first and then moving by 10 gives a = 2, tx = 10 and sends x = 3
  // to 16. The other way round tx becomes 20 and x = 3 goes to 26.
  AffineTransform r;
  r.a = first.a * then.a + first.b * then.c;
  r.b = first.a * then.b + first.b * then.d;
  r.c = first.c * then.a + first.d * then.c;
  r.d = first.c * then.b + first.d * then.d;
  r.tx = first.tx * then.a + first.ty * then.c + then.tx;
  r.ty = first.tx * then.b + first.ty * then.d + then.ty;
  return r;
}

}  // namespace

AffineTransform& AffineTransform::translate(double x, double y) {
  // Because the newest step applies first, translate(10, 0) followed by scale(2, 2) sends x = 3 to
  // 6 and then to 16.
  return concat(AffineTransform{1, 0, 0, 1, x, y});
}
AffineTransform& AffineTransform::rotate(double radians) {
  const double c = std::cos(radians), s = std::sin(radians);
  // A quarter turn has c = 0 and s = 1, which sends (1, 0) to (0, 1): counter-clockwise while y
  // grows upwards.
  return concat(AffineTransform{c, s, -s, c, 0, 0});
}
AffineTransform& AffineTransform::scale(double sx, double sy) { return concat(AffineTransform{sx, 0, 0, sy, 0, 0}); }
AffineTransform& AffineTransform::shear(double shx, double shy) {
  return concat(AffineTransform{1, shy, shx, 1, 0, 0});
}
// Multiply builds its result in a separate object before the assignment, so passing the transform
// to itself works.
AffineTransform& AffineTransform::concat(const AffineTransform& other) {
  *this = Multiply(other, *this);
  return *this;
}

// A rotation or mirroring can make any corner the outermost one, so all four are compared.
// Mirroring x over a rectangle from 0 to 10 gives x = -10 and width 10, not a negative width.
Rect AffineTransform::apply(const Rect& r) const {
  const Point corners[] = {apply(Point{r.x, r.y}), apply(Point{r.maxX(), r.y}), apply(Point{r.x, r.maxY()}),
                           apply(Point{r.maxX(), r.maxY()})};
  double minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (const Point& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// ---------------------------------------------------------------------------
// Image

Image::Image(int width, int height) {
  // Leaving here keeps surface_ null and both sides 0, which is what isValid and the bounds test
  // in pixel rely on.
  if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    // cairo reports failure through an error surface and not a null pointer, so the result is
    // released on this path as well.
    cairo_surface_destroy(s);
    return;
  }
  width_ = width;
  height_ = height;
  surface_ = s;
}

Image::~Image() {
  if (surface_) cairo_surface_destroy(static_cast<cairo_surface_t*>(surface_));
}

Color Image::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color{0, 0, 0, 0};
  cairo_surface_t* s = static_cast<cairo_surface_t*>(surface_);
  // Drawing may still be pending in cairo; the flush brings it into memory before the bytes are
  // read directly.
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  uint32_t v;
  // cairo keeps a pixel as one 32-bit word in the machine's byte order with alpha in the top byte.
  // Copying it into a word makes the shifts right on any machine and avoids an unaligned read.
  std::memcpy(&v, data + y * stride + x * 4, 4);
  const double a = ((v >> 24) & 0xFF) / 255.0;
  // Also keeps the division below from dividing by zero. Half-transparent red is stored as alpha
  // 128, red 128, and divides back to red 1.
  if (a == 0) return Color{0, 0, 0, 0};
  // Stored premultiplied.
  return Color{((v >> 16) & 0xFF) / 255.0 / a, ((v >> 8) & 0xFF) / 255.0 / a, (v & 0xFF) / 255.0 / a, a};
}

bool Image::writePNG(const std::string& path) const {
  if (!surface_) return false;
  return cairo_surface_write_to_png(static_cast<cairo_surface_t*>(surface_), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// ---------------------------------------------------------------------------
// Context

namespace {
// The image mapping: points, origin bottom left, y up.
AffineTransform DeviceBase(double scale, int height) {
  // At scale 2 on an image 200 pixels high, the point y = 0 lands at 200, the bottom edge, and y =
  // 100 lands at 0, the top.
  return AffineTransform{scale, 0, 0, -scale, 0, static_cast<double>(height)};
}
}  // namespace

// A scale that is zero, negative or NaN becomes 1, so DeviceBase can be inverted. The height is
// kept because currentTransform needs it to rebuild the base.
Context::Context(Image& image, double scale) : scale_(scale > 0 ? scale : 1.0), height_(image.height()) {
  if (!image.isValid()) return;
  cairo_t* cr = cairo_create(static_cast<cairo_surface_t*>(image.nativeSurface()));
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(cr);
    return;
  }
  const cairo_matrix_t base = ToCairo(DeviceBase(scale_, height_));
  cairo_set_matrix(cr, &base);
  cr_ = cr;
}

Context::~Context() {
  if (cr_) cairo_destroy(static_cast<cairo_t*>(cr_));
}

AffineTransform Context::currentTransform() const {
  if (!cr_) return {};
  cairo_matrix_t m;
  cairo_get_matrix(static_cast<cairo_t*>(cr_), &m);
  // device = user * CTM_user then * base; undo the base.
  const AffineTransform base = DeviceBase(scale_, height_);
  // The base only scales and moves, so its inverse can be written out. With scale 2 and height
  // 200, d is -2 and ty 200, giving -0.5 and 100: device y 200 goes back to 0.
  AffineTransform inv{1 / base.a, 0, 0, 1 / base.d, 0, -base.ty / base.d};
  return Multiply(FromCairo(m), inv);
}

void Context::concatTransform(const AffineTransform& t) {
  if (!cr_) return;
  const cairo_matrix_t m = ToCairo(t);
  // cairo_transform applies the new matrix before the current one, the same order as
  // AffineTransform::concat.
  cairo_transform(static_cast<cairo_t*>(cr_), &m);
}

void Context::saveGState() {
  // Covers the transform, clip and line settings that cairo holds. fill_ is a member outside that
  // state, so a colour set after the save still holds after the restore.
  if (cr_) cairo_save(static_cast<cairo_t*>(cr_));
}

void Context::restoreGState() {
  if (cr_) cairo_restore(static_cast<cairo_t*>(cr_));
}

// Only stored here; the fill and stroke methods hand it to cairo on each call.
void Context::setFillColor(const Color& color) { fill_ = color; }

namespace {
void SetSource(cairo_t* cr, const Color& c, double opacity = 1.0) {
  cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha * opacity);
}
}  // namespace

void Context::fillRect(const Rect& r) {
  if (!cr_) return;
  cairo_t* cr = static_cast<cairo_t*>(cr_);
  SetSource(cr, fill_);
  cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  cairo_fill(cr);
}

void Context::strokeRect(const Rect& r, double lineWidth) {
  if (!cr_) return;
  cairo_t* cr = static_cast<cairo_t*>(cr_);
  SetSource(cr, fill_);
  cairo_set_line_width(cr, lineWidth);
  cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  cairo_stroke(cr);
}

void Context::clipToRect(const Rect& r) {
  if (!cr_) return;
  cairo_t* cr = static_cast<cairo_t*>(cr_);
  cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  // A clip can only shrink, so restoring a state saved earlier is how this class widens it again.
  cairo_clip(cr);
}

namespace {
void RoundedRectPath(cairo_t* cr, const Rect& r, double radius) {
  // The radius stops at half the shorter side: a 40 x 10 rectangle asked for 8 gets 5 and has
  // round ends. A negative radius or an empty rectangle gives 0 and takes the plain path.
  const double rad = std::max(0.0, std::min({radius, r.width / 2, r.height / 2}));
  if (rad <= 0) {
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    return;
  }
  // Without a new sub-path, cairo_arc would first draw a line from any current point. Between the
  // arcs that same joining line is wanted: it forms the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, r.maxX() - rad, r.y + rad, rad, -M_PI / 2, 0);
  cairo_arc(cr, r.maxX() - rad, r.maxY() - rad, rad, 0, M_PI / 2);
  cairo_arc(cr, r.x + rad, r.maxY() - rad, rad, M_PI / 2, M_PI);
  cairo_arc(cr, r.x + rad, r.y + rad, rad, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, const Rect& r) {
  // A zero scale cannot be inverted and would put the cairo context into an error state, which
  // stops all later drawing on it.
  if (r.width <= 0 || r.height <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, r.x + r.width / 2, r.y + r.height / 2);
  cairo_scale(cr, r.width / 2, r.height / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path survives the restore but the scale does not, so strokeEllipse draws with an even pen
  // and not one stretched by the rectangle's proportions.
  cairo_restore(cr);
}

void PointsPath(cairo_t* cr, const std::vector<Point>& points) {
  for (size_t i = 0; i < points.size(); ++i) {
    if (i == 0) cairo_move_to(cr, points[i].x, points[i].y);
    else cairo_line_to(cr, points[i].x, points[i].y);
  }
}
}  // namespace

void Context::fillRoundedRect(const Rect& r, double radius) {
  if (!cr_) return;
  cairo_t* cr = static_cast<cairo_t*>(cr_);
  SetSource(cr, fill_);
  RoundedRectPath(cr, r, radius);
  cairo_fill(cr);
}

void Context::strokeRoundedRect(const Rect& r, double radius, double lineWidth) {
  if (!cr_) return;
  cairo_t* cr = static_cast<cairo_t*>(cr_);
  SetSource(cr, fill_);
  cairo_set_line_width(cr, lineWidth);
  RoundedRectPath(cr, r, radius);
  cairo_stroke(cr);
}

void Context::fillEllipse(const Rect& r) {
  if (!cr_) return;
  cairo_t* cr = static_cast<cairo_t*>(cr_);
  SetSource(cr, fill_);
  EllipsePath(cr, r);
  cairo_fill(cr);
}

void Context::strokeEllipse(const Rect& r, double lineWidth) {
  if (!cr_) return;
  cairo_t* cr = static_cast<cairo_t*>(cr_);
  SetSource(cr, fill_);
  cairo_set_line_width(cr, lineWidth);
  EllipsePath(cr, r);
  cairo_stroke(cr);
}

void Context::fillPolygon(const std::vector<Point>& points) {
  if (!cr_ || points.size() < 3) return;
  cairo_t* cr = static_cast<cairo_t*>(cr_);
  SetSource(cr, fill_);
  PointsPath(cr, points);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Context::strokePolyline(const std::vector<Point>& points, double lineWidth) {
  if (!cr_ || points.size() < 2) return;
  cairo_t* cr = static_cast<cairo_t*>(cr_);
  SetSource(cr, fill_);
  cairo_set_line_width(cr, lineWidth);
  // The round cap reaches half a line width past each end. Cap and join stay set on the cairo
  // context until an enclosing state is restored.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  PointsPath(cr, points);
  cairo_stroke(cr);
}

bool Context::drawPNGFile(const Rect& rect, const std::string& path) {
  if (!cr_ || rect.width <= 0 || rect.height <= 0) return false;
  cairo_surface_t* src = cairo_image_surface_create_from_png(path.c_str());
  // A failed load still returns a surface, an error one. Its sides are taken as 0, and the single
  // destroy at the end serves both outcomes.
  const bool ok = cairo_surface_status(src) == CAIRO_STATUS_SUCCESS;
  const int w = ok ? cairo_image_surface_get_width(src) : 0;
  const int h = ok ? cairo_image_surface_get_height(src) : 0;
  if (ok && w > 0 && h > 0) {
    cairo_t* cr = static_cast<cairo_t*>(cr_);
    // The smaller ratio fits both sides: a 200 x 100 picture in a 100 x 100 rectangle gets 0.5 and
    // is drawn 100 x 50, with its top at y = 75 and its bottom at 25.
    const double s = std::min(rect.width / w, rect.height / h);
    cairo_save(cr);
    // Centred; the picture's top row at the top (user space is y up).
    cairo_translate(cr, rect.x + (rect.width - w * s) / 2, rect.y + (rect.height + h * s) / 2);
    cairo_scale(cr, s, -s);
    // The source is fixed to the transform in force at this call, so it must come after the
    // translate and scale.
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_surface_destroy(src);
  return ok && w > 0 && h > 0;
}

void Context::drawBitmap(const Rect& rect, const Bitmap& bitmap, double opacity) {
  // The sides are checked before the byte count is worked out, and the product is taken as size_t
  // so it cannot overflow an int. Surplus bytes are ignored. A zero side in rect would give a
  // scale cairo rejects.
  if (!cr_ || bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.rgba.size() < static_cast<size_t>(bitmap.width) * bitmap.height * 4 || rect.width == 0 ||
      rect.height == 0)
    return;
  cairo_surface_t* src = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height);
  if (cairo_surface_status(src) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(src);
    return;
  }
  cairo_surface_flush(src);
  unsigned char* data = cairo_image_surface_get_data(src);
  const int stride = cairo_image_surface_get_stride(src);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const uint8_t* p = &bitmap.rgba[(static_cast<size_t>(y) * bitmap.width + x) * 4];
      const uint32_t a = p[3];
      // cairo wants colours multiplied by alpha: red 200 at alpha 128 becomes 25600 / 255 = 100.
      // The multiplying happens before the shift so that each part stays within its 8 bits.
      const uint32_t v = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
      std::memcpy(data + y * stride + x * 4, &v, 4);
    }
  }
  // The pixels were written behind cairo's back; this tells it to drop anything it has cached for
  // the surface.
  cairo_surface_mark_dirty(src);
  cairo_t* cr = static_cast<cairo_t*>(cr_);
  cairo_save(cr);
  // The bitmap's top row goes to the rectangle's top (user space is y up).
  cairo_translate(cr, rect.x, rect.maxY());
  cairo_scale(cr, rect.width / bitmap.width, -rect.height / bitmap.height);
  cairo_set_source_surface(cr, src, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_rectangle(cr, 0, 0, bitmap.width, bitmap.height);
  // Opacity is available for a paint but not for a fill, so the rectangle becomes a clip and the
  // paint covers just that. The restore lifts the clip.
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, std::clamp(opacity, 0.0, 1.0));
  cairo_restore(cr);
  cairo_surface_destroy(src);
}

void Context::drawText(const std::string& utf8, const fonts::Face& face, Point at, const Color& color,
                       double opacity) {
  if (!cr_ || !face.nativeFace()) return;
  cairo_t* cr = static_cast<cairo_t*>(cr_);
  FT_Face ft = static_cast<FT_Face>(face.nativeFace());
  cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(ft, FT_LOAD_NO_HINTING);
  // cairo may keep the font face in its caches after this call: it holds a
  // reference of its own to the FreeType face and drops it when it lets go.
  static cairo_user_data_key_t key;
  FT_Reference_Face(ft);
  // When attaching fails cairo will not call the release function, so the reference taken above is
  // given back by hand.
  if (cairo_font_face_set_user_data(cf, &key, ft, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); }) !=
      CAIRO_STATUS_SUCCESS)
    FT_Done_Face(ft);
  cairo_save(cr);
  cairo_set_font_face(cr, cf);
  // Glyphs are drawn y down: flip back at the baseline.
  cairo_translate(cr, at.x, at.y);
  cairo_scale(cr, 1, -1);
  cairo_set_font_size(cr, face.size());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  SetSource(cr, color, std::clamp(opacity, 0.0, 1.0));
  // Glyphs placed by unhinted advances, as fonts::MeasureText counts them.
  std::vector<cairo_glyph_t> glyphs;
  double x = 0;
  // Turns font units into points: at size 12 with 1000 units per EM, an advance of 500 moves x by
  // 6.
  const double perUnit = face.size() / ft->units_per_EM;
  // Glyph index 0 means the face has no glyph for the character, so no kerning is looked up at the
  // start or after such a character.
  FT_UInt previous = 0;
  for (char32_t cp : fonts::DecodeUTF8Lenient(utf8)) {
    const FT_UInt g = FT_Get_Char_Index(ft, cp);
    if (previous && FT_HAS_KERNING(ft)) {
      FT_Vector kern;
      if (FT_Get_Kerning(ft, previous, g, FT_KERNING_UNSCALED, &kern) == 0) x += kern.x * perUnit;
    }
    glyphs.push_back(cairo_glyph_t{g, x, 0});
    // Unscaled loading gives the advance in font units, matching the unscaled kerning. Kerning is
    // added before the glyph is placed, the advance after it.
    if (FT_Load_Glyph(ft, g, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) x += ft->glyph->advance.x * perUnit;
    previous = g;
  }
  cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
  cairo_restore(cr);
  cairo_font_face_destroy(cf);
}

// ---------------------------------------------------------------------------
// Views

namespace {
void DrawTree(ui::View& view, Context& context) {
  if (view.isHidden()) return;
  context.saveGState();
  // Painted from back to front: the standard look, the view's own drawing, then the subviews in
  // list order, later ones on top. A transform or clip that draw leaves set also applies to the
  // subviews, until the last restore.
  DrawStandardView(view, context);
  view.draw(context);
  for (const auto& child : view.subviews()) {
    if (!child || child->isHidden()) continue;
    const ui::Rect f = child->frame();
    context.saveGState();
    // The child's frame is in its parent's coordinates. Moving first makes the clip start at 0, 0,
    // and nested clips intersect, so a grandchild cannot paint outside either frame.
    context.translate(f.x, f.y);
    context.clipToRect(Rect{0, 0, f.width, f.height});
    DrawTree(*child, context);
    context.restoreGState();
  }
  context.restoreGState();
}

// A white picture of width x height points with room for a header above.
// The size is checked while it is a floating-point number: a scale of inf
// or 1e300 makes a size no int holds, and converting it is undefined.
std::unique_ptr<Image> Blank(const Rect& bounds, double header, double scale) {
  // Written as negated comparisons so that NaN, for which every comparison is false, is refused
  // too.
  if (!(scale > 0) || !(bounds.width > 0) || !(bounds.height > 0)) return nullptr;
  // Rounding up keeps a partly covered last pixel: 100.5 points at scale 1 need 101 pixels.
  const double w = std::ceil(bounds.width * scale);
  const double h = std::ceil((bounds.height + header) * scale);
  if (!(w <= kMaxImageSide && h <= kMaxImageSide)) return nullptr;
  auto image = std::make_unique<Image>(static_cast<int>(w), static_cast<int>(h));
  if (!image->isValid()) return nullptr;
  return image;
}
}  // namespace

Rect DrawingBounds(const ui::View& view) {
  const ui::Rect f = view.frame();
  // The origin is dropped, so where the view sits in its parent does not shift the picture.
  if (f.width > 0 && f.height > 0) return Rect{0, 0, f.width, f.height};
  // A window's content view fills the window.
  if (ui::Window* w = view.window(); w && w->contentView() == &view)
    return Rect{0, 0, w->frame().width, w->frame().height};
  // A size that is not positive goes back as it is, and Blank turns it into a null image.
  return Rect{0, 0, f.width, f.height};
}

std::unique_ptr<Image> RenderView(ui::View& view, double scale) {
  const Rect bounds = DrawingBounds(view);
  auto image = Blank(bounds, 0, scale);
  if (!image) return nullptr;
  Context context(*image, scale);
  context.setFillColor(Color{1, 1, 1, 1});
  context.fillRect(bounds);
  DrawTree(view, context);
  return image;
}

std::unique_ptr<Image> RenderPanel(ui::View& view, const std::string& panelName, double scale) {
  const Rect bounds = DrawingBounds(view);
  auto image = Blank(bounds, kPageSelectorHeight, scale);
  if (!image) return nullptr;
  Context context(*image, scale);
  context.setFillColor(Color{1, 1, 1, 1});
  context.fillRect(Rect{0, 0, bounds.width, bounds.height + kPageSelectorHeight});
  // The selector takes the strip from bounds.height upwards. The origin stays at the view's bottom
  // left, so the tree is drawn with the same coordinates as in RenderView.
  DrawPageSelector(context, Rect{0, bounds.height, bounds.width, kPageSelectorHeight}, panelName);
  DrawTree(view, context);
  return image;
}

}  // namespace graphics
}  // namespace zor

extern "C" bool zor_graphics_write_view_png(zor::ui::View* view, double scale, const char* path) {
  if (!view || !path) return false;
  auto image = zor::graphics::RenderView(*view, scale);
  // A null image ends the test before writePNG is reached, and the image is freed on return either
  // way.
  return image && image->writePNG(path);
}

extern "C" bool zor_graphics_write_panel_png(zor::ui::View* view, const char* panelName, double scale,
                                             const char* path) {
  // The name is checked here because building a std::string from a null pointer is undefined.
  if (!view || !panelName || !path) return false;
  auto image = zor::graphics::RenderPanel(*view, panelName, scale);
  return image && image->writePNG(path);
}
