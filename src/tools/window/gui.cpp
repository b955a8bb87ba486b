/*
 * Sets up Dear ImGui with its SDL and OpenGL backends and carries events and frames through them.
 * TakeEvent also remembers the mouse and Ctrl as the events told them, and BeginFrame puts these
 * over the backend's own readings. A frame is built between BeginFrame and EndFrame.
 */
#include "tools/window/gui.hpp"

#include <initializer_list>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "core/look.hpp"
#include "platform/desktop/gl_window.hpp"
#include "platform/desktop/locations.hpp"
#include "tools/window/controls.hpp"

namespace inkpaw {
namespace {

constexpr float kFontSize = 19.0f;
constexpr Color kPanel = Color::Hex(0x2C212C);
constexpr Color kField = Color::Hex(0x463547);
constexpr Color kControl = Color::Hex(0x5E4C7E);
constexpr Color kDimText = Color::Hex(0xAC9CAE);

void Paint(Color color, std::initializer_list<ImGuiCol> parts) {
    for (const ImGuiCol part : parts) ImGui::GetStyle().Colors[part] = controls::ToIm(color);
}

void ApplyStyle() {
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowBorderSize = 0.0f;
    style.WindowPadding = {10.0f, 8.0f};
    style.FramePadding = {8.0f, 3.0f};
    style.CellPadding = {2.0f, 2.0f};
    style.FrameRounding = 5.0f;
    style.IndentSpacing = 14.0f;
    style.DisabledAlpha = 0.4f;

    Paint(palette::kCream, {ImGuiCol_Text});
    Paint(kDimText, {ImGuiCol_TextDisabled});
    Paint(palette::kTeal, {ImGuiCol_CheckMark});
    Paint(kPanel.WithAlpha(0.6f), {ImGuiCol_ModalWindowDimBg});
    Paint(kPanel, {ImGuiCol_WindowBg, ImGuiCol_PopupBg});
    Paint(kField, {ImGuiCol_FrameBg, ImGuiCol_Tab, ImGuiCol_Separator});
    Paint(kControl,
          {ImGuiCol_Button, ImGuiCol_Header, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive, ImGuiCol_TitleBgActive});
    Paint(palette::kPlum, {ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive, ImGuiCol_HeaderHovered, ImGuiCol_HeaderActive,
                           ImGuiCol_TabHovered, ImGuiCol_TabActive});
}

}  // namespace

Gui::Gui(GlWindow& window) {
    // The context must come first: the style, the font and both backends are stored in it.
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither reads nor writes its window settings.
    io.IniFilename = nullptr;
    io.Fonts->AddFontFromFileTTF(ShippedFont().c_str(), kFontSize);
    ApplyStyle();
    ImGui_ImplSDL2_InitForOpenGL(window.sdlWindow(), window.glContext());
    ImGui_ImplOpenGL3_Init("#version 100");
}

Gui::~Gui() {
    // Taken down in the reverse order of the constructor, since the backends need the context
    // until they are shut down.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void Gui::TakeEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (event.type == SDL_MOUSEMOTION) _mouse = Vector2{event.motion.x, event.motion.y};
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) _isControlDown = (event.key.keysym.mod & KMOD_CTRL) != 0;
    const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    // Set anew by each event, so a mouse move after a click would clear it. The caller therefore
    // has to stop at the first event that sets it. Releasing a key and key repeats do not ask for
    // a frame.
    _needsFrame = isButton || (event.type == SDL_KEYDOWN && event.key.repeat == 0);
}

void Gui::BeginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The backend reads the devices as they are now, which may be ahead of the events.
    ImGui::GetIO().KeyCtrl = _isControlDown;
    // Must stand between the backend's NewFrame, which would overwrite it, and ImGui's, which
    // reads it. Until the first mouse move the backend's position is kept.
    if (_mouse) ImGui::GetIO().MousePos = controls::ToIm(*_mouse);
    _needsFrame = false;
    ImGui::NewFrame();
}

void Gui::EndFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace inkpaw
