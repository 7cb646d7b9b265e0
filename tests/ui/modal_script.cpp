#include "modal_script.h"

#include <gtest/gtest.h>

#include "framework/window_text.h"
#include "ui_driver.h"

namespace kvr::uitest {

namespace {

ModalScript* g_script = nullptr;

bool IsDialogClass(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return std::wstring_view(name) == L"#32770";
}

struct ScriptThreadDialog {
    HWND found = nullptr;
};

BOOL CALLBACK FirstDialog(HWND window, LPARAM param) {
    if (!IsWindowVisible(window) || !IsDialogClass(window)) return TRUE;
    reinterpret_cast<ScriptThreadDialog*>(param)->found = window;
    return FALSE;
}

void Record(HWND box, SeenBox* seen) {
    if (seen == nullptr) return;
    seen->found = true;
    seen->caption = fw::GetWindowTextSjis(box);
    for (const std::string& text : StaticTexts(box))
        if (!text.empty()) seen->text = text;
    seen->icon = BoxIcon(box);
}

}  // namespace

HICON BoxIcon(HWND box) {
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            return reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    return nullptr;
}

ModalScript::ModalScript(std::vector<Step> steps, int timeoutMs)
    : steps_(std::move(steps)), deadline_(GetTickCount64() + static_cast<ULONGLONG>(timeoutMs)) {
    g_script = this;
    timer_ = SetTimer(nullptr, 0, 30, &ModalScript::Tick);
}

ModalScript::~ModalScript() {
    if (timer_ != 0) KillTimer(nullptr, timer_);
    if (g_script == this) g_script = nullptr;
}

void CALLBACK ModalScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
    ModalScript* script = g_script;
    if (script == nullptr || script->running_ || script->Finished()) return;
    if (GetTickCount64() > script->deadline_) {
        // A step that never came true fails its test instead of hanging it:
        // whatever dialog this thread still shows is cancelled.
        script->next_ = script->steps_.size();
        ScriptThreadDialog search;
        while (EnumThreadWindows(GetCurrentThreadId(), &FirstDialog,
                                 reinterpret_cast<LPARAM>(&search)),
               search.found != nullptr) {
            PostMessageW(search.found, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            ShowWindow(search.found, SW_HIDE);
            search.found = nullptr;
        }
        return;
    }
    script->running_ = true;
    if (script->steps_[script->next_]()) ++script->next_;
    script->running_ = false;
}

HWND FindShownThreadWindow(const std::function<bool(HWND)>& matches) {
    struct Search {
        const std::function<bool(HWND)>& matches;
        HWND found = nullptr;
    } search{matches};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            if (!IsWindowVisible(window) || !s->matches(window)) return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindBoxWith(const std::string& caption, int item) {
    return FindShownThreadWindow([&](HWND window) {
        return fw::GetWindowTextSjis(window) == caption && GetDlgItem(window, item) != nullptr;
    });
}

ModalScript::Step AnswerBox(std::string caption, int button, SeenBox* seen) {
    return [caption = std::move(caption), button, seen]() {
        HWND box = FindDialog(caption);
        if (box == nullptr) return false;
        Record(box, seen);
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        return true;
    };
}

ModalScript::Step AnswerAnyBox(int button, SeenBox* seen) {
    return [button, seen]() {
        ScriptThreadDialog search;
        EnumThreadWindows(GetCurrentThreadId(), &FirstDialog, reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr) return false;
        Record(search.found, seen);
        PostMessageW(search.found, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        return true;
    };
}

namespace {

struct SayingSearch {
    const std::string& text;
    HWND found = nullptr;
};

BOOL CALLBACK MatchSaying(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<SayingSearch*>(param);
    if (!IsWindowVisible(window)) return TRUE;
    for (const std::string& shown : StaticTexts(window)) {
        if (shown == search->text) {
            search->found = window;
            return FALSE;
        }
    }
    return TRUE;
}

}  // namespace

HWND FindBoxSaying(const std::string& text) {
    SayingSearch search{text};
    EnumThreadWindows(GetCurrentThreadId(), &MatchSaying, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

ModalScript::Step PressInBoxSaying(std::string text, int id) {
    return [text = std::move(text), id] {
        HWND box = FindBoxSaying(text);
        if (box == nullptr) return false;
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        return true;
    };
}

ModalScript::Step PressInDialog(std::string caption, int button) {
    return [caption, button] {
        HWND dialog = FindDialog(caption);
        if (dialog == nullptr) return false;
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
        return true;
    };
}

ModalScript::Step SaveAs(std::string path) {
    // The name box of the system's file dialogs: a combo box, or an edit.
    static constexpr int kFileNameIds[2] = {0x47C, 0x480};
    return [path] {
        HWND dialog = FindShownThreadWindow([](HWND window) {
            return FindControl(window, kFileNameIds[0]) != nullptr ||
                   FindControl(window, kFileNameIds[1]) != nullptr;
        });
        if (dialog == nullptr) return false;
        HWND field = FindControl(dialog, kFileNameIds[0]);
        SetText(field != nullptr ? field : FindControl(dialog, kFileNameIds[1]), path);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return true;
    };
}

SeenBox AnswerCommand(HWND window, int command, const std::string& caption, int button) {
    SeenBox seen;
    ModalScript script({AnswerBox(caption, button, &seen)});
    SendCommand(window, command);
    EXPECT_TRUE(script.Finished());
    return seen;
}

void PostKey(HWND window, UINT virtualKey) {
    const UINT scan = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    PostMessageW(window, WM_KEYDOWN, virtualKey, static_cast<LPARAM>(1 | (scan << 16)));
    PostMessageW(window, WM_KEYUP, virtualKey, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
}

namespace {

void SetKeyDown(UINT virtualKey, bool down) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[virtualKey & 0xFF] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

}  // namespace

void PostHeldKey(HWND window, UINT virtualKey) {
    SetKeyDown(virtualKey, true);
    PostKey(window, virtualKey);
}

void ReleaseHeldKey(UINT virtualKey) {
    SetKeyDown(virtualKey, false);
}

std::vector<std::string> StaticTexts(HWND dialog) {
    std::vector<std::string> texts;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        if (_wcsicmp(name, L"Static") == 0) texts.push_back(fw::GetWindowTextSjis(child));
    }
    return texts;
}

COLORREF ClientPixel(HWND window, int x, int y) {
    HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
}

}  // namespace kvr::uitest
