#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/storage/files.hpp"
#include "platform/storage/save_file.hpp"

namespace inkpaw {

/// The player's values, in `save.dat` of a data folder that it keeps to itself. What it answers is what is on disk:
/// a write that fails throws and changes nothing.
class SaveStore {
public:
    /// Keeps a copy of a readable store; sets an unreadable one aside and goes on from the copy.
    /// Throws a std::runtime_error of one line when the folder cannot be written or another instance has it.
    explicit SaveStore(const std::filesystem::path& dataDir);

    bool KeyExists(std::string_view key) const { return _file.KeyExists(key); }
    template <Saveable T>
    bool KeyHasType(std::string_view key) const {
        return _file.KeyHasType<T>(key);
    }

    template <Saveable T>
    T Load(std::string_view key) const {
        return _file.Load<T>(key);
    }
    template <Saveable T>
    T Load(std::string_view key, const T& whenMissing) const {
        return _file.Load<T>(key, whenMissing);
    }

    /// On disk when it returns. An unchanged value writes nothing.
    template <Saveable T>
    void Save(std::string_view key, const T& value) {
        SaveTogether([&] { _file.Save(key, value); });
    }

    /// Gives the value to a key that is missing, or that holds another type, which is reported.
    template <Saveable T>
    void SaveDefault(std::string_view key, const T& value) {
        if (KeyHasType<T>(key)) return;
        if (KeyExists(key)) ReportWrongType(key);
        Save(key, value);
    }

    /// Every `Save` that `saves` makes reaches the disk in one write at its end, or none does.
    void SaveTogether(const std::function<void()>& saves);

private:
    static void ReportWrongType(std::string_view key);

    FolderLock _lock;
    SaveFile _file;
    bool _isCollecting = false;
};

}  // namespace inkpaw
