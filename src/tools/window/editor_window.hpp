#pragma once

#include <string>

#include "platform/desktop/gl_painter.hpp"
#include "platform/desktop/gl_window.hpp"
#include "platform/desktop/input_queue.hpp"
#include "tools/window/file_dialogs.hpp"
#include "tools/window/gui.hpp"
#include "tools/window/panels.hpp"
#include "tools/window/scene_view.hpp"

namespace inkpaw {

/// The editor's window: a tool bar, the object list, the scene or the game, the log and the inspector.
class EditorWindow {
public:
    /// Throws `std::runtime_error` without a display.
    explicit EditorWindow(Editor& editor);

    /// Returns when the designer has closed it.
    void Run();
    /// Takes the waiting events and draws one picture. In play mode the game advances by `gameFrames` before it.
    void RunFrame(int gameFrames);

private:
    void TakeEvents();
    void TakeShortcuts();
    void TogglePlay();
    void RequestNewScene();

    void ShowPanels();
    void ShowToolBar();
    void ShowInspector();
    void ShowTitle();
    void PaintPicture();
    /// The pixels of the scene view, and those of them that the game fills in play mode.
    Viewport sceneViewport() const;
    Viewport gameViewport() const;

    Editor& _editor;
    GlWindow _window;
    GlPainter _painter;
    Gui _gui{_window};
    InputQueue _input;
    /// Of the scene view, in the window's coordinates with y downward.
    Rect _viewArea{{}, Vector2{1.0f}};
    SceneView _view;
    FileDialogs _dialogs{_editor};
    HintPanel _hintPanel;
    LoaderPanel _loaderPanel;
    std::string _title;
    int _quietFrames = 0;
    bool _isClosed = false;
};

}  // namespace inkpaw
