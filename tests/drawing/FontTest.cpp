// Fonts and text: the font finder's names and folders, FreeType faces from
// files and embedded files, and text measured and drawn with them.

#include "DrawingFixture.h"

#include "wrappers/drawing/TCairo.h"
#include "wrappers/drawing/TCairoFontFace.h"
#include "wrappers/drawing/TCairoMatrix.h"
#include "wrappers/drawing/TCairoSurface.h"
#include "wrappers/drawing/TCustomCairoFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <string>

using namespace drawing;

namespace {

using drawingtest::TempFolder;

// Follows a font from its name to drawn glyphs: a family name becomes a semicolon list of
// candidate file names, folders are searched for them, the file found is loaded as a FreeType
// face, and a context measures and draws with it. AlternateCase rows drive the first step, and
// TextCanvas supplies a context with the embedded font for the last. The font folder is a static
// setting shared by the tests, so those that change it set it back to "." before they end.
struct AlternateCase {
    const char* name;
    rt::String family;
    rt::String list;
};

class AlternateFontList : public testing::TestWithParam<AlternateCase> {};

TEST_P(AlternateFontList, GivesTheRowsList)
{
    EXPECT_EQ(TCustomCairoFont::alternateFontList(GetParam().family), GetParam().list);
}

// The order is a preference, since the search takes the first name that has a file: spellings of
// the family come before substitutes such as Vera.
const rt::String kArial = u"arial;Arial;ARIAL;Vera;helvetica;Helvetica;HELVETICA";
const rt::String kArialBold = u"arialb;Arialb;ARIALB;arialbd;Arialbd;ARIALBD;VeraBd;Helvetica";

// The whole name is looked up before it is cut: "arial-bold" has a list of its own, while
// "Arial_Bold" falls back to the part before the underscore and gets the plain list. The final
// lambda names each test after its row, so row names must be unique and keep to characters
// GoogleTest accepts in test names.
INSTANTIATE_TEST_SUITE_P(Names, AlternateFontList, testing::Values(
    AlternateCase{"PlainArial", u"Arial", kArial},
    AlternateCase{"UnderscoreCutsTheBase", u"Arial_Bold", kArial},
    AlternateCase{"WholeNameBeforeBase", u"arial-bold", kArialBold},
    AlternateCase{"BoldFileName", u"ARIALBD", kArialBold},
    AlternateCase{"BoldItalic", u"Arial-Bold-Italic", u"arialbi;Arialbi;ARIALBI;VeraBI;Helvetica"},
    AlternateCase{"LeadingDashIsNoCut", u"-arial", u""},
    AlternateCase{"TimesBoldByBase", u"timesb_x", u"timesbd;Timesbd;TIMESBD;timesb;Timesb;TIMESB;VeraSeBd;Times"},
    AlternateCase{"TimesNewRoman", u"TimesNewRoman", u"times;Times;TIMES;VeraSe"},
    AlternateCase{"TimesItalic", u"Times-Italic", u"timesi;Timesi;TIMESI;VeraIt;Times"},
    AlternateCase{"Helvetica", u"Helvetica-Narrow", u"helvetica;Helvetica;HELVETICA;arial;Arial;ARIAL;Vera"},
    AlternateCase{"Courier", u"courier-new", u"courier;Courier;COURIER;cour;VeraMono"},
    AlternateCase{"Unknown", u"Verdana", u""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FontPath, NameOrderWinsOverFolderOrderAndExtensionsAreTriedInTurn)
{
    TempFolder first, second;
    first.file("beta.pfb");
    second.file("alpha.pfa");
    second.file("alpha.dfont");
    second.file("gamma.otf");
    const rt::String folders =
        rt::fromUtf8(first.path().string()) + u";" + rt::fromUtf8(second.path().string());
    // A search going folder by folder would meet beta.pfb first. Names form the outer order, so
    // alpha wins from the second folder, and its .pfa is preferred to its .dfont.
    EXPECT_EQ(TCustomCairoFont::getFontPath(folders, u"alpha;beta"),
              rt::fromUtf8((second.path() / "alpha.pfa").string()));
    EXPECT_EQ(TCustomCairoFont::getFontPath(folders, u"beta;alpha"),
              rt::fromUtf8((first.path() / "beta.pfb").string()));
    // A name with a dot after its first character is tried unchanged.
    EXPECT_EQ(TCustomCairoFont::getFontPath(folders, u"gamma.otf"),
              rt::fromUtf8((second.path() / "gamma.otf").string()));
    // A bare name is not tried with .otf, so gamma is found only when spelled in full, as above.
    EXPECT_EQ(TCustomCairoFont::getFontPath(folders, u"gamma"), u"");
    // The dot stops other extensions from being tried, so alpha.ttf does not lead to alpha.pfa. A
    // search without a match gives an empty string.
    EXPECT_EQ(TCustomCairoFont::getFontPath(folders, u"alpha.ttf;missing"), u"");
}

TEST(FontPath, GetFontSearchesFontDirFirstThenTheSystemFolders)
{
    EXPECT_EQ(TCustomCairoFont::fontDir(), u".");
    TempFolder dir;
    const auto arial = dir.file("Arial.ttf", KESTRUNE_TEST_FONT);
    dir.file("-arial.ttf");
    TCustomCairoFont::setFontDir(rt::fromUtf8(dir.path().string()));
    // Found through the alternates, which include the spelling "Arial"; this matters where file
    // names are case-sensitive.
    EXPECT_EQ(TCustomCairoFont::getFont(u"ARIAL"), rt::fromUtf8(arial.string()));
    // This name has no alternates, as the LeadingDashIsNoCut row shows, so the name itself has to
    // be tried.
    EXPECT_EQ(TCustomCairoFont::getFont(u"-arial"),
              rt::fromUtf8((dir.path() / "-arial.ttf").string()));
    // Not in fontDir, but in the system's folders.
    EXPECT_EQ(TCustomCairoFont::getFont(u"LiberationSans-Regular"), rt::fromUtf8(KESTRUNE_TEST_FONT));
    // With no font folder only the system folders remain. Comparing with a direct search of them
    // holds whether or not the machine has a matching font.
    TCustomCairoFont::setFontDir(u"");
    EXPECT_EQ(TCustomCairoFont::getFont(u"arial"), TCustomCairoFont::getFontPath(
        TCustomCairoFont::systemFontFolders(), TCustomCairoFont::alternateFontList(u"arial")));
    TCustomCairoFont::setFontDir(u".");
}

TEST(FreeTypeFace, LoadsFromAFileAndFromAnEmbeddedFile)
{
    drawingtest::registerFonts();
    for (const rt::String& path : {rt::fromUtf8(KESTRUNE_TEST_FONT),
                                   rt::String(u"incbin::fonts/LiberationSans-Regular.ttf")}) {
        SCOPED_TRACE(rt::toUtf8(path));
        FT_Face face = loadFreeTypeFace(path);
        ASSERT_NE(face, nullptr);
        EXPECT_STREQ(face->family_name, "Liberation Sans");
    }
}

TEST(FreeTypeFace, FailuresGiveNull)
{
    drawingtest::registerFonts();
    // Embedded and on-disk paths must report failure in the same way, so a caller needs only one
    // null check.
    for (const char16_t* path : {u"incbin::fonts/empty.ttf", u"incbin::fonts/garbage.ttf",
                                 u"incbin::fonts/missing.ttf", u"/nonexistent/font.ttf", u""}) {
        SCOPED_TRACE(rt::toUtf8(path));
        EXPECT_EQ(loadFreeTypeFace(path), nullptr);
    }
}

TEST(Utf8Encode, GivesOneCharacterPerByte)
{
    EXPECT_EQ(utf8Encode(u""), u"");
    // U+20AC is the bytes E2 82 AC in UTF-8, and each byte becomes one character of the same
    // value, so two characters turn into four.
    EXPECT_EQ(utf8Encode(u"A\u20ac"), rt::String(u"A\u00e2\u0082\u00ac"));
    // A pair is one 4-byte sequence, a lone surrogate the replacement character.
    EXPECT_EQ(utf8Encode(u"\U0001F3B5"), rt::String(u"\u00f0\u009f\u008e\u00b5"));
    // The replacement character U+FFFD is EF BF BD in UTF-8, so one lone surrogate gives three
    // characters.
    EXPECT_EQ(utf8Encode(rt::String(1, u'\xDC00')), rt::String(u"\u00ef\u00bf\u00bd"));
}

// A context over a small off-screen image with the embedded font installed.
struct TextCanvas {
    rt::Ref<TCairoImageSurface> surface = TCairoImageSurface::CreateForPixmap(294, 119, 5, 4);
    rt::Ref<TCairo> cairo = TCairo::Create(surface);
    TextCanvas()
    {
        // Must come before the load below, which reads an embedded file. Registration happens once
        // however many canvases are made.
        drawingtest::registerFonts();
        face = TCairoFontFace::createForFreeTypeFace(
            loadFreeTypeFace(u"incbin::fonts/LiberationSans-Regular.ttf"), 0);
        cairo->SetFontFace(face);
        cairo->SetFontSize(15);
    }
    ~TextCanvas()
    {
        cairo->Destroy();
        face->Destroy();
    }
    int litPixels()
    {
        surface->Flush();
        int lit = 0;
        const rt::Pixmap& pixmap = *surface->Pixmap();
        for (int y = 0; y < pixmap.height(); ++y)
            for (int x = 0; x < pixmap.width(); ++x)
                lit += drawingtest::pixelAt(pixmap, x, y).a > 0 ? 1 : 0;
        return lit;
    }
    rt::Ref<TCairoFontFace> face;
};

TEST(CairoText, EmbeddedFontMeasuresAndDrawsText)
{
    TextCanvas canvas;
    ASSERT_TRUE(canvas.face);
    EXPECT_EQ(canvas.face->Status(), 0);
    EXPECT_EQ(canvas.cairo->GetFontFace()->facePtr, canvas.face->facePtr);
    auto shortText = canvas.cairo->TextExtents(u"Radio");
    auto longText = canvas.cairo->TextExtents(u"Radio Radio");
    EXPECT_GT(shortText->width, 20);
    // The longer text holds the word twice plus a space, so it must exceed double the width.
    EXPECT_GT(longText->width, 2 * shortText->width);
    EXPECT_LT(shortText->y_bearing, 0);  // glyphs rise above the baseline
    // The advance also takes in the space beside the glyphs, while width spans only their ink.
    EXPECT_GT(shortText->x_advance, shortText->width);

    canvas.cairo->SetSourceRGB(1, 1, 1);
    canvas.cairo->MoveTo(10, 30);
    canvas.cairo->ShowText(u"Radio");
    EXPECT_GT(canvas.litPixels(), 50);
    double x = 0, y = 0;
    canvas.cairo->GetCurrentPoint(x, y);
    // ShowText leaves the current point where the next text would start, one advance to the right
    // of 10.
    EXPECT_NEAR(x, 10 + shortText->x_advance, 0.01);
}

TEST(CairoText, EmojiAndLoneSurrogatesLeaveTheContextDrawing)
{
    TextCanvas canvas;
    canvas.cairo->SetSourceRGB(1, 1, 1);
    canvas.cairo->MoveTo(10, 30);
    // An error in a cairo context is permanent and turns later drawing into nothing. The status is
    // therefore checked after the unusual text, and a plain rectangle must still appear.
    canvas.cairo->ShowText(u"Station \U0001F3B5 one");
    canvas.cairo->ShowText(rt::String(u"x") + u'\xD800' + u"y");
    canvas.cairo->TextPath(u"\U0001F600");
    EXPECT_GT(canvas.cairo->TextExtents(u"a\U0001F3B5b")->width, 0);
    EXPECT_EQ(canvas.cairo->Status(), 0);
    // Drops whatever outline TextPath left in the current path, so Fill paints the rectangle
    // alone.
    canvas.cairo->NewPath();
    canvas.cairo->Rectangle(200, 80, 10, 10);
    canvas.cairo->Fill();
    canvas.surface->Flush();
    EXPECT_EQ(drawingtest::pixelAt(*canvas.surface->Pixmap(), 205, 85).a, 255);
}

TEST(CairoText, SelectFontFaceUsesTheFoundFileOrTheLibrarysOwnChoice)
{
    TempFolder dir;
    dir.file("arial.ttf", KESTRUNE_TEST_FONT);
    TCustomCairoFont::setFontDir(rt::fromUtf8(dir.path().string()));
    TextCanvas canvas;
    canvas.cairo->SelectFontFace(u"arial", 1, 1);
    // The face is already selected, so the shared setting can be put back before any check runs.
    TCustomCairoFont::setFontDir(u".");
    EXPECT_EQ(canvas.cairo->GetFontFace()->GetType(), 1);  // a FreeType face
    const double regular = canvas.cairo->TextExtents(u"Kestrune")->width;
    EXPECT_NEAR(regular, canvas.cairo->TextExtents(u"Kestrune")->width, 1e-9);

    // A family without a file must not leave the context in error: the choice falls to cairo's toy
    // font face, which still has to measure text.
    canvas.cairo->SelectFontFace(u"no-such-family-anywhere", 0, 0);
    EXPECT_EQ(canvas.cairo->Status(), 0);
    EXPECT_EQ(canvas.cairo->GetFontFace()->GetType(), 0);  // the library's own
    EXPECT_GT(canvas.cairo->TextExtents(u"Kestrune")->width, 0);
    EXPECT_EQ(canvas.cairo->Status(), 0);
}

TEST(CairoScaledFont, MeasuresWithItsOwnMatrices)
{
    TextCanvas canvas;
    auto options = TCairoFontOptions::Create();
    options->SetHintStyle(4);
    // The font matrix scales by 20 and the other is the identity, so this font has size 20.
    auto scaled = TCairoScaledFont::Create(canvas.face, TCairoMatrix::CreateScale(20, 20),
                                           TCairoMatrix::CreateIdentity(), options);
    EXPECT_EQ(scaled->Status(), 0);
    EXPECT_EQ(scaled->GetFontMatrix()->matrix->xx, 20);
    auto scaledOptions = scaled->GetFontOptions();
    EXPECT_EQ(scaledOptions->GetHintStyle(), 4);
    EXPECT_GT(scaled->Extents()->ascent, 10);
    // Size 20 against the canvas's 15 makes the same word wider.
    EXPECT_GT(scaled->TextExtents(u"Radio")->width, canvas.cairo->TextExtents(u"Radio")->width);
    // Replaces the context's own face and size, so the width comparison has to come first.
    canvas.cairo->SetScaledFont(scaled);
    EXPECT_EQ(canvas.cairo->Status(), 0);

    // Builds options from plain values instead of setters; in cairo's enumerations 4 is full
    // hinting and 2 is grey antialiasing.
    auto values = rt::make<TCairoFontOptionsStruct>();
    values->hint_style = 4;
    values->AntiAlias = 2;
    auto fromValues = TCairoFontOptions::_create(values);
    EXPECT_EQ(fromValues->GetAntialias(), 2);
    auto copy = fromValues->Copy();
    EXPECT_EQ(copy->EqualTo(fromValues), 1);
    // Both have hint style 4, but options never had its antialiasing set, and that difference
    // alone must make them unequal.
    EXPECT_EQ(copy->EqualTo(options), 0);
    // Equal options must hash alike, or they could not serve as keys in a hash table.
    EXPECT_EQ(copy->Hash(), fromValues->Hash());
    for (auto& o : {options, fromValues, copy, scaledOptions})
        o->Destroy();
    scaled->Destroy();
}

}  // namespace
