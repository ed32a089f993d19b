#pragma once

// Addresses that depend on where the program is deployed: the maker's support e-mail
// address (named in the language pack failure message), the product's web address (named
// when no language pack is installed) and the maker's web pages that the program opens.

namespace Deployment {

inline constexpr const char *SupportEmail = "support@lexitor.example.org";
inline constexpr const char *ProductWebAddress = "https://lexitor.example.org/";

inline constexpr const char *WebPageHome = "https://lexitor.example.org/";
inline constexpr const char *WebPageLanguagePacks = "https://lexitor.example.org/languagepacks/";
inline constexpr const char *WebPageGermanArchive = "https://lexitor.example.org/de/archiv/";
inline constexpr const char *WebPageEnglishArchive = "https://lexitor.example.org/en/archive/";
// The Assistant's own page, opened from its mode bar and its info window.
inline constexpr const char *WebPageAssistant = "https://lexitor.example.org/assistant/";

// The address of a page of the maker's web site by its number: 0 home page (also for any
// number not listed), 1 language packs, 2 German vocabulary archive, 3 English archive.
inline constexpr const char *WebPage(int page) {
    switch (page) {
    case 1:
        return WebPageLanguagePacks;
    case 2:
        return WebPageGermanArchive;
    case 3:
        return WebPageEnglishArchive;
    default:
        return WebPageHome;
    }
}

} // namespace Deployment
