// Icons and icon bundles over heap toolkit objects.

#include "gui/drawing/wxIcon.h"

#include "gui/drawing/NativeDrawing.h"
#include "gui/drawing/NativeImageSource.h"

#include <wx/icon.h>
#include <wx/iconbndl.h>
#include <wx/log.h>

namespace gui {

using namespace drawing;

namespace {

::wxBitmapBase* okIcon(const wxIcon& wrapper)
{
    ::wxIcon* icon = wrapper.nativeIcon();
    // A wrapper with no icon yet and one holding an invalid icon both come out as null, so the
    // accessors below need a single test.
    return icon && icon->IsOk() ? icon : nullptr;
}

}  // namespace

::wxIcon* wxIcon::nativeIcon() const
{
    return nativeAs<::wxIcon>();
}

void wxIcon::Delete()
{
    // The pointer is cleared before the base Delete runs, so the base finds no freed icon behind
    // it.
    delete nativeIcon();
    wxObjectPtr = nullptr;
    wxBitmap::Delete();
}

rt::Ref<wxIcon> wxIcon::_create(void* ptr)
{
    return wrapNative<wxIcon>(ptr);
}

// The static is set up on the first call and later calls return the same reference, so two failed
// loads hand out the same wrapper.
const rt::Ref<wxIcon>& wxIcon::nullIcon()
{
    // Kept past the toolkit's clean-up at exit, so never destroyed.
    static auto* shared = new rt::Ref<wxIcon>(rt::make<wxIcon>()->Create());
    return *shared;
}

rt::Ref<wxIcon> wxIcon::CreateFromFile(const ImageSource& source, int32_t type, int32_t width,
                                       int32_t height)
{
    rt::Ref<wxIcon> icon = rt::make<wxIcon>()->Create();
    // The new icon is handed out only when it ended up valid; otherwise it is dropped with its
    // reference and the caller gets the shared one.
    if (icon->LoadFile(source, type, width, height) != 0)
        return icon;
    return nullIcon();
}

rt::Ref<wxIcon> wxIcon::Create()
{
    replaceNative(*this, ::wxIcon());
    return rt::Ref<wxIcon>(this);
}

int32_t wxIcon::LoadFile(const ImageSource& source, int32_t type, int32_t, int32_t)
{
    // The branches below write through the native icon, so a wrapper that was never created gets
    // an empty one first.
    if (!nativeIcon())
        Create();
    ResolvedSource resolved = resolveImageSource(source, type, -1);
    // A path goes straight to the toolkit's own loader, with its log messages silenced so that a
    // failure shows only in the result. The two -1 values ask for no particular size.
    if (resolved.kind == Resolved::NativePath) {
        ::wxLogNull quiet;
        return flag(nativeIcon()->LoadFile(resolved.path, static_cast<::wxBitmapType>(type), -1, -1));
    }
    if (resolved.kind == Resolved::Image) {
        ::wxIcon icon;
        // The image passes through a bitmap at default depth to become an icon. An invalid image
        // skips this step, and the empty icon then replaces the old one.
        if (resolved.image.IsOk())
            icon.CopyFromBitmap(::wxBitmap(resolved.image, -1));
        *nativeIcon() = icon;
    }
    // This reports the state of the icon, not of the load: if the source resolved to neither kind,
    // an icon that was valid before still gives 1.
    return IsOk();
}

int32_t wxIcon::GetDepth()
{
    ::wxBitmapBase* icon = okIcon(*this);
    return icon ? icon->GetDepth() : 0;
}

int32_t wxIcon::GetHeight()
{
    ::wxBitmapBase* icon = okIcon(*this);
    return icon ? icon->GetHeight() : 0;
}

int32_t wxIcon::GetWidth()
{
    ::wxBitmapBase* icon = okIcon(*this);
    return icon ? icon->GetWidth() : 0;
}

int32_t wxIcon::IsOk()
{
    return flag(okIcon(*this) != nullptr);
}

int32_t wxIcon::SetDepth(int32_t depth)
{
    // The setters do nothing without a valid icon and return 0 either way, so the result says
    // nothing about success.
    if (::wxBitmapBase* icon = okIcon(*this))
        icon->SetDepth(depth);
    return 0;
}

int32_t wxIcon::SetHeight(int32_t height)
{
    if (::wxBitmapBase* icon = okIcon(*this))
        icon->SetHeight(height);
    return 0;
}

int32_t wxIcon::SetWidth(int32_t width)
{
    if (::wxBitmapBase* icon = okIcon(*this))
        icon->SetWidth(width);
    return 0;
}

void wxIconBundle::Delete()
{
    delete native();
    wxObjectPtr = nullptr;
    rt::Object::Delete();
}

rt::Ref<wxIconBundle> wxIconBundle::_create(void* ptr)
{
    return wrapNative<wxIconBundle>(ptr);
}

rt::Ref<wxIconBundle> wxIconBundle::CreateIconBundle(const rt::String& file, int32_t type)
{
    return rt::make<wxIconBundle>()->Create(file, type);
}

rt::Ref<wxIconBundle> wxIconBundle::CreateIconBundleWithIcon(const rt::Ref<wxIcon>& icon)
{
    return rt::make<wxIconBundle>()->CreateWithIcon(icon);
}

rt::Ref<wxIconBundle> wxIconBundle::Create(const rt::String& file, int32_t type)
{
    // Create may be called again on the same wrapper: the previous bundle is freed first, and the
    // member then points at the new one.
    delete native();
    ::wxLogNull quiet;
    wxObjectPtr = new ::wxIconBundle(toWxString(file), static_cast<::wxBitmapType>(type));
    return rt::Ref<wxIconBundle>(this);
}

rt::Ref<wxIconBundle> wxIconBundle::CreateWithIcon(const rt::Ref<wxIcon>& icon)
{
    delete native();
    ::wxIcon* native = icon ? icon->nativeIcon() : nullptr;
    // A null wrapper, a wrapper without an icon and an invalid icon all lead to an empty bundle,
    // so native() is set after this call in every case.
    wxObjectPtr = native && native->IsOk() ? new ::wxIconBundle(*native) : new ::wxIconBundle();
    return rt::Ref<wxIconBundle>(this);
}

int32_t wxIconBundle::AddIcon(const rt::String& file, int32_t type)
{
    if (::wxIconBundle* bundle = native()) {
        ::wxLogNull quiet;
        bundle->AddIcon(toWxString(file), static_cast<::wxBitmapType>(type));
    }
    return 0;
}

int32_t wxIconBundle::AddIconIcon(const rt::Ref<wxIcon>& icon)
{
    ::wxIconBundle* bundle = native();
    ::wxIcon* native = icon ? icon->nativeIcon() : nullptr;
    // The toolkit asserts when an invalid icon is added, so such an icon is passed over.
    if (bundle && native && native->IsOk())
        bundle->AddIcon(*native);
    return 0;
}

rt::Ref<wxIcon> wxIconBundle::GetIcon(int32_t width, int32_t height)
{
    ::wxIconBundle* bundle = native();
    ::wxIcon icon;
    // The local icon starts out empty and is replaced only if the bundle has something to choose
    // from. The heap copy below belongs to the returned wrapper, which therefore outlives the
    // bundle.
    if (bundle && !bundle->IsEmpty())
        icon = bundle->GetIcon(::wxSize(width, height));
    return wxIcon::_create(heapCopy(icon));
}

}  // namespace gui
