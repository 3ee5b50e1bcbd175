// Tool bar and tool wrappers over the toolkit's, and the native tool bar.

#include "gui/windows/wxToolBar.h"

#include "gui/core/CoreEvents.h"
#include "gui/core/TEventHandler.h"
#include "gui/core/WxString.h"
#include "gui/drawing/wxBitmap.h"
#include "gui/windows/BarModules.h"
#include "gui/windows/NativeStyle.h"
#include "gui/windows/ZelBars.h"

#include <wx/bitmap.h>
#include <wx/control.h>

namespace gui {

namespace {

// Wraps the toolkit's tool bar and its tools. Calls on wxToolBar fetch the native bar, check the
// id, position or control against it, and forward only what passes; tools come back as
// wxToolBarToolBase wrappers, whose methods work on the native tool directly. The Add methods for
// tools all end in InsertTool, which checks the position and the bitmap. Application objects
// attached to a tool travel in a ToolData record, which newToolData writes and objectOf reads
// back.
int32_t flag(bool value) { return value ? 1 : 0; }

// Only the low byte counts: 1 and -1 are true, but 256 (0x100) is false.
bool truth(int32_t value) { return (value & 0xFF) != 0; }

// A tool's client data: the address of an application object, without a
// reference of its own.
class ToolData : public ::wxObject {
public:
    // Takes a plain address and adds no reference, so deleting the record leaves the application
    // object alone.
    explicit ToolData(rt::Object* object) : object(object) {}
    // May be null. The application must keep the object alive while a tool carries it, because
    // objectOf makes a new reference from this address.
    rt::Object* object;
};

::wxObject* newToolData(const rt::Ref<rt::Object>& object)
{
    // A null object still gets a record, which objectOf later reads back as the null object.
    return new ToolData(object.get());
}

rt::Ref<rt::Object> objectOf(const ::wxToolBarToolBase* tool)
{
    // A control tool's client data is its control's, which is none of ours.
    if (!tool || tool->IsControl())
        return {};
    // The cast tells our records from client data that other code put on the tool; anything else
    // answers the null object.
    auto* data = dynamic_cast<const ToolData*>(tool->GetClientData());
    return data ? rt::Ref<rt::Object>(data->object) : rt::Ref<rt::Object>();
}

// The pointer is borrowed from the wrapper, so it must be used while the caller's reference lasts.
// A null wrapper gives null, which the callers replace or refuse.
const ::wxBitmap* bitmapOf(const rt::Ref<wxBitmap>& bitmap)
{
    return bitmap ? bitmap->native() : nullptr;
}

// The result is a bitmap object of its own, so it stays usable after the tool is deleted. Toolkit
// bitmaps share their pixel data by reference count, which keeps the copy cheap.
rt::Ref<wxBitmap> bitmapCopy(const ::wxBitmap& bitmap)
{
    return wxBitmap::_create(static_cast<::wxObject*>(new ::wxBitmap(bitmap)));
}

rt::Ref<wxToolBarToolBase> toolOf(::wxToolBarToolBase* tool)
{
    return wxToolBarToolBase::_create(tool ? static_cast<::wxObject*>(tool) : nullptr);
}

}  // namespace

// The native window is created first and bound last, so the registry never names a bar whose
// creation has not run.
ZelToolBar::ZelToolBar(rt::Object* wrapper, ::wxWindow* parent, int id, int x, int y, int width,
                       int height, long style)
{
    Create(parent, id, ::wxPoint(x, y), ::wxSize(width, height), style, "toolbar");
    bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
}

// Binds nothing, as no wrapper is given; injectSelf can do so later. Position and size are left to
// the toolkit.
ZelToolBar::ZelToolBar(::wxFrame* frame, long style, int id, const ::wxString& name)
{
    Create(frame, id, ::wxDefaultPosition, ::wxDefaultSize, style, name);
}

// Undoes the binding of the first constructor or of injectSelf, so that no lookup finds this
// address after the bar's death.
ZelToolBar::~ZelToolBar()
{
    unbindWrapper(static_cast<::wxObject*>(this));
}

// --- wxToolBar ----------------------------------------------------------------

::wxToolBar* wxToolBar::nativeToolBar() const
{
    // Null when the wrapper holds nothing or another kind of object, which is why each caller
    // tests the result.
    return dynamic_cast<::wxToolBar*>(nativeAs<::wxObject>());
}

rt::Ref<wxToolBar> wxToolBar::CreateToolBar(const rt::Ref<wxWindow>& parent, int32_t id,
                                            int32_t x, int32_t y, int32_t width, int32_t height,
                                            int32_t style)
{
    return rt::make<wxToolBar>()->Create(parent, id, x, y, width, height, style);
}

rt::Ref<wxToolBar> wxToolBar::Create(const rt::Ref<wxWindow>& parent, int32_t id, int32_t x,
                                     int32_t y, int32_t width, int32_t height, int32_t style)
{
    toolBarModuleInit();
    // Keeps this wrapper alive through the native constructor and OnInit, both of which may take
    // and drop references.
    rt::Ref<wxToolBar> self(this);
    auto* native = new ZelToolBar(this, nativeOf(parent), id, x, y, width, height,
                                  nativeStyle(style));
    // Set before OnInit, so that an override can already add tools.
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

rt::Ref<wxToolBar> wxToolBar::_create(void* ptr)
{
    return wrapNative<wxToolBar>(ptr);
}

rt::Ref<wxToolBar> wxToolBar::_find(void* ptr)
{
    return findAs<wxToolBar>(ptr);
}

rt::Ref<wxToolBar> wxToolBar::_xrcNew(void* ptr)
{
    return _create(ptr);
}

int32_t wxToolBar::injectSelf()
{
    // Only our bars unbind at their death; a plain one stays unregistered.
    if (dynamic_cast<ZelToolBar*>(nativeAs<::wxObject>()))
        bindWrapper(nativeAs<::wxObject>(), rt::Ref<rt::Object>(this));
    return 0;
}

int32_t wxToolBar::AddControl(const rt::Ref<wxControl>& control)
{
    ::wxToolBar* bar = nativeToolBar();
    auto* native = control ? dynamic_cast<::wxControl*>(control->nativeAs<::wxObject>()) : nullptr;
    // The toolkit accepts a control only if the bar is its parent, so one created under another
    // window is refused here.
    if (!bar || !native || native->GetParent() != bar)
        return 0;
    return flag(bar->AddControl(native) != nullptr);
}

int32_t wxToolBar::AddSeparator()
{
    if (::wxToolBar* bar = nativeToolBar())
        bar->AddSeparator();
    return 0;
}

rt::Ref<wxToolBarToolBase> wxToolBar::AddTool(int32_t id, const rt::String& label,
                                              const rt::Ref<wxBitmap>& bitmap,
                                              const rt::Ref<wxBitmap>& disabled, int32_t kind,
                                              const rt::String& shortHelp,
                                              const rt::String& longHelp,
                                              const rt::Ref<rt::Object>& clientData)
{
    // Appends by inserting at the end: with three tools the position is 3. Without a native bar
    // the count is 0 and InsertTool refuses the call. Note that InsertTool takes the client data
    // before the two help texts.
    return InsertTool(GetToolsCount(), id, label, bitmap, disabled, kind, clientData, shortHelp,
                      longHelp);
}

rt::Ref<wxToolBarToolBase> wxToolBar::AddCheckTool(int32_t id, const rt::String& label,
                                                   const rt::Ref<wxBitmap>& bitmap,
                                                   const rt::Ref<wxBitmap>& disabled,
                                                   const rt::String& shortHelp,
                                                   const rt::String& longHelp,
                                                   const rt::Ref<rt::Object>& clientData)
{
    // Differs from AddTool only in the fixed kind, and gives the same null object when the bitmap
    // is missing or invalid.
    return AddTool(id, label, bitmap, disabled, ::wxITEM_CHECK, shortHelp, longHelp, clientData);
}

rt::Ref<wxToolBarToolBase> wxToolBar::AddRadioTool(int32_t id, const rt::String& label,
                                                   const rt::Ref<wxBitmap>& bitmap,
                                                   const rt::Ref<wxBitmap>& disabled,
                                                   const rt::String& shortHelp,
                                                   const rt::String& longHelp,
                                                   const rt::Ref<rt::Object>& clientData)
{
    return AddTool(id, label, bitmap, disabled, ::wxITEM_RADIO, shortHelp, longHelp, clientData);
}

int32_t wxToolBar::ClearTools()
{
    if (::wxToolBar* bar = nativeToolBar())
        bar->ClearTools();
    return 0;
}

int32_t wxToolBar::DeleteTool(int32_t id)
{
    ::wxToolBar* bar = nativeToolBar();
    return bar ? flag(bar->DeleteTool(id)) : 0;
}

int32_t wxToolBar::DeleteToolByPos(int32_t position)
{
    ::wxToolBar* bar = nativeToolBar();
    // With three tools, positions 0 to 2 pass. The limit is stricter than canInsertAt's, because
    // here a tool must already stand at the position.
    if (!bar || position < 0 || static_cast<size_t>(position) >= bar->GetToolsCount())
        return 0;
    return flag(bar->DeleteToolByPos(static_cast<size_t>(position)));
}

int32_t wxToolBar::EnableTool(int32_t id, int32_t enable)
{
    ::wxToolBar* bar = nativeToolBar();
    // An unknown id is dropped here, before the toolkit is asked to change a tool it does not
    // have.
    if (bar && bar->FindById(id))
        bar->EnableTool(id, truth(enable));
    return 0;
}

rt::Ref<wxToolBarToolBase> wxToolBar::FindById(int32_t id)
{
    ::wxToolBar* bar = nativeToolBar();
    return toolOf(bar ? bar->FindById(id) : nullptr);
}

rt::Ref<wxControl> wxToolBar::FindControl(int32_t id)
{
    ::wxToolBar* bar = nativeToolBar();
    ::wxControl* control = bar ? bar->FindControl(id) : nullptr;
    // Controls are looked up with findAs, unlike tools, which toolOf passes to _create.
    return findAs<wxControl>(control ? static_cast<::wxObject*>(control) : nullptr);
}

rt::Ref<wxToolBarToolBase> wxToolBar::FindToolForPosition(int32_t x, int32_t y)
{
    ::wxToolBar* bar = nativeToolBar();
    return toolOf(bar ? bar->FindToolForPosition(x, y) : nullptr);
}

int32_t wxToolBar::GetToolsCount()
{
    ::wxToolBar* bar = nativeToolBar();
    return bar ? static_cast<int32_t>(bar->GetToolsCount()) : 0;
}

namespace {

// Returns 0 so that the size getters can write both values and return in one expression.
int32_t writeSize(const ::wxSize& size, int32_t& width, int32_t& height)
{
    width = size.GetWidth();
    height = size.GetHeight();
    return 0;
}

}  // namespace

// The answer is 0 with or without a bar, so it does not show success. Without a bar the
// out-arguments keep their old values, and callers should set them beforehand.
int32_t wxToolBar::GetToolSize(int32_t& width, int32_t& height)
{
    ::wxToolBar* bar = nativeToolBar();
    return bar ? writeSize(bar->GetToolSize(), width, height) : 0;
}

int32_t wxToolBar::GetToolBitmapSize(int32_t& width, int32_t& height)
{
    ::wxToolBar* bar = nativeToolBar();
    return bar ? writeSize(bar->GetToolBitmapSize(), width, height) : 0;
}

int32_t wxToolBar::GetMargins(int32_t& width, int32_t& height)
{
    ::wxToolBar* bar = nativeToolBar();
    return bar ? writeSize(bar->GetMargins(), width, height) : 0;
}

rt::Ref<rt::Object> wxToolBar::GetToolClientData(int32_t id)
{
    ::wxToolBar* bar = nativeToolBar();
    // No bar, an unknown id, a control tool and a tool without an object all give the null object.
    return objectOf(bar ? bar->FindById(id) : nullptr);
}

int32_t wxToolBar::GetToolEnabled(int32_t id)
{
    ::wxToolBar* bar = nativeToolBar();
    // A 0 can mean disabled, an unknown id or no bar; FindById tells these cases apart.
    return bar && bar->FindById(id) ? flag(bar->GetToolEnabled(id)) : 0;
}

rt::String wxToolBar::GetToolLongHelp(int32_t id)
{
    ::wxToolBar* bar = nativeToolBar();
    return bar && bar->FindById(id) ? fromWxString(bar->GetToolLongHelp(id)) : rt::String();
}

int32_t wxToolBar::GetToolPacking()
{
    ::wxToolBar* bar = nativeToolBar();
    return bar ? bar->GetToolPacking() : 0;
}

int32_t wxToolBar::GetToolPos(int32_t id)
{
    ::wxToolBar* bar = nativeToolBar();
    // Without a bar the answer is -1, since 0 is a real position. The toolkit uses the same value
    // for an unknown id.
    return bar ? bar->GetToolPos(id) : -1;
}

int32_t wxToolBar::GetToolSeparation()
{
    ::wxToolBar* bar = nativeToolBar();
    return bar ? bar->GetToolSeparation() : 0;
}

rt::String wxToolBar::GetToolShortHelp(int32_t id)
{
    ::wxToolBar* bar = nativeToolBar();
    return bar && bar->FindById(id) ? fromWxString(bar->GetToolShortHelp(id)) : rt::String();
}

int32_t wxToolBar::GetToolState(int32_t id)
{
    ::wxToolBar* bar = nativeToolBar();
    return bar && bar->FindById(id) ? flag(bar->GetToolState(id)) : 0;
}

namespace {

// The end counts as a place: with three tools 0 to 3 pass, and 3 appends. A null bar fails first,
// so callers may use the bar freely once this is true.
bool canInsertAt(::wxToolBar* bar, int32_t position)
{
    return bar && position >= 0 && static_cast<size_t>(position) <= bar->GetToolsCount();
}

}  // namespace

rt::Ref<wxToolBarToolBase> wxToolBar::InsertControl(int32_t position,
                                                    const rt::Ref<wxControl>& control)
{
    ::wxToolBar* bar = nativeToolBar();
    auto* native = control ? dynamic_cast<::wxControl*>(control->nativeAs<::wxObject>()) : nullptr;
    // The position test comes first because it also rules out a null bar, which the parent
    // comparison alone would not.
    if (!canInsertAt(bar, position) || !native || native->GetParent() != bar)
        return {};
    return toolOf(bar->InsertControl(static_cast<size_t>(position), native));
}

rt::Ref<wxToolBarToolBase> wxToolBar::InsertSeparator(int32_t position)
{
    ::wxToolBar* bar = nativeToolBar();
    // An empty bar accepts only position 0; a refused position gives the null object.
    return canInsertAt(bar, position) ? toolOf(bar->InsertSeparator(static_cast<size_t>(position)))
                                      : rt::Ref<wxToolBarToolBase>();
}

rt::Ref<wxToolBarToolBase> wxToolBar::InsertTool(int32_t position, int32_t id,
                                                 const rt::String& label,
                                                 const rt::Ref<wxBitmap>& bitmap,
                                                 const rt::Ref<wxBitmap>& disabled, int32_t kind,
                                                 const rt::Ref<rt::Object>& clientData,
                                                 const rt::String& shortHelp,
                                                 const rt::String& longHelp)
{
    ::wxToolBar* bar = nativeToolBar();
    const ::wxBitmap* normal = bitmapOf(bitmap);
    // A valid normal bitmap is required even though the disabled one may be left out. Checking
    // before the insertion also means that a refused call makes no ToolData record.
    if (!canInsertAt(bar, position) || !normal || !normal->IsOk())
        return {};
    const ::wxBitmap* grey = bitmapOf(disabled);
    // The kind is cast without a range check, so it must be one of the toolkit's wxItemKind
    // values. A missing disabled bitmap is passed as wxNullBitmap.
    return toolOf(bar->InsertTool(static_cast<size_t>(position), id, toWxString(label), *normal,
                                  grey ? *grey : ::wxNullBitmap,
                                  static_cast<::wxItemKind>(kind), toWxString(shortHelp),
                                  toWxString(longHelp), newToolData(clientData)));
}

// Must follow a round of adding or inserting tools, since those methods do not call it and the
// toolkit lays the bar out here. The bitmap setters of the bar do it themselves.
int32_t wxToolBar::Realize()
{
    ::wxToolBar* bar = nativeToolBar();
    return bar ? flag(bar->Realize()) : 0;
}

rt::Ref<wxToolBarToolBase> wxToolBar::RemoveTool(int32_t id)
{
    ::wxToolBar* bar = nativeToolBar();
    // The toolkit takes the tool out of the bar without deleting it, so the wrapper still names a
    // live tool, unlike after DeleteTool.
    return toolOf(bar ? bar->RemoveTool(id) : nullptr);
}

int32_t wxToolBar::SetMargins(int32_t x, int32_t y)
{
    if (::wxToolBar* bar = nativeToolBar())
        bar->SetMargins(x, y);
    return 0;
}

int32_t wxToolBar::SetToolBitmapSize(int32_t width, int32_t height)
{
    if (::wxToolBar* bar = nativeToolBar())
        bar->SetToolBitmapSize(::wxSize(width, height));
    return 0;
}

int32_t wxToolBar::SetToolClientData(int32_t id, const rt::Ref<rt::Object>& clientData)
{
    ::wxToolBar* bar = nativeToolBar();
    ::wxToolBarToolBase* tool = bar ? bar->FindById(id) : nullptr;
    // Control tools are passed over, as in objectOf, because their client data belongs to the
    // control.
    if (tool && !tool->IsControl())
        tool->SetClientData(newToolData(clientData));
    return 0;
}

namespace {

// Lets the two bitmap setters share one routine, since their lookup, comparison and layout steps
// are the same.
enum class Which { Normal, Disabled };

// Goes through the bar, so that the displayed button changes along with the tool's own record. A
// missing bar or an unknown id both end as a null tool.
void replaceToolBitmap(::wxToolBar* bar, int32_t id, const rt::Ref<wxBitmap>& bitmap, Which which)
{
    ::wxToolBarToolBase* tool = bar ? bar->FindById(id) : nullptr;
    // Separators and controls show no tool bitmap, so they are left alone and the bar is not laid
    // out again.
    if (!tool || !tool->IsButton())
        return;
    // A null wrapper clears the bitmap: the replacement is then wxNullBitmap.
    const ::wxBitmap* native = bitmapOf(bitmap);
    ::wxBitmap replacement = native ? *native : ::wxNullBitmap;
    if (which == Which::Normal) {
        // The comparison is by shared data, not by pixels: a copy of the current bitmap is
        // skipped, while a separately loaded equal picture is set.
        if (!tool->GetNormalBitmap().IsSameAs(replacement))
            bar->SetToolNormalBitmap(id, replacement);
    } else if (!tool->GetDisabledBitmap().IsSameAs(replacement)) {
        bar->SetToolDisabledBitmap(id, replacement);
    }
    // Runs even when the bitmap was the same, so every call on a button tool lays the bar out
    // again, including changes still waiting for a Realize.
    bar->Realize();
}

}  // namespace

int32_t wxToolBar::SetToolDisabledBitmap(int32_t id, const rt::Ref<wxBitmap>& bitmap)
{
    replaceToolBitmap(nativeToolBar(), id, bitmap, Which::Disabled);
    return 0;
}

int32_t wxToolBar::SetToolLongHelp(int32_t id, const rt::String& help)
{
    ::wxToolBar* bar = nativeToolBar();
    if (bar && bar->FindById(id))
        bar->SetToolLongHelp(id, toWxString(help));
    return 0;
}

int32_t wxToolBar::SetToolPacking(int32_t packing)
{
    if (::wxToolBar* bar = nativeToolBar())
        bar->SetToolPacking(packing);
    return 0;
}

int32_t wxToolBar::SetToolShortHelp(int32_t id, const rt::String& help)
{
    ::wxToolBar* bar = nativeToolBar();
    if (bar && bar->FindById(id))
        bar->SetToolShortHelp(id, toWxString(help));
    return 0;
}

int32_t wxToolBar::SetToolNormalBitmap(int32_t id, const rt::Ref<wxBitmap>& bitmap)
{
    replaceToolBitmap(nativeToolBar(), id, bitmap, Which::Normal);
    return 0;
}

int32_t wxToolBar::SetToolSeparation(int32_t separation)
{
    if (::wxToolBar* bar = nativeToolBar())
        bar->SetToolSeparation(separation);
    return 0;
}

int32_t wxToolBar::ToggleTool(int32_t id, int32_t toggle)
{
    ::wxToolBar* bar = nativeToolBar();
    // The low byte of toggle decides, as for EnableTool: 256 switches the tool off.
    if (bar && bar->FindById(id))
        bar->ToggleTool(id, truth(toggle));
    return 0;
}

// --- wxToolBarToolBase -----------------------------------------------------------

::wxToolBarToolBase* wxToolBarToolBase::nativeTool() const
{
    // Null for an empty wrapper or one that holds another kind of object. The methods below then
    // answer 0, an empty string or the null object, or do nothing.
    return dynamic_cast<::wxToolBarToolBase*>(nativeAs<::wxObject>());
}

rt::Ref<wxToolBarToolBase> wxToolBarToolBase::_create(void* ptr)
{
    return wrapNative<wxToolBarToolBase>(ptr);
}

int32_t wxToolBarToolBase::IsButton()
{
    ::wxToolBarToolBase* tool = nativeTool();
    return tool ? flag(tool->IsButton()) : 0;
}

int32_t wxToolBarToolBase::IsControl()
{
    ::wxToolBarToolBase* tool = nativeTool();
    return tool ? flag(tool->IsControl()) : 0;
}

int32_t wxToolBarToolBase::IsSeparator()
{
    ::wxToolBarToolBase* tool = nativeTool();
    return tool ? flag(tool->IsSeparator()) : 0;
}

int32_t wxToolBarToolBase::GetStyle()
{
    ::wxToolBarToolBase* tool = nativeTool();
    // The toolkit's own styles start at 1, so 0 marks a wrapper without a tool.
    return tool ? tool->GetStyle() : 0;
}

int32_t wxToolBarToolBase::GetKind()
{
    ::wxToolBarToolBase* tool = nativeTool();
    // The 0 for a missing tool is also the value of wxITEM_NORMAL, so the kind alone does not
    // prove that a tool exists.
    return tool ? static_cast<int32_t>(tool->GetKind()) : 0;
}

int32_t wxToolBarToolBase::IsEnabled()
{
    ::wxToolBarToolBase* tool = nativeTool();
    return tool ? flag(tool->IsEnabled()) : 0;
}

int32_t wxToolBarToolBase::IsToggled()
{
    ::wxToolBarToolBase* tool = nativeTool();
    return tool ? flag(tool->IsToggled()) : 0;
}

int32_t wxToolBarToolBase::CanBeToggled()
{
    ::wxToolBarToolBase* tool = nativeTool();
    return tool ? flag(tool->CanBeToggled()) : 0;
}

rt::Ref<wxBitmap> wxToolBarToolBase::GetNormalBitmap()
{
    ::wxToolBarToolBase* tool = nativeTool();
    // The caller gets a copy, so changing it does not alter the tool; SetNormalBitmap has to be
    // called for that.
    return tool ? bitmapCopy(tool->GetNormalBitmap()) : rt::Ref<wxBitmap>();
}

rt::Ref<wxBitmap> wxToolBarToolBase::GetDisabledBitmap()
{
    ::wxToolBarToolBase* tool = nativeTool();
    return tool ? bitmapCopy(tool->GetDisabledBitmap()) : rt::Ref<wxBitmap>();
}

rt::Ref<wxBitmap> wxToolBarToolBase::GetBitmap()
{
    ::wxToolBarToolBase* tool = nativeTool();
    if (!tool)
        return {};
    // Follows the tool's current state with no fallback: a disabled tool without a disabled bitmap
    // gives a copy of that empty bitmap, not the normal one.
    return tool->IsEnabled() ? GetNormalBitmap() : GetDisabledBitmap();
}

rt::String wxToolBarToolBase::GetLabel()
{
    ::wxToolBarToolBase* tool = nativeTool();
    return tool ? fromWxString(tool->GetLabel()) : rt::String();
}

rt::String wxToolBarToolBase::GetShortHelp()
{
    ::wxToolBarToolBase* tool = nativeTool();
    return tool ? fromWxString(tool->GetShortHelp()) : rt::String();
}

rt::String wxToolBarToolBase::GetLongHelp()
{
    ::wxToolBarToolBase* tool = nativeTool();
    return tool ? fromWxString(tool->GetLongHelp()) : rt::String();
}

rt::Ref<rt::Object> wxToolBarToolBase::GetClientData()
{
    return objectOf(nativeTool());
}

int32_t wxToolBarToolBase::Enable(int32_t enable)
{
    ::wxToolBarToolBase* tool = nativeTool();
    // The answer tells whether the state changed, not what it is: enabling an enabled tool gives
    // 0. This acts on the tool itself, while wxToolBar::EnableTool goes through the bar.
    return tool ? flag(tool->Enable(truth(enable))) : 0;
}

int32_t wxToolBarToolBase::Toggle()
{
    ::wxToolBarToolBase* tool = nativeTool();
    // Plain buttons, separators and controls have no on and off state, so they are skipped; a
    // check tool that is on goes off.
    if (tool && tool->CanBeToggled())
        tool->Toggle(!tool->IsToggled());
    return 0;
}

int32_t wxToolBarToolBase::SetToggle(int32_t toggle)
{
    ::wxToolBarToolBase* tool = nativeTool();
    // Gives 1 only when the state really changed, so setting an active tool active again answers
    // 0.
    return tool ? flag(tool->SetToggle(truth(toggle))) : 0;
}

int32_t wxToolBarToolBase::SetShortHelp(const rt::String& help)
{
    ::wxToolBarToolBase* tool = nativeTool();
    // The toolkit reports a change, so giving the text the tool already has answers 0.
    return tool ? flag(tool->SetShortHelp(toWxString(help))) : 0;
}

int32_t wxToolBarToolBase::SetLongHelp(const rt::String& help)
{
    ::wxToolBarToolBase* tool = nativeTool();
    return tool ? flag(tool->SetLongHelp(toWxString(help))) : 0;
}

int32_t wxToolBarToolBase::SetNormalBitmap(const rt::Ref<wxBitmap>& bitmap)
{
    ::wxToolBarToolBase* tool = nativeTool();
    const ::wxBitmap* native = bitmapOf(bitmap);
    ::wxBitmap replacement = native ? *native : ::wxNullBitmap;
    // Skips a bitmap that shares its data with the current one. Unlike the bar's setter of the
    // same name, this changes the tool alone and runs no Realize.
    if (tool && !tool->GetNormalBitmap().IsSameAs(replacement))
        tool->SetNormalBitmap(replacement);
    return 0;
}

int32_t wxToolBarToolBase::SetDisabledBitmap(const rt::Ref<wxBitmap>& bitmap)
{
    ::wxToolBarToolBase* tool = nativeTool();
    const ::wxBitmap* native = bitmapOf(bitmap);
    ::wxBitmap replacement = native ? *native : ::wxNullBitmap;
    // A null wrapper clears the disabled bitmap, and clearing it twice changes nothing the second
    // time.
    if (tool && !tool->GetDisabledBitmap().IsSameAs(replacement))
        tool->SetDisabledBitmap(replacement);
    return 0;
}

int32_t wxToolBarToolBase::SetLabel(const rt::String& label)
{
    if (::wxToolBarToolBase* tool = nativeTool())
        tool->SetLabel(toWxString(label));
    return 0;
}

int32_t wxToolBarToolBase::SetClientData(rt::Ref<rt::Object> data)
{
    ::wxToolBarToolBase* tool = nativeTool();
    // The data of a control tool is the control's own and must be neither deleted nor replaced
    // here.
    if (!tool || tool->IsControl())
        return 0;
    // Has to happen before the new record takes its place, or the old address would be lost.
    // Client data of another type casts to null, and deleting null does nothing. The application
    // object itself survives.
    delete dynamic_cast<ToolData*>(tool->GetClientData());
    tool->SetClientData(newToolData(data));
    return 0;
}

int32_t wxToolBarToolBase::Detach()
{
    if (::wxToolBarToolBase* tool = nativeTool())
        tool->Detach();
    return 0;
}

int32_t wxToolBarToolBase::Attach(const rt::Ref<wxToolBar>& toolBar)
{
    // A null wrapper, or one without a native bar, passes null on, which leaves the tool with no
    // bar.
    if (::wxToolBarToolBase* tool = nativeTool())
        tool->Attach(toolBar ? toolBar->nativeToolBar() : nullptr);
    return 0;
}

}  // namespace gui
