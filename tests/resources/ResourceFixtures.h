#pragma once
// What the resource tests share: the embedded files registered once, their
// bytes, and the display font as a FreeType face and a cairo font face.

#include "runtime/Ref.h"
#include "runtime/Stream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct _cairo_font_face;

namespace resourcetest {

// Both register the program's embedded files on first use. openEmbedded gives
// the stream "incbin::<name>" (the null object when it does not open),
// embeddedBytes its bytes (empty then).
rt::Ref<rt::Stream> openEmbedded(const std::string& name);
std::vector<uint8_t> embeddedBytes(const std::string& name);

struct FaceFree { void operator()(FT_FaceRec_* face) const noexcept; };
using Face = std::unique_ptr<FT_FaceRec_, FaceFree>;

// The embedded display font as a FreeType face over bytes kept for the whole
// test run; null when FreeType refuses it.
Face openDisplayFont();

// A cairo font face over the display font, alive for the whole test run.
_cairo_font_face* displayFontFace();

}  // namespace resourcetest
