// Grid, flexible grid and grid-bag sizer wrappers.

#include "gui/windows/wxSizer.h"

#include "gui/windows/SizerModule.h"
#include "gui/windows/ZelSizers.h"
#include "gui/windows/wxWindow.h"

#include <wx/window.h>

namespace gui {

namespace {

// Wraps the toolkit's grid, flexible grid and grid-bag sizers. The Create methods build a native
// sizer that is handed its wrapper, and store it in wxSizerPtr; from then on each call casts that
// pointer to the class it needs and, without a match, does nothing or returns 0 or an empty item.
// Grid-bag calls come in variants naming an item by window, nested sizer or index, and the adding
// ones first test that the cells are free. Toolkit booleans leave as 1 or 0.
int32_t flag(bool value) { return value ? 1 : 0; }

template <class Native>
Native* nativeAs(const wxSizer& wrapper)
{
    // A checked cast: a flexible grid also answers as a plain grid, but a plain grid asked for as
    // a flexible one gives null.
    return dynamic_cast<Native*>(wrapper.nativeSizer());
}

::wxGBSizerItem* gbItemOf(const rt::Ref<wxGBSizerItem>& item)
{
    // An empty reference becomes null, which the toolkit takes as "no item" when it stands for the
    // one to exclude.
    return item ? static_cast<::wxGBSizerItem*>(item->wxSizerItemPtr) : nullptr;
}

void writePosition(const ::wxGBPosition& position, int32_t& row, int32_t& col)
{
    row = position.GetRow();
    col = position.GetCol();
}

void writeSpan(const ::wxGBSpan& span, int32_t& rowspan, int32_t& colspan)
{
    rowspan = span.GetRowspan();
    colspan = span.GetColspan();
}

}  // namespace

// Grid sizers.

rt::Ref<wxGridSizer> wxGridSizer::_create(void* ptr)
{
    return wrapNativeSizer<wxGridSizer>(ptr);
}

rt::Ref<wxGridSizer> wxGridSizer::_xrcNew(void* ptr)
{
    return _create(ptr);
}

// Fixes both counts, unlike Create below, which takes columns only.
rt::Ref<wxGridSizer> wxGridSizer::CreateRC(int32_t rows, int32_t cols, int32_t vgap, int32_t hgap)
{
    sizerModuleInit();
    // The native constructor gets the raw pointer, so a reference has to be held first; the other
    // creators do the same.
    rt::Ref<wxGridSizer> self(this);
    wxSizerPtr = static_cast<::wxObject*>(new ZelGridSizer(this, rows, cols, vgap, hgap));
    return self;
}

// Leaves the row count open, and the toolkit derives it from the entries: seven entries in three
// columns take three rows.
rt::Ref<wxGridSizer> wxGridSizer::Create(int32_t cols, int32_t vgap, int32_t hgap)
{
    sizerModuleInit();
    rt::Ref<wxGridSizer> self(this);
    wxSizerPtr = static_cast<::wxObject*>(new ZelGridSizer(this, cols, vgap, hgap));
    return self;
}

int32_t wxGridSizer::GetCols()
{
    auto* sizer = nativeAs<::wxGridSizer>(*this);
    // A 0 can mean no native sizer, or a column count left open for the toolkit to work out.
    return sizer ? sizer->GetCols() : 0;
}

int32_t wxGridSizer::GetHGap()
{
    auto* sizer = nativeAs<::wxGridSizer>(*this);
    return sizer ? sizer->GetHGap() : 0;
}

int32_t wxGridSizer::GetRows()
{
    auto* sizer = nativeAs<::wxGridSizer>(*this);
    return sizer ? sizer->GetRows() : 0;
}

int32_t wxGridSizer::GetVGap()
{
    auto* sizer = nativeAs<::wxGridSizer>(*this);
    return sizer ? sizer->GetVGap() : 0;
}

int32_t wxGridSizer::SetCols(int32_t cols)
{
    auto* sizer = nativeAs<::wxGridSizer>(*this);
    // Rows and columns may not both be 0, as the layout needs one fixed side. With two rows, 0
    // columns is accepted and the columns follow the entries; with 0 rows it's dropped.
    if (sizer && cols >= 0 && (cols != 0 || sizer->GetRows() != 0))
        sizer->SetCols(cols);
    return 0;
}

int32_t wxGridSizer::SetHGap(int32_t gap)
{
    if (auto* sizer = nativeAs<::wxGridSizer>(*this))
        sizer->SetHGap(gap);
    return 0;
}

int32_t wxGridSizer::SetRows(int32_t rows)
{
    auto* sizer = nativeAs<::wxGridSizer>(*this);
    // Mirror of SetCols, which makes the order matter when changing the fixed side: from three
    // columns and open rows, call SetRows(2) first and SetCols(0) second. The other way round,
    // SetCols(0) is ignored.
    if (sizer && rows >= 0 && (rows != 0 || sizer->GetCols() != 0))
        sizer->SetRows(rows);
    return 0;
}

int32_t wxGridSizer::SetVGap(int32_t gap)
{
    if (auto* sizer = nativeAs<::wxGridSizer>(*this))
        sizer->SetVGap(gap);
    return 0;
}

// Flexible grid sizers.

rt::Ref<wxFlexGridSizer> wxFlexGridSizer::_create(void* ptr)
{
    return wrapNativeSizer<wxFlexGridSizer>(ptr);
}

rt::Ref<wxFlexGridSizer> wxFlexGridSizer::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxFlexGridSizer> wxFlexGridSizer::Create(int32_t cols, int32_t vgap, int32_t hgap)
{
    sizerModuleInit();
    rt::Ref<wxFlexGridSizer> self(this);
    wxSizerPtr = static_cast<::wxObject*>(new ZelFlexGridSizer(this, cols, vgap, hgap));
    return self;
}

rt::Ref<wxFlexGridSizer> wxFlexGridSizer::CreateRC(int32_t rows, int32_t cols, int32_t vgap,
                                                   int32_t hgap)
{
    sizerModuleInit();
    rt::Ref<wxFlexGridSizer> self(this);
    wxSizerPtr = static_cast<::wxObject*>(new ZelFlexGridSizer(this, rows, cols, vgap, hgap));
    return self;
}

// Indexes count from 0. The proportion splits spare width among growable columns: with 1 and 3, 80
// spare pixels become 20 and 60. If all proportions are 0, they share equally.
int32_t wxFlexGridSizer::AddGrowableCol(int32_t index, int32_t proportion)
{
    if (auto* sizer = nativeAs<::wxFlexGridSizer>(*this))
        sizer->AddGrowableCol(static_cast<size_t>(index), proportion);
    return 0;
}

// The same rule for rows and spare height.
int32_t wxFlexGridSizer::AddGrowableRow(int32_t index, int32_t proportion)
{
    if (auto* sizer = nativeAs<::wxFlexGridSizer>(*this))
        sizer->AddGrowableRow(static_cast<size_t>(index), proportion);
    return 0;
}

int32_t wxFlexGridSizer::GetFlexibleDirection()
{
    auto* sizer = nativeAs<::wxFlexGridSizer>(*this);
    // The real answers are wxHORIZONTAL, wxVERTICAL or wxBOTH, none of which is 0, so 0 tells that
    // there is no flexible grid.
    return sizer ? sizer->GetFlexibleDirection() : 0;
}

int32_t wxFlexGridSizer::GetNonFlexibleGrowMode()
{
    auto* sizer = nativeAs<::wxFlexGridSizer>(*this);
    // Here 0 is ambiguous: it's also the value of wxFLEX_GROWMODE_NONE.
    return sizer ? static_cast<int32_t>(sizer->GetNonFlexibleGrowMode()) : 0;
}

int32_t wxFlexGridSizer::RemoveGrowableCol(int32_t index)
{
    if (auto* sizer = nativeAs<::wxFlexGridSizer>(*this))
        sizer->RemoveGrowableCol(static_cast<size_t>(index));
    return 0;
}

int32_t wxFlexGridSizer::RemoveGrowableRow(int32_t index)
{
    if (auto* sizer = nativeAs<::wxFlexGridSizer>(*this))
        sizer->RemoveGrowableRow(static_cast<size_t>(index));
    return 0;
}

int32_t wxFlexGridSizer::SetFlexibleDirection(int32_t direction)
{
    // Takes wxHORIZONTAL, wxVERTICAL or wxBOTH; in a direction left out, the grow mode set below
    // decides how cells grow.
    if (auto* sizer = nativeAs<::wxFlexGridSizer>(*this))
        sizer->SetFlexibleDirection(direction);
    return 0;
}

int32_t wxFlexGridSizer::SetNonFlexibleGrowMode(int32_t mode)
{
    if (auto* sizer = nativeAs<::wxFlexGridSizer>(*this))
        sizer->SetNonFlexibleGrowMode(static_cast<::wxFlexSizerGrowMode>(mode));
    return 0;
}

// Grid-bag sizers.

rt::Ref<wxGridBagSizer> wxGridBagSizer::_create(void* ptr)
{
    return wrapNativeSizer<wxGridBagSizer>(ptr);
}

rt::Ref<wxGridBagSizer> wxGridBagSizer::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxGridBagSizer> wxGridBagSizer::CreateGridBagSizer(int32_t vgap, int32_t hgap)
{
    // Makes the wrapper first; CreateGB then attaches the native sizer to it.
    return rt::make<wxGridBagSizer>()->CreateGB(vgap, hgap);
}

rt::Ref<wxGridBagSizer> wxGridBagSizer::CreateGB(int32_t vgap, int32_t hgap)
{
    sizerModuleInit();
    rt::Ref<wxGridBagSizer> self(this);
    wxSizerPtr = static_cast<::wxObject*>(new ZelGridBagSizer(this, vgap, hgap));
    return self;
}

namespace {

// The toolkit asserts when the cells are taken; the answer is then no item.
template <class What>
::wxSizerItem* addAt(::wxGridBagSizer* sizer, What what, int32_t row, int32_t col,
                     int32_t rowspan, int32_t colspan, int32_t flag, int32_t border)
{
    ::wxGBPosition position(row, col);
    ::wxGBSpan span(rowspan, colspan);
    // With an item at row 0, column 0 spanning two columns, adding at row 0, column 1 is refused.
    // The null test has to come first, since the overlap test calls into the sizer.
    if (!sizer || sizer->CheckForIntersection(position, span))
        return nullptr;
    // The type of what selects the toolkit's overload, so windows and nested sizers share this one
    // path.
    return sizer->Add(what, position, span, flag, border);
}

}  // namespace

rt::Ref<wxSizerItem> wxGridBagSizer::AddGB(const rt::Ref<wxWindow>& window, int32_t row,
                                           int32_t col, int32_t rowspan, int32_t colspan,
                                           int32_t flag, int32_t border)
{
    // A refused add arrives here as null, so callers should test the item they get back.
    return wxSizerItem::_create(addAt(nativeAs<::wxGridBagSizer>(*this), wxWindow::nativeOf(window),
                                      row, col, rowspan, colspan, flag, border));
}

// On success the bag owns the nested native sizer and destroys it along with itself.
rt::Ref<wxSizerItem> wxGridBagSizer::AddGBSizer(const rt::Ref<wxSizer>& sizer, int32_t row,
                                                int32_t col, int32_t rowspan, int32_t colspan,
                                                int32_t flag, int32_t border)
{
    return wxSizerItem::_create(addAt(nativeAs<::wxGridBagSizer>(*this), nativeOf(sizer), row,
                                      col, rowspan, colspan, flag, border));
}

rt::Ref<wxSizerItem> wxGridBagSizer::AddGBSpacer(int32_t width, int32_t height, int32_t row,
                                                 int32_t col, int32_t rowspan, int32_t colspan,
                                                 int32_t flag, int32_t border)
{
    // A spacer is given as two numbers, which doesn't fit addAt's single argument, so the same
    // overlap test is repeated here.
    auto* sizer = nativeAs<::wxGridBagSizer>(*this);
    ::wxGBPosition position(row, col);
    ::wxGBSpan span(rowspan, colspan);
    if (!sizer || sizer->CheckForIntersection(position, span))
        return wxSizerItem::_create(nullptr);
    return wxSizerItem::_create(sizer->Add(width, height, position, span, flag, border));
}

rt::Ref<wxSizerItem> wxGridBagSizer::AddGBSizerItem(const rt::Ref<wxGBSizerItem>& item)
{
    auto* sizer = nativeAs<::wxGridBagSizer>(*this);
    ::wxGBSizerItem* native = gbItemOf(item);
    // The item brings its own position and span, so they are what gets tested. An item already in
    // this bag overlaps itself and is therefore not added twice.
    if (!sizer || !native || sizer->CheckForIntersection(native))
        return wxSizerItem::_create(nullptr);
    // From here on the bag owns the native item.
    return wxSizerItem::_create(sizer->Add(native));
}

// The excluded item is skipped in the test, which lets an item be checked against all the others
// but itself. An empty reference excludes nothing.
int32_t wxGridBagSizer::CheckForIntersection(const rt::Ref<wxGBSizerItem>& item,
                                             const rt::Ref<wxGBSizerItem>& exclude)
{
    auto* sizer = nativeAs<::wxGridBagSizer>(*this);
    ::wxGBSizerItem* native = gbItemOf(item);
    // A 0 means no overlap, but also that there was no sizer or no item to test.
    return sizer && native ? flag(sizer->CheckForIntersection(native, gbItemOf(exclude))) : 0;
}

// Tests bare cells, with no item needed: row 1, column 2 with a span of 2 by 1 covers rows 1 and 2
// of column 2.
int32_t wxGridBagSizer::CheckForIntersectionPos(int32_t row, int32_t col, int32_t rowspan,
                                                int32_t colspan,
                                                const rt::Ref<wxGBSizerItem>& exclude)
{
    auto* sizer = nativeAs<::wxGridBagSizer>(*this);
    return sizer ? flag(sizer->CheckForIntersection(::wxGBPosition(row, col),
                                                    ::wxGBSpan(rowspan, colspan),
                                                    gbItemOf(exclude)))
                 : 0;
}

// Compares native windows, so any wrapper of the same window finds the item.
rt::Ref<wxGBSizerItem> wxGridBagSizer::FindItemWindow(const rt::Ref<wxWindow>& window)
{
    auto* sizer = nativeAs<::wxGridBagSizer>(*this);
    return wxGBSizerItem::_create(sizer ? sizer->FindItem(wxWindow::nativeOf(window)) : nullptr);
}

rt::Ref<wxGBSizerItem> wxGridBagSizer::FindItemSizer(const rt::Ref<wxSizer>& nested)
{
    auto* sizer = nativeAs<::wxGridBagSizer>(*this);
    return wxGBSizerItem::_create(sizer ? sizer->FindItem(nativeOf(nested)) : nullptr);
}

rt::Ref<wxGBSizerItem> wxGridBagSizer::FindItemAtPoint(int32_t x, int32_t y)
{
    auto* sizer = nativeAs<::wxGridBagSizer>(*this);
    // The point is in pixels and so depends on the last layout, unlike the cell lookup below.
    return wxGBSizerItem::_create(sizer ? sizer->FindItemAtPoint(::wxPoint(x, y)) : nullptr);
}

rt::Ref<wxGBSizerItem> wxGridBagSizer::FindItemAtPosition(int32_t row, int32_t col)
{
    auto* sizer = nativeAs<::wxGridBagSizer>(*this);
    // Matches any cell the item covers, not just its first: an item at row 0, column 0 spanning
    // two columns is also found at row 0, column 1.
    return wxGBSizerItem::_create(sizer ? sizer->FindItemAtPosition(::wxGBPosition(row, col))
                                        : nullptr);
}

// Takes the column before the row, the reverse of the toolkit's call and of the other methods
// here, so the two are swapped on the way in.
int32_t wxGridBagSizer::GetCellSize(int32_t col, int32_t row, int32_t& width, int32_t& height)
{
    if (auto* sizer = nativeAs<::wxGridBagSizer>(*this)) {
        ::wxSize size = sizer->GetCellSize(row, col);
        // Both outputs keep the caller's values when there is no native sizer; the 0 returned
        // doesn't tell the cases apart.
        width = size.GetWidth();
        height = size.GetHeight();
    }
    return 0;
}

// This is the size given to rows and columns that hold no item.
int32_t wxGridBagSizer::GetEmptyCellSize(int32_t& width, int32_t& height)
{
    if (auto* sizer = nativeAs<::wxGridBagSizer>(*this)) {
        ::wxSize size = sizer->GetEmptyCellSize();
        width = size.GetWidth();
        height = size.GetHeight();
    }
    return 0;
}

int32_t wxGridBagSizer::GetItemPositionWindow(const rt::Ref<wxWindow>& window, int32_t& row,
                                              int32_t& col)
{
    // Without a native sizer, row and col stay as the caller set them, so give them a known value
    // beforehand. The other position and span getters behave alike.
    if (auto* sizer = nativeAs<::wxGridBagSizer>(*this))
        writePosition(sizer->GetItemPosition(wxWindow::nativeOf(window)), row, col);
    return 0;
}

int32_t wxGridBagSizer::GetItemPositionSizer(const rt::Ref<wxSizer>& nested, int32_t& row,
                                             int32_t& col)
{
    if (auto* sizer = nativeAs<::wxGridBagSizer>(*this))
        writePosition(sizer->GetItemPosition(nativeOf(nested)), row, col);
    return 0;
}

int32_t wxGridBagSizer::GetItemPosition(int32_t index, int32_t& row, int32_t& col)
{
    // The index follows the order in which items were added, counting from 0, and has nothing to
    // do with their cells.
    if (auto* sizer = nativeAs<::wxGridBagSizer>(*this))
        writePosition(sizer->GetItemPosition(static_cast<size_t>(index)), row, col);
    return 0;
}

int32_t wxGridBagSizer::GetItemSpanWindow(const rt::Ref<wxWindow>& window, int32_t& rowspan,
                                          int32_t& colspan)
{
    // A span counts cells, so an item filling a single cell gives 1 and 1.
    if (auto* sizer = nativeAs<::wxGridBagSizer>(*this))
        writeSpan(sizer->GetItemSpan(wxWindow::nativeOf(window)), rowspan, colspan);
    return 0;
}

int32_t wxGridBagSizer::GetItemSpanSizer(const rt::Ref<wxSizer>& nested, int32_t& rowspan,
                                         int32_t& colspan)
{
    if (auto* sizer = nativeAs<::wxGridBagSizer>(*this))
        writeSpan(sizer->GetItemSpan(nativeOf(nested)), rowspan, colspan);
    return 0;
}

int32_t wxGridBagSizer::GetItemSpan(int32_t index, int32_t& rowspan, int32_t& colspan)
{
    if (auto* sizer = nativeAs<::wxGridBagSizer>(*this))
        writeSpan(sizer->GetItemSpan(static_cast<size_t>(index)), rowspan, colspan);
    return 0;
}

int32_t wxGridBagSizer::RecalcSizes()
{
    return 0;
}

int32_t wxGridBagSizer::SetEmptyCellSize(int32_t width, int32_t height)
{
    // Affects only rows and columns without items, and shows at the next layout.
    if (auto* sizer = nativeAs<::wxGridBagSizer>(*this))
        sizer->SetEmptyCellSize(::wxSize(width, height));
    return 0;
}

int32_t wxGridBagSizer::SetItemPositionWindow(const rt::Ref<wxWindow>& window, int32_t row,
                                              int32_t col)
{
    auto* sizer = nativeAs<::wxGridBagSizer>(*this);
    // The toolkit refuses a move onto cells another item covers and leaves the item in place,
    // which gives 0. The item's own cells don't count against it, so a two-column item can shift
    // by one column.
    return sizer ? flag(sizer->SetItemPosition(wxWindow::nativeOf(window), ::wxGBPosition(row, col)))
                 : 0;
}

int32_t wxGridBagSizer::SetItemPositionSizer(const rt::Ref<wxSizer>& nested, int32_t row,
                                             int32_t col)
{
    auto* sizer = nativeAs<::wxGridBagSizer>(*this);
    // Same rule for a nested sizer, found by its native pointer.
    return sizer ? flag(sizer->SetItemPosition(nativeOf(nested), ::wxGBPosition(row, col))) : 0;
}

int32_t wxGridBagSizer::SetItemPosition(int32_t index, int32_t row, int32_t col)
{
    auto* sizer = nativeAs<::wxGridBagSizer>(*this);
    // Moving an item leaves its index alone, so one index stays valid over several moves.
    return sizer ? flag(sizer->SetItemPosition(static_cast<size_t>(index),
                                               ::wxGBPosition(row, col)))
                 : 0;
}

int32_t wxGridBagSizer::SetItemSpanWindow(const rt::Ref<wxWindow>& window, int32_t rowspan,
                                          int32_t colspan)
{
    auto* sizer = nativeAs<::wxGridBagSizer>(*this);
    // Widening is refused like a move: an item at row 0, column 0 can't grow to two columns while
    // another sits at row 0, column 1. The old span then stays and the answer is 0.
    return sizer ? flag(sizer->SetItemSpan(wxWindow::nativeOf(window),
                                           ::wxGBSpan(rowspan, colspan)))
                 : 0;
}

int32_t wxGridBagSizer::SetItemSpanSizer(const rt::Ref<wxSizer>& nested, int32_t rowspan,
                                         int32_t colspan)
{
    auto* sizer = nativeAs<::wxGridBagSizer>(*this);
    // To move and widen an item, make both calls and check each answer, as either can be refused
    // on its own.
    return sizer ? flag(sizer->SetItemSpan(nativeOf(nested), ::wxGBSpan(rowspan, colspan))) : 0;
}

int32_t wxGridBagSizer::SetItemSpan(int32_t index, int32_t rowspan, int32_t colspan)
{
    auto* sizer = nativeAs<::wxGridBagSizer>(*this);
    // As with the other setters, 1 means the new span is in place, and 0 a refusal or no native
    // sizer.
    return sizer ? flag(sizer->SetItemSpan(static_cast<size_t>(index), ::wxGBSpan(rowspan, colspan)))
                 : 0;
}

}  // namespace gui
