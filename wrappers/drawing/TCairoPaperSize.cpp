// Paper sizes and the drawing wrapper's module initialisation.

#include "wrappers/drawing/TCairoPaperSize.h"

#include "wrappers/drawing/CairoModule.h"

#include <cmath>
#include <mutex>

namespace drawing {

namespace {

// 25.4 as a single-precision value, so sizes round the way they always have
// (254 mm gives 721 points, not 720).
constexpr double kMillimetresPerInch = 25.399999618530273;

// Empty until cairoModuleInit has run, and not changed after that, so readers of cairoPaperSizes
// need that call first.
std::vector<NamedPaper> paperTable;

// Plain data that can be built at compile time, unlike NamedPaper, whose size object has to be
// made at run time.
struct PaperRow {
    const char16_t* name;
    double width;
    double height;
};

// The rows are copied in this order, so a row inserted in the middle shifts the index of the
// entries after it in cairoPaperSizes.
constexpr PaperRow kPapers[] = {
    {u"A0", 841, 1189}, {u"A1", 594, 841}, {u"A2", 420, 594}, {u"A3", 297, 420},
    {u"A4", 210, 297}, {u"A5", 148, 210}, {u"A6", 105, 148}, {u"A7", 74, 105},
    {u"A8", 52, 74}, {u"A9", 37, 52}, {u"A10", 26, 37},
    {u"B0", 1000, 1414}, {u"B1", 707, 1000}, {u"B2", 500, 707}, {u"B3", 353, 500},
    {u"B4", 250, 353}, {u"B5", 176, 250}, {u"B6", 125, 176}, {u"B7", 88, 125},
    {u"B8", 62, 88}, {u"B9", 44, 62}, {u"B10", 31, 44},
    {u"C0", 917, 1297}, {u"C1", 648, 917}, {u"C2", 458, 648}, {u"C3", 324, 458},
    {u"C4", 229, 324}, {u"C5", 162, 229}, {u"C6", 114, 162}, {u"C7", 81, 114},
    {u"C8", 57, 81}, {u"C9", 40, 57}, {u"C10", 28, 40},
    {u"108x178mm", 108, 178}, {u"108x184mm", 108, 184}, {u"133x203mm", 133, 203},
    {u"133x216mm", 133, 216}, {u"137x213mm", 137, 213}, {u"140x216mm", 140, 216},
    {u"149x210mm", 149, 210}, {u"152x229mm", 152, 229}, {u"156x235mm", 156, 235},
    {u"159x235mm", 159, 235}, {u"165x235mm", 165, 235}, {u"178x254mm", 178, 254},
    {u"187x235mm", 187, 235}, {u"190x213mm", 190, 213}, {u"190x232mm", 190, 232},
    {u"190x254mm", 190, 254}, {u"203x254mm", 203, 254}, {u"210x267mm", 210, 267},
    {u"216x279mm", 216, 279}, {u"229x305mm", 229, 305}, {u"305x457mm", 305, 457},
};

}  // namespace

rt::Ref<TCairoPaperDimension> TCairoPaperDimension::Set(double widthMm, double heightMm)
{
    auto paper = rt::make<TCairoPaperDimension>();
    // A4 shows the rounding: 210 mm is about 595.28 points and becomes 596, and 297 mm is about
    // 841.89 and becomes 842.
    paper->width = std::ceil(widthMm / kMillimetresPerInch * 72);
    paper->height = std::ceil(heightMm / kMillimetresPerInch * 72);
    return paper;
}

const std::vector<NamedPaper>& cairoPaperSizes() { return paperTable; }

void cairoModuleInit()
{
    static std::once_flag once;
    // Later calls do nothing, since a second run would append the whole table again. A thread that
    // arrives during the first run waits until the table is full.
    std::call_once(once, [] {
        paperTable.reserve(std::size(kPapers));
        for (const PaperRow& row : kPapers)
            paperTable.push_back({row.name, TCairoPaperDimension::Set(row.width, row.height)});
    });
}

}  // namespace drawing
