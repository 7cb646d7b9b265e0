// The program's pictures on the frame: the icon of the frame and of its
// screens, and the navigation trees' pictures, the edition's strip with a
// group picture and one picture for each place in a group.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <vector>

#include "app/edition.h"
#include "app/program_settings.h"
#include "app_rules/navigation_tree.h"
#include "data/settings.h"
#include "frame_fixture.h"
#include "navigation_ids.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

constexpr int kImageSize = 16;
// A group's picture and one for each item of the largest group: the basics
// of the high-school edition, with its thirteen items.
constexpr int kTreeImages = 1 + 13;
constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

struct ItemImages {
    int image;
    int selected;
    bool operator==(const ItemImages&) const = default;
};

ItemImages ImagesOf(HWND tree, HTREEITEM item) {
    TVITEMW data{};
    data.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    data.hItem = item;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data));
    return {data.iImage, data.iSelectedImage};
}

HTREEITEM Next(HWND tree, HTREEITEM item, UINT how) {
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
}

HIMAGELIST TreeImages(HWND tree) {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(tree, TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
}

// Pixels as 0xRRGGBB, rows from the top.
std::vector<std::uint32_t> Pixels(HDC dc, HBITMAP bitmap, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
    GetDIBits(dc, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
    for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}

// The program's bitmap resource as linked into this test.
std::vector<std::uint32_t> ResourcePixels(int id, int* width) {
    auto bitmap = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (bitmap == nullptr) return {};
    BITMAP data{};
    GetObjectW(bitmap, sizeof data, &data);
    *width = data.bmWidth;
    HDC screen = GetDC(nullptr);
    std::vector<std::uint32_t> pixels = Pixels(screen, bitmap, data.bmWidth, data.bmHeight);
    ReleaseDC(nullptr, screen);
    DeleteObject(bitmap);
    return pixels;
}

// One picture of the list as the tree draws it, over white.
std::vector<std::uint32_t> DrawnImage(HIMAGELIST images, int index) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Full colour whatever the screen's depth, so colours come back as drawn.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = kImageSize;
    info.bmiHeader.biHeight = -kImageSize;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, target);
    RECT all{0, 0, kImageSize, kImageSize};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ImageList_Draw(images, index, dc, 0, 0, ILD_NORMAL);
    SelectObject(dc, old);
    std::vector<std::uint32_t> pixels = Pixels(dc, target, kImageSize, kImageSize);
    DeleteObject(target);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Every picture of the list is the one of the strip at its place, with the
// strip's magenta left clear.
void ExpectPicturesOfStrip(HIMAGELIST images, int stripId) {
    int width = 0;
    const std::vector<std::uint32_t> strip = ResourcePixels(stripId, &width);
    ASSERT_EQ(width, kTreeImages * kImageSize);
    for (int image = 0; image < kTreeImages; ++image) {
        const std::vector<std::uint32_t> drawn = DrawnImage(images, image);
        int clear = 0;
        for (int y = 0; y < kImageSize; ++y) {
            for (int x = 0; x < kImageSize; ++x) {
                const std::uint32_t source = strip[y * width + image * kImageSize + x];
                const std::uint32_t expected = source == kMagenta ? kWhite : source;
                clear += source == kMagenta ? 1 : 0;
                ASSERT_EQ(drawn[y * kImageSize + x], expected)
                    << "picture " << image << " at (" << x << ", " << y << ")";
            }
        }
        EXPECT_GT(clear, 0) << "picture " << image << " has no clear edge";
    }
}

// Both trees hold the list; every group and item at the top shows the group
// picture, every item the picture of its place in its group, chosen or not.
void ExpectTreePictures(app::CNavigationPaneDlg& pane, int schoolKind) {
    HIMAGELIST images = TreeImages(pane.Tree(NavTab::kKavelo));
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(TreeImages(pane.Tree(NavTab::kPrinalto)), images);
    EXPECT_EQ(ImageList_GetImageCount(images), kTreeImages);
    int width = 0;
    int height = 0;
    ASSERT_TRUE(ImageList_GetIconSize(images, &width, &height));
    EXPECT_EQ(width, kImageSize);
    EXPECT_EQ(height, kImageSize);

    for (NavTab tab : {NavTab::kKavelo, NavTab::kPrinalto}) {
        HWND tree = pane.Tree(tab);
        const std::vector<NavNode> table = NavigationTree(tab, schoolKind, app::g_detailMode);
        size_t group = 0;
        for (HTREEITEM root = Next(tree, nullptr, TVGN_ROOT); root != nullptr;
             root = Next(tree, root, TVGN_NEXT), ++group) {
            EXPECT_EQ(ImagesOf(tree, root), (ItemImages{0, 0})) << "group " << group;
            int place = 0;
            for (HTREEITEM child = Next(tree, root, TVGN_CHILD); child != nullptr;
                 child = Next(tree, child, TVGN_NEXT)) {
                ++place;
                EXPECT_EQ(ImagesOf(tree, child), (ItemImages{place, place}))
                    << "group " << group << " item " << place;
                EXPECT_LT(place, kTreeImages);
            }
            ASSERT_LT(group, table.size());
            EXPECT_EQ(static_cast<size_t>(place), table[group].items.size());
        }
        EXPECT_EQ(group, table.size());
    }
}

using FrameImages = FrameTest;

// A frame made in the given edition; the edition before is restored afterwards,
// as other tests leave theirs behind.
template <app::Edition kEdition>
class EditionFrameImages : public FrameTest {
  protected:
    void SetUp() override {
        edition_ = app::CurrentEdition();
        schoolKind_ = g_schoolKind;
        app::SetCurrentEdition(kEdition);
        g_schoolKind =
            kEdition == app::Edition::kJuniorHigh ? kJuniorHighEdition : kHighSchoolEdition;
        FrameTest::SetUp();
    }
    void TearDown() override {
        FrameTest::TearDown();
        app::SetCurrentEdition(edition_);
        g_schoolKind = schoolKind_;
    }

  private:
    app::Edition edition_ = app::Edition::kHighSchool;
    int schoolKind_ = kHighSchoolEdition;
};
using HighSchoolFrameImages = EditionFrameImages<app::Edition::kHighSchool>;
using JuniorHighFrameImages = EditionFrameImages<app::Edition::kJuniorHigh>;

TEST_F(HighSchoolFrameImages, TreesShowTheHighSchoolStripByPlaceInGroup) {
    app::CNavigationPaneDlg& pane = frame->NavigationPane();
    ExpectTreePictures(pane, kHighSchoolEdition);
    ExpectPicturesOfStrip(TreeImages(pane.Tree(NavTab::kKavelo)), IDB_NAV_IMAGES_HIGH);

    // The thirteenth of the basics, present only in this edition, has the last picture.
    HWND tree = pane.Tree(NavTab::kKavelo);
    HTREEITEM last = pane.FindItem(NavTab::kKavelo, "選択群情報設定");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(ImagesOf(tree, last), (ItemImages{13, 13}));
    HTREEITEM teachers = pane.FindItem(NavTab::kKavelo, "先生情報設定");
    ASSERT_NE(teachers, nullptr);
    EXPECT_EQ(ImagesOf(tree, teachers), (ItemImages{8, 8}));
    HTREEITEM span = pane.FindItem(NavTab::kKavelo, "期間");
    ASSERT_NE(span, nullptr);
    EXPECT_EQ(ImagesOf(tree, span), (ItemImages{0, 0}));
}

TEST_F(JuniorHighFrameImages, TreesShowTheJuniorHighStripByPlaceInGroup) {
    int highWidth = 0;
    int juniorWidth = 0;
    ASSERT_NE(ResourcePixels(IDB_NAV_IMAGES_HIGH, &highWidth),
              ResourcePixels(IDB_NAV_IMAGES_JUNIOR, &juniorWidth))
        << "the editions' strips must differ for this test to tell them apart";

    app::CNavigationPaneDlg& pane = frame->NavigationPane();
    ExpectTreePictures(pane, kJuniorHighEdition);
    ExpectPicturesOfStrip(TreeImages(pane.Tree(NavTab::kKavelo)), IDB_NAV_IMAGES_JUNIOR);
    EXPECT_EQ(pane.FindItem(NavTab::kKavelo, "選択群情報設定"), nullptr);
}

int IconWidth(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return 0;
    BITMAP colour{};
    GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof colour, &colour);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    return colour.bmWidth;
}

// The width of the icon resource's own image the system picks for this size.
int ResourceIconWidth(int size) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(IDR_MAINFRAME), RT_GROUP_ICON);
    if (group == nullptr) return 0;
    auto* directory = static_cast<BYTE*>(LockResource(LoadResource(module, group)));
    const int id = LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR);
    HRSRC image = FindResourceW(module, MAKEINTRESOURCEW(id), RT_ICON);
    if (image == nullptr) return 0;
    const auto* header =
        static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, image)));
    return header != nullptr ? header->biWidth : 0;
}

TEST_F(FrameImages, FrameAndScreensCarryTheProgramIcon) {
    EXPECT_EQ(ResourceIconWidth(16), 16);
    EXPECT_EQ(ResourceIconWidth(32), 32);

    auto frameIcon = reinterpret_cast<HICON>(GetClassLongPtrW(frame->hwnd(), GCLP_HICON));
    auto frameSmall = reinterpret_cast<HICON>(GetClassLongPtrW(frame->hwnd(), GCLP_HICONSM));
    ASSERT_NE(frameIcon, nullptr);
    ASSERT_NE(frameSmall, nullptr);
    EXPECT_EQ(IconWidth(frameIcon), GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(IconWidth(frameSmall), GetSystemMetrics(SM_CXSMICON));

    Command(32777);  // the teachers' screen
    ASSERT_NE(Active(), nullptr);
    HWND screen = Active()->hwnd();
    EXPECT_NE(GetClassLongPtrW(screen, GCLP_HICON), 0u);
    auto screenSmall = reinterpret_cast<HICON>(GetClassLongPtrW(screen, GCLP_HICONSM));
    ASSERT_NE(screenSmall, nullptr);
    EXPECT_EQ(IconWidth(screenSmall), GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(screen, WM_GETICON, ICON_SMALL, 0)),
              screenSmall);
}

}  // namespace
}  // namespace kvr::uitest
