#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Signal.h"

/// Named values that last between runs, kept in the data folder. Changes stay in memory until Save().
/// A getter gives its fallback when the key is missing or holds another kind of value; the latter is logged.
namespace Tandwick::Preferences {

/// Reads the file now and not on first use. Throws when it cannot be opened.
void Open();

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes every change since the last save, all or none. A failure is logged, and the next save tries again.
void Save();

using Texts = std::vector<std::pair<std::string, std::string>>;

/// Has the worker thread make texts, set them all at once and save. Until then the keys are pending, yet nobody waits
/// for the worker: a read of one makes the texts itself, so it reads as if they had been set at once, and a change to
/// one wins over the save. Saves happen in the order they were asked for, but one that has not begun when a newer one
/// covers all its keys is dropped. `makeTexts` may touch nothing that the main thread changes, on any thread.
void SetStringsAndSaveLater(std::vector<std::string> keys, std::function<Texts()> makeTexts);
/// Blocks until every save asked for so far is done.
void WaitForLaterSaves();

/// Whether the last save failed, as on a full disk. Its changes then wait in memory, and every save after it, later
/// or not, tries them again.
bool SavesFail();
/// Emitted on the main thread when saves start to fail, with true, and when one succeeds again, with false.
Signal<bool>& OnSavesFailChanged();

/// The damaged file that this run found and kept aside in place of the preferences, if it did.
std::optional<std::filesystem::path> KeptAside();

}  // namespace Tandwick::Preferences
