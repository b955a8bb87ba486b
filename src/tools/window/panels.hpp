#pragma once

#include <string>

// The contents of the editor's side panels and of the inspector's tabs. Each keeps only what is being typed into it.

namespace inkpaw {

class Editor;

void ShowObjectList(Editor& editor);
void ShowSelection(Editor& editor);
void ShowLevelWriter(Editor& editor);
void ShowDebugTools(Editor& editor);
void ShowLog(Editor& editor);

class HintPanel {
public:
    void Show(Editor& editor);

private:
    void ShowPreviews(Editor& editor);

    int _previewNumber = 0;
};

class LoaderPanel {
public:
    void Show(Editor& editor);

private:
    void ShowSource(Editor& editor);

    bool _isSingleFile = false;
    std::string _singleFile;
    int _number = 0;
};

}  // namespace inkpaw
