#pragma once
// The colour wrapper: owns one heap toolkit colour, deleted when the wrapper
// goes. Getters elsewhere hand out fresh copies, never a shared colour.

#include "gui/core/wxObject.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

class wxColour;

namespace gui {

class wxColour : public wxObject {
public:
    void Delete() override;

    // Takes ownership of `ptr`, a heap ::wxColour as its ::wxObject* address;
    // no test for null.
    static rt::Ref<wxColour> _create(void* ptr);
    static rt::Ref<wxColour> CreateColour(int32_t red, int32_t green, int32_t blue,
                                          int32_t alpha);

    // Each component is taken as its low byte; any colour held before is deleted.
    rt::Ref<wxColour> Create(int32_t red, int32_t green, int32_t blue, int32_t alpha);
    // A name or "#RRGGBB" text as the toolkit parses it; an unknown one gives
    // a colour whose IsOk is 0.
    rt::Ref<wxColour> CreateNamedColour(const rt::String& name);

    int32_t Alpha();
    int32_t Blue();
    int32_t Green();
    int32_t Red();
    rt::String GetAsString(int32_t flags);
    int32_t IsOk();
    int32_t Set(int32_t red, int32_t green, int32_t blue, int32_t alpha);
    // 0 and the colour unchanged when the toolkit does not know the name.
    int32_t SetAsNamedColour(const rt::String& name);
    // 1 when both are initialised alike with equal components; 0 for Null.
    int32_t Equals(const rt::Ref<wxColour>& other);
    int32_t GetRGB(int32_t& red, int32_t& green, int32_t& blue);
    int32_t GetRGBA(int32_t& red, int32_t& green, int32_t& blue, int32_t& alpha);
    rt::Ref<wxColour> Copy();

    // The held colour, or null before Create.
    ::wxColour* native() const;
};

}  // namespace gui
