#include "data/record_file.hpp"

#include "data/key_data_game.hpp"
#include "data/serializer.hpp"
#include "platform/storage/save_file.hpp"

namespace inkpaw {
namespace {

Bytes FileHolding(std::string_view key, const Bytes& record) {
    SaveFile file;
    file.Save(key, record);
    return file.ToBytes();
}

}  // namespace

Bytes ToFileBytes(const _DataMap& level) {
    return FileHolding(_KeyDataGame::keySaveDataMap, Serialize(level));
}

Bytes ToFileBytes(const _DataLineHint& hints) {
    return FileHolding(_KeyDataGame::keySaveDataLineHint, Serialize(hints));
}

template <>
std::optional<_DataMap> FromFileBytes(ByteView file) {
    return Deserialize<_DataMap>(SaveFile{file}.Load<Bytes>(_KeyDataGame::keySaveDataMap));
}

template <>
std::optional<_DataLineHint> FromFileBytes(ByteView file) {
    return Deserialize<_DataLineHint>(SaveFile{file}.Load<Bytes>(_KeyDataGame::keySaveDataLineHint));
}

}  // namespace inkpaw
