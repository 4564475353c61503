#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Data/Resources.h"

/// Loads everything under data/ and follows every name in it, to find now what a player would find later.
namespace Tandwick::DataCheck {

/// One line for each problem. Needs a runtime in which nothing has been loaded yet.
std::vector<std::string> Run();

/// Says that the text at `json` names something. During a check, `require` is called with it and throws if it is bad.
/// Null and the empty text name nothing.
void Expect(const JsonReader& json, void (*require)(std::string_view name));

bool Register(const AssetKind& kind);

}  // namespace Tandwick::DataCheck

/// Has the check load the files of a JSON asset type; goes in the type's source file. Where several types share a
/// folder, as configs do, a file's type is its "type" member or else its own name.
#define REGISTER_ASSET(Type) \
    [[maybe_unused]] static const bool k##Type##IsRegistered = DataCheck::Register(Resources::kKindOf<Type>)
