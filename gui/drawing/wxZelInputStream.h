#pragma once
// A toolkit input stream that reads a runtime byte stream, so the toolkit's
// image loaders can read embedded files and anything else the runtime opens.
// The wrapper owns its native stream; the native stream calls back through
// the underscore type functions.

#include "gui/core/wxStream.h"
#include "gui/drawing/ImageSource.h"
#include "runtime/Stream.h"

#include <cstdint>

namespace gui {

class wxZelInputStream : public wxInputStream {
public:
    rt::Ref<rt::Stream> _stream;  // Null when the source could not be opened
    int32_t _lastRead = 0;

    // Closes the stream it reads, then destroys the native stream.
    void Delete() override;

    static rt::Ref<wxZelInputStream> CreateZelInputStream(const ImageSource& source);
    // A runtime stream is read as it is; a path or stream URL is opened for
    // reading (the result may be Null).
    rt::Ref<wxZelInputStream> Create(const ImageSource& source);

    // Not answered: the toolkit's buffering above the raw reads gives these.
    int32_t CanRead();
    int32_t GetC();
    int32_t Peek();

    int32_t Eof();
    int32_t LastRead();
    // Up to `size` bytes into `buffer`; LastRead tells how many.
    rt::Ref<wxZelInputStream> Read(uint8_t* buffer, int32_t size);
    // Modes 0 from the start, 1 from the position, 2 from the end; any other
    // mode answers 0 and does not move. Returns the new position.
    int64_t SeekI(int64_t offset, int32_t mode);
    int64_t TellI();

    // The native stream's way back; `wrapper` is a wxZelInputStream.
    static int32_t _eof(rt::Object* wrapper);
    static void* _read(rt::Object* wrapper, uint8_t* buffer, int32_t size);
    static int32_t _sysread(rt::Object* wrapper, uint8_t* buffer, int32_t size);
    static int64_t _seeki(rt::Object* wrapper, int64_t offset, int32_t mode);
    static int64_t _sysseek(rt::Object* wrapper, int64_t offset, int32_t mode);
    static int64_t _systell(rt::Object* wrapper);
    static int64_t _telli(rt::Object* wrapper);
};

}  // namespace gui
