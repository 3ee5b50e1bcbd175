// Renders the display's face over the skin as the running program paints it
// (fixed labels, a station, a ticker text, meters at half level, the volume
// pointer), so the skin can be judged without starting the player. A build
// tool; its output is committed as resources/display-preview.png.
//
// The skin PNG is read as stored and drawn with the display's own colours,
// then red and blue are exchanged, as the display's hand-over to the screen
// does: the result is what the window shows.

#include "tools/resource-art/ArtSupport.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;

void setTextColour(cairo_t* cr)
{
    cairo_set_source_rgb(cr, 254 / 255.0, 215 / 255.0, 99 / 255.0);
}

double textWidth(cairo_t* cr, const std::string& text)
{
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.width;
}

// Centred on x with letters one pixel apart, as the display's labels are.
void drawLabel(cairo_t* cr, double x, double y, const std::string& text)
{
    const double half = (textWidth(cr, text) + static_cast<double>(text.size()) - 1) / 2;
    cairo_move_to(cr, x - half, y);
    for (char c : text) {
        const char one[2] = {c, 0};
        cairo_show_text(cr, one);
        double px = 0;
        double py = 0;
        cairo_get_current_point(cr, &px, &py);
        cairo_move_to(cr, px + 1, py);
    }
}

void paintFace(cairo_t* cr, cairo_surface_t* skin)
{
    cairo_save(cr);
    cairo_set_source_surface(cr, skin, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);

    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_font_size(cr, 7);
    drawLabel(cr, 28, 38.5, "MUTE");
    drawLabel(cr, 28, 88, "VOLUME");
    drawLabel(cr, 67, 44, "FIND");
    drawLabel(cr, 226, 44, "SETUP");
    drawLabel(cr, 226, 63, "ABOUT");
    drawLabel(cr, 226, 84, "HIDE");
    drawLabel(cr, 264, 38.5, "PAUSE");
    drawLabel(cr, 264, 88, "POWER");
    drawLabel(cr, 67, 84, "URL");
    cairo_restore(cr);

    // The ticker at rest: centred in its window, baseline 13 below its top.
    const std::string ticker = "Night Drive - Slow Lights";
    cairo_save(cr);
    cairo_rectangle(cr, 10, 10, 273, 16);
    cairo_clip(cr);
    cairo_translate(cr, 10, 10);
    setTextColour(cr);
    cairo_set_font_size(cr, 15);
    cairo_move_to(cr, std::floor(137 - textWidth(cr, ticker) / 2), 13);
    cairo_show_text(cr, ticker.c_str());
    cairo_restore(cr);

    // Meters and the volume wedge at half: bars 0 to 5 lit.
    cairo_save(cr);
    setTextColour(cr);
    for (int i = 0; i <= 5; ++i) {
        const double y = 76 - 3 * i;
        cairo_rectangle(cr, 193, y, 6, 2);
        cairo_rectangle(cr, 201, y, 6, 2);
        cairo_rectangle(cr, 86, y, i + 1, 2);
    }
    cairo_fill(cr);
    cairo_restore(cr);

    // Volume pointer at 0.5: straight up.
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 2);
    const double a = (30 + 300 * 0.5) * kPi / 180;
    cairo_move_to(cr, 27 - 13.5 * std::sin(a), 60.5 + 13.5 * std::cos(a));
    cairo_line_to(cr, 27 - 16 * std::sin(a), 60.5 + 16 * std::cos(a));
    cairo_stroke(cr);
    cairo_restore(cr);

    cairo_save(cr);
    setTextColour(cr);
    cairo_save(cr);
    cairo_set_font_size(cr, 9);
    cairo_rectangle(cr, 86, 33, 121, 12);
    cairo_clip(cr);
    cairo_translate(cr, 86, 33);
    cairo_move_to(cr, 0, 8);
    cairo_show_text(cr, "Harbour Lights FM");
    cairo_restore(cr);
    cairo_set_font_size(cr, 8);
    cairo_move_to(cr, 150, 78);
    cairo_show_text(cr, "kbps");
    cairo_set_font_size(cr, 12);
    const std::string kbps = "128";
    cairo_move_to(cr, 145 - std::floor(textWidth(cr, kbps)), 78);
    cairo_show_text(cr, kbps.c_str());
    cairo_restore(cr);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SKIN.png FONT.ttf OUTPUT.png\n", argv[0]);
        return 2;
    }
    try {
        art::Surface skin(cairo_image_surface_create_from_png(argv[1]));
        if (cairo_surface_status(skin.get()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(std::string("cannot read ") + argv[1]);
        art::FontFace font = art::loadFontFace(argv[2]);

        art::Surface image = art::makeSurface(cairo_image_surface_get_width(skin.get()),
                                              cairo_image_surface_get_height(skin.get()));
        {
            art::Context context = art::makeContext(image.get());
            cairo_t* cr = context.get();
            cairo_set_font_face(cr, font.get());
            cairo_font_options_t* options = cairo_font_options_create();
            cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
            cairo_set_font_options(cr, options);
            cairo_font_options_destroy(options);
            paintFace(cr, skin.get());
        }
        art::exchangeRedBlue(image.get());
        art::writePng(image.get(), argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
