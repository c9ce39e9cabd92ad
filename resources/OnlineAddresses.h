// The web addresses of the Online menu's pages, which the menu opens and
// the information dialogs show. They are the program's own configuration,
// never read from a document or a file. The maker's site stands in the
// domain reserved for examples.
#pragma once

namespace resources::OnlineAddress {
inline constexpr const char* HomePage = "https://www.corvale.example/homelex/";
inline constexpr const char* LegalPage = "https://www.corvale.example/legal/";
inline constexpr const char* LegislativeUpdates = "https://www.corvale.example/homelex/updates/";
inline constexpr const char* Support = "https://support.corvale.example/homelex/";
inline constexpr const char* Upgrade = "https://www.corvale.example/juristack/upgrade/";
inline constexpr const char* LegalHandbook = "https://handbook.citizenslaw.example/";
// The telephone line that takes orders (a number kept for fiction).
inline constexpr const char* OrderTelephone = "1-800-555-0147";
} // namespace resources::OnlineAddress
