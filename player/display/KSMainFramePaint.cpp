// The display's paint: skin, labels, hover frames, ticker, meters, volume
// pointer and texts drawn off-screen, then handed to the panel as one bitmap.
// Each paint also steps the ticker, the station-name marquee and the
// favourite tooltip once.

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
#include "wrappers/audio/TBassStream.h"
#include "wrappers/drawing/TCairo.h"
#include "wrappers/drawing/TCairoFontFace.h"
#include "wrappers/drawing/TCairoSurface.h"

#include <cmath>
#include <numbers>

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
constexpr int32_t kNameRest = 60;

constexpr double kStatusCentre = 145;
constexpr int32_t kFirstFavourite = 6;
constexpr int32_t kLastFavourite = 12;
constexpr int32_t kBuffering = 2;  // the stream state of a stalled stream
constexpr int32_t kBufferedBytes = 5;
constexpr int32_t kBufferSize = 2;

// Buffered bytes as a whole percentage of the buffer; a buffer the library
// cannot size (0 or an error) reads as empty rather than dividing by it.
int64_t bufferedPercent(TBassStream& stream)
{
    const int64_t buffered = stream.GetFilePosition(kBufferedBytes);
    const int64_t total = stream.GetFilePosition(kBufferSize);
    if (buffered < 0 || total <= 0)
        return 0;
    return buffered * 100 / total;
}

// The skin, and on the first paint the fixed labels, which are then kept with
// the skin for the rest of the run (translated once per run).
void drawSkin(KSMainFrame& frame, TCairoImageSurface& target)
{
    TCairo& cairo = *frame.cairo;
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
    frame.cachedSurface = TCairoImageSurface::CreateFromPixmap(target.Pixmap()->copy());
}

// The frame of the button under the pointer, or the ring of the knob under it.
void drawHover(KSMainFrame& frame, int32_t id)
{
    TCairo& cairo = *frame.cairo;
    if (id >= 0) {
        const ButtonRect& rect = buttonRects[static_cast<size_t>(id)];
        cairo.Save();
        if (frame.clickButton >= 0)
            cairo.SetSourceRGBA(0.5, 1, 1, 0.6);
        else
            cairo.SetSourceRGBA(1, 1, 1, 0.35);
        cairo.SetLineWidth(1);
        cairo.Rectangle(rect[0], rect[1], rect[2], rect[3]);
        cairo.Stroke();
        cairo.Restore();
    } else if (frame.volButton || frame.powButton) {
        cairo.Save();
        if (frame.volButton)
            cairo.SetSourceRGBA(0.843137, 0.996078, 0.388235, 0.5);
        else
            cairo.SetSourceRGBA(0.843137, 0.388235, 0.996078, 0.5);
        cairo.SetLineWidth(1.2);
        cairo.Arc(frame.volButton ? kVolumeKnobX : kPowerKnobX, kKnobY, kKnobRadius, 0, 360);
        cairo.Stroke();
        cairo.Restore();
    }
}

// The two level meters and the volume wedge; the lowest bar of each is
// always lit. Then the volume pointer in the base white at the default width.
void drawMeters(KSMainFrame& frame)
{
    TCairo& cairo = *frame.cairo;
    cairo.Save();
    cairo.SetLineWidth(0);
    const auto left = static_cast<int32_t>(frame.levelLeft / kFullLevel * kMeterBars);
    const auto right = static_cast<int32_t>(frame.levelRight / kFullLevel * kMeterBars);
    const int32_t wedge = volumeParts(frame.volume, kMeterBars);
    for (int32_t i = 0; i < kMeterBars; ++i) {
        const double barY = 76 - 3 * i;
        if (i == 0 || left >= i)
            cairo.Rectangle(193, barY, 6, 2);
        if (i == 0 || right >= i)
            cairo.Rectangle(201, barY, 6, 2);
        if (i == 0 || wedge >= i)
            cairo.Rectangle(86, barY, i + 1, 2);
    }
    setTextColour(cairo);
    cairo.FillPreserve();
    cairo.Stroke();
    cairo.Restore();

    cairo.Save();
    const double angle = (30 + 300 * static_cast<double>(frame.volume)) * std::numbers::pi / 180;
    const double sine = std::sin(angle), cosine = std::cos(angle);
    cairo.MoveTo(kVolumeKnobX - 13.5 * sine, kKnobY + 13.5 * cosine);
    cairo.LineTo(kVolumeKnobX - 16 * sine, kKnobY + 16 * cosine);
    cairo.Stroke();
    cairo.Restore();
}

// The station name in its window, then one step of its marquee: in from the
// right edge, 60 paints at the left edge, out to the left, again.
void drawStationName(KSMainFrame& frame)
{
    TCairo& cairo = *frame.cairo;
    cairo.Save();
    cairo.SetFontSize(9);
    if (frame.nameWidth == 0)
        frame.nameWidth = static_cast<float>(cairo.TextExtents(frame.chanName)->width);
    cairo.Rectangle(kNameLeft, kNameTop, kNameWidth, kNameHeight);
    cairo.Clip();
    cairo.Translate(kNameLeft, kNameTop);
    cairo.MoveTo(frame.nameX, 8);
    cairo.ShowText(frame.chanName);
    cairo.Restore();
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

// A status line centred under the name: its width is measured once and kept.
void showCentred(TCairo& cairo, const rt::String& text, float& width, double y)
{
    if (width == 0)
        width = static_cast<float>(cairo.TextExtents(text)->width);
    cairo.MoveTo(kStatusCentre - width / 2, y);
    cairo.ShowText(text);
}

void drawTexts(KSMainFrame& frame)
{
    TCairo& cairo = *frame.cairo;
    cairo.Save();
    setTextColour(cairo);
    if (!frame.chanName.empty())
        drawStationName(frame);
    if (frame.streamStatus == kBuffering && frame.audioStream) {
        cairo.SetFontSize(8.5);
        // Its number changes, so this one line is measured on every paint.
        const rt::String text = u">>  " + tr(u"BUFFERING") + u"... " +
                                rt::toString(bufferedPercent(*frame.audioStream)) + u"%  <<";
        cairo.MoveTo(kStatusCentre - cairo.TextExtents(text)->width / 2, 50);
        cairo.ShowText(text);
    }
    cairo.SetFontSize(8);
    if (frame.makePaused)
        showCentred(cairo, tr(u">>  PAUSED  <<"), frame.pausedWidth, 58);
    if (frame.muted)
        showCentred(cairo, tr(u">>  MUTE  <<"), frame.mutedWidth, 65);
    cairo.MoveTo(150, 78);
    cairo.ShowText(tr(u"kbps"));
    if (!frame.chanKbps.empty()) {
        cairo.SetFontSize(12);
        if (frame.chanKbpsLength == 0)
            frame.chanKbpsLength = static_cast<int32_t>(cairo.TextExtents(frame.chanKbps)->width);
        cairo.MoveTo(kStatusCentre - frame.chanKbpsLength, 78);  // ends left of "kbps"
        cairo.ShowText(frame.chanKbps);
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

int32_t KSMainFrame::OnPaint(const rt::Ref<gui::wxPaintEvent>& event)
{
    rt::Ref<gui::wxWindow> panel = rt::cast<gui::wxWindow>(event->GetEventObject());
    if (!panel)
        panel = pnlMain;
    rt::Ref<gui::wxPaintDC> dc = rt::make<gui::wxPaintDC>()->Create(panel);
    PrepareDC(dc);
    rt::Ref<TCairoImageSurface> target = rt::cast<TCairoImageSurface>(cairo->GetTarget());

    drawSkin(*this, *target);
    if (!chanUrl.empty()) {
        cairo->Save();
        cairo->SetFontSize(7);
        DrawLabel(67, 84, tr(u"URL"));
        cairo->Stroke();
        cairo->Restore();
    }
    // The mouse position comes only from events on the panel, so a highlight
    // stays on the last button after the pointer has left the window.
    const int32_t id = GetButtonId(MouseX, MouseY);
    drawHover(*this, id);
    scroller->Draw(cairo);
    cairo->Stroke();
    drawMeters(*this);
    drawTexts(*this);
    stepFavouriteTooltip(*this, id);

    target->Flush();
    dc->DrawBitmap(gui::wxBitmap::CreateBitmapFromPixmap(target->Pixmap()), 0, 0, 1);
    dc->Free();
    return 0;
}

}  // namespace player
