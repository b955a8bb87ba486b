#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/files.hpp"
#include "platform/storage/save_file.hpp"

namespace inkpaw {

/// The player's values, in `save.dat` of a data folder that it keeps to itself, behind a check of their own. What it
/// answers is what is on disk: a write that fails throws and changes nothing, also in what its callers hold in memory.
class SaveStore {
public:
    /// Far more than the player's values ever take.
    static constexpr std::size_t kMaxBytes = SaveFile::kMaxBytes;

    /// Sets a damaged or unreadable store aside and goes on from the copy; a store that is there but may not be read
    /// is left as it is. Throws a std::runtime_error of one line when the folder or the store cannot be read or
    /// written, or another instance has the folder.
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

    /// Gives a value to a key that is missing. A key that holds another type is reported, and takes the value of the
    /// copy when that has the type; such a store is not copied at this start.
    template <Saveable T>
    void SaveDefault(std::string_view key, const T& value) {
        if (KeyHasType<T>(key)) return;
        if (!KeyExists(key)) return Save(key, value);
        const bool isInCopy = copy().KeyHasType<T>(key);
        ReportDamage(key, "has the wrong type", isInCopy, "reset");
        _opened.reset();
        Save(key, isInCopy ? copy().Load<T>(key) : value);
    }

    /// A value that the game never writes is damage, as much as one of the wrong type. It is reported, and takes the
    /// copy's value when that is sound, else `putRight(value)`; such a store is not copied at this start.
    template <Saveable T, class IsSound, class PutRight>
    void Mend(std::string_view key, IsSound isSound, PutRight putRight) {
        if (!KeyHasType<T>(key)) return;
        const T value = Load<T>(key);
        if (isSound(value)) return;
        const bool isInCopy = copy().KeyHasType<T>(key) && isSound(copy().Load<T>(key));
        ReportDamage(key, "is one that the game never writes", isInCopy, "put right");
        _opened.reset();
        Save(key, isInCopy ? copy().Load<T>(key) : T(putRight(value)));
    }

    /// Every `Save` that `saves` makes reaches the disk in one write at its end, or none does. If none does, the undos
    /// registered meanwhile run, the latest first, and the exception goes on.
    void SaveTogether(const std::function<void()>& saves);

    /// Within `SaveTogether`, puts back what memory holds of a value saved there, should the write not happen. Outside
    /// one there is no write to wait for, so it throws `std::logic_error`.
    void UndoUnlessSaved(std::function<void()> undo);
    /// Sets a value that memory holds beside the store, and puts the old one back should the write not happen.
    template <class T>
    void SetUnlessSaved(T& held, T value) {
        UndoUnlessSaved([&held, before = held] { held = before; });
        held = std::move(value);
    }

    /// Once the start has read every key: copies a store that opened whole, as it was read, to `save.bak`.
    void KeepCopy();

private:
    void Write() const;
    /// What `save.bak` holds, read once.
    const SaveFile& copy() const;
    /// Says what is wrong with the key, and that it is taken from the copy or else made `withoutCopy`.
    void ReportDamage(std::string_view key, std::string_view what, bool isInCopy, std::string_view withoutCopy) const;

    FolderLock _lock;
    std::filesystem::path _storePath;
    std::filesystem::path _copyPath;
    SaveFile _file;
    /// The store as it was read, while it can be taken for whole.
    std::optional<SaveFile> _opened;
    mutable std::optional<SaveFile> _copy;
    bool _isCollecting = false;
    std::vector<std::function<void()>> _undos;
};

}  // namespace inkpaw
