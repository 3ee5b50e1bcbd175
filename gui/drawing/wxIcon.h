#pragma once
// Icons and icon bundles. Every icon wrapper owns a toolkit icon of its own,
// so loading into one never changes another or the toolkit's null icon.

#include "gui/drawing/wxBitmap.h"
#include "runtime/String.h"

class wxIcon;
class wxIconBundle;

namespace gui {

class wxIcon : public wxBitmap {
public:
    void Delete() override;

    static rt::Ref<wxIcon> _create(void* ptr);  // takes ownership; Null for null
    // The shared null icon when nothing could be loaded.
    static rt::Ref<wxIcon> CreateFromFile(const ImageSource& source, int32_t type, int32_t width,
                                          int32_t height);
    // The one empty icon shared for the whole run.
    static const rt::Ref<wxIcon>& nullIcon();

    rt::Ref<wxIcon> Create();  // a new empty icon of its own
    // Through the image-source rule; width and height are not used. Returns
    // IsOk(); a source that gives nothing leaves the icon as it was.
    int32_t LoadFile(const ImageSource& source, int32_t type, int32_t width,
                     int32_t height) override;
    int32_t GetDepth() override;
    int32_t GetHeight() override;
    int32_t GetWidth() override;
    int32_t IsOk() override;
    int32_t SetDepth(int32_t depth) override;
    int32_t SetHeight(int32_t height) override;
    int32_t SetWidth(int32_t width) override;

    ::wxIcon* nativeIcon() const;  // null before Create
};

class wxIconBundle : public rt::Object {
public:
    void* wxObjectPtr = nullptr;  // the heap ::wxIconBundle

    void Delete() override;

    static rt::Ref<wxIconBundle> _create(void* ptr);  // takes ownership; Null for null
    static rt::Ref<wxIconBundle> CreateIconBundle(const rt::String& file, int32_t type);
    static rt::Ref<wxIconBundle> CreateIconBundleWithIcon(const rt::Ref<wxIcon>& icon);
    // Every icon of a file the toolkit reads itself (no stream URLs).
    rt::Ref<wxIconBundle> Create(const rt::String& file, int32_t type);
    rt::Ref<wxIconBundle> CreateWithIcon(const rt::Ref<wxIcon>& icon);
    int32_t AddIcon(const rt::String& file, int32_t type);
    int32_t AddIconIcon(const rt::Ref<wxIcon>& icon);  // replaces one of the same size
    // The toolkit's choice for that size; an empty icon from an empty bundle.
    rt::Ref<wxIcon> GetIcon(int32_t width, int32_t height);

    ::wxIconBundle* native() const { return static_cast<::wxIconBundle*>(wxObjectPtr); }
};

}  // namespace gui
