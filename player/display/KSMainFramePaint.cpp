// The display's paint: skin, labels, hover frames, ticker, meters, volume
// pointer and texts drawn off-screen, then handed to the panel as one bitmap.
// Each paint also steps the ticker, the station-name marquee and the
// favourite tooltip once; a paint that would show the same picture as the
// last draws nothing, and the tick asks only for paints that show more.

#include "player/display/KSMainFrame.h"

#include "gui/controls/wxPanel.h"
#include "gui/core/CoreEvents.h"
#include "gui/drawing/wxBitmap.h"
#include "gui/windows/WindowDC.h"
#include "player/PlayerGlobals.h"
#include "player/Translate.h"
#include "player/display/TFloat.h"
#include "player/display/TScroller.h"
#include "player/display/TextColour.h"
#include "player/display/VolumeSteps.h"
#include "runtime/Pixmap.h"
#include "wrappers/audio/BassNumbers.h"
#include "wrappers/audio/TBassStream.h"
#include "wrappers/drawing/TCairo.h"
#include "wrappers/drawing/TCairoFontFace.h"
#include "wrappers/drawing/TCairoSurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace player {

namespace {

constexpr double kKnobRadius = 16.8;
constexpr double kKnobY = 60.5;
constexpr double kVolumeKnobX = 27;
constexpr double kPowerKnobX = 266.5;

constexpr int32_t kMeterBars = 10;
constexpr double kFullLevel = 32768;

// The station name's window on the display.
constexpr double kNameLeft = 86;
constexpr double kNameTop = 33;
constexpr int32_t kNameWidth = 121;
constexpr double kNameHeight = 12;
constexpr double kNameSize = 9;
constexpr int32_t kNameBaseline = 8;  // in the window
constexpr int32_t kNameRest = 60;

constexpr double kStatusCentre = 145;
constexpr int32_t kFirstFavourite = 6;
constexpr int32_t kLastFavourite = 12;

// Buffered bytes as a whole percentage of the buffer; a buffer the library
// cannot size (0 or an error) reads as empty rather than dividing by it.
int64_t bufferedPercent(audio::TBassStream& stream)
{
    const int64_t buffered = stream.GetFilePosition(audio::BASS_FILEPOS_BUFFER);
    const int64_t total = stream.GetFilePosition(audio::BASS_FILEPOS_END);
    if (buffered < 0 || total <= 0)
        return 0;
    return buffered * 100 / total;
}

// The skin, and on the first drawing the fixed labels, which are then kept
// with the skin for the rest of the run (translated once per run).
void drawSkin(KSMainFrame& frame, drawing::TCairoImageSurface& target)
{
    drawing::TCairo& cairo = *frame.cairo;
    cairo.Save();
    cairo.SetSourceSurface(frame.cachedSurface ? frame.cachedSurface : frame.defaultSurface, 0, 0);
    cairo.Paint();
    cairo.Restore();
    if (frame.cachedSurface)
        return;
    cairo.Save();
    cairo.SetFontSize(7);
    frame.DrawLabel(28, 38.5, tr(u"MUTE"));
    frame.DrawLabel(28, 88, tr(u"VOLUME"));
    frame.DrawLabel(67, 44, tr(u"FIND"));
    frame.DrawLabel(226, 44, tr(u"SETUP"));
    frame.DrawLabel(226, 63, tr(u"ABOUT"));
    frame.DrawLabel(226, 84, tr(u"HIDE"));
    frame.DrawLabel(264, 38.5, tr(u"PAUSE"));
    frame.DrawLabel(264, 88, tr(u"POWER"));
    cairo.Restore();
    target.Flush();  // its pixels are read outside the library next
    frame.cachedSurface = drawing::TCairoImageSurface::CreateFromPixmap(target.Pixmap()->copy());
}

// The frame of the button under the pointer, or the ring of the knob under it.
void drawHover(drawing::TCairo& cairo, const DisplayLook& look)
{
    if (look.hoverId >= 0) {
        const ButtonRect& rect = buttonRects[static_cast<size_t>(look.hoverId)];
        cairo.Save();
        if (look.pressed)
            cairo.SetSourceRGBA(0.5, 1, 1, 0.6);
        else
            cairo.SetSourceRGBA(1, 1, 1, 0.35);
        cairo.SetLineWidth(1);
        cairo.Rectangle(rect[0], rect[1], rect[2], rect[3]);
        cairo.Stroke();
        cairo.Restore();
    } else if (look.volumeKnob || look.powerKnob) {
        cairo.Save();
        if (look.volumeKnob)
            cairo.SetSourceRGBA(0.843137, 0.996078, 0.388235, 0.5);
        else
            cairo.SetSourceRGBA(0.843137, 0.388235, 0.996078, 0.5);
        cairo.SetLineWidth(1.2);
        cairo.Arc(look.volumeKnob ? kVolumeKnobX : kPowerKnobX, kKnobY, kKnobRadius, 0, 360);
        cairo.Stroke();
        cairo.Restore();
    }
}

// The two level meters and the volume wedge; the lowest bar of each is
// always lit. Then the volume pointer in the base white at the default width.
void drawMeters(drawing::TCairo& cairo, const DisplayLook& look)
{
    cairo.Save();
    cairo.SetLineWidth(0);
    for (int32_t i = 0; i < kMeterBars; ++i) {
        const double barY = 76 - 3 * i;
        if (i == 0 || look.barsLeft >= i)
            cairo.Rectangle(193, barY, 6, 2);
        if (i == 0 || look.barsRight >= i)
            cairo.Rectangle(201, barY, 6, 2);
        if (i == 0 || look.wedge >= i)
            cairo.Rectangle(86, barY, i + 1, 2);
    }
    setTextColour(cairo);
    cairo.FillPreserve();
    cairo.Stroke();
    cairo.Restore();

    cairo.Save();
    const double angle = (30 + 300 * static_cast<double>(look.volume)) * std::numbers::pi / 180;
    const double sine = std::sin(angle), cosine = std::cos(angle);
    cairo.MoveTo(kVolumeKnobX - 13.5 * sine, kKnobY + 13.5 * cosine);
    cairo.LineTo(kVolumeKnobX - 16 * sine, kKnobY + 16 * cosine);
    cairo.Stroke();
    cairo.Restore();
}

// The width of a text at a size, in a saved state of the context.
double widthAt(drawing::TCairo& cairo, const rt::String& text, double size)
{
    cairo.Save();
    cairo.SetFontSize(size);
    const double width = cairo.TextExtents(text)->width;
    cairo.Restore();
    return width;
}

// One step of the station-name marquee: in from the right edge, 60 paints at
// the left edge, out to the left, again.
void stepStationName(KSMainFrame& frame)
{
    if (frame.nameHold > 0) {
        --frame.nameHold;
        return;
    }
    --frame.nameX;
    if (frame.nameX + frame.nameWidth < 0)
        frame.nameX = kNameWidth;
    if (frame.nameX == 0)
        frame.nameHold = kNameRest;
}

// The station name in its window, through its mask: it moves a whole pixel
// at a time.
void drawStationName(KSMainFrame& frame, const DisplayLook& look)
{
    drawing::TCairo& cairo = *frame.cairo;
    cairo.Save();
    cairo.Rectangle(kNameLeft, kNameTop, kNameWidth, kNameHeight);
    cairo.Clip();
    cairo.Translate(kNameLeft, kNameTop);
    frame.nameMask.show(cairo, look.name, kNameSize, look.nameX, kNameBaseline);
    cairo.Restore();
}

// The status lines, the bit rate and its unit: widths measured once (the
// buffering line's on every drawing, as its number changes) and kept.
void statusTexts(KSMainFrame& frame, DisplayLook& look)
{
    drawing::TCairo& cairo = *frame.cairo;
    if (frame.streamStatus == audio::BASS_STATE_STALLED && frame.audioStream)
        look.buffering = u">>  " + tr(u"BUFFERING") + u"... " +
                         rt::toString(bufferedPercent(*frame.audioStream)) + u"%  <<";
    if (frame.makePaused) {
        look.paused = tr(u">>  PAUSED  <<");
        if (frame.pausedWidth == 0)
            frame.pausedWidth = static_cast<float>(widthAt(cairo, look.paused, 8));
    }
    if (frame.muted) {
        look.muted = tr(u">>  MUTE  <<");
        if (frame.mutedWidth == 0)
            frame.mutedWidth = static_cast<float>(widthAt(cairo, look.muted, 8));
    }
    look.unit = tr(u"kbps");
    look.kbps = frame.chanKbps;
    if (!frame.chanKbps.empty() && frame.chanKbpsLength == 0)
        frame.chanKbpsLength = static_cast<int32_t>(widthAt(cairo, frame.chanKbps, 12));
}

void drawTexts(KSMainFrame& frame, const DisplayLook& look)
{
    drawing::TCairo& cairo = *frame.cairo;
    cairo.Save();
    setTextColour(cairo);
    if (!look.name.empty())
        drawStationName(frame, look);
    if (!look.buffering.empty()) {
        cairo.SetFontSize(8.5);
        cairo.MoveTo(kStatusCentre - cairo.TextExtents(look.buffering)->width / 2, 50);
        cairo.ShowText(look.buffering);
    }
    cairo.SetFontSize(8);
    if (!look.paused.empty()) {
        cairo.MoveTo(kStatusCentre - frame.pausedWidth / 2, 58);
        cairo.ShowText(look.paused);
    }
    if (!look.muted.empty()) {
        cairo.MoveTo(kStatusCentre - frame.mutedWidth / 2, 65);
        cairo.ShowText(look.muted);
    }
    cairo.MoveTo(150, 78);
    cairo.ShowText(look.unit);
    if (!look.kbps.empty()) {
        cairo.SetFontSize(12);
        cairo.MoveTo(kStatusCentre - frame.chanKbpsLength, 78);  // ends left of "kbps"
        cairo.ShowText(look.kbps);
    }
    cairo.Stroke();
    cairo.Restore();
}

// A used favourite under the pointer shows its name in the ticker for a
// while; leaving the favourite buttons brings the title back at once.
void stepFavouriteTooltip(KSMainFrame& frame, int32_t id)
{
    if (id >= kFirstFavourite && id <= kLastFavourite) {
        const int32_t slot = id - kFirstFavourite;
        const rt::Ref<TFavourite>& favourite = frame.favourites[static_cast<size_t>(slot)];
        if (!favourite)
            return;
        if (frame.tooltipNo != slot) {
            frame.tooltipNo = slot;
            frame.showingTooltip = KSMainFrame::TOOLTIP_DELAY;
            frame.scroller->UpdateText(tr(u"Favourite") + u" - " + favourite->name);
        }
        if (frame.showingTooltip > 0 && --frame.showingTooltip == 0)
            frame.scroller->UpdateText(frame.currentTrack);
        return;
    }
    if (frame.showingTooltip > 0)
        frame.scroller->UpdateText(frame.currentTrack);
    frame.tooltipNo = -1;
    frame.showingTooltip = 0;
}

// Everything a step changes, to take one on trial and undo it.
struct Animations {
    TScroller::State ticker;
    int32_t nameX, nameHold, tooltipNo, showingTooltip;

    explicit Animations(const KSMainFrame& frame)
        : ticker(frame.scroller->saveState()),
          nameX(frame.nameX),
          nameHold(frame.nameHold),
          tooltipNo(frame.tooltipNo),
          showingTooltip(frame.showingTooltip)
    {
    }

    void restore(KSMainFrame& frame) const
    {
        frame.scroller->restoreState(ticker);
        frame.nameX = nameX;
        frame.nameHold = nameHold;
        frame.tooltipNo = tooltipNo;
        frame.showingTooltip = showingTooltip;
    }
};

// The two parts of the display that nothing else draws into: the ticker's
// strip and the station name's window (the buffering line aside, which
// reaches into the name's window).
constexpr DisplayArea kTickerStrip{10, 10, 273, 16};
constexpr DisplayArea kNameWindow{86, 33, 121, 12};

// The parts that differ between two looks when nothing else does; none when
// anything else differs, so the whole picture is drawn.
std::vector<DisplayArea> changedParts(const DisplayLook& before, const DisplayLook& after)
{
    if (!before.buffering.empty() || !after.buffering.empty())
        return {};
    DisplayLook rest = after;
    rest.ticker = before.ticker;
    rest.name = before.name;
    rest.nameX = before.nameX;
    if (rest != before)
        return {};
    std::vector<DisplayArea> parts;
    if (after.ticker != before.ticker)
        parts.push_back(kTickerStrip);
    if (after.name != before.name || after.nameX != before.nameX)
        parts.push_back(kNameWindow);
    return parts;
}

// One of those parts of a look, over the skin, into the off-screen image:
// the same pixels as the whole picture has there.
void drawPart(KSMainFrame& frame, const DisplayLook& look, const DisplayArea& part)
{
    drawing::TCairo& cairo = *frame.cairo;
    cairo.Save();
    cairo.Rectangle(part.x, part.y, part.width, part.height);
    cairo.Clip();
    cairo.SetSourceSurface(frame.cachedSurface, 0, 0);
    cairo.Paint();
    cairo.Restore();
    cairo.Save();
    if (part == kTickerStrip) {
        TScroller::Show(frame.cairo, look.ticker);
    } else if (!look.name.empty()) {
        setTextColour(cairo);
        drawStationName(frame, look);
    }
    cairo.Stroke();
    cairo.Restore();
}

// Whether what a paint drew is all inside what was asked to be painted.
bool shownWhole(KSMainFrame::PaintAsked asked, const std::vector<DisplayArea>& askedParts,
                const std::vector<DisplayArea>& drawnParts)
{
    if (asked == KSMainFrame::PaintAsked::Whole)
        return true;
    if (asked == KSMainFrame::PaintAsked::Nothing || drawnParts.empty())
        return false;
    for (const DisplayArea& part : drawnParts)
        if (std::find(askedParts.begin(), askedParts.end(), part) == askedParts.end())
            return false;
    return true;
}

// The whole picture of a look, into the off-screen image.
void drawLook(KSMainFrame& frame, const DisplayLook& look, drawing::TCairoImageSurface& target)
{
    drawing::TCairo& cairo = *frame.cairo;
    drawSkin(frame, target);
    if (!look.urlLabel.empty()) {
        cairo.Save();
        cairo.SetFontSize(7);
        frame.DrawLabel(67, 84, look.urlLabel);
        cairo.Stroke();
        cairo.Restore();
    }
    drawHover(cairo, look);
    TScroller::Show(frame.cairo, look.ticker);
    cairo.Stroke();
    drawMeters(cairo, look);
    drawTexts(frame, look);
}

}  // namespace

void KSMainFrame::DrawLabel(double x, double y, const rt::String& text)
{
    auto cached = labelWidths.find(text);
    if (cached == labelWidths.end()) {
        const double width = cairo->TextExtents(text)->width;
        const double half = (width + static_cast<double>(text.size()) - 1) / 2;
        cached = labelWidths.emplace(text, rt::make<TFloat>(static_cast<float>(half))).first;
    }
    cairo->MoveTo(x - cached->second->value, y);
    DrawSpacedText(text);
}

void KSMainFrame::DrawSpacedText(const rt::String& text)
{
    for (char16_t character : text) {
        cairo->ShowText(rt::String(1, character));
        cairo->RelMoveTo(1, 0);
    }
}

DisplayLook KSMainFrame::StepDisplay()
{
    DisplayLook look;
    // The mouse position comes only from events on the panel, so a highlight
    // stays on the last button after the pointer has left the window.
    const int32_t id = GetButtonId(MouseX, MouseY);
    look.hoverId = id;
    look.pressed = id >= 0 && clickButton >= 0 ? 1 : 0;
    look.volumeKnob = id < 0 ? volButton : 0;
    look.powerKnob = id < 0 && !volButton ? powButton : 0;
    if (!chanUrl.empty())
        look.urlLabel = tr(u"URL");

    look.ticker = scroller->Step(cairo);
    look.barsLeft = static_cast<int32_t>(levelLeft / kFullLevel * kMeterBars);
    look.barsRight = static_cast<int32_t>(levelRight / kFullLevel * kMeterBars);
    look.wedge = volumeParts(volume, kMeterBars);
    look.volume = volume;
    if (!chanName.empty()) {
        if (nameWidth == 0)
            nameWidth = static_cast<float>(widthAt(*cairo, chanName, kNameSize));
        look.name = chanName;
        look.nameX = nameX;
        stepStationName(*this);
    }
    statusTexts(*this, look);
    stepFavouriteTooltip(*this, id);
    return look;
}

void KSMainFrame::RefreshDisplay()
{
    const Animations before(*this);
    const DisplayLook look = StepDisplay();
    if (!panelBehind && look == drawnLook)
        return;  // the paint would draw the picture the panel has: its step stands
    // The paint takes the step itself, with what it finds then.
    before.restore(*this);
    const std::vector<DisplayArea> parts =
        panelBehind || !drawnLook ? std::vector<DisplayArea>() : changedParts(*drawnLook, look);
    panelBehind = false;
    if (parts.empty()) {
        paintAsked = PaintAsked::Whole;
        Refresh(1);
        return;
    }
    if (paintAsked != PaintAsked::Whole) {
        paintAsked = PaintAsked::Parts;
        askedParts.insert(askedParts.end(), parts.begin(), parts.end());
    }
    // One request for their bounding box: the toolkit paints that box anyway.
    int32_t left = parts.front().x, top = parts.front().y;
    int32_t right = left + parts.front().width, bottom = top + parts.front().height;
    for (const DisplayArea& part : parts) {
        left = std::min(left, part.x);
        top = std::min(top, part.y);
        right = std::max(right, part.x + part.width);
        bottom = std::max(bottom, part.y + part.height);
    }
    pnlMain->RefreshRect(left, top, right - left, bottom - top, 0);
}

int32_t KSMainFrame::OnPaint(const rt::Ref<gui::wxPaintEvent>& event)
{
    rt::Ref<gui::wxWindow> panel = rt::cast<gui::wxWindow>(event->GetEventObject());
    if (!panel)
        panel = pnlMain;
    rt::Ref<gui::wxPaintDC> dc = rt::make<gui::wxPaintDC>()->Create(panel);
    PrepareDC(dc);

    // Every paint steps the animations; only a paint that shows something
    // new draws (where only the ticker or the station name moved, only
    // there) and hands the picture over. The panel's pixels may have been
    // lost (an exposure), so the kept picture is always copied to it.
    DisplayLook look = StepDisplay();
    if (!picture || look != drawnLook) {
        rt::Ref<drawing::TCairoImageSurface> target = rt::cast<drawing::TCairoImageSurface>(cairo->GetTarget());
        const std::vector<DisplayArea> parts =
            picture && drawnLook ? changedParts(*drawnLook, look) : std::vector<DisplayArea>();
        if (!picture)
            picture = gui::wxBitmap::CreateBitmap();
        if (parts.empty()) {
            drawLook(*this, look, *target);
            target->Flush();
            picture->UpdateFromPixmap(target->Pixmap());
        } else {
            for (const DisplayArea& part : parts)
                drawPart(*this, look, part);
            target->Flush();
            for (const DisplayArea& part : parts)
                picture->UpdatePartFromPixmap(target->Pixmap(), part.x, part.y, part.width,
                                              part.height);
        }
        if (!shownWhole(paintAsked, askedParts, parts))
            panelBehind = true;
        drawnLook = std::move(look);
    }
    paintAsked = PaintAsked::Nothing;
    askedParts.clear();
    dc->DrawBitmap(picture, 0, 0, 1);
    dc->Free();
    return 0;
}

}  // namespace player
