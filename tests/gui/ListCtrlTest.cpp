// The list control: the one reference each row holds on its object, the
// reused-item loop, sorting through the application's comparator, searches
// and the selection events.

#include "gui/controls/wxListCtrl.h"
#include "gui/controls/wxListItem.h"
#include "gui/core/wxColour.h"
#include "gui/core/wxFont.h"
#include "runtime/RuntimeError.h"
#include "tests/gui/ControlProbes.h"

#include <wx/listctrl.h>

#include <stdexcept>
#include <vector>

namespace {

using controltests::Probe;

constexpr int32_t kReport = 0x0020;       // wxLC_REPORT
constexpr int32_t kSingleSelect = 0x2000;  // wxLC_SINGLE_SEL
constexpr int32_t kSelected = 4;           // the selected state bit
// The two event numbers are compared with GetEventType() in the selection test.
constexpr int32_t kItemSelected = 708;
constexpr int32_t kItemDeselected = 709;

// A negative result puts a first: 10 and 30 give -20, so 10 goes before 30. Both objects must be
// probes and not null, and their values close enough for the difference to fit in int32_t.
int32_t byValue(const rt::Ref<rt::Object>& a, const rt::Ref<rt::Object>& b,
                const rt::Ref<rt::Object>&)
{
    return rt::cast<Probe>(a)->value - rt::cast<Probe>(b)->value;
}

// Each test starts with an empty report list of two columns in which one row at most can be
// selected.
class ListCtrlRows : public controltests::ControlFrame {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the list is created with its frame as parent.
        ControlFrame::SetUp();
        list = gui::wxListCtrl::CreateListCtrl(frame, -1, 0, 0, 300, 200, kReport | kSingleSelect);
        // Column indices 0 and 1 are the valid ones from here on; the tests for refused columns
        // and for emptying the list count on exactly two.
        list->InsertColumn(0, u"Channel", 0, 120);
        list->InsertColumn(1, u"Bit rate", 0, 60);
    }

    // One row per value, labelled by it, each holding a new probe.
    void addRows(const std::vector<int32_t>& values)
    {
        for (int32_t value : values) {
            // Inserting at the current count appends, so the rows stand in the order of the
            // values.
            const int32_t row = list->InsertStringItem(list->GetItemCount(),
                                                       rt::toString(static_cast<int64_t>(value)));
            // The temporary Ref ends with this statement, which leaves the row as the only holder.
            // Probe::live therefore tells how many rows still keep their object.
            list->SetItemData(row, rt::make<Probe>(value));
        }
    }

    // Reads the objects in the current row order, which is how the tests check a sort. Every row
    // must hold a Probe, because the cast result is used without a null check.
    std::vector<int32_t> rowValues()
    {
        std::vector<int32_t> values;
        for (int32_t row = 0; row < list->GetItemCount(); ++row)
            values.push_back(rt::cast<Probe>(list->GetItemData(row))->value);
        return values;
    }

    // Tests may reset this Ref to see what the wrapper itself releases when it goes.
    rt::Ref<gui::wxListCtrl> list;
};

TEST_F(ListCtrlRows, RowKeepsItsObjectUntilTheRowGoes)
{
    addRows({7});
    EXPECT_EQ(Probe::live, 1);
    EXPECT_EQ(list->GetItemData(0)->refCount(), 2);  // the row's and this Ref
    EXPECT_EQ(list->DeleteItem(0), 1);
    EXPECT_EQ(Probe::live, 0);
    EXPECT_FALSE(list->GetItemData(0));  // no such row any more
    EXPECT_EQ(list->DeleteItem(0), 0);
}

TEST_F(ListCtrlRows, SetItemDataReplacesTheReference)
{
    list->InsertStringItem(0, u"row");
    auto probe = rt::make<Probe>();
    EXPECT_EQ(list->SetItemData(0, probe), 1);
    EXPECT_EQ(list->SetItemData(0, probe), 1);  // the same object again
    EXPECT_EQ(probe->refCount(), 2);
    // Setting the row's own object again must come out even: the count stays at the row's
    // reference and the local one.
    EXPECT_EQ(list->SetItemData(0, list->GetItemData(0)), 1);
    EXPECT_EQ(probe->refCount(), 2);
    EXPECT_EQ(list->SetItemData(0, {}), 1);
    EXPECT_EQ(probe->refCount(), 1);
    EXPECT_FALSE(list->GetItemData(0));
    EXPECT_EQ(list->SetItemData(3, probe), 0);  // no such row: nothing kept
    EXPECT_EQ(probe->refCount(), 1);
}

TEST_F(ListCtrlRows, ItemWithoutDataGivesARowWithout)
{
    rt::Ref<gui::wxListItem> item = gui::wxListItem::CreateListItem();
    // A fresh item has no image, no data and no attributes, so inserting it must not give the row
    // a stray object.
    EXPECT_EQ(item->GetImage(), -1);
    EXPECT_FALSE(item->GetData());
    EXPECT_EQ(item->HasAttributes(), 0);
    item->SetText(u"plain");
    EXPECT_EQ(list->InsertItem(item), -1);  // a new item names no row yet
    item->SetId(0);
    EXPECT_EQ(list->InsertItem(item), 0);
    EXPECT_FALSE(list->GetItemData(0));
    EXPECT_EQ(list->GetItemText(0), u"plain");
    EXPECT_EQ(list->DeleteItem(0), 1);
}

// The usual fill: one item object, its id, text and data set for each row.
// Every row holds a reference of its own, so releasing the item or deleting a
// row leaves the other rows' objects whole, and the sort can read them all.
TEST_F(ListCtrlRows, OneItemReusedForEveryRow)
{
    rt::Ref<gui::wxListItem> item = gui::wxListItem::CreateListItem();
    for (int32_t value : {30, 10, 20}) {
        // The current count as id appends a row, so the rows first hold 30, 10, 20.
        item->SetId(list->GetItemCount());
        item->SetText(rt::toString(static_cast<int64_t>(value)));
        // This replaces the item's reference to the previous probe. That probe survives only
        // because its row took a reference of its own in InsertItem.
        item->SetData(rt::make<Probe>(value));
        list->InsertItem(item);
    }
    EXPECT_EQ(Probe::live, 3);
    item.reset();  // it held the last one's reference too
    EXPECT_EQ(Probe::live, 3);
    EXPECT_EQ(list->SortItems(byValue, {}), 1);
    EXPECT_EQ(rowValues(), (std::vector<int32_t>{10, 20, 30}));
    // Row 0 holds 10 after the sort. Deleting it frees that one object and leaves the other two
    // readable.
    list->DeleteItem(0);
    EXPECT_EQ(Probe::live, 2);
    EXPECT_EQ(rowValues(), (std::vector<int32_t>{20, 30}));
}

TEST_F(ListCtrlRows, SetItemWithDataReplacesTheRowsReference)
{
    addRows({1});
    rt::Ref<gui::wxListItem> item = gui::wxListItem::CreateListItem();
    item->SetId(0);
    item->SetData(rt::make<Probe>(2));
    // The row takes a reference to probe 2 and gives up the one to probe 1, which had no other
    // holder.
    EXPECT_EQ(list->SetItem(item), 1);
    EXPECT_EQ(Probe::live, 1);  // the first row object is gone
    // With the item gone the row is the only holder of probe 2, and reading the value below shows
    // that it still lives.
    item.reset();
    EXPECT_EQ(rowValues(), std::vector<int32_t>{2});
}

// One way to empty the list, with the value the call returns and the number of columns it leaves.
struct EmptyingCase {
    const char* name;
    // A pointer to member lets the same test body run for each method; it needs the raw pointer
    // from list.get() on its left side.
    int32_t (gui::wxListCtrl::*empty)();
    int32_t result;
    int32_t columnsLeft;
};

class ListCtrlEmptying : public ListCtrlRows, public testing::WithParamInterface<EmptyingCase> {};

TEST_P(ListCtrlEmptying, FreesEveryRowsObject)
{
    addRows({1, 2, 3});
    // The fixture's rows are the only holders of their probes, so none may be alive once either
    // method returns.
    EXPECT_EQ((list.get()->*GetParam().empty)(), GetParam().result);
    EXPECT_EQ(Probe::live, 0);
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(list->GetColumnCount(), GetParam().columnsLeft);
}

// DeleteAllItems keeps the two columns and answers 1, while ClearAll removes the columns as well
// and answers 0. The last argument names each test case after its method.
INSTANTIATE_TEST_SUITE_P(Ways, ListCtrlEmptying, testing::Values(
    EmptyingCase{"DeleteAllItems", &gui::wxListCtrl::DeleteAllItems, 1, 2},
    EmptyingCase{"ClearAll", &gui::wxListCtrl::ClearAll, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListCtrlRows, DestroyingTheParentFreesTheRowsObjects)
{
    addRows({1, 2});
    // Unlike the first two rows' objects, this one has a holder outside the list. Of three live
    // probes it alone outlasts the frame, with its count back at 1.
    auto kept = rt::make<Probe>(3);
    list->InsertStringItem(2, u"3");
    list->SetItemData(2, kept);
    destroyFrame();
    EXPECT_EQ(Probe::live, 1);
    EXPECT_EQ(kept->refCount(), 1);
    EXPECT_EQ(list->wxObjectPtr, nullptr);
}

TEST_F(ListCtrlRows, SortHandsTheRowObjectsAndItsDataToTheComparator)
{
    addRows({5, -2, 9, 0});
    list->InsertStringItem(4, u"none");  // a row without data reaches it as Null
    auto data = rt::make<Probe>(100);
    int nulls = 0;
    bool sawData = true;
    // The lambda wraps byValue, which cannot take a null object, and records what the sort passes
    // in.
    auto comparator = [&](const rt::Ref<rt::Object>& a, const rt::Ref<rt::Object>& b,
                          const rt::Ref<rt::Object>& third) {
        // Once false the flag stays false, so a single call with another third argument fails the
        // test.
        sawData = sawData && third.get() == data.get();
        if (!a || !b) {
            ++nulls;
            // A null b gives -1 and a null a gives 1, so the object comes first either way; two
            // nulls count as equal.
            return a ? -1 : b ? 1 : 0;  // the row without data goes last
        }
        return byValue(a, b, third);
    };
    EXPECT_EQ(list->SortItems(comparator, data), 1);
    EXPECT_TRUE(sawData);
    // Without this check the test would also pass if the row without data never reached the
    // comparator.
    EXPECT_GT(nulls, 0);
    EXPECT_EQ(list->GetItemText(4), u"none");
    // rowValues() reads an object from every row, so the row without one has to go first.
    list->DeleteItem(4);
    EXPECT_EQ(rowValues(), (std::vector<int32_t>{-2, 0, 5, 9}));
}

TEST_F(ListCtrlRows, SortKeepsItsDataUntilTheNextSortOrTheWrapperGoes)
{
    addRows({2, 1});
    auto data = rt::make<Probe>(100);
    list->SortItems(byValue, data);
    // One reference is the local one, the other is kept by the wrapper after SortItems has
    // returned.
    EXPECT_EQ(data->refCount(), 2);
    // A sort with empty data replaces the kept reference, which brings the count back to 1.
    list->SortItems(byValue, {});
    EXPECT_EQ(data->refCount(), 1);
    list->SortItems(byValue, data);
    destroyFrame();
    EXPECT_EQ(data->refCount(), 2);  // the wrapper lives on with the application
    // Releasing the last Ref to the wrapper ends its hold on the sort data too.
    list.reset();
    EXPECT_EQ(data->refCount(), 1);
}

TEST_F(ListCtrlRows, ComparatorErrorIsRaisedAfterTheSort)
{
    addRows({3, 1, 2});
    // The exception has to reach the caller of SortItems with its own type.
    EXPECT_THROW(list->SortItems([](const rt::Ref<rt::Object>&, const rt::Ref<rt::Object>&,
                                    const rt::Ref<rt::Object>&) -> int32_t {
                                     throw std::runtime_error("comparator failed");
                                 },
                                 {}),
                 std::runtime_error);
    // The failed sort must neither drop a row nor lose a row's reference. The order of the rows is
    // left unchecked until the next sort has succeeded.
    EXPECT_EQ(Probe::live, 3);
    EXPECT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->SortItems(byValue, {}), 1);  // and the list still sorts
    EXPECT_EQ(rowValues(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(ListCtrlRows, SortWithoutAComparatorRaisesTheNullFunctionError)
{
    addRows({2, 1});
    // An empty comparator raises the runtime's own error even though there are rows to sort.
    EXPECT_THROW(list->SortItems({}, {}), rt::RuntimeError);
}

TEST_F(ListCtrlRows, FindsRowsAfterTheStart)
{
    addRows({4, 5});
    // Rows 2 and 3 hold the same object, so only the start row decides which of them a search
    // finds.
    auto shared = rt::make<Probe>(6);
    for (int32_t row : {2, 3}) {
        list->InsertStringItem(row, row == 2 ? u"Radio One" : u"Radio Two");
        list->SetItemData(row, shared);
    }
    EXPECT_EQ(list->FindItemData(-1, shared), 2);
    EXPECT_EQ(list->FindItemData(2, shared), 3);  // never the start row itself
    EXPECT_EQ(list->FindItemData(3, shared), -1);
    // The new probe is held by no row, so the search runs to the end and answers -1.
    EXPECT_EQ(list->FindItemData(-1, rt::make<Probe>()), -1);
    // The last argument chooses the match: 0 wants the whole text, so "Radio" finds nothing, while
    // 1 accepts the start of a text and finds "Radio One" at row 2.
    EXPECT_EQ(list->FindItem(-1, u"Radio Two", 0), 3);
    EXPECT_EQ(list->FindItem(-1, u"Radio", 0), -1);
    EXPECT_EQ(list->FindItem(-1, u"Radio", 1), 2);
    EXPECT_EQ(list->FindItem(2, u"Radio", 1), 3);
}

TEST_F(ListCtrlRows, MovingTheSelectionSendsDeselectedThenSelected)
{
    addRows({1, 2});
    std::vector<std::pair<int32_t, int32_t>> heard;  // (number, row)
    rt::Ref<rt::Object> selectedData;
    // One handler serves both events, so the vector keeps the order in which they arrive.
    auto record = [&](const rt::Ref<gui::wxEvent>& event) {
        auto listEvent = rt::cast<gui::wxListEvent>(event);
        heard.emplace_back(event->GetEventType(), listEvent->GetIndex());
        if (event->GetEventType() == kItemSelected)
            selectedData = listEvent->GetItem()->GetData();
        return 0;
    };
    list->ConnectAny(kItemSelected, record, {}, {});
    list->ConnectAny(kItemDeselected, record, {}, {});

    // The second argument is the new state and the third the mask of bits to change; with both set
    // to the bit, the row becomes selected.
    list->SetItemState(0, kSelected, kSelected);
    // The list allows one selected row, so selecting row 1 first takes the selection from row 0.
    // That gives the deselected event for 0 ahead of the selected event for 1.
    list->SetItemState(1, kSelected, kSelected);
    list->SetItemState(1, kSelected, kSelected);  // selected again: nothing
    EXPECT_EQ(heard, (std::vector<std::pair<int32_t, int32_t>>{
                         {kItemSelected, 0}, {kItemDeselected, 0}, {kItemSelected, 1}}));
    EXPECT_EQ(list->GetNextItem(-1, 1, kSelected), 1);
    ASSERT_TRUE(selectedData);
    EXPECT_EQ(rt::cast<Probe>(selectedData)->value, 2);
    // The test's own reference has to go before the count is read. What remains is the row's
    // reference and the Ref returned by GetItemData.
    selectedData.reset();
    EXPECT_EQ(list->GetItemData(1)->refCount(), 2);  // the event's item counted nothing
}

TEST_F(ListCtrlRows, ColumnPastTheLastIsRefusedQuietly)
{
    addRows({1});
    // Setters answer 0 for column 5 and the width reads as 0; the same calls on column 1 then
    // succeed, so the refusals come from the index alone.
    EXPECT_EQ(list->SetColumnWidth(5, 80), 0);
    EXPECT_EQ(list->GetColumnWidth(5), 0);
    EXPECT_EQ(list->SetStringItem(0, 5, u"x", -1), 0);
    EXPECT_EQ(list->SetStringItem(0, 1, u"128", -1), 1);
    EXPECT_EQ(list->SetColumnWidth(1, 80), 1);
    EXPECT_EQ(list->GetColumnWidth(1), 80);
}

// A virtual list asks its wrapper for every row it shows.
class NumberedRows : public gui::wxListCtrl {
public:
    // Row 2, column 0 gives "20" and row 1, column 1 gives "11", so a text shows which cell was
    // asked for as long as columns stay below 10.
    rt::String OnGetItemText(int32_t row, int32_t column) override
    {
        return rt::toString(static_cast<int64_t>(row * 10 + column));
    }
};

TEST_F(ListCtrlRows, VirtualListTakesItsTextsFromTheWrapper)
{
    constexpr int32_t kVirtual = 0x0200;  // wxLC_VIRTUAL
    // The object is made first and created afterwards, so that the native list is tied to this
    // class and its override rather than to a plain wxListCtrl.
    auto rows = rt::make<NumberedRows>();
    rows->Create(frame, -1, 0, 0, 200, 100, kReport | kVirtual);
    rows->InsertColumn(0, u"n", 0, 50);
    rows->InsertColumn(1, u"m", 0, 50);
    // No row is ever inserted into a virtual list; the count alone tells it which rows it may ask
    // for.
    rows->SetItemCount(3);
    EXPECT_EQ(rows->GetItemCount(), 3);
    EXPECT_EQ(rows->GetItemText(2), u"20");
    rt::Ref<gui::wxListItem> cell = gui::wxListItem::CreateListItem();
    // Id, column and mask tell GetItem which cell and which part of it to fill in.
    cell->SetId(1);
    cell->SetColumn(1);
    cell->SetMask(2);  // the text
    EXPECT_EQ(rows->GetItem(cell), 1);
    EXPECT_EQ(cell->GetText(), u"11");
    EXPECT_FALSE(rows->GetItemData(1));
}

TEST(ListItemAttr, NullValuesStayUnset)
{
    // Empty Refs for both colours and the font must be left out rather than passed on as values.
    rt::Ref<gui::wxListItemAttr> attr = gui::wxListItemAttr::CreateItemAttr({}, {}, {});
    EXPECT_EQ(attr->HasTextColour(), 0);
    EXPECT_EQ(attr->HasBackgroundColour(), 0);
    EXPECT_EQ(attr->HasFont(), 0);
}

}  // namespace
