// Screen templates: one per kind of screen, each with the factory of its
// view and the frames open on it. Screens have no document objects; a
// template only knows how to make a view and which frames hold one.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/form_view.h"

namespace kvr::fw {

class ScreenTemplate {
  public:
    using ViewFactory = std::function<std::unique_ptr<FormView>(int type)>;

    ScreenTemplate(int resourceId, ViewFactory factory)
        : resourceId_(resourceId), factory_(std::move(factory)) {}

    int ResourceId() const { return resourceId_; }
    std::unique_ptr<FormView> MakeView(int type) const {
        return factory_ ? factory_(type) : nullptr;
    }

    void AddFrame(HWND frame) { frames_.push_back(frame); }
    // The frames still open on this template.
    std::vector<HWND> Frames();
    // Closes every frame through its own close path, so each asks what it
    // must before unsaved work goes; false when one of them stayed open.
    bool CloseAllDocuments();

  private:
    int resourceId_;
    ViewFactory factory_;
    std::vector<HWND> frames_;
};

// The templates by slot (a screen type names the slot of its template).
class ScreenTemplateRegistry {
  public:
    ScreenTemplate& Add(int slot, int resourceId, ScreenTemplate::ViewFactory factory);
    ScreenTemplate* Find(int slot);
    std::size_t Count() const { return templates_.size(); }

  private:
    std::map<int, std::unique_ptr<ScreenTemplate>> templates_;
};

}  // namespace kvr::fw
