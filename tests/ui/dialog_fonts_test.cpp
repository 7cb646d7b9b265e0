// The fonts the program's dialog templates name, read from the templates
// themselves: each must show Japanese, or the dialog's texts come out as
// boxes; and the size each template gives its dialog, within the screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "framework/sjis_text.h"

namespace kvr::uitest {
namespace {

struct DialogFont {
    std::wstring dialog;  // the template's name or number
    std::wstring face;    // empty: the template sets no font
};

// Skips a menu or class field of a template: none, an ordinal or a string.
const WORD* SkipNameOrOrdinal(const WORD* at) {
    if (*at == 0x0000) return at + 1;
    if (*at == 0xFFFF) return at + 2;
    while (*at != 0) ++at;
    return at + 1;
}

const WORD* SkipString(const WORD* at) {
    while (*at != 0) ++at;
    return at + 1;
}

// The face of a DLGTEMPLATE or DLGTEMPLATEEX, after its fixed header, menu,
// class and title, where DS_SETFONT puts it.
std::wstring FaceOf(const void* data) {
    const WORD* words = static_cast<const WORD*>(data);
    const bool extended = words[0] == 1 && words[1] == 0xFFFF;
    DWORD style = 0;
    const WORD* at = nullptr;
    if (extended) {
        // version, signature, help id, extended style, style, items, x, y, cx, cy
        style = *reinterpret_cast<const DWORD*>(words + 6);
        at = words + 13;
    } else {
        // style, extended style, items, x, y, cx, cy
        style = *reinterpret_cast<const DWORD*>(words);
        at = words + 9;
    }
    if ((style & DS_SETFONT) == 0) return {};
    at = SkipNameOrOrdinal(at);
    at = SkipNameOrOrdinal(at);
    at = SkipString(at);
    at += extended ? 3 : 1;  // point size (and weight, italic and character set)
    return std::wstring(reinterpret_cast<const wchar_t*>(at));
}

BOOL CALLBACK CollectDialog(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param) {
    auto* fonts = reinterpret_cast<std::vector<DialogFont>*>(param);
    HRSRC found = FindResourceW(module, name, type);
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) return TRUE;
    DialogFont font;
    font.dialog = IS_INTRESOURCE(name) ? std::to_wstring(reinterpret_cast<ULONG_PTR>(name))
                                       : std::wstring(name);
    font.face = FaceOf(data);
    fonts->push_back(font);
    return TRUE;
}

// Whether the face, as the system maps it, has a glyph for every character
// of the text.
bool ShowsText(const std::wstring& face, const std::wstring& text) {
    LOGFONTW logFont{};
    logFont.lfHeight = -12;
    logFont.lfCharSet = DEFAULT_CHARSET;
    face.copy(logFont.lfFaceName, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&logFont);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    std::vector<WORD> glyphs(text.size(), 0);
    const DWORD done = GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()),
                                        glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    if (done == GDI_ERROR || done != text.size()) return false;
    for (WORD glyph : glyphs)
        if (glyph == 0xFFFF) return false;
    return true;
}

TEST(DialogFonts, EveryDialogTemplateNamesAFontThatShowsJapanese) {
    std::vector<DialogFont> fonts;
    EnumResourceNamesW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(5), &CollectDialog,
                       reinterpret_cast<LONG_PTR>(&fonts));
    ASSERT_GT(fonts.size(), 50u) << "the program's dialogs are linked into the test";
    // Texts the dialogs show: kana, kanji and full-width forms.
    const std::wstring japanese = L"印刷中止ファイル名ｶﾅ";
    for (const DialogFont& font : fonts) {
        ASSERT_FALSE(font.face.empty()) << fw::ToSjis(font.dialog) << " sets no font";
        EXPECT_TRUE(ShowsText(font.face, japanese))
            << "dialog " << fw::ToSjis(font.dialog) << ": " << fw::ToSjis(font.face);
    }
}

struct DialogTemplate {
    std::wstring dialog;
    std::vector<BYTE> bytes;
};

BOOL CALLBACK CollectTemplate(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param) {
    auto* templates = reinterpret_cast<std::vector<DialogTemplate>*>(param);
    HRSRC found = FindResourceW(module, name, type);
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const BYTE* data = loaded != nullptr ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    if (data == nullptr) return TRUE;
    DialogTemplate dialog;
    dialog.dialog = IS_INTRESOURCE(name) ? std::to_wstring(reinterpret_cast<ULONG_PTR>(name))
                                         : std::wstring(name);
    dialog.bytes.assign(data, data + SizeofResource(module, found));
    templates->push_back(std::move(dialog));
    return TRUE;
}

INT_PTR CALLBACK NoDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// Every dialog of the program, made by the system from its template in its
// own font (without its controls, and hidden), is no larger than the
// screen: none reaches past its edges wherever it is put. Form views, the
// templates of child windows, fill their frames and scroll instead.
TEST(DialogSizes, EveryDialogTemplateFitsTheScreen) {
    std::vector<DialogTemplate> templates;
    EnumResourceNamesW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(5), &CollectTemplate,
                       reinterpret_cast<LONG_PTR>(&templates));
    ASSERT_GT(templates.size(), 50u) << "the program's dialogs are linked into the test";
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    int made = 0;
    for (DialogTemplate& dialog : templates) {
        auto* words = reinterpret_cast<WORD*>(dialog.bytes.data());
        const bool extended = words[0] == 1 && words[1] == 0xFFFF;
        // The style, and the item count: no controls are made.
        auto* style = reinterpret_cast<DWORD*>(extended ? words + 6 : words);
        WORD* items = extended ? words + 8 : words + 4;
        if ((*style & WS_CHILD) != 0) continue;
        *style &= ~static_cast<DWORD>(WS_VISIBLE);
        *items = 0;
        HWND window = CreateDialogIndirectParamW(
            GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(dialog.bytes.data()),
            nullptr, &NoDialogProc, 0);
        ASSERT_NE(window, nullptr) << fw::ToSjis(dialog.dialog);
        ++made;
        RECT rect{};
        GetWindowRect(window, &rect);
        DestroyWindow(window);
        EXPECT_LE(rect.right - rect.left, screenWidth) << "dialog " << fw::ToSjis(dialog.dialog);
        EXPECT_LE(rect.bottom - rect.top, screenHeight)
            << "dialog " << fw::ToSjis(dialog.dialog) << ": " << rect.right - rect.left << " x "
            << rect.bottom - rect.top;
    }
    EXPECT_GT(made, 50);
}

}  // namespace
}  // namespace kvr::uitest
