// Notebooks: pages come back as their own wrappers, selection answers and
// events, and the image list the notebook takes over.

#include "gui/controls/ControlEvents.h"
#include "gui/controls/wxNotebook.h"
#include "gui/controls/wxPanel.h"
#include "gui/drawing/wxImageList.h"
#include "tests/gui/ControlProbes.h"

#include <vector>

namespace {

// Drives a real notebook and checks what its wrapper reports. The fixture puts a new, empty
// notebook into the test frame before each test, and addPage makes a panel inside the notebook and
// adds it at the end. Tests then change the selection, or destroy the frame or single pages, and
// look at the events heard and at wxObjectPtr, which becomes null when a wrapper loses its native
// object.
constexpr int32_t kPageChanged = 802;
constexpr int32_t kPageChanging = 803;

class Notebooks : public controltests::ControlFrame {
protected:
    void SetUp() override
    {
        // Must run first: the notebook needs the frame as its parent.
        ControlFrame::SetUp();
        book = gui::wxNotebook::CreateNotebook(frame, -1, 0, 0, 380, 280, 0);
    }

    rt::Ref<gui::wxPanel> addPage(const rt::String& text)
    {
        // The panel's parent is the notebook and not the frame, as the toolkit requires of pages.
        // It is added unselected (0) and without an image (-1).
        rt::Ref<gui::wxPanel> page = gui::wxPanel::CreatePanel(book, -1, 0, 0, -1, -1, 0);
        EXPECT_EQ(book->AddPage(page, text, 0, -1), 1);
        return page;
    }

    rt::Ref<gui::wxNotebook> book;
};

TEST_F(Notebooks, NewNotebookHasNoPage)
{
    EXPECT_EQ(book->GetPageCount(), 0);
    EXPECT_EQ(book->GetSelection(), -1);
    EXPECT_FALSE(book->GetCurrentPage());
    EXPECT_FALSE(book->GetPage(0));
}

TEST_F(Notebooks, PagesComeBackAsTheirOwnWrappers)
{
    rt::Ref<gui::wxPanel> network = addPage(u"Network");
    rt::Ref<gui::wxPanel> favourites = addPage(u"Favourites");
    EXPECT_EQ(book->GetPage(0).get(), network.get());
    EXPECT_EQ(book->GetPage(1).get(), favourites.get());
    EXPECT_EQ(book->GetCurrentPage().get(), network.get());  // the first page is selected
    EXPECT_FALSE(book->GetPage(2));
    EXPECT_FALSE(book->GetPage(-1));
    EXPECT_EQ(book->GetPageText(1), u"Favourites");
    destroyFrame();
    EXPECT_EQ(network->wxObjectPtr, nullptr);
    EXPECT_EQ(favourites->wxObjectPtr, nullptr);
}

TEST_F(Notebooks, OnlySetSelectionSendsThePageEvents)
{
    addPage(u"Network");
    addPage(u"Favourites");
    addPage(u"Custom");
    std::vector<std::pair<int32_t, int32_t>> heard;  // (number, selection)
    auto record = [&](const rt::Ref<gui::wxEvent>& event) {
        auto pageEvent = rt::cast<gui::wxNotebookEvent>(event);
        // -9 marks an event of the wrong class; it cannot be mistaken for a page index or for the
        // -1 of no selection.
        heard.emplace_back(event->GetEventType(), pageEvent ? pageEvent->GetSelection() : -9);
        return 0;
    };
    book->ConnectAny(kPageChanged, record, {}, {});
    book->ConnectAny(kPageChanging, record, {}, {});

    // Both calls return the previous selection: page 0 was selected on being added, so this gives
    // 0, and SetSelection(1) below gives 2.
    EXPECT_EQ(book->ChangeSelection(2), 0);
    // Gives a queued event the chance to arrive, so that the silence checked next means something.
    testsupport::pumpFor(std::chrono::milliseconds(20));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(book->SetSelection(1), 2);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return heard.size() >= 2; }));
    // The order matters: changing comes before changed, and both carry the new index 1.
    EXPECT_EQ(heard, (std::vector<std::pair<int32_t, int32_t>>{{kPageChanging, 1},
                                                                 {kPageChanged, 1}}));
    EXPECT_EQ(book->GetSelection(), 1);
}

TEST_F(Notebooks, AssignedImageListLeavesItsWrapper)
{
    rt::Ref<gui::wxImageList> images = gui::wxImageList::CreateImageList(16, 16, 1, 1);
    ASSERT_TRUE(images->wxObjectPtr);
    book->AssignImageList(images);
    // The notebook owns the native list now; a wrapper that kept the pointer could delete it a
    // second time.
    EXPECT_EQ(images->wxObjectPtr, nullptr);
    addPage(u"Network");
    destroyFrame();  // destroys the list with the notebook; the sanitizer build checks it
}

TEST_F(Notebooks, DeleteDestroysThePageAndRemoveLeavesIt)
{
    rt::Ref<gui::wxPanel> first = addPage(u"one");
    rt::Ref<gui::wxPanel> second = addPage(u"two");
    // Taking out page 1 first leaves the other page at index 0 for DeletePage.
    EXPECT_EQ(book->RemovePage(1), 1);
    EXPECT_NE(second->wxObjectPtr, nullptr);
    EXPECT_EQ(book->DeletePage(0), 1);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !first->wxObjectPtr; }));
    EXPECT_EQ(book->GetPageCount(), 0);
    // On an empty notebook the call reports 0 and does nothing more.
    EXPECT_EQ(book->DeletePage(0), 0);
    second->Destroy();
}

}  // namespace
