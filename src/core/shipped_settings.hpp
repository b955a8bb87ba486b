#pragma once

namespace inkpaw {

class Config;

/// Refuses shipped settings that the game's records and stored bytes cannot take, in one line that names the key. It
/// runs at the start, before anything reads them, so their readers take them as they are. That every number is one
/// that a float holds is checked when the file is loaded.
void CheckShippedSettings(const Config& settings);

}  // namespace inkpaw
