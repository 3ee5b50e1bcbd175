// Text readers and writers over the toolkit's byte streams.

#include "gui/core/wxTextStream.h"

#include "gui/core/WxString.h"

#include <wx/convauto.h>
#include <wx/stream.h>
#include <wx/txtstrm.h>

namespace gui {

namespace {

::wxTextInputStream* readerOf(const wxTextInputStream& wrapper)
{
    // The void pointer holds the text reader itself, stored without conversion to another type, so
    // it is cast straight back. It is not the byte stream, which is kept in `stream`.
    return static_cast<::wxTextInputStream*>(wrapper.wxStreamPtr);
}

::wxTextOutputStream* writerOf(const wxTextOutputStream& wrapper)
{
    return static_cast<::wxTextOutputStream*>(wrapper.wxStreamPtr);
}

// "Native" has always meant DOS line ends for this program's text; the
// toolkit's native mode on this platform would be LF alone.
::wxEOL lineEnd(int32_t mode)
{
    // Mode 0, native, becomes 3, DOS; 1 for Unix and 2 for Mac pass through unchanged.
    return mode == ::wxEOL_NATIVE ? ::wxEOL_DOS : static_cast<::wxEOL>(mode);
}

}  // namespace

void wxTextInputStream::Delete()
{
    // The reader refers to the byte stream, so it is deleted before the reference to that stream
    // is dropped.
    Free();
    stream.reset();
}

rt::Ref<wxTextInputStream> wxTextInputStream::CreateTextInputStream(
    const rt::Ref<wxInputStream>& stream, const rt::String& separators)
{
    return rt::make<wxTextInputStream>()->Create(stream, separators);
}

rt::Ref<wxTextInputStream> wxTextInputStream::Create(const rt::Ref<wxInputStream>& source,
                                                     const rt::String& separators)
{
    // Deletes an earlier reader while its own source is still held; the next line may release that
    // source.
    Free();
    // Held so that the source wrapper lives as long as the reader. The reader binds to the native
    // stream, though, so after the source is freed or created again, Create must be called here
    // again.
    stream = source;
    auto* bytes = source ? static_cast<::wxInputStream*>(source->native()) : nullptr;
    // With no source, or one whose native stream is gone, no reader is made; reads then give 0 or
    // empty text. The automatic conversion detects Unicode input by its byte order mark.
    if (bytes)
        wxStreamPtr = new ::wxTextInputStream(*bytes, toWxString(separators), ::wxConvAuto());
    return rt::Ref<wxTextInputStream>(this);
}

int32_t wxTextInputStream::Read8(int32_t base)
{
    auto* reader = readerOf(*this);
    // Parses the next word as a number in `base`: "ff" in base 16 gives 255. Base 0 takes the base
    // from the prefix, as in 0x1F. The result is 0 to 255; Read8S gives the signed range.
    return reader ? reader->Read8(base) : 0;
}

int32_t wxTextInputStream::Read8S(int32_t base)
{
    auto* reader = readerOf(*this);
    return reader ? reader->Read8S(base) : 0;
}

int32_t wxTextInputStream::Read16(int32_t base)
{
    auto* reader = readerOf(*this);
    return reader ? reader->Read16(base) : 0;
}

int32_t wxTextInputStream::Read16S(int32_t base)
{
    auto* reader = readerOf(*this);
    return reader ? reader->Read16S(base) : 0;
}

int32_t wxTextInputStream::Read32(int32_t base)
{
    auto* reader = readerOf(*this);
    // The unsigned value keeps its bits in the signed result, so 4294967295 comes back as -1.
    return reader ? static_cast<int32_t>(reader->Read32(base)) : 0;
}

int32_t wxTextInputStream::Read32S(int32_t base)
{
    auto* reader = readerOf(*this);
    return reader ? reader->Read32S(base) : 0;
}

int32_t wxTextInputStream::GetChar()
{
    auto* reader = readerOf(*this);
    // 0 also means that no characters are left.
    return reader ? static_cast<int32_t>(reader->GetChar()) : 0;
}

double wxTextInputStream::ReadDouble()
{
    auto* reader = readerOf(*this);
    return reader ? reader->ReadDouble() : 0.0;
}

rt::String wxTextInputStream::ReadLine()
{
    auto* reader = readerOf(*this);
    // The line end is removed. A blank line and the end of input both give empty text, so use the
    // source's Eof to tell them apart.
    return reader ? fromWxString(reader->ReadLine()) : rt::String();
}

rt::String wxTextInputStream::ReadWord()
{
    auto* reader = readerOf(*this);
    // Words are split at the separators given to Create or SetStringSeparators.
    return reader ? fromWxString(reader->ReadWord()) : rt::String();
}

int32_t wxTextInputStream::SetStringSeparators(const rt::String& separators)
{
    // Replaces the whole set rather than adding to it. Without a reader the call is forgotten, and
    // a later Create uses its own argument.
    if (auto* reader = readerOf(*this))
        reader->SetStringSeparators(toWxString(separators));
    return 0;
}

int32_t wxTextInputStream::Free()
{
    // Deletes just the reader; the byte stream stays referenced until Delete or the next Create.
    delete readerOf(*this);
    wxStreamPtr = nullptr;
    return 0;
}

void wxTextOutputStream::Delete()
{
    // Same order as for the reader: the writer goes before the stream it writes to.
    Free();
    stream.reset();
}

rt::Ref<wxTextOutputStream> wxTextOutputStream::CreateTextOutputStream(
    const rt::Ref<wxOutputStream>& stream, int32_t mode)
{
    return rt::make<wxTextOutputStream>()->Create(stream, mode);
}

rt::Ref<wxTextOutputStream> wxTextOutputStream::Create(const rt::Ref<wxOutputStream>& sink,
                                                       int32_t mode)
{
    // Drops the earlier writer before its sink is replaced.
    Free();
    stream = sink;
    auto* bytes = sink ? static_cast<::wxOutputStream*>(sink->native()) : nullptr;
    // A null or freed sink leaves the wrapper without a writer, and later writes do nothing.
    if (bytes)
        wxStreamPtr = new ::wxTextOutputStream(*bytes, lineEnd(mode), ::wxConvAuto());
    return rt::Ref<wxTextOutputStream>(this);
}

int32_t wxTextOutputStream::GetMode()
{
    auto* writer = writerOf(*this);
    // Gives the mode after lineEnd, so a writer created with 0 reports 3. A 0 here means there is
    // no writer.
    return writer ? writer->GetMode() : 0;
}

int32_t wxTextOutputStream::SetMode(int32_t mode)
{
    // Goes through the same mapping as Create, so native keeps meaning DOS line ends after a
    // change.
    if (auto* writer = writerOf(*this))
        writer->SetMode(lineEnd(mode));
    return 0;
}

int32_t wxTextOutputStream::Write8(int32_t value)
{
    // Writes decimal text, not a raw byte, after reduction to 0 to 255: 300 is written as 44 and
    // -1 as 255. No separator is added, so writing 1 and then 2 gives "12".
    if (auto* writer = writerOf(*this))
        writer->Write8(static_cast<wxUint8>(value));
    return 0;
}

int32_t wxTextOutputStream::Write16(int32_t value)
{
    if (auto* writer = writerOf(*this))
        writer->Write16(static_cast<wxUint16>(value));
    return 0;
}

int32_t wxTextOutputStream::Write32(int32_t value)
{
    // Written as unsigned, so -1 appears as 4294967295.
    if (auto* writer = writerOf(*this))
        writer->Write32(static_cast<wxUint32>(value));
    return 0;
}

int32_t wxTextOutputStream::WriteDouble(double value)
{
    if (auto* writer = writerOf(*this))
        writer->WriteDouble(value);
    return 0;
}

int32_t wxTextOutputStream::WriteString(const rt::String& text)
{
    // Newlines in the text are translated to the current mode, so "\n" becomes CR LF in DOS mode.
    // No line end is appended.
    if (auto* writer = writerOf(*this))
        writer->WriteString(toWxString(text));
    return 0;
}

int32_t wxTextOutputStream::Free()
{
    delete writerOf(*this);
    // Cleared so that later writes are skipped and a second Free deletes nothing.
    wxStreamPtr = nullptr;
    return 0;
}

}  // namespace gui
