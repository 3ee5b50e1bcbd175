// draw OUT.png: shapes, a clipped area and text in two fonts (one from a font
// file, one embedded in the driver) on a 294 x 119 off-screen image.

#include "DriverCommand.h"

#ifdef KESTRUNE_DRIVER_DRAW

#include "wrappers/drawing/CairoModule.h"
#include "wrappers/drawing/TCairo.h"
#include "wrappers/drawing/TCairoFontFace.h"
#include "wrappers/drawing/TCairoPattern.h"
#include "wrappers/drawing/TCairoSurface.h"
#include "wrappers/drawing/TCustomCairoFont.h"

#include "runtime/Pixmap.h"

#include <cstdio>
#include <mutex>

// Draws a fixed picture through the cairo wrappers, saves it as a PNG and prints facts about the
// fonts, text widths, image and status. draw prepares the embedded files and the module, loads
// both faces, then passes one context through the shape, clip and text helpers. Because they share
// that context, each helper undoes the dash, clip or font settings it made. The exit status is 0
// only if both faces loaded, cairo reported no error and the file was written.
void kestrune_driver_registerEmbeddedFiles();

namespace {

constexpr const char16_t* kEmbeddedFont = u"incbin::fonts/LiberationSans-Regular.ttf";

rt::Ref<drawing::TCairoFontFace> faceFrom(const rt::String& path, const char* label)
{
    rt::Ref<drawing::TCairoFontFace> face =
        drawing::TCairoFontFace::createForFreeTypeFace(drawing::loadFreeTypeFace(path), 0);
    // A null face is only reported here. Drawing goes on, and draw returns 1 at the end.
    std::printf("%s: %s %s\n", label, rt::toUtf8(path).c_str(), face ? "loaded" : "missing");
    return face;
}

void drawShapes(drawing::TCairo& cairo)
{
    cairo.Clear(0.1, 0.1, 0.15, 294, 119);
    auto gradient = drawing::TCairoPattern::CreateLinear(0, 0, 294, 0);
    gradient->AddColorStopRGB(0, 0.2, 0.3, 0.8);
    gradient->AddColorStopRGB(1, 0.8, 0.3, 0.2);
    cairo.SetSource(gradient);
    cairo.Rectangle(4, 4, 286, 20);
    cairo.Fill();
    // cairo keeps its own reference to the current source, so the gradient can be released here
    // although it stays selected until the next colour is set.
    gradient->Destroy();

    cairo.SetSourceRGBA(0.843137, 0.996078, 0.388235, 0.5);
    cairo.SetLineWidth(1.2);
    cairo.Arc(27, 60.5, 16.8, 0, 360);
    cairo.Stroke();
    cairo.SetSourceRGB(1, 1, 1);
    cairo.SetDash({3, 2}, 0);
    cairo.MoveTo(50, 100.5);
    cairo.LineTo(280, 100.5);
    cairo.Stroke();
    cairo.SetDash({}, 0);
}

void drawClipped(drawing::TCairo& cairo)
{
    cairo.Save();
    // The clip spans 200 to 240 across and 40 to 80 down. The circle's centre (240, 80) is its
    // lower right corner, which leaves the upper left quarter.
    cairo.Rectangle(200, 40, 40, 40);
    cairo.Clip();
    cairo.SetSourceRGB(0.996078, 0.843137, 0.388235);
    cairo.Arc(240, 80, 30, 0, 360);  // only the quarter inside the clip shows
    cairo.Fill();
    // Further clips can only shrink the area, so without this the text starting at x 60 would be
    // mostly cut away.
    cairo.Restore();
}

void drawText(drawing::TCairo& cairo, const rt::Ref<drawing::TCairoFontFace>& face, double y, const char16_t* text,
              const char* label)
{
    cairo.Save();
    cairo.SetFontFace(face);
    cairo.SetFontSize(15);
    cairo.SetSourceRGB(1, 1, 1);
    cairo.MoveTo(60, y);
    cairo.ShowText(text);
    // The extents depend on the current face and size, so they are measured before Restore drops
    // both.
    std::printf("%s-width: %.2f\n", label, cairo.TextExtents(text)->width);
    cairo.Restore();
}

int draw(const std::vector<std::string>& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: kestrune-driver draw OUT.png\n");
        return 2;
    }
    static std::once_flag once;
    std::call_once(once, [] { kestrune_driver_registerEmbeddedFiles(); });
    drawing::cairoModuleInit();

    rt::Ref<drawing::TCairoFontFace> fileFace =
        faceFrom(drawing::TCustomCairoFont::getFont(u"LiberationSans-Regular"), "font-file");
    rt::Ref<drawing::TCairoFontFace> embeddedFace = faceFrom(kEmbeddedFont, "font-embedded");

    rt::Ref<drawing::TCairo> cairo =
        drawing::TCairo::Create(drawing::TCairoImageSurface::CreateForPixmap(294, 119, 5, 4));
    drawShapes(*cairo);
    drawClipped(*cairo);
    drawText(*cairo, fileFace, 50, u"From a file", "text-file");
    drawText(*cairo, embeddedFace, 75, u"Embedded \u20ac \U0001F3B5", "text-embedded");

    // cairo keeps an error in the context once one occurs, so a single read after the drawing
    // covers the calls above.
    const int32_t status = cairo->Status();
    auto target = rt::cast<drawing::TCairoImageSurface>(cairo->GetTarget());
    const rt::Ref<rt::Pixmap> pixmap = target->Pixmap();
    std::printf("size: %dx%d\n", pixmap->width(), pixmap->height());
    std::printf("pitch: %d\n", pixmap->pitch());
    std::printf("status: %s\n", rt::toUtf8(drawing::TCairo::StatusToString(status)).c_str());
    const int32_t written = target->WriteToPNG(rt::fromUtf8(args[0]));
    std::printf("written: %s %s\n", args[0].c_str(), written == 0 ? "ok" : "failed");
    cairo->Destroy();
    for (auto* face : {&fileFace, &embeddedFace})
        if (*face)
            (*face)->Destroy();
    return status == 0 && written == 0 && fileFace && embeddedFace ? 0 : 1;
}

const driver::Registration registration("draw", "OUT.png", draw);

}  // namespace

#endif
