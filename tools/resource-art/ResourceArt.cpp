// Draws the program's images: the display skin, the program icon and the two
// history arrows. A build tool, run by hand (target kestrune_redraw_resources);
// its PNGs are committed so that a build never needs it.
//
// The skin goes to the screen through the display's pixmap, whose bytes the
// bitmap hand-over reads with red and blue exchanged. Everything here is drawn
// in the colours meant to be seen, and the skin alone is written with red and
// blue swapped so that it looks right once the display has exchanged them back.
// The icon and the arrows load straight into toolkit bitmaps and are written
// as drawn.

#include "tools/resource-art/ArtSupport.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSkinWidth = 294;
constexpr int kSkinHeight = 119;

struct Rect { int x, y, width, height; };

// The display's hit rectangles, in button order; labels are painted over 0-5
// by the program, 6-12 are the presets.
constexpr Rect kButtons[13] = {
    {51, 31, 33, 20}, {210, 31, 32, 20}, {51, 51, 33, 20}, {210, 51, 32, 20},
    {51, 71, 32, 20}, {210, 71, 32, 20},
    {36, 91, 31, 23}, {67, 91, 32, 23}, {99, 91, 32, 23}, {131, 91, 32, 23},
    {162, 91, 32, 23}, {194, 91, 32, 23}, {226, 91, 31, 23}};

struct Point { double x, y; };
constexpr Point kVolumeKnob = {27, 60.5};
constexpr Point kPowerKnob = {266.5, 60.5};

// The program draws the volume pointer between radii 13.5 and 16 and the hover
// ring at 16.8, so the knob's cap stays inside 12.5 and its groove shows dark
// under both.
constexpr double kCapRadius = 12.0;
constexpr double kGrooveRadius = 17.6;
constexpr double kScaleRadius = 19.8;

// Light blue of the display's texts on screen; the faint parts of the screen
// are drawn in it.
constexpr int kGlow[3] = {99, 215, 254};

// A fixed generator so that redrawing gives the same bytes.
class Noise {
public:
    double next()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    }

private:
    uint64_t state = 0x4B657374ull;
};

void drawBody(cairo_t* cr)
{
    art::setColour(cr, 8, 9, 12);
    cairo_paint(cr);

    cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, 0, kSkinHeight);
    cairo_pattern_add_color_stop_rgb(body, 0.0, 0x30 / 255.0, 0x35 / 255.0, 0x3d / 255.0);
    cairo_pattern_add_color_stop_rgb(body, 0.45, 0x23 / 255.0, 0x27 / 255.0, 0x2e / 255.0);
    cairo_pattern_add_color_stop_rgb(body, 1.0, 0x15 / 255.0, 0x18 / 255.0, 0x1d / 255.0);
    art::roundedRectangle(cr, 1, 1, kSkinWidth - 2, kSkinHeight - 2, 7);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);

    // Brushed metal: faint horizontal strokes, clipped to the body.
    cairo_save(cr);
    cairo_clip(cr);
    Noise noise;
    cairo_set_line_width(cr, 1);
    for (int y = 1; y < kSkinHeight - 1; ++y) {
        for (int stroke = 0; stroke < 3; ++stroke) {
            const double start = noise.next() * kSkinWidth;
            const double length = 20 + noise.next() * 90;
            const double light = noise.next() < 0.5 ? 1.0 : 0.0;
            cairo_set_source_rgba(cr, light, light, light, 0.018 + 0.02 * noise.next());
            cairo_move_to(cr, start, y + 0.5);
            cairo_line_to(cr, start + length, y + 0.5);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);

    // Bevel: light along the top edge, dark along the bottom.
    cairo_set_line_width(cr, 1);
    art::roundedRectangle(cr, 1.5, 1.5, kSkinWidth - 3, kSkinHeight - 3, 6.5);
    cairo_pattern_t* bevel = cairo_pattern_create_linear(0, 0, 0, kSkinHeight);
    cairo_pattern_add_color_stop_rgba(bevel, 0.0, 1, 1, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(bevel, 0.5, 1, 1, 1, 0.04);
    cairo_pattern_add_color_stop_rgba(bevel, 1.0, 0, 0, 0, 0.5);
    cairo_set_source(cr, bevel);
    cairo_stroke(cr);
    cairo_pattern_destroy(bevel);
}

// A window set into the panel: a dark bezel, dark glass and a faint glare.
void drawGlass(cairo_t* cr, double x, double y, double width, double height, double radius)
{
    art::roundedRectangle(cr, x - 1.5, y - 1.5, width + 3, height + 3, radius + 1.5);
    art::setColour(cr, 4, 5, 7);
    cairo_fill(cr);

    cairo_pattern_t* glass = cairo_pattern_create_linear(0, y, 0, y + height);
    cairo_pattern_add_color_stop_rgb(glass, 0.0, 0x0c / 255.0, 0x1a / 255.0, 0x26 / 255.0);
    cairo_pattern_add_color_stop_rgb(glass, 1.0, 0x06 / 255.0, 0x0e / 255.0, 0x16 / 255.0);
    art::roundedRectangle(cr, x, y, width, height, radius);
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);

    cairo_save(cr);
    cairo_clip(cr);
    cairo_pattern_t* glare = cairo_pattern_create_linear(x, y, x + width * 0.6, y + height);
    cairo_pattern_add_color_stop_rgba(glare, 0.0, 1, 1, 1, 0.07);
    cairo_pattern_add_color_stop_rgba(glare, 0.45, 1, 1, 1, 0.015);
    cairo_pattern_add_color_stop_rgba(glare, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(cr, glare);
    cairo_paint(cr);
    cairo_pattern_destroy(glare);
    cairo_restore(cr);

    // The lip below the bezel catches the light.
    cairo_set_line_width(cr, 1);
    art::roundedRectangle(cr, x - 2, y - 2, width + 4, height + 4, radius + 2);
    cairo_pattern_t* lip = cairo_pattern_create_linear(0, y - 2, 0, y + height + 2);
    cairo_pattern_add_color_stop_rgba(lip, 0.0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(lip, 1.0, 1, 1, 1, 0.16);
    cairo_set_source(cr, lip);
    cairo_stroke(cr);
    cairo_pattern_destroy(lip);
}

void drawTicker(cairo_t* cr)
{
    drawGlass(cr, 10, 10, 273, 16, 2.5);
}

// The screen holds the station name, the status lines, the bit rate, the
// volume wedge and the two level meters; unlit segments show faintly so the
// lit ones read as a scale.
void drawScreen(cairo_t* cr)
{
    drawGlass(cr, 85, 30, 124, 55, 3);

    cairo_set_line_width(cr, 1);
    art::setColour(cr, kGlow[0], kGlow[1], kGlow[2], 0.14);
    cairo_move_to(cr, 88, 46.5);
    cairo_line_to(cr, 206, 46.5);
    cairo_stroke(cr);

    art::setColour(cr, kGlow[0], kGlow[1], kGlow[2], 0.13);
    for (int i = 0; i < 10; ++i) {
        const double y = 76 - 3 * i;
        cairo_rectangle(cr, 193, y, 6, 2);
        cairo_rectangle(cr, 201, y, 6, 2);
        cairo_rectangle(cr, 86, y, i + 1, 2);
    }
    cairo_fill(cr);
}

void drawFace(cairo_t* cr, const Rect& r, double topShade, double bottomShade)
{
    const double x = r.x + 1.5;
    const double y = r.y + 1.5;
    const double width = r.width - 3;
    const double height = r.height - 3;

    art::roundedRectangle(cr, x - 1, y - 1, width + 2, height + 2, 3.5);
    art::setColour(cr, 6, 7, 9, 0.9);
    cairo_fill(cr);

    cairo_pattern_t* face = cairo_pattern_create_linear(0, y, 0, y + height);
    cairo_pattern_add_color_stop_rgb(face, 0.0, topShade, topShade * 1.03, topShade * 1.08);
    cairo_pattern_add_color_stop_rgb(face, 1.0, bottomShade, bottomShade * 1.03, bottomShade * 1.08);
    art::roundedRectangle(cr, x, y, width, height, 2.5);
    cairo_set_source(cr, face);
    cairo_fill(cr);

    cairo_set_line_width(cr, 1);
    art::setColour(cr, 255, 255, 255, 0.16);
    cairo_move_to(cr, x + 2.5, y + 0.5);
    cairo_line_to(cr, x + width - 2.5, y + 0.5);
    cairo_stroke(cr);
    art::setColour(cr, 0, 0, 0, 0.35);
    cairo_move_to(cr, x + 2.5, y + height - 0.5);
    cairo_line_to(cr, x + width - 2.5, y + height - 0.5);
    cairo_stroke(cr);
}

void drawButtons(cairo_t* cr, cairo_font_face_t* font)
{
    for (int i = 0; i < 6; ++i)
        drawFace(cr, kButtons[i], 0.235, 0.145);

    // Button 2 has no label and does nothing: engraved slots keep the column
    // even without pretending to be a control.
    const Rect& slots = kButtons[2];
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.4);
    for (int row = 0; row < 3; ++row) {
        const double y = slots.y + 6.5 + row * 3.5;
        cairo_move_to(cr, slots.x + 9, y);
        cairo_line_to(cr, slots.x + slots.width - 9, y);
        art::setColour(cr, 0, 0, 0, 0.6);
        cairo_stroke(cr);
        cairo_move_to(cr, slots.x + 9, y + 1);
        cairo_line_to(cr, slots.x + slots.width - 9, y + 1);
        art::setColour(cr, 255, 255, 255, 0.07);
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);

    // Presets: a slightly deeper face with the slot number.
    cairo_set_font_face(cr, font);
    cairo_set_font_size(cr, 9);
    for (int i = 6; i < 13; ++i) {
        const Rect& r = kButtons[i];
        drawFace(cr, r, 0.205, 0.115);
        const std::string number = std::to_string(i - 5);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, number.c_str(), &extents);
        const double tx = r.x + r.width / 2.0 - extents.width / 2 - extents.x_bearing;
        const double ty = r.y + r.height / 2.0 + 3.5;
        art::setColour(cr, 0, 0, 0, 0.6);
        cairo_move_to(cr, std::round(tx), ty + 1);
        cairo_show_text(cr, number.c_str());
        art::setColour(cr, 188, 196, 206);
        cairo_move_to(cr, std::round(tx), ty);
        cairo_show_text(cr, number.c_str());
        // A short light bar over each number, the preset's "LED".
        art::setColour(cr, kGlow[0], kGlow[1], kGlow[2], 0.28);
        cairo_rectangle(cr, r.x + r.width / 2.0 - 4, r.y + 4, 8, 1);
        cairo_fill(cr);
    }
}

void drawKnobBody(cairo_t* cr, Point c)
{
    // Groove: where the pointer and the hover ring are drawn.
    cairo_arc(cr, c.x, c.y, kGrooveRadius, 0, 2 * kPi);
    cairo_pattern_t* groove = cairo_pattern_create_radial(c.x, c.y, kCapRadius, c.x, c.y, kGrooveRadius);
    cairo_pattern_add_color_stop_rgb(groove, 0.0, 0.01, 0.012, 0.016);
    cairo_pattern_add_color_stop_rgb(groove, 1.0, 0.05, 0.058, 0.07);
    cairo_set_source(cr, groove);
    cairo_fill(cr);
    cairo_pattern_destroy(groove);

    cairo_set_line_width(cr, 1);
    cairo_arc(cr, c.x, c.y, kGrooveRadius + 0.5, 0, 2 * kPi);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, c.y - kGrooveRadius, 0, c.y + kGrooveRadius);
    cairo_pattern_add_color_stop_rgba(rim, 0.0, 0, 0, 0, 0.6);
    cairo_pattern_add_color_stop_rgba(rim, 1.0, 1, 1, 1, 0.18);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);

    // Cap with a knurled edge and a turned top, lit from the upper left.
    cairo_arc(cr, c.x, c.y, kCapRadius, 0, 2 * kPi);
    cairo_pattern_t* cap = cairo_pattern_create_radial(c.x - 4, c.y - 5, 1, c.x, c.y, kCapRadius);
    cairo_pattern_add_color_stop_rgb(cap, 0.0, 0.47, 0.5, 0.55);
    cairo_pattern_add_color_stop_rgb(cap, 0.6, 0.24, 0.26, 0.29);
    cairo_pattern_add_color_stop_rgb(cap, 1.0, 0.12, 0.13, 0.15);
    cairo_set_source(cr, cap);
    cairo_fill(cr);
    cairo_pattern_destroy(cap);

    cairo_set_line_width(cr, 0.8);
    for (int k = 0; k < 40; ++k) {
        const double a = 2 * kPi * k / 40;
        cairo_move_to(cr, c.x + 10.3 * std::cos(a), c.y + 10.3 * std::sin(a));
        cairo_line_to(cr, c.x + 11.8 * std::cos(a), c.y + 11.8 * std::sin(a));
    }
    art::setColour(cr, 0, 0, 0, 0.45);
    cairo_stroke(cr);

    cairo_arc(cr, c.x, c.y, 8.6, 0, 2 * kPi);
    cairo_pattern_t* top = cairo_pattern_create_linear(c.x - 8, c.y - 8, c.x + 8, c.y + 8);
    cairo_pattern_add_color_stop_rgb(top, 0.0, 0.36, 0.385, 0.42);
    cairo_pattern_add_color_stop_rgb(top, 1.0, 0.15, 0.16, 0.18);
    cairo_set_source(cr, top);
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.6);
    for (double r = 2.5; r < 8.5; r += 1.5) {
        cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
        art::setColour(cr, 255, 255, 255, 0.035);
        cairo_stroke(cr);
    }
    cairo_arc(cr, c.x, c.y, 8.6, kPi * 1.05, kPi * 1.7);
    cairo_set_line_width(cr, 0.8);
    art::setColour(cr, 255, 255, 255, 0.28);
    cairo_stroke(cr);
    cairo_pattern_destroy(top);
}

// The volume scale follows the pointer's sweep: 30 degrees past straight down,
// clockwise to 330.
void drawVolumeKnob(cairo_t* cr)
{
    const Point c = kVolumeKnob;
    for (int k = 0; k <= 10; ++k) {
        const double a = (30 + 30.0 * k) * kPi / 180;
        const double size = (k == 0 || k == 10) ? 1.1 : 0.7;
        cairo_arc(cr, c.x - kScaleRadius * std::sin(a), c.y + kScaleRadius * std::cos(a), size, 0, 2 * kPi);
        art::setColour(cr, 200, 208, 218, k == 10 ? 0.95 : 0.65);
        cairo_fill(cr);
    }
    drawKnobBody(cr, c);
}

void drawPowerKnob(cairo_t* cr)
{
    const Point c = kPowerKnob;
    drawKnobBody(cr, c);
    // The power mark: a broken ring and its bar.
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, c.x, c.y + 0.5, 3.6, -kPi / 2 + 0.75, 3 * kPi / 2 - 0.75);
    art::setColour(cr, 210, 218, 228, 0.75);
    cairo_stroke(cr);
    cairo_move_to(cr, c.x, c.y - 4.2);
    cairo_line_to(cr, c.x, c.y + 0.2);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void drawScrew(cairo_t* cr, Point c)
{
    cairo_arc(cr, c.x, c.y, 4.2, 0, 2 * kPi);
    art::setColour(cr, 6, 7, 9, 0.8);
    cairo_fill(cr);
    cairo_arc(cr, c.x, c.y, 3.4, 0, 2 * kPi);
    cairo_pattern_t* head = cairo_pattern_create_radial(c.x - 1.2, c.y - 1.5, 0.3, c.x, c.y, 3.4);
    cairo_pattern_add_color_stop_rgb(head, 0.0, 0.55, 0.58, 0.62);
    cairo_pattern_add_color_stop_rgb(head, 1.0, 0.16, 0.17, 0.19);
    cairo_set_source(cr, head);
    cairo_fill(cr);
    cairo_pattern_destroy(head);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, c.x - 2.2, c.y + 1.2);
    cairo_line_to(cr, c.x + 2.2, c.y - 1.2);
    art::setColour(cr, 0, 0, 0, 0.7);
    cairo_stroke(cr);
}

art::Surface drawSkin(cairo_font_face_t* font)
{
    art::Surface surface = art::makeSurface(kSkinWidth, kSkinHeight);
    art::Context context = art::makeContext(surface.get());
    cairo_t* cr = context.get();
    drawBody(cr);
    drawTicker(cr);
    drawScreen(cr);
    drawButtons(cr, font);
    drawVolumeKnob(cr);
    drawPowerKnob(cr);
    drawScrew(cr, {17.5, 104.5});
    drawScrew(cr, {276.5, 104.5});
    cairo_surface_flush(surface.get());
    return surface;
}

// A small radio front: screen with a lit meter, a knob, a grille.
art::Surface drawIcon()
{
    art::Surface surface = art::makeSurface(32, 32);
    art::Context context = art::makeContext(surface.get());
    cairo_t* cr = context.get();

    art::roundedRectangle(cr, 0.5, 2.5, 31, 27, 5);
    art::setColour(cr, 8, 9, 12);
    cairo_fill(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 3, 0, 29);
    cairo_pattern_add_color_stop_rgb(body, 0.0, 0x3a / 255.0, 0x40 / 255.0, 0x49 / 255.0);
    cairo_pattern_add_color_stop_rgb(body, 1.0, 0x17 / 255.0, 0x1a / 255.0, 0x1f / 255.0);
    art::roundedRectangle(cr, 1.5, 3.5, 29, 25, 4);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);

    art::roundedRectangle(cr, 4, 6, 24, 8, 1.5);
    art::setColour(cr, 0x07, 0x10, 0x1a);
    cairo_fill(cr);
    const int levels[6] = {3, 5, 4, 6, 3, 2};
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, 6 + i * 3.5, 13 - levels[i], 2.5, levels[i]);
    }
    art::setColour(cr, kGlow[0], kGlow[1], kGlow[2]);
    cairo_fill(cr);

    const Point knob = {10.5, 21.5};
    cairo_arc(cr, knob.x, knob.y, 5.2, 0, 2 * kPi);
    art::setColour(cr, 4, 5, 7);
    cairo_fill(cr);
    cairo_arc(cr, knob.x, knob.y, 4.2, 0, 2 * kPi);
    cairo_pattern_t* cap = cairo_pattern_create_radial(knob.x - 1.5, knob.y - 2, 0.5, knob.x, knob.y, 4.2);
    cairo_pattern_add_color_stop_rgb(cap, 0.0, 0.62, 0.65, 0.7);
    cairo_pattern_add_color_stop_rgb(cap, 1.0, 0.2, 0.22, 0.25);
    cairo_set_source(cr, cap);
    cairo_fill(cr);
    cairo_pattern_destroy(cap);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, knob.x + 1.6, knob.y - 1.6);
    cairo_line_to(cr, knob.x + 3.6, knob.y - 3.6);
    art::setColour(cr, 255, 255, 255);
    cairo_stroke(cr);

    cairo_set_line_width(cr, 1);
    for (int row = 0; row < 3; ++row) {
        cairo_move_to(cr, 18, 18.5 + row * 3);
        cairo_line_to(cr, 27, 18.5 + row * 3);
    }
    art::setColour(cr, 0, 0, 0, 0.8);
    cairo_stroke(cr);

    cairo_surface_flush(surface.get());
    return surface;
}

enum class Direction { Back, Forward };

art::Surface drawArrow(Direction direction)
{
    art::Surface surface = art::makeSurface(16, 16);
    art::Context context = art::makeContext(surface.get());
    cairo_t* cr = context.get();
    if (direction == Direction::Forward) {
        cairo_translate(cr, 16, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_move_to(cr, 1.5, 8);
    cairo_line_to(cr, 8, 2);
    cairo_line_to(cr, 8, 5.5);
    cairo_line_to(cr, 14.5, 5.5);
    cairo_line_to(cr, 14.5, 10.5);
    cairo_line_to(cr, 8, 10.5);
    cairo_line_to(cr, 8, 14);
    cairo_close_path(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 2, 0, 14);
    cairo_pattern_add_color_stop_rgb(fill, 0.0, 0x8c / 255.0, 0xe4 / 255.0, 1.0);
    cairo_pattern_add_color_stop_rgb(fill, 1.0, 0x22 / 255.0, 0x84 / 255.0, 0xb8 / 255.0);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_width(cr, 1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    art::setColour(cr, 0x0c, 0x2c, 0x3e);
    cairo_stroke(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER FONT.ttf\n", argv[0]);
        return 2;
    }
    try {
        const std::string folder = argv[1];
        art::FontFace font = art::loadFontFace(argv[2]);

        art::Surface skin = drawSkin(font.get());
        art::exchangeRedBlue(skin.get());
        art::writePng(skin.get(), folder + "/display.png");

        art::writePng(drawIcon().get(), folder + "/icon_32x32.png");
        art::writePng(drawArrow(Direction::Back).get(), folder + "/back.png");
        art::writePng(drawArrow(Direction::Forward).get(), folder + "/forward.png");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
