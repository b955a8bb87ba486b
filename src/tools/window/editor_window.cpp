/*
 * Runs the editor's main loop and lays out its window. A frame takes events, steps the running
 * game, builds the panels, runs the editor's commands and then paints the scene or the game
 * beneath the finished GUI. `_editor.play` chooses the mode: while it is set the game gets input
 * and is painted, otherwise the scene view is shown. ShowPanels sets `_viewArea`, from which both
 * the painting and the game's input take their viewport.
 */
#include "tools/window/editor_window.hpp"

#include <algorithm>
#include <thread>

#include <SDL.h>

#include "platform/desktop/frame_pacer.hpp"
#include "platform/desktop/locations.hpp"
#include "platform/desktop/mixer_audio_device.hpp"
#include "platform/desktop/window_input.hpp"
#include "platform/storage/assets.hpp"
#include "tools/editor/editor.hpp"
#include "tools/window/controls.hpp"

namespace inkpaw {
namespace {

using controls::EnabledIf;
using controls::FromIm;
using controls::ToIm;

constexpr const char* kName = "Inkpaw editor";
constexpr PixelSize kWindowSize{1400, 960};
constexpr PixelSize kSmallestWindow{900, 560};
constexpr float kToolBarHeight = 41.0f;
constexpr float kListWidth = 250.0f;
constexpr float kInspectorWidth = 390.0f;
constexpr float kLogHeight = 130.0f;
/// A control leaves this much of its row to its label.
constexpr float kLabelWidth = 150.0f;
constexpr float kToolBarGap = 24.0f;
/// This long after the last event nothing moves any more but a text cursor, and the window may rest.
constexpr int kFramesToSettle = 15;
// A rest ends after this time even without an event, so a blinking text cursor still gets a frame.
constexpr int kIdleMilliseconds = 400;

template <class Contents>
void ShowPane(const char* name, const Rect& area, ImGuiWindowFlags flags, Contents contents) {
    ImGui::SetNextWindowPos(ToIm(area.min));
    ImGui::SetNextWindowSize(ToIm(area.size()));
    constexpr ImGuiWindowFlags kFixed =
        ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove;
    if (ImGui::Begin(name, nullptr, kFixed | flags)) contents();
    // ImGui wants End after Begin even when Begin returned false, unlike the tab items and popups,
    // which are ended only when they began.
    ImGui::End();
}

template <class Contents>
void ShowTab(const char* name, Contents contents) {
    if (!ImGui::BeginTabItem(name)) return;
    ImGui::BeginChild("contents");
    ImGui::PushItemWidth(-kLabelWidth);
    contents();
    ImGui::PopItemWidth();
    ImGui::EndChild();
    ImGui::EndTabItem();
}

bool BarButton(const char* label) {
    const bool isPressed = ImGui::Button(label);
    // Leaves the cursor on the button's row. A later SameLine with a gap, as in ShowToolBar,
    // replaces this spacing and does not add to it.
    ImGui::SameLine();
    return isPressed;
}

}  // namespace

EditorWindow::EditorWindow(Editor& editor) : _editor(editor), _window(kName, kWindowSize), _painter(ShippedFont()) {
    _window.SetIcon(editor.workspace.assets().GetPicture("icon"));
    SDL_SetWindowMinimumSize(_window.sdlWindow(), kSmallestWindow.x, kSmallestWindow.y);
}

void EditorWindow::Run() {
    FramePacer pacer{FramePacer::Clock::now()};
    while (!_isClosed) {
        std::this_thread::sleep_until(pacer.nextFrame());
        // Given no event to fill, SDL leaves the one that ends the wait in its queue, so
        // TakeEvents still receives it. Play mode never waits here, because the game has to
        // advance without input.
        if (!_editor.play && _quietFrames >= kFramesToSettle) SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
        RunFrame(pacer.TakeDueFrames(FramePacer::Clock::now()));
    }
    _editor.play.reset();
}

void EditorWindow::RunFrame(int gameFrames) {
    TakeEvents();
    // `play` is tested again before each step, since a step may end the game while more frames are
    // due. With 0 due frames the queued input stays for a later step.
    for (; gameFrames > 0 && _editor.play; --gameFrames) {
        _editor.play->engine().Step(_input.TakeFrame());
        if (_editor.play->isOver()) _editor.play.reset();
    }

    _gui.BeginFrame();
    TakeShortcuts();
    ShowPanels();
    // Commands run once the panels are drawn, so they don't change the scene under a panel that is
    // being built, and before the title and the picture, so both show the result.
    _editor.RunCommands();
    ShowTitle();
    // The picture must come before EndFrame, which draws the GUI over it. The scene's pane has no
    // background and lets it show through.
    PaintPicture();
    _gui.EndFrame();
    _window.Present();
}

void EditorWindow::TakeEvents() {
    _quietFrames = std::min(_quietFrames + 1, kFramesToSettle);
    // needsFrame is tested before polling, so no event is taken and lost. If a button's press and
    // release are both waiting, the press ends this loop and the release is taken in the next
    // frame.
    for (SDL_Event event; !_gui.needsFrame() && SDL_PollEvent(&event) != 0;) {
        _quietFrames = 0;
        _gui.TakeEvent(event);
        // Closing is only requested: the loop ends when the workspace runs this callback, which
        // may be after a question about unsaved work.
        if (event.type == SDL_QUIT) _editor.workspace.RequestDrop([this] { _isClosed = true; });
        if (_editor.play && !_dialogs.isShowing()) QueueEvent(event, _window, gameViewport(), Screen{}, _input);
    }
}

void EditorWindow::TakeShortcuts() {
    const ImGuiIO& io = ImGui::GetIO();
    if (_dialogs.isShowing()) return;
    // The last argument turns key repeat off, so holding F5 toggles play once. The key is looked
    // up by its symbol, so Ctrl+S follows the keyboard layout.
    const auto isPressed = [](SDL_Keycode key) { return ImGui::IsKeyPressed(SDL_GetScancodeFromKey(key), false); };
    if (isPressed(SDLK_F5)) TogglePlay();
    if (io.KeyCtrl && isPressed(SDLK_s)) _dialogs.Save();
    // F5 and Ctrl+S work above this line even while text is typed. Delete must not, or correcting
    // a text field would delete the selected objects.
    if (_editor.play || io.WantTextInput) return;
    if (io.KeyCtrl && isPressed(SDLK_o)) _dialogs.AskWhatToOpen();
    if (io.KeyCtrl && isPressed(SDLK_n)) RequestNewScene();
    if (isPressed(SDLK_DELETE)) _editor.Do([this] { _editor.manipulator.DeleteSelection(_editor.scene()); });
}

void EditorWindow::TogglePlay() {
    _editor.Do([this] {
        // Drops input queued before the switch, so that a new game does not begin with old
        // presses.
        _input = {};
        _editor.play ? _editor.play.reset() : _editor.StartPlaying(OpenAudioDevice());
    });
}

void EditorWindow::RequestNewScene() {
    _editor.Do([&workspace = _editor.workspace] { workspace.RequestDrop([&workspace] { workspace.New(); }); });
}

void EditorWindow::ShowPanels() {
    const Vector2 size = FromIm(ImGui::GetIO().DisplaySize);
    const Vector2 corner{kListWidth, kToolBarHeight};
    // With a display of 1400 by 960 the view runs from (250, 41) to (1010, 830). The lower bound
    // keeps it at least 1 by 1 when the side panes leave no room, so its size is never zero or
    // negative.
    _viewArea = {corner, glm::max(size - Vector2{kInspectorWidth, kLogHeight}, corner + 1.0f)};
    const auto [min, max] = _viewArea;
    constexpr ImGuiWindowFlags kNoScrolling = ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;

    ShowPane("tool bar", {{}, {size.x, min.y}}, kNoScrolling, [this] { ShowToolBar(); });
    ShowPane("objects", {{0.0f, min.y}, {min.x, size.y}}, 0, [this] { ShowObjectList(_editor); });
    ShowPane("inspector", {{max.x, min.y}, size}, 0, [this] { ShowInspector(); });
    ShowPane("log", {{min.x, max.y}, {max.x, size.y}}, 0, [this] { ShowLog(_editor); });
    if (!_editor.play) {
        ShowPane("scene", _viewArea, kNoScrolling | ImGuiWindowFlags_NoBackground, [this] { _view.Show(_editor); });
    }
    _dialogs.Show();
}

void EditorWindow::ShowToolBar() {
    {
        const EnabledIf editing{!_editor.play};
        if (BarButton("New")) RequestNewScene();
        if (BarButton("Open")) _dialogs.AskWhatToOpen();
    }
    if (BarButton("Save")) _dialogs.Save();
    if (BarButton("Save as")) _dialogs.AskWhereToSave();
    ImGui::SameLine(0.0f, kToolBarGap);
    if (BarButton(_editor.play ? "Stop (F5)" : "Play (F5)")) TogglePlay();
    ImGui::SameLine(0.0f, kToolBarGap);
    if (BarButton("Reset view")) _editor.Do([this] { _view.Reset(); });
    ImGui::Checkbox("Snap", &_editor.manipulator.snaps);
    ImGui::SameLine(0.0f, kToolBarGap);
    // This is the title as the last frame left it, since ShowTitle runs after the panels.
    ImGui::TextUnformatted(_title.c_str());
    ImGui::SameLine(0.0f, kToolBarGap);
    ImGui::TextDisabled("%s", _editor.play ? "Playing, on a save of its own." : "Right button pans, wheel zooms.");
}

void EditorWindow::ShowInspector() {
    if (!ImGui::BeginTabBar("tools")) return;
    ShowTab("Object", [this] { ShowSelection(_editor); });
    ShowTab("Level", [this] { ShowLevelWriter(_editor); });
    ShowTab("Hints", [this] { _hintPanel.Show(_editor); });
    ShowTab("Loader", [this] { _loaderPanel.Show(_editor); });
    ShowTab("Debug", [this] { ShowDebugTools(_editor); });
    ImGui::EndTabBar();
}

void EditorWindow::ShowTitle() {
    const Workspace& workspace = _editor.workspace;
    std::string title = workspace.file().empty() ? "New scene" : workspace.file().filename().string();
    if (workspace.hasUnsavedWork()) title += " (not saved)";
    // Runs each frame, but passes the title to the system only when it has changed.
    if (title == _title) return;
    _title = std::move(title);
    SDL_SetWindowTitle(_window.sdlWindow(), (_title + " - " + kName).c_str());
}

void EditorWindow::PaintPicture() {
    GlPainter::ClearFrame();
    _painter.Begin(_editor.play ? gameViewport() : sceneViewport());
    _editor.play ? _editor.play->engine().Draw(_painter) : _editor.scene().Draw(_painter, _view.visibleArea());
    _painter.End();
}

Viewport EditorWindow::sceneViewport() const {
    const glm::ivec2 min{_viewArea.min};
    const glm::ivec2 max{_viewArea.max};
    // The view's rows end at max.y - 1, and min.y - 1 is the row just above it. For a view from 41
    // to 830 these are rows 829 and 40, which lie 789 apart, the full height.
    const PixelSize bottomLeft{_window.ToPixel(min.x, max.y - 1)};
    const PixelSize topRight{_window.ToPixel(max.x, min.y - 1)};
    return {bottomLeft, topRight - bottomLeft};
}

// Both PaintPicture and the event queue use this viewport, so the game's input is placed by the
// same rectangle as its picture.
Viewport EditorWindow::gameViewport() const {
    return sceneViewport().Letterboxed(Screen{}.aspect());
}

}  // namespace inkpaw
