#pragma once

#include <memory>

namespace ondrima {

class YAudioPlugin;

inline constexpr char kProductName[] = "Ondrima";
inline constexpr char kMakerName[] = "Tavrinko";
inline constexpr char kProductVersion[] = "7.10";

/// Puts one instance together: the product layer around the equalizer, and the way to its editor. The module must
/// exist.
std::unique_ptr<YAudioPlugin> CreatePluginInstance();

}  // namespace ondrima
