#pragma once

#include "Game/Debug/LocalApi/LocalApiData.h"

/// Keeps the mock's data as one JSON document among the preferences.
namespace Tandwick::LocalApiDataStorage {

/// Change it in place, then Save. Throws a DataError for as long as the stored document is damaged.
LocalApiData& GetData();
/// Replaces the data, and saves it.
void SetData(LocalApiData data);
/// Writes the document on another thread, and stores it with the next frame.
void Save();

/// Makes the game forget every board and friend that it has cached.
void InvalidateCache();
void SaveAndInvalidateCache();

}  // namespace Tandwick::LocalApiDataStorage
