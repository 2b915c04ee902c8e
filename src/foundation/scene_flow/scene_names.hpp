#pragma once

/// The scenes, in the order in which a first run passes them.
namespace orvenda::scene {

inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kLanguage = "Language";
inline constexpr const char* kLoading = "MainMenuLoading";
inline constexpr const char* kMain = "Main";

}  // namespace orvenda::scene
