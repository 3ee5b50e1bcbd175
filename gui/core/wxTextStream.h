#pragma once
// Text readers and writers over a byte stream wrapper. Each owns its native
// text stream and keeps the byte stream's wrapper alive while it lives.

#include "gui/core/wxStream.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

namespace gui {

class wxTextInputStream : public rt::Object {
public:
    void* wxStreamPtr = nullptr;  // a heap ::wxTextInputStream
    rt::Ref<wxInputStream> stream;

    void Delete() override;  // Free first
    static rt::Ref<wxTextInputStream> CreateTextInputStream(const rt::Ref<wxInputStream>& stream,
                                                            const rt::String& separators);
    // The character set is detected from the text.
    rt::Ref<wxTextInputStream> Create(const rt::Ref<wxInputStream>& stream,
                                      const rt::String& separators);
    // The next word as a number in `base`.
    int32_t Read8(int32_t base);
    int32_t Read8S(int32_t base);
    int32_t Read16(int32_t base);
    int32_t Read16S(int32_t base);
    int32_t Read32(int32_t base);
    int32_t Read32S(int32_t base);
    int32_t GetChar();
    double ReadDouble();
    rt::String ReadLine();
    rt::String ReadWord();
    int32_t SetStringSeparators(const rt::String& separators);
    int32_t Free();
};

class wxTextOutputStream : public rt::Object {
public:
    void* wxStreamPtr = nullptr;  // a heap ::wxTextOutputStream
    rt::Ref<wxOutputStream> stream;

    void Delete() override;  // Free first
    static rt::Ref<wxTextOutputStream> CreateTextOutputStream(const rt::Ref<wxOutputStream>& stream,
                                                              int32_t mode);
    // Modes: 0 native, 1 Unix, 2 Mac, 3 DOS. Native is kept as DOS (GetMode
    // answers 3), as it always was for this program's text.
    rt::Ref<wxTextOutputStream> Create(const rt::Ref<wxOutputStream>& stream, int32_t mode);
    int32_t GetMode();
    int32_t SetMode(int32_t mode);
    int32_t Write8(int32_t value);
    int32_t Write16(int32_t value);
    int32_t Write32(int32_t value);
    int32_t WriteDouble(double value);
    int32_t WriteString(const rt::String& text);
    int32_t Free();
};

}  // namespace gui
