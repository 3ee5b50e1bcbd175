// Drawing contexts over off-screen pixmaps: shapes read back pixel by pixel,
// the missing-context error, degrees, dashes and the surface's references.

#include "DrawingFixture.h"

#include "wrappers/drawing/TCairo.h"
#include "wrappers/drawing/TCairoFontFace.h"
#include "wrappers/drawing/TCairoMatrix.h"
#include "wrappers/drawing/TCairoPath.h"
#include "wrappers/drawing/TCairoSurface.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace drawing;

namespace {

using drawingtest::pixelAt;

// Draws on a small off-screen surface and checks the outcome through pixels, matrices, the current
// point and native reference counts. Canvas pairs an image surface with a context on it; tests
// draw through the context and read through pixels(), which flushes the target first so that
// finished drawing has reached the pixmap. The destructor destroys the context only if one still
// exists, because some tests destroy it themselves and Destroy raises without one.
struct Canvas {
    rt::Ref<TCairoImageSurface> surface = TCairoImageSurface::CreateForPixmap(294, 119, 5, 4);
    rt::Ref<TCairo> cairo = TCairo::Create(surface);
    ~Canvas()
    {
        if (cairo->contextPtr)
            cairo->Destroy();
    }
    const rt::Pixmap& pixels() { cairo->GetTarget()->Flush(); return *surface->Pixmap(); }
};

TEST(CairoContext, FullCircleLightsTheRingAndNotTheCentre)
{
    Canvas canvas;
    canvas.cairo->SetSourceRGB(1, 1, 1);
    canvas.cairo->Arc(27, 60.5, 16.8, 0, 360);
    canvas.cairo->Stroke();
    const rt::Pixmap& pixmap = canvas.pixels();
    // At 0 degrees the sample is floor(43.8) = 43 and floor(60.5) = 60. With cairo's default line
    // width of 2 the ring spans radii 15.8 to 17.8, so that pixel lies wholly inside the stroke
    // and full alpha can be expected.
    for (double degrees : {0.0, 90.0, 180.0, 270.0}) {
        SCOPED_TRACE(degrees);
        const double a = degrees * M_PI / 180;
        const auto x = static_cast<int32_t>(std::floor(27 + 16.8 * std::cos(a)));
        const auto y = static_cast<int32_t>(std::floor(60.5 + 16.8 * std::sin(a)));
        EXPECT_EQ(pixelAt(pixmap, x, y).a, 255);
    }
    EXPECT_EQ(pixelAt(pixmap, 27, 60).a, 0);
    EXPECT_EQ(canvas.cairo->Status(), 0);
}

TEST(CairoContext, PixelsAreBlueGreenRedAlphaPremultiplied)
{
    Canvas canvas;
    canvas.cairo->SetSourceRGBA(1, 0.5, 0, 0.5);
    canvas.cairo->Rectangle(10, 10, 4, 4);
    canvas.cairo->Fill();
    const drawingtest::Bgra p = pixelAt(canvas.pixels(), 11, 11);
    EXPECT_EQ(p.b, 0);
    // Colours are stored multiplied by alpha: green is 0.5 * 0.5 * 255 = 63.75, while red and
    // alpha are 0.5 * 255 = 127.5. The tolerance of 1 allows for either rounding.
    EXPECT_NEAR(p.g, 64, 1);
    EXPECT_NEAR(p.r, 128, 1);
    EXPECT_NEAR(p.a, 128, 1);
    EXPECT_EQ(pixelAt(canvas.pixels(), 20, 20).a, 0);
}

// Lit pixels along y = 20 from x = 10 to 109.
int litAlongLine(Canvas& canvas)
{
    // Wipes the line of an earlier call, so a second measurement does not count the first one's
    // pixels.
    canvas.cairo->Clear(0, 0, 0, 294, 119);
    canvas.cairo->SetSourceRGB(1, 1, 1);
    // At y = 20.5 a line of width 1 covers exactly row 20. At y = 20 it would be spread half and
    // half over rows 19 and 20, and neither would pass the threshold of 200.
    canvas.cairo->MoveTo(10, 20.5);
    canvas.cairo->LineTo(110, 20.5);
    canvas.cairo->SetLineWidth(1);
    canvas.cairo->Stroke();
    int lit = 0;
    for (int x = 10; x < 110; ++x)
        lit += pixelAt(canvas.pixels(), x, 20).r > 200 ? 1 : 0;
    return lit;
}

TEST(CairoContext, EmptyDashArrayGivesAContinuousLineAgain)
{
    Canvas canvas;
    // Five on and five off along 100 pixels gives ten dashes of 5, hence 50 lit. The setting has
    // to survive the Clear inside litAlongLine, so only another SetDash ends it.
    canvas.cairo->SetDash({5, 5}, 0);
    EXPECT_NEAR(litAlongLine(canvas), 50, 2);
    canvas.cairo->SetDash({}, 0);
    EXPECT_EQ(litAlongLine(canvas), 100);
}

TEST(CairoContext, AnglesAreDegreesThroughTheSinglePrecisionConstant)
{
    Canvas canvas;
    canvas.cairo->Rotate(90);
    rt::Ref<TCairoMatrix> m = canvas.cairo->GetMatrix();
    // The single-precision pi/180 leaves cos(90 degrees) at about 1.2e-8, not 0.
    EXPECT_NEAR(m->matrix->xx, std::cos(90 * 0.017453292384743690), 1e-15);
    // Rules out a double-precision conversion, which would leave only about 6e-17 here.
    EXPECT_GT(std::fabs(m->matrix->xx), 1e-9);
    // The sine is flat near 90 degrees, so an angle error of 1.2e-8 changes it by less than 1e-15
    // and the tight tolerance still holds.
    EXPECT_NEAR(m->matrix->yx, 1, 1e-12);
    EXPECT_NEAR(m->matrix->xy, -1, 1e-12);

    // ArcNegative from 90 to 0 degrees ends at angle 0: the point (xc + r, yc).
    canvas.cairo->IdentityMatrix();
    canvas.cairo->NewPath();
    canvas.cairo->ArcNegative(50, 50, 10, 90, 0);
    double x = 0, y = 0;
    canvas.cairo->GetCurrentPoint(x, y);
    EXPECT_NEAR(x, 60, 1e-6);
    EXPECT_NEAR(y, 50, 1e-6);
}

TEST(CairoContext, EveryContextMethodRaisesWithoutAContext)
{
    // The names only label failures. The arguments are placeholders, because each call is expected
    // to raise before it uses them, even SetFontFace with null.
    const std::vector<std::pair<const char*, std::function<void(TCairo&)>>> calls = {
        {"Paint", [](TCairo& c) { c.Paint(); }},
        {"Arc", [](TCairo& c) { c.Arc(1, 1, 1, 0, 360); }},
        {"Rotate", [](TCairo& c) { c.Rotate(10); }},
        {"Clear", [](TCairo& c) { c.Clear(0, 0, 0, 1, 1); }},
        {"SetDash", [](TCairo& c) { c.SetDash({}, 0); }},
        {"GetLineWidth", [](TCairo& c) { c.GetLineWidth(); }},
        {"GetMatrix", [](TCairo& c) { c.GetMatrix(); }},
        {"GetTarget", [](TCairo& c) { c.GetTarget(); }},
        {"CopyPath", [](TCairo& c) { c.CopyPath(); }},
        {"ShowText", [](TCairo& c) { c.ShowText(u"x"); }},
        {"TextExtents", [](TCairo& c) { c.TextExtents(u"x"); }},
        {"SelectFontFace", [](TCairo& c) { c.SelectFontFace(u"arial", 0, 0); }},
        {"SetFontFace", [](TCairo& c) { c.SetFontFace(nullptr); }},
        {"GetCurrentPoint", [](TCairo& c) { double x, y; c.GetCurrentPoint(x, y); }},
        {"Status", [](TCairo& c) { c.Status(); }},
        {"Reference", [](TCairo& c) { c.Reference(); }},
        {"Destroy", [](TCairo& c) { c.Destroy(); }},
    };
    // A context can be absent in two ways, destroyed or never created, and both must raise the
    // same error.
    Canvas destroyed;
    destroyed.cairo->Destroy();
    auto fresh = rt::make<TCairo>();
    for (TCairo* cairo : {destroyed.cairo.get(), fresh.get()}) {
        for (const auto& [name, call] : calls) {
            SCOPED_TRACE(name);
            try {
                call(*cairo);
                ADD_FAILURE() << "no exception";
            } catch (const TCairoNoContextException& error) {
                EXPECT_STREQ(error.what(),
                             "Call CreateContext() before attempting to use the context methods");
                EXPECT_EQ(error.toString(),
                          u"Call CreateContext() before attempting to use the context methods");
            }
        }
    }
    // Version and status texts belong to the library rather than to a context, so they must still
    // answer on a wrapper that has none.
    EXPECT_EQ(TCairo::Version(), cairo_version());
    EXPECT_EQ(fresh->VersionString(), rt::fromUtf8(cairo_version_string()));
    EXPECT_EQ(fresh->StatusToString(0), u"no error has occurred");
}

TEST(CairoContext, CreateContextAgainAfterDestroyDrawsOnTheSameSurface)
{
    Canvas canvas;
    canvas.cairo->Destroy();
    // The wrapper keeps its surface after Destroy, so no surface is passed again. The Canvas
    // destructor then finds the new context and destroys that one.
    canvas.cairo->CreateContext();
    canvas.cairo->SetSourceRGB(1, 1, 1);
    canvas.cairo->Paint();
    EXPECT_EQ(pixelAt(canvas.pixels(), 100, 100).a, 255);
}

TEST(CairoContext, TargetIsTheStoredImageSurfaceWithItsPixmap)
{
    Canvas canvas;
    // The cast succeeds only if GetTarget gives back the image surface wrapper itself, not a plain
    // wrapper around the same native pointer, which would have no pixmap to offer.
    rt::Ref<TCairoImageSurface> target = rt::cast<TCairoImageSurface>(canvas.cairo->GetTarget());
    ASSERT_TRUE(target);
    EXPECT_EQ(target.get(), canvas.surface.get());
    EXPECT_EQ(target->Pixmap().get(), canvas.surface->Pixmap().get());

    // Inside a group the target is still the surface; the group's is another.
    canvas.cairo->PushGroup();
    EXPECT_EQ(canvas.cairo->GetTarget().get(), canvas.surface.get());
    rt::Ref<TCairoSurface> group = canvas.cairo->GetGroupTarget();
    EXPECT_FALSE(rt::isA<TCairoImageSurface>(group));
    // cairo keeps ownership of a group's target, so this wrapper only borrows it and must not give
    // back a reference when released.
    EXPECT_FALSE(group->ownsReference);
    canvas.cairo->PopGroupToSource();
}

TEST(CairoContext, ReleasingContextsGivesTheSurfaceReferenceBackOnce)
{
    auto surface = TCairoImageSurface::CreateForPixmap(16, 16, 5, 4);
    cairo_surface_t* native = surface->surfacePtr;
    surface->Reference();  // the test's own reference keeps the surface for checking
    auto first = TCairo::Create(surface);
    auto second = TCairo::Create(surface);
    first->Destroy();
    second->Destroy();
    // Creation gave one reference and the call to Reference a second. Each context took its own
    // for its lifetime and must have returned exactly that, which leaves 2.
    EXPECT_EQ(cairo_surface_get_reference_count(native), 2u);
    rt::Ref<TCairoSurface> target;
    {
        auto third = TCairo::Create(surface);
        target = third->GetTarget();
        third->Destroy();
    }  // released: gives the creation reference back
    EXPECT_EQ(cairo_surface_get_reference_count(native), 1u);
    // Releasing the other wrappers must leave the count at 1: the creation reference went with the
    // third context and may not be given back again for the first two.
    first.reset();
    second.reset();
    target.reset();
    EXPECT_EQ(cairo_surface_get_reference_count(native), 1u);
    surface->Destroy();
}

TEST(CairoContext, CopiedPathAppendsToAnotherContext)
{
    Canvas from;
    from.cairo->Rectangle(5, 5, 10, 10);
    rt::Ref<TCairoPath> path = from.cairo->CopyPath();
    ASSERT_TRUE(path);
    Canvas to;
    // The points join the second context's own path, so the square from 5 to 15 can be filled
    // there: (10, 10) is inside it and (20, 20) outside. The copy is destroyed separately
    // afterwards.
    to.cairo->AppendPath(path);
    to.cairo->SetSourceRGB(1, 1, 1);
    to.cairo->Fill();
    EXPECT_EQ(pixelAt(to.pixels(), 10, 10).a, 255);
    EXPECT_EQ(pixelAt(to.pixels(), 20, 20).a, 0);
    path->Destroy();
}

}  // namespace
